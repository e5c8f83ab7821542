#include "BackgroundWork.h"

#include <QDeadlineTimer>
#include <QThread>

#include <vector>

namespace {

// Pools whose work outlived the closing: never deleted, as deleting one
// waits for its threads; the program's end stops them.
void leaveRunning(std::unique_ptr<QThreadPool> pool)
{
    static auto *left = new std::vector<std::unique_ptr<QThreadPool>>;
    left->push_back(std::move(pool));
}

} // namespace

BackgroundWork::BackgroundWork()
{
    for (std::unique_ptr<QThreadPool> &pool : m_pools)
        pool = std::make_unique<QThreadPool>();
    // A reading of the store waits, in a thread of this pool, for the files
    // it spreads over the pool: one thread more than the cores, or one core
    // would never read.
    m_pools[FindReading]->setMaxThreadCount(QThread::idealThreadCount() + 1);
    // A search spreads the index's blocks over this pool from a thread of
    // it, which waits: one thread more than the cores, as for the reading.
    m_pools[Searching]->setMaxThreadCount(QThread::idealThreadCount() + 1);
    m_pools[FieldNames]->setMaxThreadCount(1);
    m_pools[Housekeeping]->setMaxThreadCount(1);
    m_pools[SettingsWriting]->setMaxThreadCount(1);
}

BackgroundWork::~BackgroundWork()
{
    m_closing.request_stop();
    for (std::unique_ptr<QThreadPool> &pool : m_pools)
        if (!pool->waitForDone(0))
            leaveRunning(std::move(pool));
}

bool BackgroundWork::finish(std::chrono::milliseconds bound)
{
    m_closing.request_stop();
    const QDeadlineTimer deadline(bound);
    bool done = true;
    for (const std::unique_ptr<QThreadPool> &pool : m_pools)
        done = pool->waitForDone(int(deadline.remainingTime())) && done;
    return done;
}
