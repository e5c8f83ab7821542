/*
 * Finds the matches of a pattern in a text and replaces them in two passes: count() notes where
 * matches end, and build() copies the stretches between them and the replacement into one string.
 * Both passes and find() go through scan(), which hands the position of each match's last byte to
 * a callback that says whether to go on. scan() works through blocks of window ends where the
 * processor has AVX2 and leaves the remaining ends to the Horspool loop. The scans compute m - 1
 * and read whole windows, so empty patterns must be turned away before them. build() trusts the
 * noted ends, so it needs the same source as the count() before it.
 */
#include "ReplaceOccurrences.h"

#include <limits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// This only says that the compiler can build the AVX2 functions; whether they may run is asked in
// cpuHasAvx2(). Their target attribute lets the rest of the file be built for processors without
// AVX2.
#define TQ_SCAN_AVX2_BLOCKS 1
#endif

namespace render {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isSmallLetter(std::size_t b) { return b >= 'a' && b <= 'z'; }
bool isCapitalLetter(std::size_t b) { return b >= 'A' && b <= 'Z'; }

// With ignoreCase 'a' gives {'a', 'A'}, while '1' gives {'1', '1'}: the block scan can then test
// two values without asking which case applies.
std::array<unsigned char, 2> bothCases(unsigned char b, bool ignoreCase)
{
    if (ignoreCase && isSmallLetter(b))
        return {b, static_cast<unsigned char>(b - 32)};
    if (ignoreCase && isCapitalLetter(b))
        return {b, static_cast<unsigned char>(b + 32)};
    return {b, b};
}

#ifdef TQ_SCAN_AVX2_BLOCKS
bool cpuHasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Whether the 32 bytes at `window`, folded when the case is ignored, equal
// the folded pattern at every place of `placesToMatch`.
__attribute__((target("avx2"))) inline bool windowEqualsAvx2(const unsigned char *window,
                                                             const unsigned char *foldedHead,
                                                             std::uint32_t placesToMatch, bool ignoreCase)
{
    __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(window));
    if (ignoreCase) {
        // Bytes from 0x80 compare as negative, so only a to z are small letters.
        const __m256i small = _mm256_and_si256(_mm256_cmpgt_epi8(text, _mm256_set1_epi8('a' - 1)),
                                               _mm256_cmpgt_epi8(_mm256_set1_epi8('z' + 1), text));
        // The mask is all ones under small letters and zero elsewhere, so 97 becomes 65 and other
        // bytes lose nothing.
        text = _mm256_sub_epi8(text, _mm256_and_si256(small, _mm256_set1_epi8(32)));
    }
    const __m256i head = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(foldedHead));
    const auto same = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(text, head)));
    // Places past the end of a short pattern may or may not be equal; the mask leaves them out.
    return (same & placesToMatch) == placesToMatch;
}

// One bit for each of the 32 windows whose first byte, at `firstPlace` on,
// is first0 or first1 and whose last byte, at `lastPlace` on, is last0 or last1.
__attribute__((target("avx2"))) inline std::uint64_t candidateBits(const unsigned char *firstPlace,
                                                                   const unsigned char *lastPlace, __m256i first0,
                                                                   __m256i first1, __m256i last0, __m256i last1)
{
    const __m256i firsts = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(firstPlace));
    const __m256i lasts = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lastPlace));
    const __m256i firstOk = _mm256_or_si256(_mm256_cmpeq_epi8(firsts, first0), _mm256_cmpeq_epi8(firsts, first1));
    const __m256i lastOk = _mm256_or_si256(_mm256_cmpeq_epi8(lasts, last0), _mm256_cmpeq_epi8(lasts, last1));
    // The mask comes back as an int. Without the cast to 32 unsigned bits, a set bit 31 would be
    // sign-extended over bits 32 to 63, which the caller uses for the second block.
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_and_si256(firstOk, lastOk)));
}

