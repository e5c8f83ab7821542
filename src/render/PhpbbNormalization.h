#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Brings three tag forms to the ones phpBB accepts: [color="v"] and
// [url="v"] lose their double quotes, [quote=v] gains them.
namespace render {

struct PhpbbCounts {
    std::size_t colorQuoted = 0;  // [color="
    std::size_t urlQuoted = 0;    // [url="
    std::size_t quoteQuoted = 0;  // [quote="
    std::size_t quoteAll = 0;     // [quote=

    bool quoteNeedsQuotes() const { return quoteAll > 0 && quoteAll != quoteQuoted; }
    bool conversionNeeded() const { return colorQuoted > 0 || urlQuoted > 0 || quoteNeedsQuotes(); }
};

PhpbbCounts countPhpbbForms(std::string_view text);

// Three lines joined by CR LF, one per tag form, in the same words in every
// UI language: what would change, or "ok".
std::string phpbbReport(const PhpbbCounts &counts);

// The text with the three forms converted, as the phpBB command leaves it
// once the user has agreed. `counts` are those of the same text.
std::string normalizeForPhpbb(std::string text, const PhpbbCounts &counts);

} // namespace render
