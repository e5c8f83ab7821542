#include "NameOrder.h"

#include <algorithm>
#include <functional>

namespace {

// The C locale collates by code points, which puts "été" after "Zut". Its
// users get the root order of the Unicode collation, which English uses as
// it is.
QLocale collationOf(const QLocale &locale)
{
    const QLocale collation = locale.collation();
    return collation.language() == QLocale::C ? QLocale(QLocale::English) : collation;
}

QCollator collator(const QLocale &locale, Qt::CaseSensitivity sensitivity)
{
    QCollator result(collationOf(locale));
    result.setCaseSensitivity(sensitivity);
    return result;
}

} // namespace

NameOrder::NameOrder() : NameOrder(QLocale())
{
}

NameOrder::NameOrder(const QLocale &locale)
    : m_ignoringCase(collator(locale, Qt::CaseInsensitive)), m_withCase(collator(locale, Qt::CaseSensitive))
{
}

bool NameOrder::operator()(const QString &a, const QString &b) const
{
    if (const int c = m_ignoringCase.compare(a, b))
        return c < 0;
    if (const int c = m_withCase.compare(a, b))
        return c < 0;
    return a < b;
}

void NameOrder::sort(QStringList &names) const
{
    // Listings of the store come in this order already; checking costs a
    // fraction of sorting them again.
    const auto before = std::cref(*this);
    if (!std::is_sorted(names.begin(), names.end(), before))
        std::sort(names.begin(), names.end(), before);
}
