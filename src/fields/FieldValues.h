#pragma once

#include "fields/FieldScan.h"

#include <QHash>
#include <QString>

namespace fields {

// The value last given to each field since the program started, kept for
// the next copy of any text that holds a field of the same name.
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
