#pragma once

#include "Dictionaries.h"
#include "PersonalWordList.h"
#include "SuggestionCache.h"
#include "WordCheck.h"

#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <memory>

enum class DictionaryState {
    Off,         // no language chosen
    Loading,
    Ready,
    Missing,     // not installed: Dictionaries::packageFor names the package
    Unreadable,  // installed, but its files cannot be read or are damaged
};

// The spelling of a whole run of the program: the dictionaries loaded, in
// the background, once each; the personal word list; the words ignored until
// the program closes. Every editor's highlighter shares one.
class SpellingSession : public QObject
{
    Q_OBJECT

public:
    // `settingsFolder` holds the personal word list; dictionaries load on
    // `loaders`, which outlives this.
    SpellingSession(Dictionaries dictionaries, const QString &settingsFolder, QThreadPool &loaders,
                    QObject *parent = nullptr);
    ~SpellingSession() override;

    const Dictionaries &dictionaries() const { return m_dictionaries; }

    // Starts loading the dictionary `id` unless it is loaded or loading;
    // one that was missing or unreadable is looked for again. Empty is Off.
    DictionaryState request(const QString &id);
    DictionaryState state(const QString &id) const;
    // Takes a dictionary loaded elsewhere (a forum's language guess) as
    // `id`'s, unless that one is loaded or loading already.
    void adopt(const QString &id, std::shared_ptr<const SpellChecker> checker);
    // The dictionaries loaded or loading: none until a text asks for one.
    int loadedCount() const;

    // The dictionary with the words accepted now; without a checker until
    // the dictionary is Ready.
    WordCheck wordCheck(const QString &id) const;
    // Starts working out, in the background, the words meant by the
    // misspelled `word`; nothing until the dictionary is Ready.
    void prepareSuggestions(const QString &id, const QString &word);
    bool suggestionsReady(const QString &id, const QString &word) const;
    // The words meant by a misspelled word, the likeliest first; none until
    // Ready. Prepared ones are at hand; others are awaited or worked out on
    // the calling thread (SuggestionCache).
    QStringList suggestions(const QString &id, const QString &word);

    // The word is no mistake until the program closes.
    void ignore(const QString &word);
    // The word is no mistake from now on, in every forum. When the list
    // cannot be written, the word still counts until the program closes and
    // FileError says why. False for no word.
    bool addToPersonalList(const QString &word);

signals:
    void dictionaryReady(const QString &id);
    void dictionaryFailed(const QString &id);
    // Words were ignored or added: what is underlined may have changed.
    void acceptedWordsChanged();

private:
    void loaded(const QString &id, const std::shared_ptr<const SpellChecker> &checker);
    void acceptedChanged();

    Dictionaries m_dictionaries;
    PersonalWordList m_personalWords;
    QSet<QString> m_ignored;
    // The personal words and the ignored ones, asked at every word.
    QSet<QString> m_accepted;
    QHash<QString, std::shared_ptr<const SpellChecker>> m_checkers;
    QHash<QString, DictionaryState> m_states;
    QThreadPool &m_loaders;
    // Runs on the pool above, so declared after it.
    SuggestionCache m_suggestions{m_loaders};
};
