/*
 * Turns UTF-8 or UTF-16 code units into code points for the field scanner, and offers that
 * scanner's result as a vector. The scanner calls decodeAt only for units from 0x80 up, while
 * reading a name, and moves on by the `units` it gets back. Both encodings share one scanning
 * template, so they follow the same field rules.
 */
#include "FieldSyntax.h"

namespace render {
namespace fieldsyntax {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

// `at` must lie inside the text. `units` is set to 1 first, so each malformed return advances by a
// single byte.
char32_t decodeAt(std::string_view utf8, std::size_t at, std::size_t &units)
{
    units = 1;
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80)
        return lead;
    // Lead bytes that would start an overlong form or pass U+10FFFF read as malformed.
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, smallest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, smallest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, smallest = 0x10000;
    else
        return kReplacement;
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. So C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t c = lead & (0x7F >> length);
    if (at + length > utf8.size())
        return kReplacement;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(utf8[at + k]);
        if (!isContinuation(byte))
            return kReplacement;
        c = (c << 6) | (byte & 0x3F);
    }
    // The lead byte alone can't rule out these cases: E0 80 80 decodes to 0, below 0x800, and ED
    // A0 80 to the surrogate 0xD800.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    units = length;
    return c;
}

char32_t decodeAt(std::u16string_view utf16, std::size_t at, std::size_t &units)
{
    units = 1;
    const char16_t unit = utf16[at];
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a surrogate without its partner
    // falls through to the replacement.
    if (unit <= 0xDBFF && at + 1 < utf16.size() && utf16[at + 1] >= 0xDC00 && utf16[at + 1] <= 0xDFFF) {
        units = 2;
        return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[at + 1]) - 0xDC00);
    }
    return kReplacement;
}

} // namespace fieldsyntax

namespace {

template <class Char>
std::vector<FieldPiece> collectPieces(std::basic_string_view<Char> text)
{
    std::vector<FieldPiece> pieces;
    forEachFieldPiece(text, [&](const FieldPiece &piece) { pieces.push_back(piece); });
    return pieces;
}

} // namespace

std::vector<FieldPiece> findFieldPieces(std::string_view utf8)
{
    return collectPieces(utf8);
}

std::vector<FieldPiece> findFieldPieces(std::u16string_view utf16)
{
    return collectPieces(utf16);
}

} // namespace render
