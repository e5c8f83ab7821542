#pragma once

#include "FindQuery.h"

#include <QString>

// A place in a text, in its own UTF-16 offsets.
struct TextHit {
    qsizetype start = -1;
    qsizetype length = 0;

    bool found() const { return start >= 0; }
};

// The first place where one of the query's terms occurs in `text`, matched
// as the index matches (see TextFolding.h).
TextHit firstHit(const QString &text, const FindQuery &query);

// One line of text to show, and where the hit lies in it.
struct ContextLine {
    QString text;
    qsizetype markStart = 0;
    qsizetype markLength = 0;
};

// The line of `text` that holds `hit`, cut to about `width` characters
// around it, line breaks and tabs shown as spaces. Without a hit: the first
// line that is not blank.
ContextLine contextLine(const QString &text, const TextHit &hit, qsizetype width);
