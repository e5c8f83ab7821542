#pragma once

#include <cstddef>
#include <string_view>

namespace termsearch {

// Where `term` first lies in `text`, byte for byte; npos when nowhere.
// Folded texts are short and a search asks this of tens of thousands of them
// at each keystroke: sixteen places are tried at once, by their first and
// last bytes, before any is compared in full.
size_t find(std::string_view text, std::string_view term);

inline bool holds(std::string_view text, std::string_view term)
{
    return find(text, term) != std::string_view::npos;
}

} // namespace termsearch
