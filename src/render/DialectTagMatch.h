#pragma once

#include "DialectTags.h"

#include <cstddef>
#include <string_view>

// Finding the tags of the forum dialects in a text: "[b]", "[/color]",
// "[url=...]", "[#FF0000]", "[*]", "<gras>", "<br />", "<a href=...>". A
// bracket holding anything else ("[EDIT]", "<Important>") is no tag. The
// same tags are found in the editor's UTF-16 text and in the bytes of a file,
// so that a file's text is taken alike before and after it is decoded.
namespace render {

struct DialectTagMatch {
    const DialectTag *tag = nullptr;  // none when no tag starts there
    bool closing = false;
    std::size_t length = 0;  // in the units of the text
};

// How the bytes of a file hold its characters.
enum class ByteEncoding { Utf8, Windows1252 };

// The tag that starts at `at`, a "[" or a "<" of `text`.
DialectTagMatch matchDialectTag(std::u16string_view text, std::size_t at);
// The same in bytes.
DialectTagMatch matchDialectTag(std::string_view bytes, std::size_t at, ByteEncoding encoding);

} // namespace render
