/*
 * Keeps a state per dictionary id and, once loading succeeds, a checker. request() hands the
 * reading to the pool and returns; the result comes back through a watcher to loaded(), where
 * adopt() also ends, and a signal announces the outcome. Word checks combine the stored checker
 * with one set of accepted words, rebuilt whenever a word is ignored or added.
 */
#include "SpellingSession.h"

#include "WordSplitter.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

// m_accepted is filled from m_personalWords, so that member has to stay declared before it.
SpellingSession::SpellingSession(Dictionaries dictionaries, const QString &settingsFolder, QThreadPool &loaders,
                                 QObject *parent)
    : QObject(parent)
    , m_dictionaries(std::move(dictionaries))
    , m_personalWords(settingsFolder)
    , m_accepted(m_personalWords.words())
    , m_loaders(loaders)
{
}

SpellingSession::~SpellingSession() = default;

DictionaryState SpellingSession::request(const QString &id)
{
    const DictionaryState current = state(id);
    // Off, Missing and Unreadable go on, so asking again after a failure searches anew.
    if (id.isEmpty() || current == DictionaryState::Loading || current == DictionaryState::Ready)
        return current;
    const std::optional<DictionaryFiles> files = m_dictionaries.find(id);
    if (!files) {
        m_states.insert(id, DictionaryState::Missing);
        // Emitted before request() returns, unlike a failure to load.
        emit dictionaryFailed(id);
        return DictionaryState::Missing;
    }
    // Set before the job starts, so a second request meanwhile returns above instead of loading
    // twice.
    m_states.insert(id, DictionaryState::Loading);
    // The watcher goes with the session; the loading it watched finishes
    // on its own and is dropped.
    auto *watcher = new QFutureWatcher<std::shared_ptr<const SpellChecker>>(this);
    // Connected before setFuture(), or a job that ends quickly could finish unnoticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, id] {
        loaded(id, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(&m_loaders, [files = *files] { return SpellChecker::load(files); }));
    return DictionaryState::Loading;
}

DictionaryState SpellingSession::state(const QString &id) const
{
    return id.isEmpty() ? DictionaryState::Off : m_states.value(id, DictionaryState::Off);
}

void SpellingSession::adopt(const QString &id, std::shared_ptr<const SpellChecker> checker)
{
    const DictionaryState current = state(id);
    if (id.isEmpty() || !checker || current == DictionaryState::Loading || current == DictionaryState::Ready)
        return;
    loaded(id, checker);
}

int SpellingSession::loadedCount() const
{
    return int(std::count_if(m_states.cbegin(), m_states.cend(), [](DictionaryState state) {
        return state == DictionaryState::Loading || state == DictionaryState::Ready;
    }));
}

void SpellingSession::loaded(const QString &id, const std::shared_ptr<const SpellChecker> &checker)
{
    if (!checker) {
        m_states.insert(id, DictionaryState::Unreadable);
        emit dictionaryFailed(id);
        return;
    }
    // Stored before the signal, so a slot that calls wordCheck() at once gets the checker.
    m_checkers.insert(id, checker);
    m_states.insert(id, DictionaryState::Ready);
    emit dictionaryReady(id);
}

WordCheck SpellingSession::wordCheck(const QString &id) const
{
    return {m_checkers.value(id), m_accepted};
}

void SpellingSession::prepareSuggestions(const QString &id, const QString &word)
{
    m_suggestions.prepare(m_checkers.value(id), word);
}

bool SpellingSession::suggestionsReady(const QString &id, const QString &word) const
{
    // Jobs are kept under the checker's own id and the word exactly as prepared, so both must
    // match here.
    return m_suggestions.isReady(id, word);
}

QStringList SpellingSession::suggestions(const QString &id, const QString &word)
{
    return m_suggestions.suggestions(m_checkers.value(id), word);
}

void SpellingSession::acceptedChanged()
{
    // A union: three personal words and two ignored ones, one of them shared, give four.
    m_accepted = m_personalWords.words() + m_ignored;
    emit acceptedWordsChanged();
}

void SpellingSession::ignore(const QString &word)
{
    m_ignored.insert(spell::dictionaryForm(word));
    acceptedChanged();
}

bool SpellingSession::addToPersonalList(const QString &word)
{
    const QString form = spell::dictionaryForm(word);
    if (!PersonalWordList::isStorable(form))
        return false;
    try {
        m_personalWords.add(form);
    } catch (...) {
        // The set is rebuilt on failure too, before the caller gets the exception.
        acceptedChanged();
        throw;
    }
    acceptedChanged();
    return true;
}
