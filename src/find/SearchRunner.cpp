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
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_delivered = false;
    m_running.setFuture(QtConcurrent::run(
        &m_pool, [index = std::move(index), query = std::move(query), limit, stop = m_stop, last = m_last,
                  pool = &m_pool] { return run(index, query, limit, *stop, *last, pool); }));
}

void SearchRunner::finish()
{
    if (m_delivered)
        return;
    m_running.waitForFinished();
    deliver();
}

std::shared_ptr<const SearchRunner::Finished> SearchRunner::run(const std::shared_ptr<const TextIndex> &index,
                                                                FindQuery query, qsizetype limit,
                                                                const std::atomic<bool> &stop, LastFinished &last,
                                                                QThreadPool *pool)
{
    std::shared_ptr<const Finished> before;
    {
        const std::lock_guard lock(last.mutex);
        before = last.search;
    }
    const bool narrowing = before && before->index.lock() == index && narrows(query, before->query);
    std::optional<SearchOutcome> outcome =
        index->search(query, limit, narrowing ? &before->outcome : nullptr, stop, pool);
    if (!outcome)
        return nullptr;
    auto finished = std::make_shared<const Finished>(Finished{index, std::move(query), std::move(*outcome)});
    const std::lock_guard lock(last.mutex);
    last.search = finished;
    return finished;
}

void SearchRunner::deliver()
{
    // A stopped search gives nothing; the one that stopped it comes next.
    if (m_delivered || !m_running.future().isFinished())
        return;
    const std::shared_ptr<const Finished> finished = m_running.future().result();
    if (!finished)
        return;
    m_delivered = true;
    emit found(finished->query, finished->outcome);
}
