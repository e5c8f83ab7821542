/*
 * Turns the bytes of a text into UTF-8 and back, remembering the encoding so that a text can be
 * saved as it was read. decode() tries a UTF-16 mark first, then a UTF-8 mark, then unmarked
 * UTF-8, and takes what is left as Windows-1252, which accepts any byte. encode() goes the other
 * way and runs decode() on its own Windows-1252 result to check that it would be read alike. Both
 * directions step through UTF-8 with utf8CodePointAt(), whose length of 0 means invalid bytes.
 */
#include "TextCodec.h"

#include <array>
#include <cstdint>
#include <optional>

namespace textcodec {
namespace {

// Code points of the bytes 0x80 to 0x9F. The undefined bytes (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their own value, as Windows does when it decodes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Both UTF-16 marks are two bytes long, and the callers use the size of one for the other.
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// The Windows-1252 byte of a code point, or -1 when it has none.
int codePointToWindows1252(char32_t cp)
{
    // 0x80 to 0x9F is left out because those bytes mean other characters: U+20AC is found at index
    // 0 and gives byte 0x80, while U+0080 is not in the table and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Does not check for surrogates or values past U+10FFFF, so callers pass none. For example, U+20AC
// takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Only a guess at the growth, as bytes from 0x80 up become two or three; the string still
    // grows when needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes)
        appendUtf8(out, windows1252CodePoint(static_cast<unsigned char>(c)));
    return out;
}

// Windows-1252 bytes of `utf8`; false when a character has no byte.
bool utf8ToWindows1252(std::string_view utf8, std::string &out)
{
    // After a failure `out` holds the part converted so far, so it is of use only when the result
    // is true.
    out.clear();
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        const size_t len = utf8CodePointAt(utf8, pos, cp);
        if (len == 0)
            return false;
        const int byte = codePointToWindows1252(cp);
        if (byte < 0)
            return false;
        out += static_cast<char>(byte);
        pos += len;
    }
    return true;
}

// The caller makes sure that two bytes remain at `pos`.
char32_t utf16UnitAt(std::string_view bytes, size_t pos, bool bigEndian)
{
    const auto first = static_cast<unsigned char>(bytes[pos]);
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    return bigEndian ? char32_t(first << 8 | second) : char32_t(second << 8 | first);
}

// The text of UTF-16 bytes that follow their mark; none when they are not
// whole UTF-16 (an odd byte, a lone surrogate) or hold a zero character,
// which no text has.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    for (size_t pos = 0; pos < bytes.size(); pos += 2) {
        char32_t cp = utf16UnitAt(bytes, pos, bigEndian);
        // A low surrogate here has no high one before it, since a proper pair is consumed whole
        // below.
        if (cp == 0 || (cp >= 0xDC00 && cp <= 0xDFFF))
            return std::nullopt;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (pos + 4 > bytes.size())
                return std::nullopt;
            const char32_t low = utf16UnitAt(bytes, pos + 2, bigEndian);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            // Skips the low half; the loop's own step skips the high one.
            pos += 2;
        }
        appendUtf8(out, cp);
    }
    return out;
}

void appendUtf16Unit(std::string &out, char32_t unit, bool bigEndian)
{
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

std::string utf8ToUtf16(std::string_view utf8, bool bigEndian)
{
    std::string out(bigEndian ? kUtf16BeMark : kUtf16LeMark);
    // Enough without growing: no UTF-8 sequence takes more than two bytes of UTF-16 for each of
    // its own.
    out.reserve(out.size() + 2 * utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        size_t len = utf8CodePointAt(utf8, pos, cp);
        if (len == 0) {
            // Not UTF-8: the byte as Windows-1252 takes it, as decode() would.
            cp = windows1252CodePoint(static_cast<unsigned char>(utf8[pos]));
            len = 1;
        }
        if (cp >= 0x10000) {
            // The reverse of the pairing in utf16ToUtf8(): 0x1F600 less 0x10000 is 0xF600, which
            // splits into 0x3D and 0x200 and so gives D83D DE00.
            appendUtf16Unit(out, 0xD800 + ((cp - 0x10000) >> 10), bigEndian);
            appendUtf16Unit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), bigEndian);
        } else {
            appendUtf16Unit(out, cp, bigEndian);
        }
        pos += len;
    }
    return out;
}

DecodedText decodeBytes(std::string_view bytes)
{
    if (bytes.substr(0, kBom.size()) == kBom) {
        const std::string_view body = bytes.substr(kBom.size());
        // A mark followed by bytes that are not UTF-8 still decodes losslessly:
        // the invalid bytes are taken as Windows-1252 would take them.
        if (isValidUtf8(body))
            return {std::string(body), Encoding::Utf8Bom};
    }
    bool multi = false;
    // Pure ASCII, and an empty text, count as Windows-1252, though the bytes are the same in both.
    // An "é" added later is therefore saved as the single byte E9.
    if (isValidUtf8(bytes, &multi) && multi)
        return {std::string(bytes), Encoding::Utf8};
    return {windows1252ToUtf8(bytes), Encoding::Windows1252};
}

} // namespace

