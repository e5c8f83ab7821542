#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Exact-case searches that the conversions use to count tags and cut values.
namespace render {

// Non-overlapping occurrences of `sub` in `text`; 0 for an empty `sub`.
std::size_t CountOccurrences(std::string_view text, std::string_view sub);

// The bytes between the first `open` and the first `close` after it, or an
// empty string when either is missing.
std::string TextBetween(std::string_view text, std::string_view open, std::string_view close);

} // namespace render
