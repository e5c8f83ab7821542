#pragma once

#include "DialectTags.h"

#include <cstddef>
#include <string_view>

// Finding the tags of the forum dialects in UTF-16 text, as the editor holds
// it: "[b]", "[/color]", "[url=...]", "[#FF0000]", "[*]", "<gras>", "<br />",
// "<a href=...>". A bracket holding anything else ("[EDIT]", "<Important>")
// is no tag.
namespace render {

struct DialectTagMatch {
    const DialectTag *tag = nullptr;  // none when no tag starts there
    bool closing = false;
    std::size_t length = 0;
};

// The tag that starts at `at`, a "[" or a "<" of `text`.
DialectTagMatch matchDialectTag(std::u16string_view text, std::size_t at);

} // namespace render
