#include "DialectTagMatch.h"

#include <algorithm>
#include <array>

namespace render {
namespace {

// Longest tag taken as markup; a link in "[url=...]" fits.
constexpr std::size_t kLongestTag = 512;
constexpr std::size_t kLongestName = 16;

bool isAsciiLetterOrDigit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "[#FF0000]" holds a colour code of three to eight hexadecimal digits.
bool isColourCode(std::u16string_view digits)
{
    return digits.size() >= 3 && digits.size() <= 8 && std::all_of(digits.begin(), digits.end(), isHexDigit);
}

// Where the value after a tag's name ends, one past its closing bracket; 0
// when the value runs past the line, into another bracket or past the limit.
std::size_t valueEnd(std::u16string_view text, std::size_t from, char16_t open, char16_t close)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == close)
            return i + 1;
        if (c == u'\n' || c == u'\r' || c == open || c == u'\u2029')
            return 0;
    }
    return 0;
}

} // namespace

DialectTagMatch matchDialectTag(std::u16string_view text, std::size_t at)
{
    if (at >= text.size() || (text[at] != u'[' && text[at] != u'<'))
        return {};
    const char16_t open = text[at];
    const bool square = open == u'[';
    const char16_t close = square ? u']' : u'>';
    const std::u16string_view window = text.substr(0, std::min(text.size(), at + kLongestTag));

    DialectTagMatch match;
    std::size_t i = at + 1;
    match.closing = i < window.size() && window[i] == u'/';
    if (match.closing)
        ++i;
    const std::size_t nameStart = i;
    if (square && i < window.size() && (window[i] == u'*' || window[i] == u'#'))
        ++i;
    else
        while (i < window.size() && i - nameStart <= kLongestName && isAsciiLetterOrDigit(window[i]))
            ++i;
    const std::size_t nameLength = i - nameStart;
    if (nameLength == 0 || nameLength > kLongestName)
        return {};
    std::array<char, kLongestName> name{};
    std::transform(window.begin() + nameStart, window.begin() + i, name.begin(),
                   [](char16_t c) { return char(c); });
    match.tag = findDialectTag(std::string_view(name.data(), nameLength), square ? TagBracket::Square : TagBracket::Angle);
    if (!match.tag)
        return {};

    std::size_t end = 0;
    if (match.tag->name == "#") {
        const std::size_t closeAt = window.find(close, i);
        if (closeAt != std::u16string_view::npos && isColourCode(window.substr(i, closeAt - i)))
            end = closeAt + 1;
    } else if (i < window.size() && window[i] == close) {
        if (match.closing || match.tag->value != TagValue::Required)
            end = i + 1;
    } else if (!match.closing && match.tag->value != TagValue::None && i < window.size()
               && (square ? window[i] == u'=' : window[i] == u' ' || window[i] == u'/')) {
        // A value: "=..." in square brackets, attributes or a closing "/" in
        // angle brackets, on one line.
        end = valueEnd(window, i + 1, open, close);
    }
    if (end == 0)
        return {};
    match.length = end - at;
    return match;
}

} // namespace render
