#pragma once

#include "SpellChecker.h"

#include <QFuture>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>

// The suggestions for misspelled words, worked out in the background as
// soon as a word is underlined and kept per dictionary and word, so that the
// editor's menu has them when it opens. Lives on the window's thread.
class SuggestionCache
{
public:
    using Compute = std::function<QStringList(const SpellChecker &, const QString &word)>;

    // The ranked suggestions of Suggestions.h, from the dictionary.
    static QStringList compute(const SpellChecker &checker, const QString &word);

    // Jobs run on `pool`, which outlives this.
    explicit SuggestionCache(QThreadPool &pool, Compute compute = &SuggestionCache::compute);
    // Drops the jobs not started yet; one running ends on its own.
    ~SuggestionCache();
    SuggestionCache(const SuggestionCache &) = delete;
    SuggestionCache &operator=(const SuggestionCache &) = delete;

    // Starts working out the suggestions for `word` unless they are known
    // or on their way.
    void prepare(const std::shared_ptr<const SpellChecker> &checker, const QString &word);
    bool isReady(const QString &id, const QString &word) const;

    // The suggestions for `word`. Not ready yet, they are waited for: a job
    // still queued runs at once on the calling thread, one running is
    // awaited, and a word never prepared is worked out there and then.
    QStringList suggestions(const std::shared_ptr<const SpellChecker> &checker, const QString &word);

private:
    using Key = QPair<QString, QString>;  // dictionary id, word

    void start(const std::shared_ptr<const SpellChecker> &checker, const Key &key);
    void keepWithinBounds();

    QThreadPool &m_pool;
    Compute m_compute;
    QHash<Key, QFuture<QStringList>> m_entries;
    // Oldest first.
    std::deque<Key> m_order;
};
