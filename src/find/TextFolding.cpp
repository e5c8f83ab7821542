#include "TextFolding.h"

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
    switch (c) {
    case 0x0152: case 0x0153: return formOf("oe");
    case 0x00C6: case 0x00E6: return formOf("ae");
    case 0x00DF: case 0x1E9E: return formOf("ss");
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: return formOf("'");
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

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isTagNameCharacter(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

// Length of the markup tag that starts at `at` ("[b]", "[/color]",
// "[url=...]", "[*]", "<br />", "<a href=...>"), or 0 when there is none. A
// bracket holding words ("[voir plus bas]", "[1]") is text, not a tag.
qsizetype tagLength(QStringView text, qsizetype at)
{
    const QChar open = text[at];
    const QChar close = open == u'[' ? u']' : u'>';
    const qsizetype limit = std::min(text.size(), at + kLongestTag);
    qsizetype i = at + 1;
    if (i < limit && text[i] == u'/')
        ++i;
    const qsizetype nameStart = i;
    if (open == u'[' && i < limit && text[i] == u'*') {
        ++i;
    } else {
        if (i >= limit || !isAsciiLetter(text[i]))
            return 0;
        while (i < limit && isTagNameCharacter(text[i]))
            ++i;
    }
    if (i - nameStart > kLongestTagName)
        return 0;
    // After the name: the end, a value after "=", or attributes with values
    // ("<a href=...>"); a closing "/" alone ("<br />") counts too.
    bool hasValue = false;
    bool onlySlashes = true;
    for (qsizetype j = i; j < limit; ++j) {
        const QChar c = text[j];
        if (c == close)
            return j == i || hasValue || onlySlashes ? j + 1 - at : 0;
        if (c == u'\n' || c == u'\r' || c == open)
            return 0;
        if (j == i && c != u'=' && c != u' ' && c != u'/')
            return 0;
        hasValue = hasValue || c == u'=';
        onlySlashes = onlySlashes && (c == u' ' || c == u'/');
    }
    return 0;
}

// `Record` tells whether to note where each byte comes from: the index folds
// every text without, the results fold a few texts with.
template <bool Record> std::string foldText(QStringView text, std::vector<SourceSpan> *sources)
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
        if (unit == u'[' || unit == u'<') {
            if (const qsizetype length = tagLength(text, i)) {
                i += length;
                continue;
            }
        }
        char32_t c = unit;
        qsizetype width = 1;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            width = 2;
        }
        const FoldedForm form = c < kTableEnd ? table[c] : computeForm(c);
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
    return foldText<false>(text, nullptr);
}

std::string fold(QStringView text, std::vector<SourceSpan> &sources)
{
    return foldText<true>(text, &sources);
}

} // namespace textfold