char32_t windows1252CodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// Gives the length of the sequence at `pos`, or 0 when it is invalid or cut off, leaving
// `codePoint` untouched then. `pos` must lie inside `bytes`.
size_t utf8CodePointAt(std::string_view bytes, size_t pos, char32_t &codePoint)
{
    const auto b0 = static_cast<unsigned char>(bytes[pos]);
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    size_t len;
    char32_t min;
    // `min` is the smallest value that needs this length. It refuses overlong forms: C0 80 would
    // decode to 0, below 0x80.
    if ((b0 & 0xE0) == 0xC0) { len = 2; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; min = 0x10000; }
    else return 0;
    if (pos + len > bytes.size())
        return 0;
    // Keeps the payload bits of the first byte: for three bytes the mask is 0x0F, so E2 leaves 2.
    char32_t cp = b0 & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(bytes[pos + i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    codePoint = cp;
    return len;
}

// `hasMultiByte` is written only when the bytes are valid; it tells real UTF-8 from plain ASCII.
bool isValidUtf8(std::string_view bytes, bool *hasMultiByte)
{
    bool multi = false;
    for (size_t pos = 0; pos < bytes.size();) {
        char32_t cp = 0;
        const size_t len = utf8CodePointAt(bytes, pos, cp);
        if (len == 0)
            return false;
        multi = multi || len > 1;
        pos += len;
    }
    if (hasMultiByte)
        *hasMultiByte = multi;
    return true;
}

bool startsWithUtf16Mark(std::string_view bytes)
{
    const std::string_view mark = bytes.substr(0, kUtf16LeMark.size());
    return mark == kUtf16LeMark || mark == kUtf16BeMark;
}

DecodedText decode(std::string_view bytes)
{
    if (startsWithUtf16Mark(bytes)) {
        const bool bigEndian = bytes.substr(0, kUtf16BeMark.size()) == kUtf16BeMark;
        // When the rest is not whole UTF-16, the bytes go on with their mark to decodeBytes(). FF
        // and FE never occur in UTF-8, so they end up as Windows-1252.
        if (std::optional<std::string> text = utf16ToUtf8(bytes.substr(kUtf16LeMark.size()), bigEndian))
            return {std::move(*text), bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le};
    }
    DecodedText decoded = decodeBytes(bytes);
    // The text is still returned; a zero byte only marks the encoding as doubtful.
    decoded.unknownEncoding = bytes.find('\0') != std::string_view::npos;
    return decoded;
}

// `used` may differ from `preferred`. The text "Ã©" would be the bytes C3 A9 in Windows-1252,
// which decode() reads as UTF-8 "é", so it is written as UTF-8 instead.
std::string encode(std::string_view utf8, Encoding preferred, Encoding *used)
{
    if (preferred == Encoding::Windows1252) {
        std::string bytes;
        // Bytes that would read back in another encoding (a text that starts
        // with "ï»¿" or "þÿ", or happens to be valid UTF-8) go as UTF-8, as a
        // character Windows-1252 cannot hold does: nothing reads back changed.
        if (utf8ToWindows1252(utf8, bytes) && decode(bytes).encoding == Encoding::Windows1252) {
            if (used)
                *used = Encoding::Windows1252;
            return bytes;
        }
        preferred = Encoding::Utf8;
    }
    if (used)
        *used = preferred;
    switch (preferred) {
    case Encoding::Utf8Bom:
        return std::string(kBom) + std::string(utf8);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return utf8ToUtf16(utf8, preferred == Encoding::Utf16Be);
    // Not reached with this value: Windows-1252 has either returned above or been changed to
    // UTF-8.
    case Encoding::Windows1252:
    case Encoding::Utf8:
        break;
    }
    return std::string(utf8);
}

// Unlike encode(), this never switches encoding: a character without a byte becomes a decimal
// reference, so U+2192 gives "&#8594;" while U+20AC gives byte 0x80. An ampersand already in the
// text is not escaped.
std::string toWindows1252WithReferences(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        const size_t len = utf8CodePointAt(utf8, pos, cp);
        if (len == 0) {
            // Not UTF-8: pass the byte through as it stands.
            out += utf8[pos++];
            continue;
        }
        const int byte = codePointToWindows1252(cp);
        if (byte >= 0)
            out += static_cast<char>(byte);
        else
            out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
        pos += len;
    }
    return out;
}

} // namespace textcodec
