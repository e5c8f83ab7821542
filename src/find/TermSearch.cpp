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

// From `from` on, one place at a time: for what is too short for a round.
bool heldFrom(std::string_view text, size_t from, std::string_view term)
{
    for (size_t at = from; at + term.size() <= text.size(); ++at)
        if (text[at] == term.front() && sameBytes(text.data() + at + 1, term.data() + 1, term.size() - 1))
            return true;
    return false;
}

} // namespace

bool holds(std::string_view text, std::string_view term)
{
    const size_t length = term.size();
    if (length > text.size())
        return false;
    if (length <= 1)
        return length == 0 || std::memchr(text.data(), term[0], text.size()) != nullptr;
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
        for (; candidates; candidates &= candidates - 1)
            if (sameBytes(bytes + at + size_t(std::countr_zero(candidates)) + 1, term.data() + 1, length - 2))
                return true;
        return false;
    };
    if (text.size() < length - 1 + kWidth)
        return heldFrom(text, 0, term);
    const size_t lastRound = text.size() - (length - 1) - kWidth;
    for (size_t at = 0; at < lastRound; at += kWidth)
        if (round(at))
            return true;
    return round(lastRound);
#else
    return heldFrom(text, 0, term);
#endif
}

} // namespace termsearch
