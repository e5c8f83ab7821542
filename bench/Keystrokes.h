#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

// What the find benchmarks share: the keystrokes of a query and the
// percentiles of their times.
namespace keystrokes {

// Every text the field holds while `typed` is typed, one per keystroke, then,
// when `deletedAfter`, while it is deleted letter by letter; a pasted text is
// one keystroke.
inline std::vector<QString> of(const QString &typed, bool pasted, bool deletedAfter = false)
{
    if (pasted)
        return {typed};
    std::vector<QString> texts;
    for (qsizetype length = 1; length <= typed.size(); ++length)
        texts.push_back(typed.left(length));
    if (deletedAfter)
        for (qsizetype length = typed.size() - 1; length >= 1; --length)
            texts.push_back(typed.left(length));
    return texts;
}

// The value below which `fraction` of the sorted times lie.
inline double percentile(const std::vector<double> &sorted, double fraction)
{
    const size_t rank = size_t(std::ceil(fraction * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace keystrokes
