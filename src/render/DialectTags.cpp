/*
 * Holds one constant table of the known dialect tags and two ways to read it: as a whole through a
 * span, or one entry by name and bracket kind. A lookup walks the table from the top and compares
 * whole names, folding the case of the asked name only. Nothing here changes at run time, so the
 * span and the pointers given out stay valid for the whole program and belong to no caller.
 */
#include "DialectTags.h"

#include <algorithm>
#include <array>

namespace render {
namespace {

constexpr TagBracket Square = TagBracket::Square;
constexpr TagBracket Angle = TagBracket::Angle;
// Inline, Break and Code are plain bools, so the compiler accepts one in another's place: the
// third value of an entry is breaksLine, the fifth is holdsCode.
constexpr bool Inline = false;
constexpr bool Break = true;
constexpr TagValue Bare = TagValue::None;
constexpr TagValue Valued = TagValue::Optional;
constexpr TagValue WithValue = TagValue::Required;
constexpr bool Code = true;

// A name may stand once per bracket kind, with different properties: "img" takes no value in
// square brackets and an optional one in angle brackets. Within one kind names must stay unique,
// as a lookup stops at the first match. An entry without a fifth value holds no code.
constexpr std::array kTags = {
    // Styles: BBCode and its variants (Aceboard "[g]", "[no]", SLT colour words).
    DialectTag{"b", Square, Inline, Bare},
    DialectTag{"i", Square, Inline, Bare},
    DialectTag{"u", Square, Inline, Bare},
    DialectTag{"s", Square, Inline, Bare},
    DialectTag{"g", Square, Inline, Bare},
    DialectTag{"no", Square, Inline, Bare},
    DialectTag{"strike", Square, Inline, Bare},
    DialectTag{"sub", Square, Inline, Bare},
    DialectTag{"sup", Square, Inline, Bare},
    DialectTag{"rouge", Square, Inline, Bare},
    DialectTag{"vert", Square, Inline, Bare},
    DialectTag{"bleu", Square, Inline, Bare},
    DialectTag{"#", Square, Inline, WithValue},
    DialectTag{"color", Square, Inline, WithValue},
    DialectTag{"size", Square, Inline, WithValue},
    DialectTag{"spoiler", Square, Inline, Bare},
    // Links: Muxxu writes "[lien]".
    DialectTag{"url", Square, Inline, Valued},
    DialectTag{"lien", Square, Inline, Valued},
    DialectTag{"email", Square, Inline, Bare},
    // Blocks, lists and their items, images.
    DialectTag{"quote", Square, Break, Valued},
    DialectTag{"cite", Square, Break, Bare},
    DialectTag{"code", Square, Break, Bare, Code},
    DialectTag{"cpp", Square, Break, Bare, Code},
    DialectTag{"fixed", Square, Break, Bare},
    DialectTag{"codebox", Square, Break, Bare, Code},
    DialectTag{"php", Square, Break, Bare, Code},
    DialectTag{"center", Square, Break, Bare},
    DialectTag{"left", Square, Break, Bare},
    DialectTag{"right", Square, Break, Bare},
    DialectTag{"indent", Square, Break, Bare},
    DialectTag{"list", Square, Break, Valued},
    DialectTag{"*", Square, Break, Bare},
    DialectTag{"mod", Square, Break, Bare},
    DialectTag{"spoil", Square, Break, Bare},
    DialectTag{"img", Square, Break, Bare},
    // CCM's pseudo-HTML.
    DialectTag{"gras", Angle, Inline, Bare},
    DialectTag{"ital", Angle, Inline, Bare},
    DialectTag{"souligne", Angle, Inline, Bare},
    DialectTag{"code", Angle, Break, Bare, Code},
    // HTML of the page.
    DialectTag{"b", Angle, Inline, Valued},
    DialectTag{"i", Angle, Inline, Valued},
    DialectTag{"u", Angle, Inline, Valued},
    DialectTag{"s", Angle, Inline, Valued},
    DialectTag{"strong", Angle, Inline, Valued},
    DialectTag{"em", Angle, Inline, Valued},
    DialectTag{"sub", Angle, Inline, Valued},
    DialectTag{"sup", Angle, Inline, Valued},
    DialectTag{"span", Angle, Inline, Valued},
    DialectTag{"a", Angle, Inline, Valued},
    DialectTag{"br", Angle, Break, Valued},
    DialectTag{"hr", Angle, Break, Valued},
    DialectTag{"p", Angle, Break, Valued},
    DialectTag{"div", Angle, Break, Valued},
    DialectTag{"pre", Angle, Break, Valued},
    DialectTag{"blockquote", Angle, Break, Valued},
    DialectTag{"ul", Angle, Break, Valued},
    DialectTag{"ol", Angle, Break, Valued},
    DialectTag{"li", Angle, Break, Valued},
    DialectTag{"img", Angle, Break, Valued},
    DialectTag{"h1", Angle, Break, Valued},
    DialectTag{"h2", Angle, Break, Valued},
    DialectTag{"h3", Angle, Break, Valued},
    DialectTag{"h4", Angle, Break, Valued},
    DialectTag{"h5", Angle, Break, Valued},
    DialectTag{"h6", Angle, Break, Valued},
};

// Independent of the locale; bytes outside 'A' to 'Z', those of UTF-8 sequences included, come
// back unchanged.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Only `name` is folded, so `lower` must already be in lower case: "GRAS" matches "gras", but a
// table entry with a capital would never match. Sizes are compared first because std::equal reads
// as many characters of `name` as `lower` has.
bool sameName(std::string_view lower, std::string_view name)
{
    return lower.size() == name.size()
           && std::equal(lower.begin(), lower.end(), name.begin(), [](char a, char b) { return a == lowerAscii(b); });
}

} // namespace

std::span<const DialectTag> dialectTags()
{
    return kTags;
}

const DialectTag *findDialectTag(std::string_view name, TagBracket bracket)
{
    // The bracket is part of the key: "gras" is found for Angle and gives null for Square.
    const auto found = std::find_if(kTags.begin(), kTags.end(), [&](const DialectTag &tag) {
        return tag.bracket == bracket && sameName(tag.name, name);
    });
    return found == kTags.end() ? nullptr : &*found;
}

} // namespace render
