#include "ListOrder.h"

#include "platform/NameOrder.h"

namespace findorder {
namespace {

// The collation of the locale the program started in; reading it again for
// every comparison would cost more than the comparison.
const NameOrder &listOrder()
{
    static const NameOrder order;
    return order;
}

} // namespace

bool lessByListOrder(const QString &a, const QString &b)
{
    return listOrder()(a, b);
}

int compareByListOrder(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    return lessByListOrder(a, b) ? -1 : 1;
}

} // namespace findorder
