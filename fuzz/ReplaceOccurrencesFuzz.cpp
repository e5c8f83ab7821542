/*
 * Compares ReplaceOccurrences and CountOccurrences with plain reference versions. The input bytes
 * are split into flags, pattern, replacement and source; the flags then choose which reference the
 * result must equal, and an empty pattern must leave the source as it is.
 */
#include "FuzzCheck.h"
#include "ReferenceReplace.h"

#include "render/ReplaceOccurrences.h"
#include "render/TextSearch.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The leftmost match only, found by trying every position in turn.
std::string referenceReplaceFirst(std::string_view source, std::string_view pattern, std::string_view replacement,
                                  bool ignoreCase)
{
    // Folds ASCII letters only: 'a' (97) becomes 'A' (65), while accented bytes must match
    // exactly.
    const auto fold = [ignoreCase](char c) { return ignoreCase && c >= 'a' && c <= 'z' ? char(c - 32) : c; };
    // Adding to at, rather than subtracting sizes, avoids unsigned wrap-around when the pattern is
    // longer than the source.
    for (std::size_t at = 0; at + pattern.size() <= source.size(); ++at) {
        std::size_t j = 0;
        while (j < pattern.size() && fold(source[at + j]) == fold(pattern[j]))
            ++j;
        if (j == pattern.size())
            return std::string(source.substr(0, at)).append(replacement).append(source.substr(at + pattern.size()));
    }
    return std::string(source);
}

// Counts matches that don't overlap: "aa" is found once in "aaa". The caller must pass a non-empty
// sub, as an empty one would never move the search forward.
std::size_t referenceCount(std::string_view text, std::string_view sub)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(sub); at != std::string_view::npos; at = text.find(sub, at + sub.size()))
        ++count;
    return count;
}

} // namespace

// Input: a flags byte, the pattern's length, the replacement's length, the
// pattern, the replacement, and the source as the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto flags = render::ReplaceFlags(data[0] & (render::ReplaceAll | render::IgnoreCase));
    std::string_view rest(reinterpret_cast<const char *>(data + 3), size - 3);
    // substr stops at the end of the data, so a length byte of 10 with 4 bytes left gives a 4-byte
    // pattern and an empty replacement and source.
    const std::string_view pattern = rest.substr(0, data[1]);
    rest.remove_prefix(pattern.size());
    const std::string_view replacement = rest.substr(0, data[2]);
    rest.remove_prefix(replacement.size());
    const std::string_view source = rest;

    const bool ignoreCase = flags & render::IgnoreCase;
    const std::string result = render::ReplaceOccurrences(source, pattern, replacement, flags);
    if (pattern.empty())
        require(result == source, "an empty pattern changes nothing");
    else if (flags & render::ReplaceAll)
        require(result == referenceReplaceAll(source, pattern, replacement, ignoreCase), "every match replaced");
    else
        require(result == referenceReplaceFirst(source, pattern, replacement, ignoreCase), "leftmost match replaced");

    if (!pattern.empty())
        require(render::CountOccurrences(source, pattern) == referenceCount(source, pattern), "occurrences counted");
    return 0;
}
