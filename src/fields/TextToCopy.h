#pragma once

#include "fields/BuiltIns.h"
#include "fields/FieldValues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace fields {

// One line of the dialog: a field's name and the value it shows first.
struct FieldPrompt {
    QString name;
    QString initialValue;
};

// Asks the values of the prompts and gives them in the same order, or
// nothing when the user cancels. `notAskedCount` fields were left out.
using AskValues = std::function<std::optional<QStringList>(const QList<FieldPrompt> &prompts, int notAskedCount)>;

// The built-ins' values at the time of the copy. Only a text that holds a
// field asks for them: reading the clipboard may wait on another program.
using BuiltInsNow = std::function<BuiltInValues()>;

// What a copy puts on the clipboard: the text as it is when it holds no
// field; else the filled text, asking through `ask` the fields that
// are not built in (and remembering the answers in `memory`, the values of
// this text's fields) when there are some. Nothing when the user cancels. The text itself never changes.
std::optional<QString> textToCopy(const QString &text, FieldValues &memory, const BuiltInsNow &builtInsNow,
                                  const AskValues &ask);

} // namespace fields
