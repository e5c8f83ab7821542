#include "FindQuery.h"

#include "TextFolding.h"

namespace {

// Double quotes of every kind, guillemets among them: any of them closes a
// phrase that any of them opened.
bool isDoubleQuote(QChar c)
{
    switch (c.unicode()) {
    case u'"': case u'\u201C': case u'\u201D': case u'\u201E': case u'\u201F': case u'\u00AB': case u'\u00BB':
        return true;
    default:
        return false;
    }
}

bool isSingleGuillemet(QChar c)
{
    return c == u'\u2039' || c == u'\u203A';
}

bool opensPhrase(QChar c)
{
    return isDoubleQuote(c) || isSingleGuillemet(c);
}

// Where the phrase opened at `open` ends: at the next mark that closes it,
// or the end of what was typed. A single guillemet is closed by the other
// one, either way round.
qsizetype phraseEnd(QStringView typed, qsizetype open)
{
    const QChar opening = typed[open];
    for (qsizetype i = open + 1; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (isDoubleQuote(opening) ? isDoubleQuote(c) : isSingleGuillemet(c) && c != opening)
            return i;
    }
    return typed.size();
}

} // namespace

FindQuery parseQuery(QStringView typed)
{
    FindQuery query;
    const auto addTerm = [&query](QStringView raw) {
        std::string term = textfold::fold(raw);
        if (!term.empty())
            query.terms.push_back(std::move(term));
        else if (!raw.trimmed().isEmpty())
            query.hadNoWords = true;
    };
    qsizetype i = 0;
    while (i < typed.size()) {
        if (typed[i].isSpace()) {
            ++i;
        } else if (opensPhrase(typed[i])) {
            const qsizetype end = phraseEnd(typed, i);
            addTerm(typed.sliced(i + 1, end - i - 1));
            i = end + 1;
        } else {
            qsizetype end = i;
            while (end < typed.size() && !typed[end].isSpace() && !opensPhrase(typed[end]))
                ++end;
            addTerm(typed.sliced(i, end - i));
            i = end;
        }
    }
    return query;
}
