#include "app/Unit1.h"

#include "editor/EditorHighlighter.h"
#include "i18n/UiTextKeys.h"
#include "platform/FileError.h"
#include "spell/LanguageChoices.h"
#include "spell/SpellingSession.h"
#include "store/CommandRules.h"

#include <QActionGroup>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// A menu caption shows "&" as it is, not as the key of the entry.
QString caption(QString text)
{
    // "R&D" becomes "R&&D", which the menu draws as "R&D".
    return text.replace(u'&', QStringLiteral("&&"));
}

QAction *disabledEntry(const QString &text, QMenu *menu)
{
    // The menu is the parent and deletes the entry with itself.
    auto *entry = new QAction(caption(text), menu);
    entry->setEnabled(false);
    return entry;
}

// Why the forum's texts are not checked, when its dictionary cannot be had.
QString unavailableSentence(DictionaryState state, const QString &text, const QString &id)
{
    // An empty sentence tells the caller to add no entry. Only a missing or unreadable dictionary
    // gets one, naming the package for the language.
    if (state != DictionaryState::Missing && state != DictionaryState::Unreadable)
        return {};
    return text.arg(Dictionaries::packageFor(id));
}

} // namespace

// Above the editor's standard entries: what to do with the misspelled word
// under the pointer; below them, the forum's spelling language.
void TForm1::addSpellingEntries(QMenu *menu, const QPoint &position)
{
    const QString language = m_highlighter->language();
    QAction *standardEntries = menu->actions().value(0);
    const auto insert = [&](QAction *entry) { menu->insertAction(standardEntries, entry); };

    const DictionaryState state = m_highlighter->state();
    const QString unavailable = unavailableSentence(
        state,
        LocalText(state == DictionaryState::Missing ? uitext::DictionnaireAbsent : uitext::DictionnaireIllisible),
        language);
    if (!unavailable.isEmpty()) {
        insert(disabledEntry(unavailable, menu));
        menu->insertSeparator(standardEntries);
    }

    if (const std::optional<MisspelledWord> word =
            m_highlighter->misspelledAt(Canned2->cursorForPosition(position).position())) {
        // Worked out when the word was underlined; taken in full before
        // the menu shows, as nothing is added to an open menu.
        const QStringList suggestions = m_services.spelling().suggestions(language, word->word);
        for (const QString &suggestion : suggestions) {
            auto *entry = new QAction(caption(suggestion), menu);
            entry->setEnabled(commandRules().changingText());
            connect(entry, &QAction::triggered, this, [this, word = *word, suggestion] {
                guarded([&] {
                    QTextCursor cursor(Canned2->document());
                    cursor.setPosition(word.position);
                    cursor.setPosition(word.position + word.length, QTextCursor::KeepAnchor);
                    // The text may have been reloaded from its file meanwhile.
                    if (cursor.selectedText() != word.word)
                        return;
                    // One edit, undone at once, which the open text counts
                    // as typing.
                    cursor.beginEditBlock();
                    cursor.insertText(suggestion);
                    cursor.endEditBlock();
                    Canned2->setTextCursor(cursor);
                });
            });
            insert(entry);
        }
        if (suggestions.isEmpty())
            insert(disabledEntry(LocalText(uitext::AucuneSuggestion), menu));
        auto *add = new QAction(caption(LocalText(uitext::AjouterAuDictionnaire)), menu);
        add->setObjectName(QStringLiteral("addToDictionary"));
        connect(add, &QAction::triggered, this, [this, word = word->word] {
            try {
                m_services.spelling().addToPersonalList(word);
            } catch (const FileError &error) {
                personalListNotWritten(error);
            }
        });
        insert(add);
        auto *ignore = new QAction(caption(LocalText(uitext::IgnorerMot)), menu);
        ignore->setObjectName(QStringLiteral("ignoreWord"));
        connect(ignore, &QAction::triggered, this, [this, word = word->word] { m_services.spelling().ignore(word); });
        insert(ignore);
        menu->insertSeparator(standardEntries);
    }

    if (store().currentForum().isEmpty())
        return;
    menu->addSeparator();
    QMenu *languages = menu->addMenu(caption(LocalText(uitext::LangueOrthographe)));
    languages->setObjectName(QStringLiteral("spellingLanguages"));
    auto *group = new QActionGroup(languages);
    const auto choice = [&](const QString &text, const QString &id, bool checked) {
        QAction *entry = languages->addAction(caption(text));
        entry->setData(id);
        entry->setCheckable(true);
        entry->setChecked(checked);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, id] { guarded([&] { chooseSpellingLanguage(id); }); });
    };
    // A forum awaiting its guess has no language yet: nothing is checked.
    const ForumLanguage forum = forumLanguage();
    const bool awaited = forum.source == ForumLanguage::Source::Awaited;
    for (const LanguageChoice &installed : languageChoices(m_services.spelling().dictionaries(), language)) {
        QString text = installed.name + QStringLiteral(" \u2014 ") + installed.id;
        const bool current = !awaited && installed.holds(language);
        if (current && forum.source == ForumLanguage::Source::Guessed)
            text = LocalText(uitext::LangueDevinee).arg(text);
        choice(text, installed.id, current);
    }
    languages->addSeparator();
    choice(LocalText(uitext::AucuneLangue), QString(), !awaited && language.isEmpty());
}
