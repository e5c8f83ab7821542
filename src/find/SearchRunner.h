#pragma once

#include "TextIndex.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>

// The find window's searches, run one at a time off the window's thread so
// that typing never waits for them; a search works on copies of all it uses
// and is stopped, not waited for, when this goes. Starting a search stops the one running:
// only the latest gives results. A query that narrows the one searched
// before (a longer word, one more word) is looked for among what that one
// found.
class SearchRunner : public QObject
{
    Q_OBJECT
public:
    // Searches on `pool`, which outlives this, in as many of its threads as
    // it has.
    explicit SearchRunner(QThreadPool &pool, QObject *parent = nullptr);
    ~SearchRunner() override;

    void start(std::shared_ptr<const TextIndex> index, FindQuery query, qsizetype limit);
    // Waits for the latest search, and gives its results first if it had
    // not yet.
    void finish();

signals:
    // The outcome of the latest search: its results, and every file found.
    void found(const FindQuery &query, const SearchOutcome &outcome);

private:
    // A search that ran to its end, kept for the next one to narrow.
    struct Finished {
        std::weak_ptr<const TextIndex> index;  // not kept alive for this
        FindQuery query;
        SearchOutcome outcome;
    };
    // Shared with the searches running.
    struct LastFinished {
        std::mutex mutex;
        std::shared_ptr<const Finished> search;
    };

    static std::shared_ptr<const Finished> run(const std::shared_ptr<const TextIndex> &index, FindQuery query,
                                               qsizetype limit, const std::atomic<bool> &stop,
                                               LastFinished &last, QThreadPool *pool);
    void deliver();

    QThreadPool &m_pool;
    std::shared_ptr<LastFinished> m_last = std::make_shared<LastFinished>();
    std::shared_ptr<std::atomic<bool>> m_stop;
    QFutureWatcher<std::shared_ptr<const Finished>> m_running;
    bool m_delivered = true;
};
