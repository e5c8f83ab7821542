#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace render {

// The captions of the Code and Quote buttons, which head code blocks and
// quotes on the page.
struct PreviewCaptions {
    std::string code = "Code";
    std::string quote = "Citation";
};

// Pages stop growing here; forum messages stay far below.
inline constexpr std::size_t kPageSizeLimit = 64 * 1024 * 1024;

// The preview page of an editor text, in UTF-8: the page header, the text with
// the forum markup of every dialect turned into XHTML, and the footer. The
// text is taken as the editor holds it, CR LF line ends included; text that is
// not markup, HTML included, passes unchanged. Throws PageTooLarge (see
// WorkingText.h) rather than let the page outgrow `sizeLimit` bytes.
std::string previewPage(std::string_view editorText, const PreviewCaptions &captions,
                        std::size_t sizeLimit = kPageSizeLimit);

} // namespace render
