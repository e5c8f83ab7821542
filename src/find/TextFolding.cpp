#include "TextFolding.h"

#include "platform/TextCodec.h"
#include "render/DialectTagMatch.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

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

// The texts folded, read unit by unit: markup is found by its ASCII units,
// which no other unit equals, and a character is read where a unit starts
// one. Positions and lengths count units.
class Utf16Units
{
public:
    explicit Utf16Units(QStringView text) : m_text(text) {}
    qsizetype size() const { return m_text.size(); }
    char16_t operator[](qsizetype i) const { return m_text[i].unicode(); }
    render::DialectTagMatch tagAt(qsizetype at) const
    {
        return render::matchDialectTag(std::u16string_view(reinterpret_cast<const char16_t *>(m_text.utf16()),
                                                            size_t(m_text.size())),
                                       size_t(at));
    }
    static bool wellFormed(qsizetype, qsizetype) { return true; }
    // The character at `i` and the units it takes; a lone surrogate is one.
    std::optional<char32_t> characterAt(qsizetype i, qsizetype &width) const
    {
        const char16_t unit = m_text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size() && m_text[i + 1].isLowSurrogate()) {
            width = 2;
            return QChar::surrogateToUcs4(unit, m_text[i + 1].unicode());
        }
        width = 1;
        return unit;
    }

private:
    QStringView m_text;
};

class Windows1252Units
{
public:
    explicit Windows1252Units(std::string_view bytes) : m_bytes(bytes) {}
    qsizetype size() const { return qsizetype(m_bytes.size()); }
    char16_t operator[](qsizetype i) const { return static_cast<unsigned char>(m_bytes[size_t(i)]); }
    render::DialectTagMatch tagAt(qsizetype at) const
    {
        return render::matchDialectTag(m_bytes, size_t(at), render::ByteEncoding::Windows1252);
    }
    static bool wellFormed(qsizetype, qsizetype) { return true; }
    std::optional<char32_t> characterAt(qsizetype i, qsizetype &width) const
    {
        width = 1;
        return textcodec::windows1252CodePoint(static_cast<unsigned char>(m_bytes[size_t(i)]));
    }

private:
    std::string_view m_bytes;
};

class Utf8Units
{
public:
    explicit Utf8Units(std::string_view bytes) : m_bytes(bytes) {}
    qsizetype size() const { return qsizetype(m_bytes.size()); }
    char16_t operator[](qsizetype i) const { return static_cast<unsigned char>(m_bytes[size_t(i)]); }
    render::DialectTagMatch tagAt(qsizetype at) const
    {
        return render::matchDialectTag(m_bytes, size_t(at), render::ByteEncoding::Utf8);
    }
    // Whether the units from `from` to `to`, skipped as markup, are UTF-8.
    bool wellFormed(qsizetype from, qsizetype to) const
    {
        return textcodec::isValidUtf8(m_bytes.substr(size_t(from), size_t(to - from)));
    }
    // None when the bytes are not UTF-8 there.
    std::optional<char32_t> characterAt(qsizetype i, qsizetype &width) const
    {
        char32_t c = 0;
        width = qsizetype(textcodec::utf8CodePointAt(m_bytes, size_t(i), c));
        return width > 0 ? std::optional(c) : std::nullopt;
    }

private:
    std::string_view m_bytes;
};

// `Record` tells whether to note where each byte comes from: the index folds
// every text without, the results fold a few texts with. `Tags` tells
// whether markup is left out: names are never markup.
// False when `text` turns out not to be what its units say (bytes that are
// not UTF-8); `out` is then incomplete.
template <bool Record, bool Tags, typename Units>
bool foldText(const Units &text, std::string &out, std::vector<SourceSpan> *sources)
{
    const std::vector<FoldedForm> &table = formTable();
    out.clear();
    out.reserve(size_t(text.size()));
    if constexpr (Record) {
        sources->clear();
        sources->reserve(size_t(text.size()));
    }
    bool afterBlank = true;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = text[i];
        FoldedForm form;
        qsizetype width = 1;
        render::DialectTagMatch tag;
        if (Tags && (unit == u'[' || unit == u'<'))
            tag = text.tagAt(i);
        if (tag.tag) {
            width = qsizetype(tag.length);
            if (!text.wellFormed(i, i + width))
                return false;
            // Words on either side of a line break stay apart.
            if (tag.tag->breaksLine)
                form = table[u' '];
        } else if (unit < 0x80) {
            form = table[unit];
        } else {
            const std::optional<char32_t> c = text.characterAt(i, width);
            if (!c)
                return false;
            form = *c < kTableEnd ? table[*c] : computeForm(*c);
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
    return true;
}

template <bool Record, bool Tags> std::string foldUtf16(QStringView text, std::vector<SourceSpan> *sources)
{
    std::string out;
    foldText<Record, Tags>(Utf16Units(text), out, sources);
    return out;
}

} // namespace

std::string fold(QStringView text)
{
    return foldUtf16<false, true>(text, nullptr);
}

std::string fold(QStringView text, std::vector<SourceSpan> &sources)
{
    return foldUtf16<true, true>(text, &sources);
}

std::string foldFile(std::string_view bytes)
{
    std::string out;
    // UTF-16 is rare: decoded to UTF-8 first, as the editor decodes it.
    if (textcodec::startsWithUtf16Mark(bytes)) {
        foldText<false, true>(Utf8Units(textcodec::decode(bytes).utf8), out, nullptr);
        return out;
    }
    // Text of ASCII alone reads the same in both encodings.
    if (!foldText<false, true>(Utf8Units(bytes), out, nullptr))
        foldText<false, true>(Windows1252Units(bytes), out, nullptr);
    return out;
}

std::string foldName(QStringView name)
{
    return foldUtf16<false, false>(name, nullptr);
}

} // namespace textfold
