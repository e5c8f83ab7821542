#pragma once

#include "fields/FieldScan.h"

#include <QHash>
#include <QString>

namespace fields {

// The value last given to each field of one text, kept for its next copy.
// Each text has its own: a value typed for one text is never offered in
// another, where a field of the same name may mean something else.
class FieldValues
{
public:
    // What the dialog shows first: the value given last, else the default.
    QString initialValue(const Field &field) const;
    void remember(const Field &field, const QString &value);

private:
    QHash<QString, QString> m_byKey;
};

} // namespace fields
