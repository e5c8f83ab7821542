#pragma once

#include <string>
#include <string_view>

// The byte encodings of canned-speech files and INI files. Text inside the
// program is always UTF-8; files keep the encoding they were read in.
namespace textcodec {

enum class Encoding {
    Windows1252,
    Utf8,     // UTF-8 without a byte-order mark
    Utf8Bom,  // UTF-8 with a byte-order mark, kept when written back
    Utf16Le,  // UTF-16 with its byte-order mark (FF FE), kept when written back
    Utf16Be,  // the same, most significant byte first (FE FF)
};

struct DecodedText {
    std::string utf8;
    Encoding encoding = Encoding::Windows1252;
    // The bytes hold a zero byte outside UTF-16 with its mark: UTF-16 without
    // a mark, UTF-32, or no text at all. `encoding` gives them back byte for
    // byte, but it is not theirs: nothing typed has a right way into them.
    bool unknownEncoding = false;
};

// UTF-16 when the bytes start with a UTF-16 byte-order mark and the rest is
// whole UTF-16 without a zero character (FF FE 00 00 is UTF-32's mark).
// Otherwise UTF-8 when the bytes start with a UTF-8 byte-order mark, or are
// valid UTF-8 with at least one multi-byte sequence; Windows-1252 otherwise.
// The five bytes that Windows-1252 leaves undefined map to the C1 controls of
// the same value, so every byte string survives a decode and encode unchanged.
DecodedText decode(std::string_view bytes);

// Whether the bytes start with a UTF-16 byte-order mark, as only UTF-16
// files and a few binary ones do: a quick test before decode().
bool startsWithUtf16Mark(std::string_view bytes);

// Encodes in `preferred` (UTF-16 with its mark); falls back to UTF-8 (without a mark) when the text
// holds a character that Windows-1252 cannot represent, or when its
// Windows-1252 bytes would read back in another encoding, so nothing is lost.
// `used` receives the encoding actually written.
std::string encode(std::string_view utf8, Encoding preferred, Encoding *used = nullptr);

// Windows-1252 bytes in which every character it cannot hold is written as a
// numeric character reference ("&#1046;"), for HTML output.
std::string toWindows1252WithReferences(std::string_view utf8);

bool isValidUtf8(std::string_view bytes, bool *hasMultiByte = nullptr);

// One character at a time, for readers that decode as they go.
// The character a Windows-1252 byte stands for, as decode() takes it.
char32_t windows1252CodePoint(unsigned char byte);
// The length of the valid UTF-8 sequence at `pos`, its character in
// `codePoint`; 0 when no valid sequence starts there.
size_t utf8CodePointAt(std::string_view bytes, size_t pos, char32_t &codePoint);

} // namespace textcodec
