/*
 * Feeds arbitrary input to the field parser and checks what must hold for whatever it returns. The
 * same bytes are parsed as UTF-8 and as raw UTF-16, and valid UTF-8 is also converted to UTF-16 so
 * that the two readings can be compared. Each parse goes through the same templated checks: the
 * shape of the pieces found, the braces left outside them, and a second parse of a simplified
 * text. The helpers work on offsets into the text, so they serve both encodings.
 */
#include "FuzzCheck.h"

#include "platform/TextCodec.h"
#include "render/FieldNameCharacters.h"
#include "render/FieldSyntax.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using render::FieldPiece;

template <class Char>
bool holdsAt(std::basic_string_view<Char> text, std::size_t at, std::string_view ascii)
{
    // A match that would run past the end is simply no match, so callers may ask about positions
    // close to it.
    if (at + ascii.size() > text.size())
        return false;
    for (std::size_t k = 0; k < ascii.size(); ++k)
        if (text[at + k] != Char(ascii[k]))
            return false;
    return true;
}

template <class Char>
bool onlySpaces(std::basic_string_view<Char> text, std::size_t begin, std::size_t end)
{
    for (std::size_t k = begin; k < end; ++k)
        if (text[k] != Char(' '))
            return false;
    return true;
}

template <class Char>
void requireFieldShape(std::basic_string_view<Char> text, const FieldPiece &field)
{
    require(holdsAt(text, field.begin, "{{") && holdsAt(text, field.end - 2, "}}"), "a field is in double braces");
    // Where the name and its trailing spaces must stop: at the bar when there is a default, else
    // at the closing braces. In "{{ a |b}}" the name is 3 to 4, the default begins at 6 and this
    // is 5, the bar.
    const std::size_t nameArea = field.hasDefault ? field.defaultBegin - 1 : field.end - 2;
    // These bounds come first because the checks below index the text with them.
    require(field.begin + 2 <= field.nameBegin && field.nameBegin < field.nameEnd && field.nameEnd <= nameArea,
            "a field's name lies inside it and is not empty");
    require(onlySpaces(text, field.begin + 2, field.nameBegin) && onlySpaces(text, field.nameEnd, nameArea),
            "only spaces stand around a name");
    require(text[field.nameBegin] != Char(' ') && text[field.nameEnd - 1] != Char(' '),
            "a name is given without its spaces");
    // The limit counts code points, not units: a character beyond U+FFFF takes four bytes in UTF-8
    // and two units in UTF-16 but counts once, so both encodings allow the same names.
    std::size_t characters = 0;
    for (std::size_t k = field.nameBegin; k < field.nameEnd;) {
        std::size_t units = 1;
        const char32_t c = render::fieldsyntax::decodeAt(text, k, units);
        require(render::isFieldNameCharacter(c), "a name holds only name characters");
        ++characters;
        k += units;
    }
    require(characters <= render::kFieldNameMaxLength, "a name is at most its longest");
    if (!field.hasDefault)
        return;
    require(text[field.defaultBegin - 1] == Char('|') && field.defaultEnd == field.end - 2,
            "a default runs from the bar to the closing braces");
    for (std::size_t k = field.defaultBegin; k < field.defaultEnd; ++k) {
        // Both characters are tested, so a lone carriage return is refused as well as a line feed.
        require(text[k] != Char('\n') && text[k] != Char('\r'), "a default holds no line break");
        require(!holdsAt(text, k, "{{"), "a default opens no field");
    }
}

// Each field written "{{name}}", without its spaces and default; the rest as it was.
template <class Char>
std::basic_string<Char> withBareNames(std::basic_string_view<Char> text, const std::vector<FieldPiece> &pieces)
{
    std::basic_string<Char> bare;
    std::size_t from = 0;
    for (const FieldPiece &piece : pieces) {
        // An escape is passed over without moving `from`, so it is copied unchanged with the text
        // around it.
        if (piece.kind != FieldPiece::Kind::Field)
            continue;
        bare.append(text.substr(from, piece.begin - from));
        bare.append({Char('{'), Char('{')});
        bare.append(text.substr(piece.nameBegin, piece.nameEnd - piece.nameBegin));
        bare.append({Char('}'), Char('}')});
        // Resuming after the closing braces drops the spaces and the default: "a {{ x |y}} b"
        // becomes "a {{x}} b".
        from = piece.end;
    }
    bare.append(text.substr(from));
    return bare;
}

template <class Char>
std::vector<std::basic_string_view<Char>> namesOf(std::basic_string_view<Char> text, const std::vector<FieldPiece> &pieces)
{
    // The names are views into `text`, so the string behind it must outlive the result.
    std::vector<std::basic_string_view<Char>> names;
    for (const FieldPiece &piece : pieces)
        if (piece.kind == FieldPiece::Kind::Field)
            names.push_back(text.substr(piece.nameBegin, piece.nameEnd - piece.nameBegin));
    return names;
}

