#pragma once

#include <string_view>

namespace termsearch {

// Whether `text` holds `term`, byte for byte. Folded texts are short and a
// search asks this of tens of thousands of them at each keystroke: sixteen
// places are tried at once, by their first and last bytes, before any is
// compared in full.
bool holds(std::string_view text, std::string_view term);

} // namespace termsearch
