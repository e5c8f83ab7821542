/*
 * Converts a dialect's position to the dialect, and a dialect to its name.
 */
#include "Dialect.h"

#include <array>

namespace {

// Indexed by the Dialect value, so the order must match the enum.
const std::array<QString, kDialectCount> kNames = {
    QStringLiteral("BBcode"), QStringLiteral("CCM"),      QStringLiteral("SLT"),
    QStringLiteral("IDN"),    QStringLiteral("Aceboard"), QStringLiteral("Muxxu"),
};

} // namespace

Dialect dialectAt(int index)
{
    // Positions outside the range, such as -1, give BBcode.
    return index >= 0 && index < kDialectCount ? Dialect(index) : Dialect::BBcode;
}

QString dialectName(Dialect dialect)
{
    return kNames[std::size_t(dialect)];
}
