/*
 * Checks and writes field names, and gathers those used across several texts, leaving the grammar
 * itself to scan.
 */
#include "FieldNames.h"

#include "fields/FieldScan.h"

#include <algorithm>

namespace fields {

bool isFieldName(const QString &typed)
{
    // The name rule is the grammar's: the name must make one whole field
    // without a default.
    const QString field = QStringLiteral("{{") + typed + QStringLiteral("}}");
    const FieldScan found = scan(field);
    // An index of 0 means a field was recognised, not another kind of piece. The end test refuses
    // a name whose field closes early, such as "a}}b".
    return found.occurrences.size() == 1 && found.occurrences.first().field == 0 &&
           found.occurrences.first().piece.end == std::size_t(field.size()) &&
           !found.occurrences.first().piece.hasDefault;
}

QString fieldText(const QString &name)
{
    return QStringLiteral("{{") + name.trimmed() + QStringLiteral("}}");
}

void UsedFieldNames::addText(QStringView text)
{
    for (const Field &field : scan(text).fields) {
        // Keys are case-folded and kept between calls, so a later text with another spelling adds
        // nothing.
        if (field.builtIn != BuiltIn::None || m_keys.contains(field.key))
            continue;
        m_keys.insert(field.key);
        m_names.append(field.name);
    }
}

QStringList UsedFieldNames::names() const
{
    QStringList sorted = m_names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return sorted;
}

} // namespace fields
