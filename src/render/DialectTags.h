#pragma once

#include <span>
#include <string_view>

// The tags of the forum dialects: every tag that the toolbar writes or the
// preview converts, in any dialect, and the HTML the preview page is made of
// (HTML typed in a text reaches the page as it is). Markup in a text is one
// of these; anything else in brackets is words.
namespace render {

enum class TagBracket { Square, Angle };

// Square: "[name=value]"; "[#FF0000]" is a value alone. Angle: attributes,
// "<a href=...>", or an end in "/>". Closing tags carry none.
enum class TagValue { None, Optional, Required };

struct DialectTag {
    std::string_view name;  // lower case; "#" is the short colour "[#FF0000]"
    TagBracket bracket;
    // Starts a line, an item or a block on the page: the words on either
    // side are apart.
    bool breaksLine;
    TagValue value;
    // What stands between the tag and its closing tag is code, not words.
    bool holdsCode = false;
};

std::span<const DialectTag> dialectTags();

// The tag of that name, compared in any ASCII case; none when it is no tag.
const DialectTag *findDialectTag(std::string_view name, TagBracket bracket);

} // namespace render
