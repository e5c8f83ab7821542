#pragma once

#include "LanguageTexts.h"
#include "platform/FileError.h"

#include <QString>

// What the user is told of a failed file operation: the file and why, in the
// interface language. The system's own words go apart, as the detail; a
// failure of no known cause is told in them alone.
struct FailureText {
    QString text;
    QString detail;
};

FailureText failureText(const LanguageTexts &texts, const FileError &error);