// Looks at the window ends 32 at a time and keeps only those whose first and
// last bytes are among the values the pattern allows there: that rules out
// nearly every window for a fraction of what one Horspool step costs, and
// only the windows left are compared whole. Gives the first window end that
// it did not look at, or npos when onMatch asked to stop; the text after it,
// shorter than a block, is left to the Horspool shifts.
template <typename InnerBytesTest, typename OnMatch>
__attribute__((target("avx2"))) std::size_t scanBlocksAvx2(
    const unsigned char *bytes, std::size_t n, std::size_t m, std::size_t end,
    std::array<unsigned char, 2> firstBytes, std::array<unsigned char, 2> lastBytes,
    const std::array<unsigned char, 32> &foldedHead, bool ignoreCase,
    const InnerBytesTest &innerBytesMatch, const OnMatch &onMatch)
{
    constexpr std::size_t kBlock = 32;
    // For m = 3 this is binary 111. A shift by 32 would be undefined, hence the separate case.
    const std::uint32_t placesToMatch = m >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << m) - 1;
    const __m256i first0 = _mm256_set1_epi8(static_cast<char>(firstBytes[0]));
    const __m256i first1 = _mm256_set1_epi8(static_cast<char>(firstBytes[1]));
    const __m256i last0 = _mm256_set1_epi8(static_cast<char>(lastBytes[0]));
    const __m256i last1 = _mm256_set1_epi8(static_cast<char>(lastBytes[1]));
    // The loads of last bytes reach end + 31, so this bound keeps them inside the text; the loads
    // of first bytes lie m - 1 lower.
    while (end + kBlock <= n) {
        // Two blocks at a time where the text is long enough.
        const bool twoBlocks = end + 2 * kBlock <= n;
        // Bit i stands for the window that ends at end + i; the second block fills bits 32 to 63.
        std::uint64_t candidates = candidateBits(bytes + end + 1 - m, bytes + end, first0, first1, last0, last1);
        if (twoBlocks)
            candidates |= candidateBits(bytes + end + kBlock + 1 - m, bytes + end + kBlock, first0, first1, last0,
                                        last1)
                          << kBlock;
        std::size_t nextEnd = end + (twoBlocks ? 2 * kBlock : kBlock);
        while (candidates != 0) {
            // The lowest set bit is the leftmost candidate, which keeps the matches in text order.
            const std::size_t candidate = end + static_cast<std::size_t>(__builtin_ctzll(candidates));
            candidates &= candidates - 1;
            const unsigned char *window = bytes + candidate + 1 - m;
            // The comparison at once loads 32 bytes however short the pattern is, so near the end
            // of the text it would read past it. There, and for patterns over 32 bytes, the bytes
            // are compared singly; the candidate bit has already proved the first and last.
            const bool matches = m <= 32 && window + 32 <= bytes + n
                                     ? windowEqualsAvx2(window, foldedHead.data(), placesToMatch, ignoreCase)
                                     : innerBytesMatch(window);
            if (!matches)
                continue;
            if (!onMatch(candidate))
                return npos;
            // The next match starts after this one.
            const std::size_t allowed = candidate + m;
            // The match reaches past these blocks, so their other candidates all overlap it.
            // Leaving here also keeps the shift below under 64.
            if (allowed >= nextEnd) {
                nextEnd = allowed;
                break;
            }
            // Drops the windows that overlap the match: with m = 3, end = 2 and a match ending at
            // 7, allowed is 10 and bits 0 to 7 are cleared.
            candidates &= ~std::uint64_t{0} << (allowed - end);
        }
        end = nextEnd;
    }
    return end;
}
#endif

} // namespace

OccurrenceSearch::OccurrenceSearch(std::string_view pattern, bool ignoreCase)
    : m_pattern(pattern)
    , m_ignoreCase(ignoreCase)
{
    // Without ignoreCase the table maps each byte to itself, so scanByShifts can use it in both
    // modes.
    for (std::size_t b = 0; b < 256; ++b)
        m_fold[b] = static_cast<unsigned char>(ignoreCase && isSmallLetter(b) ? b - 32 : b);

    // Horspool shifts: a byte that occurs in the pattern before its last place
    // shifts by the distance from its rightmost such place to the end; any
    // other byte shifts by the whole length.
    const std::size_t m = pattern.size();
    m_skip.fill(m);
    // The last place is left out because its shift would be 0 and the scan would stand still.
    // Later places overwrite earlier ones: for "abcab" a gets 1, c gets 2, b gets 3 and other
    // bytes 5.
    for (std::size_t j = 0; j + 1 < m; ++j) {
        const auto b = static_cast<unsigned char>(pattern[j]);
        const std::size_t shift = m - 1 - j;
        m_skip[b] = shift;
        // scanByShifts looks up the text byte unfolded, so both cases of a letter need the shift.
        if (ignoreCase && isCapitalLetter(b))
            m_skip[b + 32] = shift;
        else if (ignoreCase && isSmallLetter(b))
            m_skip[b - 32] = shift;
    }
    if (m > 0) {
        m_firstBytes = bothCases(static_cast<unsigned char>(pattern.front()), ignoreCase);
        m_lastBytes = bothCases(static_cast<unsigned char>(pattern.back()), ignoreCase);
    }
    for (std::size_t j = 0; j < m && j < m_foldedHead.size(); ++j)
        m_foldedHead[j] = m_fold[static_cast<unsigned char>(pattern[j])];
}

bool OccurrenceSearch::innerBytesMatch(const unsigned char *windowStart) const
{
    const auto *pattern = reinterpret_cast<const unsigned char *>(m_pattern.data());
    const std::size_t lastPlace = m_pattern.size() - 1;
    if (!m_ignoreCase) {
        // Patterns of one or two bytes have nothing in between, so the loop does not run and the
        // answer is true.
        for (std::size_t j = 1; j < lastPlace; ++j) {
            if (windowStart[j] != pattern[j])
                return false;
        }
        return true;
    }
    for (std::size_t j = 1; j < lastPlace; ++j) {
        if (m_fold[windowStart[j]] != m_fold[pattern[j]])
            return false;
    }
    return true;
}

