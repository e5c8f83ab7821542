/*
 * Linear scans compare names in list order, ignoring letter case, and leave the lists unchanged.
 */
#include "NameRules.h"

namespace store {

bool nameTaken(const QStringList &names, const QString &name, const QString &self)
{
    // With "Ab" and "AB" listed, self "Ab" and name "ab", the first is skipped and the second
    // matches: taken.
    for (const QString &entry : names)
        if (entry != self && entry.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

qsizetype indexOfName(const QStringList &names, const QString &name)
{
    const qsizetype exact = names.indexOf(name);
    if (exact >= 0)
        return exact;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace store
