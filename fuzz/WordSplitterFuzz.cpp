#include "FuzzCheck.h"

#include "spell/WordSplitter.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// An even first byte: UTF-8 text; an odd one: raw UTF-16, lone surrogates and all.
QString readInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const char *rest = reinterpret_cast<const char *>(data + 1);
    if (data[0] % 2 == 0)
        return QString::fromUtf8(rest, qsizetype(size - 1));
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), rest, std::size_t(text.size()) * 2);
    return text;
}

char32_t codePointAt(const QString &text, qsizetype at, qsizetype &width)
{
    width = 1;
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        width = 2;
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    return text[at].unicode();
}

char32_t codePointBefore(const QString &text, qsizetype at)
{
    qsizetype width = 1;
    if (at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate())
        return codePointAt(text, at - 2, width);
    return codePointAt(text, at - 1, width);
}

bool isLetterLike(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'_';
}

bool isJoiner(char32_t c)
{
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC' || c == U'-' || c == U'\u2010' || c == U'\u2011';
}

// Letters and marks, joined by single apostrophes or hyphens, never digits.
void requireWordShape(const QString &word)
{
    bool afterJoiner = true; // a word does not start with one
    for (qsizetype i = 0; i < word.size();) {
        qsizetype width = 1;
        const char32_t c = codePointAt(word, i, width);
        require(!QChar::isNumber(c) && c != U'_', "no word holds a digit or an underscore");
        // U+02BC is a letter as well as an apostrophe.
        if (isLetterLike(c)) {
            afterJoiner = false;
        } else {
            require(isJoiner(c), "a word holds letters, marks and joiners");
            require(!afterJoiner, "joiners stand between letters");
            afterJoiner = true;
        }
        i += width;
    }
    require(!afterJoiner, "a word ends with a letter");
}

// The blank-delimited stretch of `text` around `span`.
QStringView blankToken(const QString &text, const spell::WordSpan &span)
{
    qsizetype begin = span.start;
    qsizetype end = span.start + span.length;
    while (begin > 0 && !text[begin - 1].isSpace())
        --begin;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    return QStringView(text).sliced(begin, end - begin);
}

// The words of `text` found one line at a time, as the editor finds them.
spell::SplitWords splitByLines(const QString &text)
{
    spell::SplitWords all;
    qsizetype lineStart = 0;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        const spell::SplitWords split = spell::splitWords(line, all.openCode);
        for (const spell::WordSpan &span : split.words)
            all.words.push_back({lineStart + span.start, span.length});
        all.openCode = split.openCode;
        lineStart += line.size() + 1;
    }
    return all;
}

} // namespace

// Whatever a text holds: words lie in it in order, apart, made of letters
// and joiners, never inside a longer word, a link or an address; a text
// split line by line gives the same words as a whole; every word is found
// again where it first occurs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = readInput(data, size);
    const spell::SplitWords split = spell::splitWords(text);

    qsizetype previousEnd = 0;
    for (const spell::WordSpan &span : split.words) {
        require(span.length > 0 && span.length <= spell::kLongestWord, "a word is not empty and not too long");
        require(span.start >= previousEnd && span.start + span.length <= text.size(),
                "words lie in the text, in order, apart");
        previousEnd = span.start + span.length;
        const QString word = text.sliced(span.start, span.length);
        requireWordShape(word);
        qsizetype width = 1;
        require((span.start == 0 || !isLetterLike(codePointBefore(text, span.start)))
                    && (previousEnd == text.size() || !isLetterLike(codePointAt(text, previousEnd, width))),
                "a word is never part of a longer one");
        const QStringView token = blankToken(text, span);
        // Tags split a stretch into runs, and may hold blanks themselves.
        const bool plain = !token.contains(u'[') && !token.contains(u']') && !token.contains(u'<') && !token.contains(u'>');
        if (plain)
            require(!token.contains(u"://") && !token.contains(u"www.", Qt::CaseInsensitive) && !token.contains(u'@'),
                    "links and addresses hold no words");
        const QString form = spell::dictionaryForm(word);
        require(form.size() == word.size() && !form.contains(u'\u2019') && !form.contains(u'\u02BC'),
                "a dictionary form has straight apostrophes");
    }

    const spell::SplitWords byLines = splitByLines(text);
    require(byLines.words == split.words && byLines.openCode == split.openCode,
            "line by line, a text gives the same words");

    // Each search splits the whole text again: a few words are enough.
    for (std::size_t i = 0; i < split.words.size() && i < 3; ++i) {
        const spell::WordSpan &span = split.words[i];
        const QString form = spell::dictionaryForm(QStringView(text).sliced(span.start, span.length));
        const auto first = spell::firstOccurrence(text, form);
        require(first && first->start <= span.start
                    && spell::dictionaryForm(QStringView(text).sliced(first->start, first->length)) == form,
                "a word is found where it first occurs");
    }
    return 0;
}