template <typename OnMatch>
void OccurrenceSearch::scanByShifts(std::string_view text, std::size_t end, const OnMatch &onMatch) const
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    const std::size_t m = m_pattern.size();
    const unsigned char first = m_fold[static_cast<unsigned char>(m_pattern[0])];
    const unsigned char last = m_fold[static_cast<unsigned char>(m_pattern[m - 1])];
    while (end < n) {
        const unsigned char b = bytes[end];
        const unsigned char *window = bytes + end + 1 - m;
        if (m_fold[b] == last && m_fold[window[0]] == first && innerBytesMatch(window)) {
            if (!onMatch(end))
                return;
            // Stepping by the whole length keeps matches apart: "aa" in "aaaa" ends at 1 and 3,
            // not at 2.
            end += m;
        } else {
            end += m_skip[b];
        }
    }
}

template <typename OnMatch>
void OccurrenceSearch::scan(std::string_view text, std::size_t end, const OnMatch &onMatch) const
{
#ifdef TQ_SCAN_AVX2_BLOCKS
    if (cpuHasAvx2()) {
        end = scanBlocksAvx2(reinterpret_cast<const unsigned char *>(text.data()), text.size(),
                             m_pattern.size(), end, m_firstBytes, m_lastBytes, m_foldedHead, m_ignoreCase,
                             [this](const unsigned char *window) { return innerBytesMatch(window); },
                             onMatch);
        // onMatch has asked to stop, so the shifts must not call it again.
        if (end == npos)
            return;
    }
#endif
    scanByShifts(text, end, onMatch);
}

std::size_t OccurrenceSearch::find(std::string_view text, std::size_t from) const
{
    const std::size_t m = m_pattern.size();
    if (m == 0 || m > text.size())
        return npos;
    std::size_t found = npos;
    // A window that starts at `from` ends at from + m - 1. If that lies past the text, the scans
    // do nothing and npos remains.
    scan(text, from + m - 1, [&](std::size_t end) {
        found = end + 1 - m;
        return false;
    });
    return found;
}

OccurrenceReplacer::OccurrenceReplacer(std::string_view pattern, std::string_view replacement,
                                       ReplaceFlags flags)
    : m_search(pattern, (flags & IgnoreCase) != 0)
    , m_replacement(replacement)
    , m_all((flags & ReplaceAll) != 0)
{
}

std::size_t OccurrenceReplacer::count(std::string_view source)
{
    // Reset before the early return, so that no ends of an earlier source reach build().
    m_notedCount = 0;
    const std::size_t m = m_search.patternSize();
    if (source.empty() || m == 0 || m > source.size())
        return 0;
    std::size_t found = 0;
    m_search.scan(source, m - 1, [&](std::size_t end) {
        // Ends only grow, so once one is not noted, for lack of room or of 32 bits, no later one
        // is either. The noted ends are thus always the first matches without a gap, which build()
        // relies on.
        if (m_notedCount < kNotedEnds && end <= std::numeric_limits<std::uint32_t>::max())
            m_notedEnds[m_notedCount++] = static_cast<std::uint32_t>(end);
        ++found;
        return m_all;
    });
    return found;
}

std::string OccurrenceReplacer::build(std::string_view source, std::size_t count) const
{
    // This also covers an empty pattern, for which count() gives 0.
    if (count == 0)
        return std::string(source);
    const std::size_t m = m_search.patternSize();
    std::string result;
    result.reserve(resultLength(source, count));
    std::size_t copyFrom = 0;
    std::size_t left = count;
    // For "ab" in "xaby" the end is 2: one byte, "x", is copied, then the replacement, and copying
    // resumes at 3. The result turns false with the last counted match, which ends the scan.
    auto replaceMatch = [&](std::size_t end) {
        result.append(source.substr(copyFrom, end + 1 - m - copyFrom));
        result.append(m_replacement);
        copyFrom = end + 1;
        return --left > 0;
    };
    for (std::size_t k = 0; k < m_notedCount && left > 0; ++k)
        replaceMatch(m_notedEnds[k]);
    // Runs only when count() found more than it noted. It resumes with the first window after the
    // last replaced match, just where the counting scan went on.
    if (left > 0)
        m_search.scan(source, copyFrom + m - 1, replaceMatch);
    result.append(source.substr(copyFrom));
    return result;
}

std::string ReplaceOccurrences(std::string_view source, std::string_view pattern,
                               std::string_view replacement, ReplaceFlags flags)
{
    // The replacer holds its 16384 four-byte ends in itself, so this takes 64 KiB of stack.
    OccurrenceReplacer replacer(pattern, replacement, flags);
    return replacer.build(source, replacer.count(source));
}

} // namespace render
