#pragma once

#include "fields/BuiltIns.h"
#include "fields/FieldScan.h"

#include <QHash>
#include <QString>
#include <QStringView>

namespace fields {

// The values the user gave, by field key.
using Answers = QHash<QString, QString>;

// The text with every field replaced: a built-in by its value, an answered
// field by its answer, any other by the default written at that place, or
// left as written when it has none; every "\{{" becomes "{{". Values go in
// as they are and are never read for fields again. `found` is scan(text).
QString fill(QStringView text, const FieldScan &found, const Answers &answers, const BuiltInValues &builtIns);
QString fill(QStringView text, const Answers &answers, const BuiltInValues &builtIns);

} // namespace fields
