#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <stop_token>

class QThreadPool;
class Settings;
class SpellingSession;

// Guesses the spelling language of the forums never chosen for, from their
// texts, in the background (spell::guessLanguage), and remembers each guess
// in the settings. The winner's dictionary goes to the session, loaded; the
// others are dropped once weighed.
class ForumLanguageGuesser : public QObject
{
    Q_OBJECT

public:
    // Guesses run on `pool`, and stop between dictionaries once `closing`
    // is requested.
    ForumLanguageGuesser(Settings &settings, SpellingSession &session, QThreadPool &pool, std::stop_token closing,
                         QObject *parent = nullptr);

    // The forum `forum`, in `forumFolder`, is shown: its language is guessed
    // unless it was chosen by hand, or guessed from enough texts, or its
    // guess still holds for the number of texts it has. `uiLanguage` (a
    // section of the language file) settles a tie between the variants of
    // one language.
    void forumShown(const QString &forum, const QString &forumFolder, const QString &uiLanguage);
    bool isGuessing(const QString &forum) const { return m_running.contains(forum); }

signals:
    // The forum's guess is over: its language may have changed.
    void guessed(const QString &forum);

private:
    struct Outcome;
    void finished(const QString &forum, const Outcome &outcome);

    Settings &m_settings;
    SpellingSession &m_session;
    QThreadPool &m_pool;
    std::stop_token m_closing;
    QSet<QString> m_running;
};
