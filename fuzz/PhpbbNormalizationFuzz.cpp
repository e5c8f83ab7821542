#include "FuzzCheck.h"

#include "render/PhpbbNormalization.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Any text can be checked and converted for phpBB.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const render::PhpbbCounts counts = render::countPhpbbForms(text);
    require(!render::phpbbReport(counts).empty(), "the report is never empty");

    const std::string converted = render::normalizeForPhpbb(std::string(text), counts);
    if (counts.colorQuoted == 0 && counts.urlQuoted == 0 && counts.quoteAll == 0)
        require(converted == text, "a text without the three forms is left alone");
    // Each quote tag gains at most an "I" marker and two double quotes, and
    // losing quotes only shortens the text.
    require(converted.size() <= text.size() + 3 * counts.quoteAll, "the conversion grows the text by little");
    return 0;
}
