#include "TermSearch.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace termsearch {

namespace {

bool heldByMemmem(std::string_view text, std::string_view term)
{
    return ::memmem(text.data(), text.size(), term.data(), term.size()) != nullptr;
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
    size_t at = 0;
    // Each round loads the sixteen places from `at` on and the sixteen bytes
    // that would end a term starting there.
    for (; at + length - 1 + kWidth <= text.size(); at += kWidth) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at + length - 1));
        auto candidates = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
        for (; candidates; candidates &= candidates - 1) {
            const size_t start = at + size_t(std::countr_zero(candidates));
            if (std::memcmp(bytes + start + 1, term.data() + 1, length - 2) == 0)
                return true;
        }
    }
    return heldByMemmem(text.substr(at), term);
#else
    return heldByMemmem(text, term);
#endif
}

} // namespace termsearch
