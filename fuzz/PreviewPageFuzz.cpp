#include "FuzzCheck.h"

#include "platform/TextCodec.h"
#include "render/PageMarkup.h"
#include "render/PreviewPage.h"
#include "render/WorkingText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any editor text, markup or not, gives a page or a clean refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A few nested links outgrow this bound, so the refusal is reached
    // often and cheaply; the unit tests refuse at the program's own bound.
    constexpr std::size_t kSizeLimit = 16 * 1024;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::string page;
    try {
        page = render::previewPage(text, render::PreviewCaptions{}, kSizeLimit);
    } catch (const render::PageTooLarge &refusal) {
        require(refusal.limit() == kSizeLimit, "a refusal names the bound it kept");
        return 0;
    }
    require(page.size() <= kSizeLimit, "the page stays within its size bound");
    require(page.ends_with(render::pageFooter()), "the page ends with its footer");
    // Tags and their values are cut at ASCII delimiters, so a character is
    // never split.
    require(!textcodec::isValidUtf8(text) || textcodec::isValidUtf8(page), "UTF-8 text gives a UTF-8 page");
    return 0;
}
