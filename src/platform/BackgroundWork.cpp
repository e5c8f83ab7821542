#include "BackgroundWork.h"

#include <QDeadlineTimer>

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
    m_pools[Searching]->setMaxThreadCount(1);
    m_pools[FieldNames]->setMaxThreadCount(1);
    m_pools[Housekeeping]->setMaxThreadCount(1);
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
