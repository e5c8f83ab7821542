/*
 * Builds the texts that go before and after a selection in a given dialect. Buttons whose tags
 * depend on the dialect alone have a row of pairs, picked by pairsOf and indexed in buttonTags;
 * colours, sizes and links put their tags together from the value they are given. No state is kept
 * between calls. An absent pair means there is nothing to write, unlike a pair whose closing text
 * is empty.
 */
#include "TagForms.h"

#include <array>

namespace {

using PairsByDialect = std::array<std::optional<TagPair>, kDialectCount>;

TagPair pair(const char *opening, const char *closing)
{
    return {QLatin1String(opening), QLatin1String(closing)};
}

// The entries of a row follow the order of Dialect. A row that is too short still compiles and
// ends in absent pairs, so a new dialect needs its entry added to each row by hand.
PairsByDialect pairsOf(TagButton button)
{
    constexpr auto none = std::nullopt;
    switch (button) {
    case TagButton::Bold:
        return {pair("[b]", "[/b]"), pair("<gras>", "</gras>"), pair("[b]", "[/b]"),
                pair("[b]", "[/b]"), pair("[g]", "[/g]"), pair("[g]", "[/g]")};
    case TagButton::Italic:
        return {pair("[i]", "[/i]"), pair("<ital>", "</ital>"), pair("[i]", "[/i]"),
                pair("[i]", "[/i]"), pair("[i]", "[/i]"), pair("[i]", "[/i]")};
    case TagButton::Underline:
        return {pair("[u]", "[/u]"), pair("<souligne>", "</souligne>"), pair("[u]", "[/u]"),
                pair("[u]", "[/u]"), pair("[s]", "[/s]"), none};
    case TagButton::List:
        return {pair("[list]", "[/list]"), none, pair("[list]", "[/list]"),
                pair("[list]", "[/list]"), pair("[list]", "[/list]"), pair("[mod]", "[/mod]")};
    case TagButton::ListItem:
        // An item has no closing tag, so its pair is present with an empty closing text.
        return {pair("[*]", ""), none, pair("[*]", ""), pair("[*]", ""), pair("[*]", ""), none};
    case TagButton::Image:
        return {pair("[img]", "[/img]"), none, pair("[img]", "[/img]"),
                pair("[img]", "[/img]"), pair("[img]", "[/img]"), none};
    case TagButton::Strike:
        return {pair("[s]", "[/s]"), none, pair("[s]", "[/s]"),
                pair("[strike]", "[/strike]"), pair("[no]", "[/no]"), none};
    case TagButton::Quote:
        return {pair("[quote]", "[/quote]"), none, pair("[quote]", "[/quote]"),
                pair("[quote]", "[/quote]"), pair("[quote]", "[/quote]"), pair("[cite]", "[/cite]")};
    case TagButton::Code:
        return {pair("[code]", "[/code]"), none, pair("[code]", "[/code]"),
                pair("[cpp]", "[/cpp]"), pair("[code]", "[/code]"), none};
    }
    return {};
}

// A component of a colour as two upper-case hexadecimal digits.
QString hexByte(int value)
{
    // Two is the least width, not a limit: 10 gives "0A" but 256 gives "100", so a component has
    // to lie within 0 to 255.
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// The colours the SLT forum names itself; every other one is written as a code.
std::optional<QString> sltColourName(const QString &code)
{
    // The comparison is exact, so the code must have the upper-case digits that colourCode writes.
    if (code == QLatin1String("#FF0000"))
        return QStringLiteral("rouge");
    if (code == QLatin1String("#0000FF"))
        return QStringLiteral("bleu");
    for (const char *green : {"#00FF00", "#00FF40", "#00FF80", "#80FF80"})
        if (code == QLatin1String(green))
            return QStringLiteral("vert");
    return std::nullopt;
}

// Decimal digits with an optional sign, small enough for an int.
std::optional<int> wholeNumber(const QString &text)
{
    const int firstDigit = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    // An empty text or a sign alone has no digits.
    if (text.size() == firstDigit)
        return std::nullopt;
    // Spaces and digits of other scripts are refused here, before toInt sees the text.
    for (int at = firstDigit; at < text.size(); ++at)
        if (text[at] < u'0' || text[at] > u'9')
            return std::nullopt;
    bool fits = false;
    const int value = text.toInt(&fits, 10);
    // Digits too large for an int, such as 2147483648, give no number.
    return fits ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<TagPair> buttonTags(TagButton button, Dialect dialect)
{
    return pairsOf(button)[std::size_t(dialect)];
}

QString colourCode(int red, int green, int blue)
{
    return u'#' + hexByte(red) + hexByte(green) + hexByte(blue);
}

TagPair colourTags(Dialect dialect, const QString &code)
{
    if (dialect == Dialect::IDN)
        return {u'[' + code + u']', QStringLiteral("[/") + code + u']'};
    if (dialect == Dialect::SLT) {
        // "#0000FF" gives [bleu] and [/bleu]; a colour without a name falls through to the
        // [color=...] form below.
        if (const auto name = sltColourName(code))
            return {u'[' + *name + u']', QStringLiteral("[/") + *name + u']'};
    }
    return {QStringLiteral("[color=") + code + u']', QStringLiteral("[/color]")};
}

std::optional<TagPair> sizeTags(const QString &typed)
{
    const std::optional<int> size = wholeNumber(typed);
    if (!size)
        return std::nullopt;
    // The number only decides on the quotes: "12" gives [size="12"], "20" gives [size=20], and
    // "+20" keeps its sign as [size=+20].
    const QString value = *size >= 20 ? typed : u'"' + typed + u'"';
    return TagPair{QStringLiteral("[size=") + value + u']', QStringLiteral("[/size]")};
}

TagPair linkTags(Dialect dialect, const QString &address)
{
    const QString tag = dialect == Dialect::Muxxu ? QStringLiteral("lien") : QStringLiteral("url");
    return {u'[' + tag + u'=' + address + u']', QStringLiteral("[/") + tag + u']'};
}

TagPair spoilerTags(Dialect dialect)
{
    return dialect == Dialect::Muxxu ? pair("[spoil]", "[/spoil]") : pair("[spoiler]", "[/spoiler]");
}
