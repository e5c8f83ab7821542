#include "TextFolding.h"

#include "render/DialectTags.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

namespace textfold {
namespace {

// What one character folds to: up to seven bytes of UTF-8, or nothing for an
// accent that stands alone.
struct FoldedForm {
    std::array<char, 7> bytes{};
    std::uint8_t size = 0;

    bool isBlank() const { return size == 1 && bytes[0] == ' '; }
};

// The characters of French and its neighbours, with punctuation and the
// usual symbols, are folded once into a table; the others at each use.
constexpr char32_t kTableEnd = 0x2500;

// Longest tag taken as markup; a link in "[url=...]" fits.
constexpr qsizetype kLongestTag = 512;
constexpr qsizetype kLongestTagName = 16;

FoldedForm formOf(const QByteArray &utf8)
{
    FoldedForm form;
    form.size = std::uint8_t(std::min<qsizetype>(utf8.size(), qsizetype(form.bytes.size())));
    std::copy_n(utf8.constData(), form.size, form.bytes.begin());
    return form;
}

// The full decomposition of a character, canonical and compatibility alike,
// so that "é" gives "e" and an accent, and "ﬁ" gives "fi". Hangul syllables
// stay whole: their parts are no accents.
QString decomposed(char32_t c)
{
    if (c >= 0xAC00 && c <= 0xD7A3)
        return QString::fromUcs4(&c, 1);
    const QString parts = QChar::decomposition(c);
    if (parts.isEmpty())
        return QString::fromUcs4(&c, 1);
    QString result;
    for (const char32_t part : parts.toUcs4())
        result += decomposed(part);
    return result;
}

FoldedForm computeForm(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Surrogate)
        return formOf(" ");
    // Soft hyphens, zero-width spaces, joiners and byte-order marks show
    // nothing and part no words.
    if (category == QChar::Other_Format)
        return {};
    switch (c) {
    case 0x0152: case 0x0153: return formOf("oe");
    case 0x00C6: case 0x00E6: return formOf("ae");
    case 0x00DF: case 0x1E9E: return formOf("ss");
    case 0x0141: case 0x0142: return formOf("l");
    case 0x00D8: case 0x00F8: return formOf("o");
    case 0x0110: case 0x0111: return formOf("d");
    // Apostrophes, and the accent and letter that some keyboards give for one.
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x00B4: case 0x02BC: return formOf("'");
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: return formOf("\"");
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
        return formOf("-");
    default:
        break;
    }
    QString folded;
    for (const char32_t part : decomposed(c).toUcs4()) {
        if (QChar::category(part) == QChar::Mark_NonSpacing)
            continue;
        const char32_t lower = QChar::isSpace(part) ? U' ' : QChar::toCaseFolded(part);
        folded += QString::fromUcs4(&lower, 1);
    }
    QByteArray utf8 = folded.toUtf8();
    if (utf8.size() > qsizetype(FoldedForm().bytes.size())) {
        // A long compatibility form ("ﷺ" is a whole phrase): the letter itself.
        const char32_t lower = QChar::toCaseFolded(c);
        utf8 = QString::fromUcs4(&lower, 1).toUtf8();
    }
    return formOf(utf8);
}

const std::vector<FoldedForm> &formTable()
{
    static const std::vector<FoldedForm> table = [] {
        std::vector<FoldedForm> forms(kTableEnd);
        for (char32_t c = 0; c < kTableEnd; ++c)
            forms[c] = computeForm(c);
        return forms;
    }();
    return table;
}

bool isAsciiAlphanumeric(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A markup tag found in a text: its length, 0 when there is none, and
// whether the page starts a line there.
struct TagMatch {
    qsizetype length = 0;
    bool breaksLine = false;
};

// The value of "[#FF0000]" and "[/#FF0000]", as the colour button writes it.
bool isShortColour(QStringView digits)
{
    return digits.size() >= 3 && digits.size() <= 8 && std::all_of(digits.begin(), digits.end(), isHexDigit);
}

// The tag of a forum dialect that starts at `at` ("[b]", "[/color]",
// "[url=...]", "[*]", "<gras>", "<br />", "<a href=...>"). A bracket holding
// anything else ("[EDIT]", "[voir plus bas]", "<Important>") is words.
TagMatch tagAt(QStringView text, qsizetype at)
{
    const bool square = text[at] == u'[';
    const QChar close = square ? u']' : u'>';
    const qsizetype limit = std::min(text.size(), at + kLongestTag);
    qsizetype i = at + 1;
    const bool closing = i < limit && text[i] == u'/';
    if (closing)
        ++i;
    const qsizetype nameStart = i;
    if (square && i < limit && (text[i] == u'*' || text[i] == u'#'))
        ++i;
    else
        while (i < limit && i - nameStart <= kLongestTagName && isAsciiAlphanumeric(text[i]))
            ++i;
    if (i == nameStart || i - nameStart > kLongestTagName)
        return {};
    std::array<char, kLongestTagName> name{};
    std::transform(text.begin() + nameStart, text.begin() + i, name.begin(), [](QChar c) { return c.toLatin1(); });
    const render::DialectTag *tag = render::findDialectTag(std::string_view(name.data(), size_t(i - nameStart)),
                                                          square ? render::TagBracket::Square : render::TagBracket::Angle);
    if (!tag)
        return {};
    const auto endingAt = [&](qsizetype end) { return TagMatch{end - at, tag->breaksLine}; };
    if (tag->name == "#") {
        const qsizetype end = text.sliced(i, limit - i).indexOf(close);
        return end >= 0 && isShortColour(text.sliced(i, end)) ? endingAt(i + end + 1) : TagMatch{};
    }
    if (i < limit && text[i] == close)
        return closing || tag->value != render::TagValue::Required ? endingAt(i + 1) : TagMatch{};
    // A value: "=..." in square brackets, attributes or a closing "/" in
    // angle brackets; on one line, without a bracket of the same kind.
    if (closing || tag->value == render::TagValue::None || i >= limit)
        return {};
    if (square ? text[i] != u'=' : text[i] != u' ' && text[i] != u'/')
        return {};
    for (qsizetype j = i + 1; j < limit; ++j) {
        const QChar c = text[j];
        if (c == close)
            return endingAt(j + 1);
        if (c == u'\n' || c == u'\r' || c == text[at])
            return {};
    }
    return {};
}

// `Record` tells whether to note where each byte comes from: the index folds
// every text without, the results fold a few texts with. `Tags` tells
// whether markup is left out: names are never markup.
template <bool Record, bool Tags> std::string foldText(QStringView text, std::vector<SourceSpan> *sources)
{
    const std::vector<FoldedForm> &table = formTable();
    std::string out;
    out.reserve(size_t(text.size()));
    if constexpr (Record) {
        sources->clear();
        sources->reserve(size_t(text.size()));
    }
    bool afterBlank = true;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = text[i].unicode();
        FoldedForm form;
        qsizetype width = 1;
        TagMatch tag;
        if (Tags && (unit == u'[' || unit == u'<'))
            tag = tagAt(text, i);
        if (tag.length > 0) {
            // Words on either side of a line break stay apart.
            width = tag.length;
            if (tag.breaksLine)
                form = table[u' '];
        } else {
            char32_t c = unit;
            if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
                width = 2;
            }
            form = c < kTableEnd ? table[c] : computeForm(c);
        }
        const SourceSpan span{i, i + width};
        i += width;
        if (form.isBlank()) {
            if (afterBlank)
                continue;
            afterBlank = true;
        } else if (form.size > 0) {
            afterBlank = false;
        }
        if (form.size == 1)
            out.push_back(form.bytes[0]);
        else
            out.append(form.bytes.data(), form.size);
        if constexpr (Record)
            sources->insert(sources->end(), form.size, span);
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
        if constexpr (Record)
            sources->pop_back();
    }
    return out;
}

} // namespace

std::string fold(QStringView text)
{
    return foldText<false, true>(text, nullptr);
}

std::string fold(QStringView text, std::vector<SourceSpan> &sources)
{
    return foldText<true, true>(text, &sources);
}

std::string foldName(QStringView name)
{
    return foldText<false, false>(name, nullptr);
}

} // namespace textfold
