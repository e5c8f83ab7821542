#pragma once

#include "spell/SpellingSession.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <optional>

// A misspelled word of the document, for the editor's context menu.
struct MisspelledWord {
    int position = 0;  // in the document
    int length = 0;
    QString word;
};

// The marks of the editor's text, in one pass per block: the fields in their
// colour, and the misspelled words underlined in the language of the forum.
// Qt asks it again for each block the user changes, and for the blocks after
// it while a code block opens or closes there. The dictionary is asked for
// once the document holds a text; nothing is underlined until it is loaded,
// then the whole document is. The suggestions for an underlined word are
// worked out in the background at once.
class EditorHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    EditorHighlighter(QTextDocument *document, SpellingSession &session);
    // Taking the document away edits it: that edit is none of ours.
    ~EditorHighlighter() override;

    // A dictionary id of SpellingSession::dictionaries(), or empty for none.
    void setLanguage(const QString &id);
    QString language() const { return m_language; }
    DictionaryState state() const { return m_session.state(m_language); }

    // The underlined word at `position` in the document, if any.
    std::optional<MisspelledWord> misspelledAt(int position) const;

protected:
    void highlightBlock(const QString &text) override;

private:
    void requestWhenShown();

    SpellingSession &m_session;
    QString m_language;
    QTextCharFormat m_misspelled;
    QTextCharFormat m_field;
};
