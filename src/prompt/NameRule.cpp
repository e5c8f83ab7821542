/*
 * Looks for nine characters in a name; an empty name passes.
 */
#include "NameRule.h"

bool hasForbiddenChars(const QString &name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name)
        if (forbidden.contains(c))
            return true;
    return false;
}
