#include "FindQuery.h"

#include "TextFolding.h"

namespace {

bool isDoubleQuote(QChar c)
{
    return c == u'"' || c == u'\u201C' || c == u'\u201D' || c == u'\u201E' || c == u'\u201F';
}

// The guillemet that closes a phrase opened by `c`, or none.
QChar closingGuillemet(QChar c)
{
    switch (c.unicode()) {
    case u'\u00AB': return u'\u00BB';
    case u'\u00BB': return u'\u00AB';
    case u'\u2039': return u'\u203A';
    case u'\u203A': return u'\u2039';
    default: return QChar();
    }
}

bool opensPhrase(QChar c)
{
    return isDoubleQuote(c) || !closingGuillemet(c).isNull();
}

// Where the phrase opened at `open` ends: at the next mark of its kind, or
// the end of what was typed. A low double quote „ only opens.
qsizetype phraseEnd(QStringView typed, qsizetype open)
{
    const QChar opening = typed[open];
    const QChar guillemet = closingGuillemet(opening);
    for (qsizetype i = open + 1; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (guillemet.isNull() ? isDoubleQuote(c) && c != u'\u201E' : c == guillemet)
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
