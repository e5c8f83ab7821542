#include "ListOrder.h"

namespace findorder {

bool lessByListOrder(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

int compareByListOrder(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    return lessByListOrder(a, b) ? -1 : 1;
}

} // namespace findorder
