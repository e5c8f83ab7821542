/*
 * Takes a copy from scan to filled text, with the questions in between. Prompts, `asked` and the
 * returned values are matched by position. A cancel returns before anything is remembered, and the
 * built-ins are read only after the dialog has closed.
 */
#include "TextToCopy.h"

#include "fields/Filling.h"

namespace fields {

std::optional<QString> textToCopy(const QString &text, FieldValues &memory, const BuiltInsNow &builtInsNow,
                                  const AskValues &ask)
{
    const FieldScan found = scan(text);
    if (found.isPlain())
        return text;
    const QList<int> asked = found.asked();
    Answers answers;
    if (!asked.isEmpty()) {
        QList<FieldPrompt> prompts;
        for (int index : asked)
            prompts.append({found.fields[index].name, memory.initialValue(found.fields[index])});
        const std::optional<QStringList> values = ask(prompts, found.notAskedCount());
        if (!values)
            return std::nullopt;
        // Stops at the shorter list: with three prompts and two values, the third field counts as
        // unanswered in fill().
        for (qsizetype k = 0; k < asked.size() && k < values->size(); ++k) {
            const Field &field = found.fields[asked[k]];
            memory.remember(field, values->at(k));
            answers.insert(field.key, values->at(k));
        }
    }
    return fill(text, found, answers, builtInsNow());
}

} // namespace fields
