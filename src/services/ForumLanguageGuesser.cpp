/*
 * Weighs a forum's texts against the dictionaries on a pool thread and brings the result back to
 * the guesser's own thread. forumShown() gathers what the job needs, the job fills an Outcome, and
 * the watcher hands it to finished(), which alone changes the settings and the session. The job
 * never touches m_running, so the set needs no lock.
 */
#include "ForumLanguageGuesser.h"

#include "Settings.h"
#include "spell/LanguageGuess.h"
#include "spell/SpellingSession.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

struct ForumLanguageGuesser::Outcome {
    int texts = 0;
    // The last guess still holds: nothing was weighed.
    bool unchanged = false;
    spell::GuessedLanguage language;
};

ForumLanguageGuesser::ForumLanguageGuesser(Settings &settings, SpellingSession &session, QThreadPool &pool,
                                           std::stop_token closing, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_session(session)
    , m_pool(pool)
    , m_closing(std::move(closing))
{
}

void ForumLanguageGuesser::forumShown(const QString &forum, const QString &forumFolder, const QString &uiLanguage)
{
    if (forum.isEmpty() || isGuessing(forum) || !m_settings.spellingLanguageNeedsGuess(forum))
        return;
    // Marked before the job starts, so that showing the forum again meanwhile starts no second
    // guess.
    m_running.insert(forum);
    const std::optional<LanguageGuessMade> previous = m_settings.spellingGuess(forum);
    // Captures copies and never `this`, because the job may outlive the guesser.
    const auto guess = [folder = forumFolder, previous, uiLanguage, dictionaries = m_session.dictionaries(),
                        closing = m_closing] {
        Outcome outcome;
        const spell::ForumSample sample = spell::sampleForum(folder);
        outcome.texts = sample.texts;
        // With a guess made from 3 texts, a sample of 3 skips the weighing and a sample of 4
        // weighs again.
        outcome.unchanged = previous && previous->texts == sample.texts;
        if (sample.texts == 0 || outcome.unchanged)
            return outcome;
        outcome.language =
            spell::guessLanguage(sample.words, languageChoices(dictionaries, QString()), dictionaries,
                                 ForumLanguages::defaultFor(uiLanguage, dictionaries), closing);
        return outcome;
    };
    // The watcher goes with the guesser; a guess it watched ends on its own.
    auto *watcher = new QFutureWatcher<Outcome>(this);
    // Connected before setFuture(), so that a job that ends at once is still heard.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, forum] {
        finished(forum, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(&m_pool, guess));
}

void ForumLanguageGuesser::finished(const QString &forum, const Outcome &outcome)
{
    m_running.remove(forum);
    // A choice made by hand meanwhile wins; an empty forum follows the
    // interface language until it holds texts.
    const bool stillWanted = m_settings.spellingLanguageNeedsGuess(forum);
    if (stillWanted && !outcome.unchanged && !outcome.language.id.isEmpty()) {
        m_settings.guessSpellingLanguage(forum, {outcome.language.id, outcome.texts});
        m_session.adopt(outcome.language.id, outcome.language.checker);
    }
    // Emitted even when nothing was stored, and after the forum has left m_running, so
    // isGuessing() is already false for listeners.
    emit guessed(forum);
}
