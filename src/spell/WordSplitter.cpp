#include "WordSplitter.h"

#include "render/DialectTagMatch.h"
#include "render/FieldSyntax.h"

namespace spell {
namespace {

std::u16string_view utf16(QStringView text)
{
    // A view of the same units, not a copy: offsets and lengths of tag matches hold for `text` as
    // well.
    return {reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size())};
}

// The character at `at`, a whole surrogate pair when it starts one.
char32_t characterAt(QStringView text, qsizetype at, qsizetype &width)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        width = 2;
        return QChar::surrogateToUcs4(c, text[at + 1]);
    }
    // A surrogate without its partner comes back alone, one unit wide, so the caller still moves
    // on.
    width = 1;
    return c.unicode();
}

bool isWordCharacter(char32_t c)
{
    // Marks count, so that an "e" followed by a combining accent stays inside its word.
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'_';
}

bool isApostrophe(char32_t c)
{
    // dictionaryForm() turns the two typographic ones into the first; a sign added here has to be
    // added there too.
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC';
}

bool isHyphen(char32_t c)
{
    return c == U'-' || c == U'\u2010' || c == U'\u2011';
}

// Links, e-mail addresses, mentions, domain and file names: no prose.
bool isLinkOrAddress(QStringView token)
{
    if (token.contains(u"://") || token.contains(u"www.", Qt::CaseInsensitive) || token.contains(u'@'))
        return true;
    // The dot needs a letter or digit on both sides: "notes.txt" is left out, while the full stop
    // of "end." is no reason to skip the word.
    for (qsizetype i = 1; i + 1 < token.size(); ++i)
        if (token[i] == u'.' && token[i - 1].isLetterOrNumber() && token[i + 1].isLetterOrNumber())
            return true;
    return false;
}

// Words with digits or underscores are codes and names; words in capitals
// are acronyms, elided ones too ("l'ÉTÉ").
bool isCheckedWord(QStringView word)
{
    if (word.size() > kLongestWord)
        return false;
    bool upper = false;
    bool lower = false;
    for (qsizetype i = 0; i < word.size();) {
        qsizetype width = 1;
        const char32_t c = characterAt(word, i, width);
        if (QChar::isNumber(c) || c == U'_')
            return false;
        // Only the part after the last apostrophe decides. In "l'ÉTÉ" the small "l" is forgotten
        // and the capitals make it an acronym; "L'été" has small letters after it and is checked.
        if (isApostrophe(c))
            upper = lower = false;
        upper = upper || QChar::isUpper(c) || QChar::isTitleCase(c);
        lower = lower || QChar::isLower(c);
        i += width;
    }
    // Letters of scripts without case set neither flag, and such words are checked.
    return lower || !upper;
}

// The words of a run of text between blanks and tags: letters and digits,
// joined by apostrophes and hyphens that stand between two of them.
void addWords(QStringView text, qsizetype start, qsizetype end, std::vector<WordSpan> &words)
{
    // Tested on the whole run before it is split, or the pieces of an address would be taken for
    // words.
    if (isLinkOrAddress(text.sliced(start, end - start)))
        return;
    qsizetype i = start;
    while (i < end) {
        qsizetype width = 1;
        if (!isWordCharacter(characterAt(text, i, width))) {
            i += width;
            continue;
        }
        const qsizetype wordStart = i;
        while (i < end) {
            const char32_t c = characterAt(text, i, width);
            if (isWordCharacter(c)) {
                i += width;
                continue;
            }
            qsizetype nextWidth = 1;
            // A joiner counts only with a word character after it within the run: "c'est-à-dire"
            // is one word, "dogs'" ends at the "s", and "a--b" gives two words.
            if ((isApostrophe(c) || isHyphen(c)) && i + width < end
                && isWordCharacter(characterAt(text, i + width, nextWidth))) {
                i += width;
                continue;
            }
            break;
        }
        if (isCheckedWord(text.sliced(wordStart, i - wordStart)))
            words.push_back({wordStart, i - wordStart});
    }
}

// Where the code block of `code` ends in `text` from `from`: one past its
// closing tag, -1 when it goes on past the text.
qsizetype codeBlockEnd(QStringView text, qsizetype from, const render::DialectTag &code)
{
    const QChar open = code.bracket == render::TagBracket::Square ? u'[' : u'<';
    for (qsizetype at = text.indexOf(open, from); at >= 0; at = text.indexOf(open, at + 1)) {
        const render::DialectTagMatch match = render::matchDialectTag(utf16(text), size_t(at));
        // Compared by address: the closing tag must belong to the very tag that opened the block,
        // so other tags inside the code do not end it.
        if (match.tag == &code && match.closing)
            return at + qsizetype(match.length);
    }
    return -1;
}

// Leaves out the words of field names, which the copy replaces; a field's
// default goes into the copy, so its words stay. Both lists are in order.
void dropFieldNames(QStringView text, std::vector<WordSpan> &words)
{
    std::vector<WordSpan> names;
    render::forEachFieldPiece(utf16(text), [&](const render::FieldPiece &piece) {
        if (piece.kind == render::FieldPiece::Kind::Field)
            names.push_back({qsizetype(piece.nameBegin), qsizetype(piece.nameEnd - piece.nameBegin)});
    });
    auto name = names.cbegin();
    std::size_t kept = 0;
    for (const WordSpan &word : words) {
        while (name != names.cend() && name->start + name->length <= word.start)
            ++name;
        if (name == names.cend() || word.start < name->start)
            words[kept++] = word;
    }
    words.resize(kept);
}

} // namespace

SplitWords splitWords(QStringView text, const render::DialectTag *openCode)
{
    SplitWords split{{}, openCode};
    qsizetype runStart = -1;
    const auto endRun = [&](qsizetype end) {
        if (runStart >= 0)
            addWords(text, runStart, end, split.words);
        runStart = -1;
    };
    for (qsizetype i = 0; i < text.size();) {
        if (split.openCode) {
            i = codeBlockEnd(text, i, *split.openCode);
            if (i < 0)
                break;
            split.openCode = nullptr;
            continue;
        }
        const QChar c = text[i];
        if (c == u'[' || c == u'<') {
            const render::DialectTagMatch match = render::matchDialectTag(utf16(text), size_t(i));
            if (match.tag) {
                endRun(i);
                i += qsizetype(match.length);
                if (!match.closing && match.tag->holdsCode)
                    split.openCode = match.tag;
                continue;
            }
        }
        if (c.isSpace()) {
            endRun(i);
        } else if (runStart < 0) {
            runStart = i;
        }
        ++i;
    }
    endRun(text.size());
    dropFieldNames(text, split.words);
    return split;
}

QString dictionaryForm(QStringView word)
{
    QString form = word.toString();
    // One unit replaces one, so the form is as long as the word in the text.
    form.replace(u'\u2019', u'\'');
    form.replace(u'\u02BC', u'\'');
    return form;
}

std::optional<WordSpan> firstOccurrence(QStringView text, QStringView word)
{
    // `word` is compared as given and must already be in dictionary form; the text's words are
    // converted here, so either apostrophe in the text matches.
    for (const WordSpan &span : splitWords(text).words)
        if (dictionaryForm(text.sliced(span.start, span.length)) == word)
            return span;
    return std::nullopt;
}

} // namespace spell
