/*
 * Compares render::ReplaceOccurrences with the find-and-append loop of referenceReplaceAll on the
 * same generated text of about 1 MB. A Case gives the pattern, its replacement and how far apart
 * the pattern is written; makeText turns it into a text before timing starts, and replaceCase runs
 * one of the two functions over it. The benchmarks come in pairs that differ only in the function
 * called.
 */
#include "ReferenceReplace.h"
#include "render/ReplaceOccurrences.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr std::size_t kTextSize = 1 << 20;

// About 1 MB of forum prose in lines of some 70 bytes, with `tag` written
// every `spacing` bytes, alternately in small and capital letters.
std::string makeText(std::string_view tag, std::size_t spacing)
{
    static const char *const words[] = {"le", "message", "forum", "bonjour", "merci", "pour",
                                        "votre", "réponse", "question", "the", "answer", "code",
                                        "line", "image", "lien", "vous", "pouvez", "voir"};
    // The fixed seed, with raw generator output instead of a library distribution, gives the same
    // text on every run, so results can be compared.
    std::mt19937 random(7);
    std::string upperTag(tag);
    for (char &c : upperTag)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    std::string text;
    std::size_t nextTag = spacing;
    std::size_t lineLength = 0;
    bool upper = false;
    while (text.size() < kTextSize) {
        text += words[random() % std::size(words)];
        // Each word counts as 8 whatever its length, and tags count for nothing, so a line ends
        // after its ninth word: 9 * 8 = 72 passes 70.
        lineLength += 8;
        if (text.size() >= nextTag) {
            text += upper ? upperTag : std::string(tag);
            upper = !upper;
            // Moves on from the last mark, not from the text's size, so overshoot does not add up:
            // spacing 48 gives marks at 48, 96, 144.
            nextTag += spacing;
        }
        if (lineLength > 70) {
            text += "\r\n";
            lineLength = 0;
        } else {
            text += ' ';
        }
    }
    return text;
}

struct Case {
    // Must not be empty: the reference resumes its search one pattern length further on, and would
    // otherwise never advance.
    const char *pattern;
    const char *replacement;
    std::size_t spacing;
};

const Case kSparse{"[quote]", "<blockquote>", 16 * 1024};
// Some 21,800 tags in the text (1 MB / 48), of which an exact search matches only the half in
// small letters.
const Case kDense{"[quote]", "<blockquote>", 48};
// The spacing exceeds the text's size, so makeText adds no tag and the only matches are its own
// line ends.
const Case kLineEnds{"\r\n", "<br>\r\n", 1 << 30};

template <bool UseReference>
void replaceCase(benchmark::State &state, const Case &c, bool ignoreCase)
{
    const std::string text = makeText(c.pattern, c.spacing);
    for (auto _ : state) {
        if constexpr (UseReference) {
            // The folded copies made when ignoring case are part of the measured time.
            benchmark::DoNotOptimize(referenceReplaceAll(text, c.pattern, c.replacement, ignoreCase));
        } else {
            const render::ReplaceFlags flags = ignoreCase ? render::AnyCase : render::ExactCase;
            benchmark::DoNotOptimize(render::ReplaceOccurrences(text, c.pattern, c.replacement, flags));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReplaceOccurrences_ExactSparse(benchmark::State &s) { replaceCase<false>(s, kSparse, false); }
void BM_Reference_ExactSparse(benchmark::State &s) { replaceCase<true>(s, kSparse, false); }
void BM_ReplaceOccurrences_ExactDense(benchmark::State &s) { replaceCase<false>(s, kDense, false); }
void BM_Reference_ExactDense(benchmark::State &s) { replaceCase<true>(s, kDense, false); }
void BM_ReplaceOccurrences_IgnoreCaseSparse(benchmark::State &s) { replaceCase<false>(s, kSparse, true); }
void BM_Reference_IgnoreCaseSparse(benchmark::State &s) { replaceCase<true>(s, kSparse, true); }
void BM_ReplaceOccurrences_IgnoreCaseDense(benchmark::State &s) { replaceCase<false>(s, kDense, true); }
void BM_Reference_IgnoreCaseDense(benchmark::State &s) { replaceCase<true>(s, kDense, true); }
void BM_ReplaceOccurrences_LineEnds(benchmark::State &s) { replaceCase<false>(s, kLineEnds, true); }
void BM_Reference_LineEnds(benchmark::State &s) { replaceCase<true>(s, kLineEnds, true); }

} // namespace

BENCHMARK(BM_ReplaceOccurrences_ExactSparse);
BENCHMARK(BM_Reference_ExactSparse);
BENCHMARK(BM_ReplaceOccurrences_ExactDense);
BENCHMARK(BM_Reference_ExactDense);
BENCHMARK(BM_ReplaceOccurrences_IgnoreCaseSparse);
BENCHMARK(BM_Reference_IgnoreCaseSparse);
BENCHMARK(BM_ReplaceOccurrences_IgnoreCaseDense);
BENCHMARK(BM_Reference_IgnoreCaseDense);
BENCHMARK(BM_ReplaceOccurrences_LineEnds);
BENCHMARK(BM_Reference_LineEnds);
