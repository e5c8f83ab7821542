/*
 * Converts dialects to and from menu positions and names; input that matches nothing becomes
 * BBcode.
 */
#include "Dialect.h"

#include <array>

namespace {

// Indexed by the enum's value, so an entry must stand at its dialect's place in Dialect.
const std::array<QString, kDialectCount> kNames = {
    QStringLiteral("BBcode"), QStringLiteral("CCM"),      QStringLiteral("SLT"),
    QStringLiteral("IDN"),    QStringLiteral("Aceboard"), QStringLiteral("Muxxu"),
};

} // namespace

Dialect dialectAt(int index)
{
    return index >= 0 && index < kDialectCount ? Dialect(index) : Dialect::BBcode;
}

QString dialectName(Dialect dialect)
{
    return kNames[std::size_t(dialect)];
}

Dialect dialectNamed(const QString &name)
{
    for (std::size_t index = 0; index < kNames.size(); ++index)
        if (kNames[index] == name)
            return Dialect(index);
    return Dialect::BBcode;
}
