#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The fixed pieces of markup that the preview page is built from.
namespace render {

// The XHTML 1.0 Strict prologue, the head and the opening of the body, on
// one line: the page text follows it at once.
std::string_view pageHeader();
// Where the style sheet of the header ends: rules that only some pages need
// go in there.
std::size_t styleSheetEnd();
std::string_view pageFooter();

// The title bar and box that open a code block, headed by the Code caption.
std::string codeBlockHead(std::string_view caption);
// The same for a quote, headed by the Quote caption and the author if any.
std::string quoteBlockHead(std::string_view caption, std::optional<std::string_view> author);
// The Muxxu spoiler box: text in the colour of its background, eye icon.
const std::string &muxxuSpoilerBox();

} // namespace render
