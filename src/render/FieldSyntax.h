#pragma once

#include "FieldNameCharacters.h"

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

// The fields of a canned speech: "{{name}}" or "{{name|default}}", filled in
// when the text is copied. A name holds letters of any script, digits,
// spaces, '-' and '_', at most kFieldNameMaxLength of them, the spaces around
// the name not counted; a default holds no line break and no "{{". Anything
// else between double braces is plain text.
// "\{{" stands for two literal braces: they never open a field, and the
// backslash goes when a text with fields is filled. A text without fields is
// copied as it was written, backslash included.
//
// One scanner serves the UTF-8 text of the preview page and the UTF-16 text
// of the editor; positions are counted in the code units of the text given.
namespace render {

inline constexpr std::size_t kFieldNameMaxLength = 40;

struct FieldPiece {
    enum class Kind { Field, Escape };

    Kind kind = Kind::Field;
    // All of "{{...}}", or of "\{{".
    std::size_t begin = 0;
    std::size_t end = 0;
    // The name without the spaces around it.
    std::size_t nameBegin = 0;
    std::size_t nameEnd = 0;
    // What follows the bar, up to the closing braces; empty without a bar.
    bool hasDefault = false;
    std::size_t defaultBegin = 0;
    std::size_t defaultEnd = 0;
};

namespace fieldsyntax {

// The code point at `at` and how many code units it takes; a malformed
// sequence reads as U+FFFD of one unit.
char32_t decodeAt(std::string_view utf8, std::size_t at, std::size_t &units);
char32_t decodeAt(std::u16string_view utf16, std::size_t at, std::size_t &units);

// Reads the field that may open at `at` (on "{{"). On success fills `piece`;
// otherwise gives where the search for the next "{{" may go on from.
template <class Char>
bool readField(std::basic_string_view<Char> text, std::size_t at, FieldPiece &piece, std::size_t &resumeAt)
{
    const std::size_t size = text.size();
    const auto closesAt = [&](std::size_t k) { return text[k] == Char('}') && k + 1 < size && text[k + 1] == Char('}'); };
    resumeAt = at + 1;

    std::size_t k = at + 2;
    // The name's characters up to its last that is no space, and the spaces
    // read since: the spaces around a name do not count.
    std::size_t characters = 0;
    std::size_t spacesAfter = 0;
    while (k < size && text[k] != Char('|') && !closesAt(k)) {
        // Most names are ASCII: decoded only when they are not.
        const auto unit = static_cast<std::make_unsigned_t<Char>>(text[k]);
        std::size_t units = 1;
        const char32_t c = unit < 0x80 ? char32_t(unit) : decodeAt(text, k, units);
        if (!isFieldNameCharacter(c))
            return false;
        if (c == U' ') {
            spacesAfter += characters > 0 ? 1 : 0;
        } else {
            characters += spacesAfter + 1;
            spacesAfter = 0;
            if (characters > kFieldNameMaxLength)
                return false;
        }
        k += units;
    }
    if (k >= size)
        return false;
    std::size_t nameBegin = at + 2;
    std::size_t nameEnd = k;
    while (nameBegin < nameEnd && text[nameBegin] == Char(' '))
        ++nameBegin;
    while (nameEnd > nameBegin && text[nameEnd - 1] == Char(' '))
        --nameEnd;
    if (nameBegin == nameEnd)
        return false;

    piece = FieldPiece{FieldPiece::Kind::Field, at, 0, nameBegin, nameEnd};
    if (text[k] == Char('|')) {
        piece.hasDefault = true;
        piece.defaultBegin = ++k;
        for (;; ++k) {
            if (k >= size) {
                resumeAt = size;
                return false;
            }
            if (text[k] == Char('\n') || text[k] == Char('\r')) {
                resumeAt = k + 1;
                return false;
            }
            // Another field's opening: this one was plain text, that one may not be.
            if (text[k] == Char('{') && k + 1 < size && text[k + 1] == Char('{')) {
                resumeAt = k;
                return false;
            }
            if (closesAt(k))
                break;
        }
        piece.defaultEnd = k;
    }
    piece.end = k + 2;
    return true;
}

} // namespace fieldsyntax

// Calls `visit(const FieldPiece &)` for each field and escape of `text`, in
// order. Linear in the text's length: a name is read until a character that
// no name holds, '{' among them, so the names read never overlap however
// many spaces surround them; and the search goes on from where a default
// stopped being one.
template <class Char, class Visit>
void forEachFieldPiece(std::basic_string_view<Char> text, Visit &&visit)
{
    constexpr Char open[] = {Char('{'), Char('{')};
    const std::basic_string_view<Char> opening(open, 2);
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(opening, from);
        if (at == std::basic_string_view<Char>::npos)
            return;
        // A backslash here can belong to no piece: fields end with "}}" and
        // escapes with "{{".
        if (at > 0 && text[at - 1] == Char('\\')) {
            FieldPiece escape;
            escape.kind = FieldPiece::Kind::Escape;
            escape.begin = at - 1;
            escape.end = at + 2;
            visit(escape);
            from = escape.end;
            continue;
        }
        FieldPiece field;
        if (fieldsyntax::readField(text, at, field, from)) {
            visit(field);
            from = field.end;
        }
    }
}

std::vector<FieldPiece> findFieldPieces(std::string_view utf8);
std::vector<FieldPiece> findFieldPieces(std::u16string_view utf16);

} // namespace render
