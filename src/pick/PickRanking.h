#pragma once

#include "find/TextIndex.h"
#include "store/CannedFile.h"

#include <QString>

#include <vector>

namespace pick {

// The picker's order of what a search of `index` found: the texts of
// `frontForum` first; within them and within the rest, those in `recent`
// (most recent first) first, then title matches, then the others in the find
// window's order. At most `limit`, picked without listing the rest.
std::vector<FoundDocument> rankFound(const TextIndex &index, const SearchOutcome &outcome,
                                     const std::vector<store::CannedFile> &recent, const QString &frontForum,
                                     qsizetype limit);

// With nothing typed: the texts of `recent` that `index` still holds, most
// recent first, at most `limit`.
std::vector<FoundDocument> recentInIndex(const std::vector<store::CannedFile> &recent, const TextIndex &index,
                                         qsizetype limit);

} // namespace pick
