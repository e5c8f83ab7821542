/*
 * Ties the shown forum to a spelling language and to the report of its misspelled words. The
 * language is asked of the settings at each use, so a change goes into the settings first and
 * followForumLanguage then passes it to the editor's highlighter. A forum may still await its
 * guess: forumShown asks for one and languageGuessed takes up the result. A report requested in
 * between is remembered by forum name and opened then.
 */
#include "app/Unit1.h"

#include "editor/EditorHighlighter.h"
#include "i18n/FailureText.h"
#include "i18n/UiTextKeys.h"
#include "platform/FirstPaint.h"
#include "services/ForumLanguageGuesser.h"
#include "spell/SpellingReportWindow.h"
#include "spell/SpellingSession.h"
#include "spell/WordSplitter.h"

#include <QPlainTextEdit>
#include <QTextDocument>

ForumLanguage TForm1::forumLanguage() const
{
    // With no forum the language is empty yet counts as chosen, so no caller takes it for one
    // still awaited.
    if (store().currentForum().isEmpty())
        return {QString(), ForumLanguage::Source::Chosen};
    // Goes by the titles listed now, so the list must already be that of the current forum.
    const bool holdsTexts = !m_lists.names(StoreLists::Kind::Titles).isEmpty();
    return m_services.settings().spellingLanguage(store().currentForum(), holdsTexts, m_services.texts().language(),
                                                  m_services.spelling().dictionaries());
}

QString TForm1::forumSpellingLanguage() const
{
    return forumLanguage().id;
}

void TForm1::forumShown()
{
    // A guess reads texts and loads dictionaries: after the window's first
    // paint, and after the list it shows.
    m_services.firstPaint().then(this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The forum is read when the queued call runs, not when it was queued: after a
                // quick change of forum, the guess is for the one then current.
                m_services.languageGuesser().forumShown(store().currentForum(), store().currentFolder(),
                                                       m_services.texts().language());
            },
            Qt::QueuedConnection);
    });
}

void TForm1::chooseSpellingLanguage(const QString &id)
{
    if (store().currentForum().isEmpty())
        return;
    // Stored first, as followForumLanguage reads the language back from the settings.
    settings().chooseSpellingLanguage(store().currentForum(), id);
    followForumLanguage();
}

void TForm1::keepForumLanguage(const QString &oldName, const QString &newName)
{
    settings().forumRenamed(oldName, newName);
}

void TForm1::forgetForumLanguage(const QString &forum)
{
    settings().forumRemoved(forum);
}

void TForm1::followForumLanguage()
{
    m_highlighter->setLanguage(forumSpellingLanguage());
    // A report of the forum left would go on for nothing.
    if (m_spellingReport && m_spellingReport->isChecking() && m_spellingReport->forum() != store().currentForum())
        m_spellingReport->stop();
}

void TForm1::languageGuessed(const QString &forum)
{
    if (forum != store().currentForum())
        return;
    followForumLanguage();
    // The exchange empties the request whatever it held. If a report was asked for forum A and the
    // guess for B arrives while B is shown, A's request is dropped and no report opens.
    if (std::exchange(m_reportAwaitsGuessOf, QString()) == forum)
        VerifierOrthographe1Click();
}

void TForm1::VerifierOrthographe1Click()
{
    if (store().currentForum().isEmpty())
        return;
    // The report of a forum whose language is being guessed opens with it.
    if (forumLanguage().source == ForumLanguage::Source::Awaited) {
        m_reportAwaitsGuessOf = store().currentForum();
        return;
    }
    // Built at the first request and kept for later ones, so the signals are connected once;
    // connecting at each check would open a chosen word several times.
    if (!m_spellingReport) {
        m_spellingReport =
            new SpellingReportWindow(m_services.spelling(), m_services.work().spelling(),
                                     [this](const UiTextKey &key) { return LocalText(key); }, this);
        connect(m_spellingReport, &SpellingReportWindow::textChosen, this,
                [this](const QString &forum, const spellingreport::CannedPlace &place, const QString &word) {
                    guarded([&] { openMisspelledWord(forum, place, word); });
                });
        connect(m_spellingReport, &SpellingReportWindow::personalListNotWritten, this,
                &TForm1::personalListNotWritten);
    }
    m_spellingReport->check(store().currentForum(), store().currentFolder(), forumSpellingLanguage());
}

void TForm1::openMisspelledWord(const QString &forum, const store::CannedFile &place, const QString &word)
{
    if (!openCanned(forum, place.title(), place.isSubcat(), place.subcat()))
        return;
    // The raw text counts positions as the editor does; its paragraph
    // separators are blanks to the splitter.
    const std::optional<spell::WordSpan> found = spell::firstOccurrence(Canned2->document()->toRawText(), word);
    // The first occurrence is shown, whichever one the report meant. A word no longer in the text
    // is passed on as start -1 and length 0.
    showInEditor(found ? found->start : -1, found ? found->length : 0);
}

// Reached from the report window and from the editor menu's entry that adds a word; a failure that
// is no news is passed over in silence.
void TForm1::personalListNotWritten(const FileError &error)
{
    if (!m_services.spellingFailureIsNews())
        return;
    const FailureText words = failureText(m_services.texts(), error);
    tell(LocalText(uitext::MotPersoNonEcrit).arg(words.text), DialogType::Information, words.detail);
}
