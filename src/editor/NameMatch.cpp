/*
 * Changes a to z to upper case in copies of both texts, then searches one for the other.
 */
#include "NameMatch.h"

namespace {

QString asciiUpper(QString text)
{
    for (QChar &c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return text;
}

} // namespace

bool nameContains(const QString &name, const QString &text)
{
    return !text.isEmpty() && asciiUpper(name).contains(asciiUpper(text));
}
