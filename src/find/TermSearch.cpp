#include "TermSearch.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace termsearch {

namespace {

// A term is a few bytes: a loop is quicker than a call.
bool sameBytes(const char *a, const char *b, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

constexpr size_t kNowhere = std::string_view::npos;

// One place at a time: for what is too short for a round.
size_t placeByPlace(std::string_view text, std::string_view term)
{
    for (size_t at = 0; at + term.size() <= text.size(); ++at)
        if (text[at] == term.front() && sameBytes(text.data() + at + 1, term.data() + 1, term.size() - 1))
            return at;
    return kNowhere;
}

} // namespace

size_t find(std::string_view text, std::string_view term)
{
    const size_t length = term.size();
    if (length > text.size())
        return kNowhere;
    if (length == 0)
        return 0;
    if (length == 1) {
        const void *at = std::memchr(text.data(), term[0], text.size());
        return at ? size_t(static_cast<const char *>(at) - text.data()) : kNowhere;
    }
#if defined(__SSE2__)
    constexpr size_t kWidth = 16;
    const __m128i first = _mm_set1_epi8(term.front());
    const __m128i last = _mm_set1_epi8(term.back());
    const char *const bytes = text.data();
    // Each round loads the sixteen places from `at` on and the sixteen bytes
    // that would end a term starting there. The last round ends at the
    // text's end, over places a round before may have tried.
    const auto round = [&](size_t at) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at + length - 1));
        auto candidates = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
        for (; candidates; candidates &= candidates - 1) {
            const size_t start = at + size_t(std::countr_zero(candidates));
            if (sameBytes(bytes + start + 1, term.data() + 1, length - 2))
                return start;
        }
        return kNowhere;
    };
    if (text.size() < length - 1 + kWidth)
        return placeByPlace(text, term);
    const size_t lastRound = text.size() - (length - 1) - kWidth;
    for (size_t at = 0; at < lastRound; at += kWidth)
        if (const size_t found = round(at); found != kNowhere)
            return found;
    return round(lastRound);
#else
    return placeByPlace(text, term);
#endif
}

} // namespace termsearch
