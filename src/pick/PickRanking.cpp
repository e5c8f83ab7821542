/*
 * Builds the picker's short list from a search outcome, or from the recent texts alone. Ranking
 * fills one list in passes, front forum before the rest and recent texts before others in each,
 * and every pass stops when the limit is reached.
 */
#include "PickRanking.h"

#include <QSet>

#include <functional>

namespace pick {

std::vector<FoundDocument> rankFound(const TextIndex &index, const SearchOutcome &outcome,
                                     const std::vector<store::CannedFile> &recent, const QString &frontForum,
                                     qsizetype limit)
{
    const auto inFront = [&](const DocumentName &name) { return !frontForum.isEmpty() && name.forum() == frontForum; };
    std::vector<FoundDocument> recentFound;
    QSet<store::CannedFile> recentSet;
    for (const store::CannedFile &file : recent) {
        // Tests whether the file was found at all; a match outside the title holds false and still
        // counts.
        if (const std::optional<bool> titleMatch = index.foundAs(outcome, file)) {
            recentFound.push_back({file, *titleMatch});
            recentSet.insert(file);
        }
    }

    std::vector<FoundDocument> ranked;
    const auto room = [&] { return limit - qsizetype(ranked.size()); };
    const auto addRecent = [&](bool front) {
        for (const FoundDocument &document : recentFound)
            if (inFront(document.name) == front && room() > 0)
                ranked.push_back(document);
    };
    // Asked for as many more as the recent texts, which come apart.
    const auto addFound = [&](const IndexScope &scope, const std::function<bool(const DocumentName &)> &keep) {
        if (room() <= 0)
            return;
        // With a limit of 10, 2 rows placed and 3 recent texts found, this asks for 11: even if
        // all 3 come back and are dropped, 8 remain to fill the list.
        for (FoundDocument &document : index.foundWhere(outcome, scope, keep, room() + qsizetype(recentSet.size())))
            if (!recentSet.contains(document.name) && room() > 0)
                ranked.push_back(std::move(document));
    };
    if (!frontForum.isEmpty()) {
        addRecent(true);
        addFound(IndexScope::forumFolder(frontForum), [](const DocumentName &) { return true; });
    }
    addRecent(false);
    // The front forum had its own pass, so its texts are kept out here to avoid listing them
    // twice. With no front forum, inFront is false for every name and nothing is left out.
    addFound(IndexScope::wholeStore(), [&](const DocumentName &name) { return !inFront(name); });
    return ranked;
}

std::vector<FoundDocument> recentInIndex(const std::vector<store::CannedFile> &recent, const TextIndex &index,
                                         qsizetype limit)
{
    std::vector<FoundDocument> shown;
    for (const store::CannedFile &file : recent) {
        if (qsizetype(shown.size()) >= limit)
            break;
        // A text gone from the index takes no place in the limit. Nothing was searched, so no
        // title match is marked.
        if (index.contains(file))
            shown.push_back({file, false});
    }
    return shown;
}

} // namespace pick
