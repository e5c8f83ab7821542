#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace render {

// How ReplaceOccurrences matches. The flags combine: ReplaceAll | IgnoreCase.
using ReplaceFlags = unsigned char;
inline constexpr ReplaceFlags ReplaceAll = 1;  // every match, not only the leftmost
inline constexpr ReplaceFlags IgnoreCase = 2;  // ASCII letters compared folded
inline constexpr ReplaceFlags AnyCase = ReplaceAll | IgnoreCase;
inline constexpr ReplaceFlags ExactCase = ReplaceAll;

// Source with the leftmost match of Pattern, or every match with ReplaceAll,
// replaced by Replacement. Matches never overlap and the replacement is never
// searched again. An empty Pattern or Source, or a Pattern longer than Source,
// gives Source unchanged. IgnoreCase folds a to z onto A to Z and nothing else.
std::string ReplaceOccurrences(std::string_view source, std::string_view pattern,
                               std::string_view replacement, ReplaceFlags flags);

// The search of ReplaceOccurrences: Horspool shifts over a case fold table.
// Where the processor has AVX2, the windows are first sifted 32 at a time by
// their first and last bytes, and the shifts only finish the last few bytes;
// the matches found are the same. Holds a view of the pattern, which must
// outlive it.
class OccurrenceSearch
{
public:
    OccurrenceSearch(std::string_view pattern, bool ignoreCase);

    std::size_t patternSize() const { return m_pattern.size(); }

    // The position of the first byte of the first match that starts at
    // `from` or later, or npos. An empty pattern is never found.
    std::size_t find(std::string_view text, std::size_t from = 0) const;

private:
    friend class OccurrenceReplacer;

    // Calls onMatch(end) with the text position of the last byte of each
    // match that ends at `end` or later, leftmost first, never overlapping,
    // for as long as onMatch returns true.
    template <typename OnMatch>
    void scan(std::string_view text, std::size_t end, const OnMatch &onMatch) const;
    template <typename OnMatch>
    void scanByShifts(std::string_view text, std::size_t end, const OnMatch &onMatch) const;
    // Whether the window bytes between its first and last one fold to the
    // pattern's; the scans have tested those two already.
    bool innerBytesMatch(const unsigned char *windowStart) const;

    std::string_view m_pattern;
    bool m_ignoreCase;
    std::array<unsigned char, 256> m_fold;
    std::array<std::size_t, 256> m_skip;
    // The byte values that may stand under the first and the last place of
    // the pattern: a letter's two cases with IgnoreCase, otherwise twice one.
    std::array<unsigned char, 2> m_firstBytes{};
    std::array<unsigned char, 2> m_lastBytes{};
    // The first 32 pattern bytes folded, for comparing a window at once.
    std::array<unsigned char, 32> m_foldedHead{};
};

// The two passes of ReplaceOccurrences, for callers that must know the length
// of the result before it is built (the preview refuses pages past a bound).
// Holds views of the pattern and the replacement: both must outlive it.
class OccurrenceReplacer
{
public:
    OccurrenceReplacer(std::string_view pattern, std::string_view replacement, ReplaceFlags flags);

    // Counting pass: the number of matches, 0 or 1 without ReplaceAll.
    std::size_t count(std::string_view source);

    std::size_t resultLength(std::string_view source, std::size_t count) const
    {
        return source.size() - count * m_search.patternSize() + count * m_replacement.size();
    }

    // Building pass over the source that the last count() looked at, with the
    // count it gave. The result is allocated once, at its final length.
    std::string build(std::string_view source, std::size_t count) const;

private:
    OccurrenceSearch m_search;
    std::string_view m_replacement;
    bool m_all;

    // Match ends noted by the counting pass, so that the building pass
    // searches again only past the last one noted.
    static constexpr std::size_t kNotedEnds = 16384;
    std::array<std::uint32_t, kNotedEnds> m_notedEnds;
    std::size_t m_notedCount = 0;
};

} // namespace render
