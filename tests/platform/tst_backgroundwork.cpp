/*
 * Checks that closing the thread pools of BackgroundWork takes a bounded time. finish() waits up
 * to the time given and tells whether all the work ended, and closing() gives jobs a token by
 * which they are asked to stop. Latches hold the jobs back, so the results don't hang on how fast
 * threads run.
 */
#include "platform/BackgroundWork.h"

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>

using namespace std::chrono_literals;

// The program's pools, and closing within a bound.
class BackgroundWorkTest : public QObject
{
    Q_OBJECT
private slots:
    void jobThatDoesNotStopIsNotWaitedForBeyondTheBound_data();
    void jobThatDoesNotStopIsNotWaitedForBeyondTheBound();
    void jobThatCanStopIsAskedTo();
    void workLeftRunningDoesNotHoldTheEnd();
};

namespace {

using PoolOf = QThreadPool &(BackgroundWork::*)();

// Pointers to the accessors let one test go over all these pools; its rows carry the index into
// this table.
const std::pair<const char *, PoolOf> kPools[] = {
    {"find reading", &BackgroundWork::findReading}, {"searching", &BackgroundWork::searching},
    {"field names", &BackgroundWork::fieldNames},   {"spelling", &BackgroundWork::spelling},
    {"housekeeping", &BackgroundWork::housekeeping},
};

} // namespace

void BackgroundWorkTest::jobThatDoesNotStopIsNotWaitedForBeyondTheBound_data()
{
    QTest::addColumn<int>("pool");
    for (int k = 0; k < int(std::size(kPools)); ++k)
        QTest::newRow(kPools[k].first) << k;
}

void BackgroundWorkTest::jobThatDoesNotStopIsNotWaitedForBeyondTheBound()
{
    QFETCH(int, pool);
    BackgroundWork work;
    // The job refers to these locals, so it has to end before they go: hence the second finish()
    // after the latch opens.
    std::latch release(1);
    std::atomic<bool> ended = false;
    (work.*kPools[pool].second)().start([&] {
        release.wait();
        ended = true;
    });
    // The job cannot end before the latch opens: an unbounded wait would
    // never come back.
    QVERIFY(!work.finish(20ms));
    QVERIFY(!ended);
    release.count_down();
    // finish() may be called again after it gave up, and then reports that the job ended.
    QVERIFY(work.finish(1min));
    QVERIFY(ended);
}

void BackgroundWorkTest::jobThatCanStopIsAskedTo()
{
    BackgroundWork work;
    std::atomic<bool> asked = false;
    work.housekeeping().start([&asked, closing = work.closing()] {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        // The predicate stays false, so a stop request is the one thing that ends this wait.
        never.wait(lock, closing, [] { return false; });
        asked = closing.stop_requested();
    });
    // Not asked, it would run the whole minute.
    QVERIFY(work.finish(1min));
    QVERIFY(asked);
}

void BackgroundWorkTest::workLeftRunningDoesNotHoldTheEnd()
{
    // The job outlives the BackgroundWork object, so it shares ownership of both latches.
    auto release = std::make_shared<std::latch>(1);
    auto ended = std::make_shared<std::latch>(1);
    auto work = std::make_unique<BackgroundWork>();
    work->spelling().start([release, ended] {
        release->wait();
        ended->count_down();
    });
    // With no time to wait, finish() reports at once that a job still runs.
    QVERIFY(!work->finish(0ms));
    // Deleting a pool waits for its threads: this one is left.
    work.reset();
    release->count_down();
    // The job left behind can still finish; waiting for it keeps it from running on into the end
    // of the program.
    ended->wait();
}

QTEST_MAIN(BackgroundWorkTest)
#include "tst_backgroundwork.moc"
