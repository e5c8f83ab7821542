/*
 * Keeps one value per case-folded field name, so "Name" and "NAME" share what was typed last.
 */
#include "FieldValues.h"

namespace fields {

QString FieldValues::initialValue(const Field &field) const
{
    const auto given = m_byKey.constFind(field.key);
    // An empty value that was remembered still counts as given and hides the default.
    if (given != m_byKey.constEnd())
        return *given;
    return field.defaultValue.value_or(QString());
}

void FieldValues::remember(const Field &field, const QString &value)
{
    m_byKey.insert(field.key, value);
}

} // namespace fields