// Pieces lie in the text, in order, apart; each has its shape; every "{{"
// outside them opens no field; and fields keep their names when their
// spaces and defaults go.
template <class Char>
std::vector<FieldPiece> requirePieces(std::basic_string_view<Char> text)
{
    const std::vector<FieldPiece> pieces = render::findFieldPieces(text);
    std::size_t previousEnd = 0;
    for (const FieldPiece &piece : pieces) {
        require(previousEnd <= piece.begin && piece.begin < piece.end && piece.end <= text.size(),
                "pieces lie in the text, in order, apart");
        previousEnd = piece.end;
        if (piece.kind == FieldPiece::Kind::Escape)
            require(piece.end == piece.begin + 3 && holdsAt(text, piece.begin, "\\{{"), "an escape is \\{{");
        else
            requireFieldShape(text, piece);
    }
    std::size_t next = 0; // the first piece that does not end before `at`
    // Written as at + 1 < size so that an empty text gives no pass; size - 1 would wrap.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        // `next` only moves forward as `at` grows, so the whole scan passes over the pieces once.
        while (next < pieces.size() && pieces[next].end <= at)
            ++next;
        // True when either of the two characters at `at` belongs to a piece: for a piece beginning
        // at 5, the pair at 4 and 5 already overlaps it.
        const bool overlaps = next < pieces.size() && pieces[next].begin < at + 2;
        if (overlaps || !holdsAt(text, at, "{{"))
            continue;
        require(at == 0 || text[at - 1] != Char('\\'), "every backslash before braces makes an escape");
        FieldPiece field;
        std::size_t resumeAt = 0;
        // Reading a field directly at braces the search left alone must fail too; what it writes
        // to `field` and `resumeAt` is not used.
        require(!render::fieldsyntax::readField(text, at, field, resumeAt), "no field is passed over");
    }
    const std::basic_string<Char> bare = withBareNames(text, pieces);
    const std::basic_string_view<Char> bareView(bare);
    // Offsets shift once spaces and defaults are gone, so the names are compared by content and
    // order.
    require(namesOf(bareView, render::findFieldPieces(bareView)) == namesOf(text, pieces),
            "fields keep their names without spaces and defaults");
    return pieces;
}

std::u16string utf16Of(std::string_view utf8)
{
    std::u16string text;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t units = 1;
        const char32_t c = render::fieldsyntax::decodeAt(utf8, at, units);
        if (c >= 0x10000) {
            // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
            // give 0xD83D and lower ten bits 0xDE00.
            text.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            text.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            text.push_back(char16_t(c));
        }
        at += units;
    }
    return text;
}

} // namespace

// Any text, in the editor's UTF-16 or the page's UTF-8, gives fields and
// escapes of the right shape; both read a valid text alike.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view utf8(reinterpret_cast<const char *>(data), size);
    const std::vector<FieldPiece> bytePieces = requirePieces(utf8);

    // The same bytes as raw UTF-16, lone surrogates and all.
    std::u16string raw(size / 2, u'\0');
    // Copied rather than cast, since the input need not be aligned for 16-bit units. An odd last
    // byte is dropped: five bytes give two units.
    std::memcpy(raw.data(), data, raw.size() * 2);
    requirePieces(std::u16string_view(raw));

    // Only valid UTF-8 has a UTF-16 equivalent to compare with; other input has had its checks by
    // now.
    if (!textcodec::isValidUtf8(utf8))
        return 0;
    const std::u16string text = utf16Of(utf8);
    const std::u16string_view view(text);
    const std::vector<FieldPiece> unitPieces = requirePieces(view);
    // The counts are compared first because the loop indexes both lists with one counter.
    require(unitPieces.size() == bytePieces.size(), "UTF-8 and UTF-16 find as many pieces");
    for (std::size_t i = 0; i < unitPieces.size(); ++i) {
        const FieldPiece &a = bytePieces[i];
        const FieldPiece &b = unitPieces[i];
        require(a.kind == b.kind && a.hasDefault == b.hasDefault, "UTF-8 and UTF-16 find the same pieces");
        // Offsets differ between the encodings, as "é" is two bytes but one unit, so the texts
        // they delimit are compared instead.
        require(utf16Of(utf8.substr(a.nameBegin, a.nameEnd - a.nameBegin)) == view.substr(b.nameBegin, b.nameEnd - b.nameBegin)
                    && utf16Of(utf8.substr(a.defaultBegin, a.defaultEnd - a.defaultBegin))
                           == view.substr(b.defaultBegin, b.defaultEnd - b.defaultBegin),
                "UTF-8 and UTF-16 read the same names and defaults");
    }
    return 0;
}
