#include "FindQuery.h"

#include "TextFolding.h"

FindQuery parseQuery(QStringView typed)
{
    FindQuery query;
    const auto addTerm = [&query](QStringView raw) {
        std::string term = textfold::fold(raw);
        if (!term.empty())
            query.terms.push_back(std::move(term));
    };
    qsizetype i = 0;
    while (i < typed.size()) {
        if (typed[i].isSpace()) {
            ++i;
        } else if (typed[i] == u'"') {
            qsizetype end = typed.indexOf(u'"', i + 1);
            if (end < 0)
                end = typed.size();
            addTerm(typed.sliced(i + 1, end - i - 1));
            i = end + 1;
        } else {
            qsizetype end = i;
            while (end < typed.size() && !typed[end].isSpace() && typed[end] != u'"')
                ++end;
            addTerm(typed.sliced(i, end - i));
            i = end;
        }
    }
    return query;
}
