#include "PickRanking.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <tuple>

namespace pick {

std::vector<FoundDocument> rankFound(const std::vector<FoundDocument> &found,
                                     const std::vector<store::CannedFile> &recent, const QString &frontForum,
                                     qsizetype limit)
{
    QHash<store::CannedFile, int> recency;
    for (int i = int(recent.size()) - 1; i >= 0; --i)
        recency.insert(recent[size_t(i)], i);
    // Its place in the found order comes last, so equal keys keep that order.
    using Key = std::tuple<bool, int, bool, size_t>;
    std::vector<Key> keys;
    keys.reserve(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        const FoundDocument &document = found[i];
        keys.emplace_back(document.name.forum() != frontForum || frontForum.isEmpty(),
                          recency.value(document.name, INT_MAX), !document.titleMatch, i);
    }
    // A search may find the whole store; only the first rows are shown.
    const size_t shown = std::min(keys.size(), size_t(std::max<qsizetype>(limit, 0)));
    std::partial_sort(keys.begin(), keys.begin() + qsizetype(shown), keys.end());
    std::vector<FoundDocument> ranked;
    ranked.reserve(shown);
    for (size_t i = 0; i < shown; ++i)
        ranked.push_back(found[std::get<3>(keys[i])]);
    return ranked;
}

std::vector<FoundDocument> recentInIndex(const std::vector<store::CannedFile> &recent, const TextIndex &index,
                                         qsizetype limit)
{
    std::vector<FoundDocument> shown;
    for (const store::CannedFile &file : recent) {
        if (qsizetype(shown.size()) >= limit)
            break;
        if (index.contains(file))
            shown.push_back({file, false});
    }
    return shown;
}

} // namespace pick
