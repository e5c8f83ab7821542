#include "SuggestionCache.h"

#include "Suggestions.h"
#include "WordSplitter.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Words kept: far more than a text shows underlined at once.
constexpr size_t kKeptWords = 2'000;
// Jobs not finished: the newest words are the likeliest to be clicked, so
// older ones beyond this give way.
constexpr qsizetype kUnfinishedJobs = 16;

} // namespace

QStringList SuggestionCache::compute(const SpellChecker &checker, const QString &word)
{
    const QString form = spell::dictionaryForm(word);
    if (form.size() > spell::kLongestWord)
        return {};
    return spell::rankedSuggestions(
        form, checker.id(), [&](const QString &candidate) { return checker.knows(candidate); },
        [&] { return checker.suggestions(form, spell::kMostSuggestions); });
}

SuggestionCache::SuggestionCache(QThreadPool &pool, Compute compute)
    : m_pool(pool)
    , m_compute(std::move(compute))
{
}

SuggestionCache::~SuggestionCache()
{
    for (QFuture<QStringList> &job : m_entries)
        job.cancel();
}

void SuggestionCache::prepare(const std::shared_ptr<const SpellChecker> &checker, const QString &word)
{
    if (!checker)
        return;
    const Key key{checker->id(), word};
    const auto found = m_entries.constFind(key);
    if (found != m_entries.constEnd() && !found->isCanceled())
        return;
    start(checker, key);
}

bool SuggestionCache::isReady(const QString &id, const QString &word) const
{
    const auto found = m_entries.constFind(Key{id, word});
    return found != m_entries.constEnd() && found->isFinished() && !found->isCanceled();
}

QStringList SuggestionCache::suggestions(const std::shared_ptr<const SpellChecker> &checker, const QString &word)
{
    if (!checker)
        return {};
    prepare(checker, word);
    QFuture<QStringList> job = m_entries.value(Key{checker->id(), word});
    // Qt runs a job still in the pool's queue here rather than wait for a
    // thread.
    job.waitForFinished();
    return job.resultCount() > 0 ? job.result() : QStringList();
}

void SuggestionCache::start(const std::shared_ptr<const SpellChecker> &checker, const Key &key)
{
    m_order.erase(std::remove(m_order.begin(), m_order.end(), key), m_order.end());
    m_entries.insert(key, QtConcurrent::run(&m_pool, [compute = m_compute, checker, word = key.second] {
                         return compute(*checker, word);
                     }));
    m_order.push_back(key);
    keepWithinBounds();
}

void SuggestionCache::keepWithinBounds()
{
    // A future does not tell a queued job from a running one: beyond the
    // newest unfinished ones, both are cancelled, and asked again later.
    qsizetype unfinished = 0;
    for (auto key = m_order.rbegin(); key != m_order.rend(); ++key) {
        QFuture<QStringList> &job = m_entries[*key];
        if (!job.isFinished() && ++unfinished > kUnfinishedJobs)
            job.cancel();
    }
    while (m_order.size() > kKeptWords) {
        m_entries.take(m_order.front()).cancel();
        m_order.pop_front();
    }
}
