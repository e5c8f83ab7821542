#pragma once

#include <QString>

// The order in which the window's lists show names, for results that must
// come in the same order as the forums and canned speeches they name.
namespace findorder {

// A strict total order: two different names never tie.
bool lessByListOrder(const QString &a, const QString &b);

// The same order as a comparison: below zero when `a` comes first, zero only
// for the same name.
int compareByListOrder(const QString &a, const QString &b);

} // namespace findorder
