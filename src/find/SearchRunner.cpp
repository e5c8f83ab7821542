/*
 * Runs each search in a pool thread and gives its outcome in this object's thread. start() stops
 * the search before it, run() first looks through the kept searches, and deliver() emits once for
 * a search, whether the watcher's signal or finish() gets there first. The kept searches are
 * shared between threads under their mutex.
 */
#include "SearchRunner.h"

#include <QtConcurrent/QtConcurrentRun>

SearchRunner::SearchRunner(QThreadPool &pool, QObject *parent)
    : QObject(parent), m_pool(pool)
{
    connect(&m_running, &QFutureWatcher<std::shared_ptr<const Finished>>::finished, this, &SearchRunner::deliver);
}

SearchRunner::~SearchRunner()
{
    if (m_stop)
        m_stop->store(true);
}

void SearchRunner::start(std::shared_ptr<const TextIndex> index, FindQuery query, qsizetype limit)
{
    if (m_stop)
        m_stop->store(true);
    // A new flag, not the old one lowered: the stopped search still reads its own and would
    // otherwise go on.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_delivered = false;
    m_running.setFuture(QtConcurrent::run(
        &m_pool, [index = std::move(index), query = std::move(query), limit, stop = m_stop, last = m_last,
                  pool = &m_pool] { return run(index, query, limit, *stop, *last, pool); }));
}

void SearchRunner::finish()
{
    // Also true before the first start(), when there is nothing to wait for.
    if (m_delivered)
        return;
    m_running.waitForFinished();
    deliver();
}

namespace {

// Searches kept for the next ones: enough to delete a word letter by letter.
constexpr size_t kSearchesKept = 16;

bool sameQuery(const FindQuery &a, const FindQuery &b)
{
    return a.terms == b.terms && a.hadNoWords == b.hadNoWords;
}

qsizetype foundCount(const SearchOutcome &outcome)
{
    return qsizetype(outcome.results.shown.size()) + outcome.results.notShown;
}

} // namespace

std::shared_ptr<const SearchRunner::Finished> SearchRunner::run(const std::shared_ptr<const TextIndex> &index,
                                                                FindQuery query, qsizetype limit,
                                                                const std::atomic<bool> &stop, LastFinished &last,
                                                                QThreadPool *pool)
{
    std::vector<std::shared_ptr<const Finished>> kept;
    {
        const std::lock_guard lock(last.mutex);
        // Copies pointers only, so the lock is not held while searching. They also keep alive the
        // outcome `narrowed` points into if another search drops it from the list.
        kept = last.searches;
    }
    // The index never changes: the same query finds the same again.
    const Finished *narrowed = nullptr;
    for (const std::shared_ptr<const Finished> &before : kept) {
        if (before->index.lock() != index)
            continue;
        // The limit counts too: it decides how many results are shown and how many only counted.
        if (sameQuery(before->query, query) && before->limit == limit) {
            keep(last, before);
            return before;
        }
        // The smallest outcome leaves the least to look through: of two narrowed searches that
        // found 900 and 40 files, the one with 40 is taken.
        if (narrows(query, before->query)
            && (!narrowed || foundCount(before->outcome) < foundCount(narrowed->outcome)))
            narrowed = before.get();
    }
    std::optional<SearchOutcome> outcome =
        index->search(query, limit, narrowed ? &narrowed->outcome : nullptr, stop, pool);
    if (!outcome)
        return nullptr;
    auto finished = std::make_shared<const Finished>(Finished{index, std::move(query), limit, std::move(*outcome)});
    keep(last, finished);
    return finished;
}

void SearchRunner::keep(LastFinished &last, const std::shared_ptr<const Finished> &finished)
{
    const std::shared_ptr<const TextIndex> index = finished->index.lock();
    const std::lock_guard lock(last.mutex);
    std::vector<std::shared_ptr<const Finished>> &searches = last.searches;
    // Taking out `finished` itself moves a reused search to the front instead of listing it twice.
    // Searches of other indexes, or of one already gone, are dropped.
    std::erase_if(searches, [&](const std::shared_ptr<const Finished> &before) {
        return before == finished || before->index.lock() != index;
    });
    searches.insert(searches.begin(), finished);
    if (searches.size() > kSearchesKept)
        searches.resize(kSearchesKept);
}

void SearchRunner::deliver()
{
    // A stopped search gives nothing; the one that stopped it comes next.
    if (m_delivered || !m_running.future().isFinished())
        return;
    // result() would block on a running search; the test above keeps this thread from waiting.
    const std::shared_ptr<const Finished> finished = m_running.future().result();
    if (!finished)
        return;
    m_delivered = true;
    emit found(finished->query, finished->outcome);
}
