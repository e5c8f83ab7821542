#pragma once

#include <QString>

// True when a typed name holds a character that file names may not hold on
// any system the store is used on: / \ : * ? " < > |
bool hasForbiddenChars(const QString &name);
