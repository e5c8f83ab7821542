#pragma once

#include "SpellChecker.h"

#include <QSet>
#include <QString>

#include <memory>

// A dictionary with the words the user accepts (the personal list and the
// words ignored this session), as they stood when it was taken: a report
// running in the background keeps its own.
struct WordCheck {
    std::shared_ptr<const SpellChecker> checker;
    QSet<QString> accepted;

    bool isReady() const { return checker != nullptr; }
    // Only with a checker.
    bool isMisspelled(QStringView word) const;
};
