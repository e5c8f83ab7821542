#include "WordCheck.h"

#include "WordSplitter.h"

bool WordCheck::isMisspelled(QStringView word) const
{
    const QString form = spell::dictionaryForm(word);
    if (accepted.contains(form))
        return false;
    // "Tessaloquin" accepts it at the start of a sentence too.
    if (!form.isEmpty() && form[0].isUpper()) {
        QString lowered = form;
        lowered[0] = lowered[0].toLower();
        if (accepted.contains(lowered))
            return false;
    }
    return !checker->isCorrect(form);
}
