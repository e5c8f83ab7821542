#pragma once

#include <QtGlobal>

#include <optional>

// When a burst of changes is told. A sync tool writes hundreds of files in a
// second: a burst is told once, when it has been quiet for a short while, and
// a steady stream is told a fixed time after its first change at the latest,
// so it still shows. Times are milliseconds of any steady clock.
class BurstSchedule
{
public:
    // The quiet time that ends a burst.
    static constexpr qint64 kQuietMs = 150;
    // The longest a burst may wait after its first change is seen. The
    // system takes a little to deliver a change and the timer may fire a
    // little late: together they stay within the 100 ms left of the
    // 600 ms promised from the first change on disk.
    static constexpr qint64 kLatestMs = 500;

    // A change seen at `nowMs`: how long from now until the burst is told.
    qint64 delayAfterChange(qint64 nowMs);
    // The burst was told; the next change starts another.
    void told() { m_firstChangeMs.reset(); }

private:
    std::optional<qint64> m_firstChangeMs;
};
