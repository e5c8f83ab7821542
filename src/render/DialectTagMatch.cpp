#include "DialectTagMatch.h"

#include <array>

namespace render {
namespace {

constexpr std::size_t kLongestName = 16;
constexpr std::size_t kShortestColour = 3;
constexpr std::size_t kLongestColour = 8;

bool isAsciiLetterOrDigit(char32_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isHexDigit(char32_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The texts read unit by unit: markup is found by its ASCII units, which no
// other unit equals. `paragraphEndsAt` tells whether a paragraph separator
// starts there.
class Utf16Text
{
public:
    explicit Utf16Text(std::u16string_view text) : m_text(text) {}
    std::size_t size() const { return m_text.size(); }
    char32_t operator[](std::size_t i) const { return m_text[i]; }
    bool paragraphEndsAt(std::size_t i) const { return m_text[i] == u'\u2029'; }

private:
    std::u16string_view m_text;
};

class Utf8Text
{
public:
    explicit Utf8Text(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t size() const { return m_bytes.size(); }
    char32_t operator[](std::size_t i) const { return static_cast<unsigned char>(m_bytes[i]); }
    bool paragraphEndsAt(std::size_t i) const { return m_bytes.substr(i, 3) == "\xE2\x80\xA9"; }

private:
    std::string_view m_bytes;
};

class Windows1252Text
{
public:
    explicit Windows1252Text(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t size() const { return m_bytes.size(); }
    char32_t operator[](std::size_t i) const { return static_cast<unsigned char>(m_bytes[i]); }
    // The encoding has no paragraph separator.
    static bool paragraphEndsAt(std::size_t) { return false; }

private:
    std::string_view m_bytes;
};

// One past the closing bracket of the tag `tag` opened at `at`, whose name
// ends at `i`; 0 when it does not close as its kind must.
template <typename Text>
std::size_t tagEnd(const Text &text, std::size_t at, std::size_t i, const DialectTag &tag, bool closing)
{
    const char32_t open = text[at];
    const bool square = open == u'[';
    const char32_t close = square ? u']' : u'>';
    const std::size_t size = text.size();
    if (tag.name == "#") {
        // "[#FF0000]" and "[/#FF0000]", as the colour button writes them.
        std::size_t end = i;
        while (end < size && end - i <= kLongestColour && isHexDigit(text[end]))
            ++end;
        const std::size_t digits = end - i;
        return end < size && text[end] == close && digits >= kShortestColour && digits <= kLongestColour ? end + 1 : 0;
    }
    if (i < size && text[i] == close)
        return closing || tag.value != TagValue::Required ? i + 1 : 0;
    // A value: "=..." in square brackets, attributes or a closing "/" in
    // angle brackets; on one line, without a bracket of the same kind, of
    // any length (a long link is still a link). Stopping at the next opening
    // bracket keeps a text of many unclosed tags linear: each value read
    // ends where the next tag that could be read begins.
    if (closing || tag.value == TagValue::None || i >= size)
        return 0;
    if (square ? text[i] != u'=' : text[i] != u' ' && text[i] != u'/')
        return 0;
    for (std::size_t j = i + 1; j < size; ++j) {
        const char32_t c = text[j];
        if (c == close)
            return j + 1;
        if (c == u'\n' || c == u'\r' || c == open || text.paragraphEndsAt(j))
            return 0;
    }
    return 0;
}

template <typename Text> DialectTagMatch matchIn(const Text &text, std::size_t at)
{
    const std::size_t size = text.size();
    if (at >= size || (text[at] != u'[' && text[at] != u'<'))
        return {};
    const bool square = text[at] == u'[';

    DialectTagMatch match;
    std::size_t i = at + 1;
    match.closing = i < size && text[i] == u'/';
    if (match.closing)
        ++i;
    // The name is short: it lies well within the longest tag.
    const std::size_t nameStart = i;
    if (square && i < size && (text[i] == u'*' || text[i] == u'#'))
        ++i;
    else
        while (i < size && i - nameStart <= kLongestName && isAsciiLetterOrDigit(text[i]))
            ++i;
    const std::size_t nameLength = i - nameStart;
    if (nameLength == 0 || nameLength > kLongestName)
        return {};
    std::array<char, kLongestName> name{};
    for (std::size_t k = 0; k < nameLength; ++k)
        name[k] = char(text[nameStart + k]);
    match.tag = findDialectTag(std::string_view(name.data(), nameLength), square ? TagBracket::Square : TagBracket::Angle);
    if (!match.tag)
        return {};
    const std::size_t end = tagEnd(text, at, i, *match.tag, match.closing);
    if (end == 0)
        return {};
    match.length = end - at;
    return match;
}

} // namespace

DialectTagMatch matchDialectTag(std::u16string_view text, std::size_t at)
{
    return matchIn(Utf16Text(text), at);
}

DialectTagMatch matchDialectTag(std::string_view bytes, std::size_t at, ByteEncoding encoding)
{
    return encoding == ByteEncoding::Utf8 ? matchIn(Utf8Text(bytes), at) : matchIn(Windows1252Text(bytes), at);
}

} // namespace render
