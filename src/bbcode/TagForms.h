#pragma once

#include "Dialect.h"

#include <QString>

#include <optional>

// The tags written before and after the selection; the closing one may be empty.
struct TagPair {
    QString opening;
    QString closing;
};

// The toolbar buttons whose tags depend on the dialect alone.
enum class TagButton { Bold, Italic, Underline, List, ListItem, Image, Strike, Quote, Code };

// The pair a button writes in a dialect; none where the dialect hides it.
std::optional<TagPair> buttonTags(TagButton button, Dialect dialect);

// "#RRGGBB", each component as two upper-case hexadecimal digits.
QString colourCode(int red, int green, int blue);

// The pair for a chosen colour, by its code, in the dialects whose colour
// button asks for a colour (all but CCM and Muxxu).
TagPair colourTags(Dialect dialect, const QString &code);

// The pair for a typed font size; none when the text is no whole decimal
// number. The text goes into the tag as typed; sizes under 20 are quoted.
std::optional<TagPair> sizeTags(const QString &typed);

// The pair that makes the selection a link to `address`.
TagPair linkTags(Dialect dialect, const QString &address);

// The spoiler entry of the further-tags menu.
TagPair spoilerTags(Dialect dialect);
