#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace fields {

// Whether a name typed for a new field makes one: letters of any script,
// digits, spaces, '-' and '_', at most 40 characters, not only spaces.
bool isFieldName(const QString &typed);

// What inserting a field writes: the name, without the spaces around it,
// between double braces.
QString fieldText(const QString &name);

// The fields that a set of texts uses, built-ins left out, each once under
// its first spelling, sorted without regard to case.
class UsedFieldNames
{
public:
    void addText(QStringView text);
    QStringList names() const;

private:
    QStringList m_names;
    QSet<QString> m_keys;
};

} // namespace fields
