/*
 * Changes the name lists and emits a signal once the list already holds the change; replace()
 * keeps the order it is given.
 */
#include "StoreLists.h"

#include "platform/NameOrder.h"

#include <algorithm>

int StoreLists::add(Kind kind, const QString &name)
{
    QStringList &names = list(kind);
    // After every entry that does not come after the name.
    const NameOrder before;
    // The binary search needs a sorted list; a name equal to row 2 alone enters at row 3.
    const auto at = std::upper_bound(names.begin(), names.end(), name, before);
    const int row = int(at - names.begin());
    names.insert(row, name);
    emit added(kind, row);
    return row;
}

void StoreLists::addAll(Kind kind, const QStringList &names)
{
    if (names.isEmpty())
        return;
    QStringList all = list(kind) + names;
    // One sort and at most one replaced signal, however many names come.
    NameOrder().sort(all);
    replace(kind, all);
}

void StoreLists::remove(Kind kind, int row)
{
    list(kind).removeAt(row);
    emit removed(kind, row);
}

void StoreLists::replace(Kind kind, const QStringList &names)
{
    if (list(kind) == names)
        return;
    list(kind) = names;
    emit replaced(kind);
}
