/*
 * Colours the fields of each block, then underlines its misspelled words once the session has a
 * dictionary ready. Underlining and the context menu's lookup both split a block starting from the
 * state the previous block left, so they see the same words. Edits to the document only ask for a
 * dictionary; the session's signals and a change of language start a new pass over the whole text.
 */
#include "EditorHighlighter.h"

#include "fields/FieldScan.h"
#include "spell/WordSplitter.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// A block's state is the code tag still open at its end: its place in
// render::dialectTags(), plus one; 0 outside code, -1 (Qt's) for a block not
// highlighted yet.
int stateOf(const render::DialectTag *openCode)
{
    // The pointer must point into the table itself, as the subtraction gives its index. The tag at
    // index 2 is stored as 3, which keeps 0 free for "no code open".
    return openCode ? int(openCode - render::dialectTags().data()) + 1 : 0;
}

const render::DialectTag *openCodeOf(int state)
{
    const auto tags = render::dialectTags();
    // Both -1 and 0 give no tag, as does a number past the table; 3 gives back the tag at index 2.
    return state > 0 && size_t(state) <= tags.size() ? &tags[size_t(state - 1)] : nullptr;
}

} // namespace

EditorHighlighter::EditorHighlighter(QTextDocument *document, SpellingSession &session)
    : QSyntaxHighlighter(document)
    , m_session(session)
{
    m_misspelled.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    m_misspelled.setUnderlineColor(Qt::red);
    // The preview's colours for a field, so it reads the same in both.
    m_field.setBackground(QColor(0xff, 0xf0, 0xb3));
    m_field.setForeground(QColor(0x6b, 0x4f, 0x00));
    connect(&m_session, &SpellingSession::dictionaryReady, this, [this](const QString &id) {
        if (id == m_language)
            rehighlight();
    });
    // Before the dictionary is ready nothing is underlined, so a changed word list needs no pass;
    // dictionaryReady brings one later.
    connect(&m_session, &SpellingSession::acceptedWordsChanged, this, [this] {
        if (m_session.state(m_language) == DictionaryState::Ready)
            rehighlight();
    });
    // A dictionary is loaded for a text shown, not for an empty editor.
    connect(document, &QTextDocument::contentsChanged, this, [this] {
        // This runs after every edit, so it asks only while the state is Off.
        if (m_session.state(m_language) == DictionaryState::Off)
            requestWhenShown();
    });
}

EditorHighlighter::~EditorHighlighter()
{
    // The base destructor detaches the document when m_language is already destroyed, yet
    // connections to this object last until QObject's own destructor. Without the disconnect the
    // contentsChanged lambda could read dead members. The document may have gone first, hence the
    // test.
    if (QTextDocument *shown = document())
        disconnect(shown, nullptr, this, nullptr);
}

void EditorHighlighter::setLanguage(const QString &id)
{
    // A dictionary missing before may have been installed since.
    if (id == m_language) {
        requestWhenShown();
        return;
    }
    // Set before the two calls below, which both read it. The pass also clears the old language's
    // underlines when the new dictionary is not ready.
    m_language = id;
    requestWhenShown();
    rehighlight();
}

void EditorHighlighter::requestWhenShown()
{
    if (!document()->isEmpty())
        m_session.request(m_language);
}

void EditorHighlighter::highlightBlock(const QString &text)
{
    for (const fields::Span &field : fields::fieldSpans(text))
        setFormat(int(field.start), int(field.length), m_field);
    const WordCheck check = m_session.wordCheck(m_language);
    if (!check.isReady())
        return;
    const spell::SplitWords split = spell::splitWords(text, openCodeOf(previousBlockState()));
    // A state that differs from the block's former one makes Qt highlight the next block too.
    setCurrentBlockState(stateOf(split.openCode));
    for (const spell::WordSpan &word : split.words) {
        const QStringView found = QStringView(text).sliced(word.start, word.length);
        if (!check.isMisspelled(found))
            continue;
        // setFormat replaces a format instead of merging it, so the underline wins over a field's
        // colour where they overlap.
        setFormat(int(word.start), int(word.length), m_misspelled);
        // Ready before the user right-clicks it.
        m_session.prepareSuggestions(m_language, found.toString());
    }
}

std::optional<MisspelledWord> EditorHighlighter::misspelledAt(int position) const
{
    const WordCheck check = m_session.wordCheck(m_language);
    const QTextBlock block = document()->findBlock(position);
    if (!check.isReady() || !block.isValid())
        return std::nullopt;
    const QString text = block.text();
    const qsizetype inBlock = position - block.position();
    // The first block has no previous one; Qt then gives -1, read as no open code.
    const spell::SplitWords split = spell::splitWords(text, openCodeOf(block.previous().userState()));
    for (const spell::WordSpan &word : split.words) {
        // Both ends count: a word at 4 with length 3 answers for positions 4 to 7, so a cursor
        // just behind it still finds it.
        if (inBlock < word.start || inBlock > word.start + word.length)
            continue;
        const QStringView found = QStringView(text).sliced(word.start, word.length);
        if (!check.isMisspelled(found))
            return std::nullopt;
        return MisspelledWord{block.position() + int(word.start), int(word.length), found.toString()};
    }
    return std::nullopt;
}
