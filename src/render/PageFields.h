#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace render {

// The page with its fields shown as "{{name}}" in a span of class "field",
// their defaults left out, and each "\{{" as the two braces that the copy
// gives; a page without fields is copied as written, and shown so. A field
// inside an HTML tag (a link's address) is shown without the span, which
// cannot stand there. The span's style goes in at `styleAt`, the end of the
// page's style sheet, when a span is written, and only then. Throws
// PageTooLarge (see WorkingText.h) rather than outgrow `sizeLimit` bytes.
std::string showFields(std::string_view page, std::size_t styleAt, std::size_t sizeLimit);

} // namespace render
