#pragma once

#include "TextIndex.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// The find window's searches, run one at a time off the window's thread so
// that typing never waits for them; a search works on copies of all it uses
// and is stopped, not waited for, when this goes. Starting a search stops the one running:
// only the latest gives results. The last searches of the same index are
// kept: a query searched again (a letter typed, then deleted) takes its
// outcome from them, and one that narrows some of them (a longer word, one
// more word) is looked for among what the one that found least found.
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
    // A search that ran to its end, kept for the next ones.
    struct Finished {
        std::weak_ptr<const TextIndex> index;  // not kept alive for this
        FindQuery query;
        qsizetype limit = 0;
        SearchOutcome outcome;
    };
    // Shared with the searches running; the latest first.
    struct LastFinished {
        std::mutex mutex;
        std::vector<std::shared_ptr<const Finished>> searches;
    };

    static std::shared_ptr<const Finished> run(const std::shared_ptr<const TextIndex> &index, FindQuery query,
                                               qsizetype limit, const std::atomic<bool> &stop,
                                               LastFinished &last, QThreadPool *pool);
    // Keeps `finished` first, with the searches before it of the same index.
    static void keep(LastFinished &last, const std::shared_ptr<const Finished> &finished);
    void deliver();

    QThreadPool &m_pool;
    std::shared_ptr<LastFinished> m_last = std::make_shared<LastFinished>();
    std::shared_ptr<std::atomic<bool>> m_stop;
    QFutureWatcher<std::shared_ptr<const Finished>> m_running;
    bool m_delivered = true;
};
