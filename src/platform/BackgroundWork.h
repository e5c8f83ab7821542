#pragma once

#include <QThreadPool>

#include <array>
#include <chrono>
#include <memory>
#include <stop_token>

// The program's worker threads, one pool per kind of job, and the one place
// where closing stops or waits for them. Never Qt's global pool: painting
// and Qt's own services wait for threads of that one.
//
// What the bound of finish() means for each job: none of them writes a
// text (saving never runs in the background), so a job still running when
// the bound is reached is left to end with the program and nothing is lost.
// - reading the store for find: stops at the next file once asked;
// - searching: stops within a few texts once asked;
// - field names: reads a forum's texts, cannot be stopped; left at the bound;
// - spelling: a dictionary load cannot be stopped and is left at the bound;
//   a report is cancelled by its window; the suggestions for a word take a
//   few tenths of a second, and those not started are dropped with the
//   session;
// - housekeeping: the sweep of save leftovers deletes whole files, one at a
//   time, and stops between folders once asked; what it leaves is swept at
//   the next start.
// - settings: a write of one key, never stopped; it ends well within the
//   bound.
class BackgroundWork
{
public:
    // Long enough for any job that was asked to stop; a closing window is
    // already hidden while it waits.
    static constexpr std::chrono::milliseconds kClosingBound{5000};

    BackgroundWork();
    // Waits for nothing: finish() had the time it was given. A pool whose
    // work still runs is left, not deleted, for the program's end to stop.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;

    // Reads the store's files for the find index, one per core.
    QThreadPool &findReading() { return *m_pools[FindReading]; }
    // One search at a time: a stopped one gives way to the next.
    QThreadPool &searching() { return *m_pools[Searching]; }
    QThreadPool &fieldNames() { return *m_pools[FieldNames]; }
    // Dictionary loads, spelling reports and suggestions.
    QThreadPool &spelling() { return *m_pools[Spelling]; }
    // The sweeps of leftovers.
    QThreadPool &housekeeping() { return *m_pools[Housekeeping]; }
    // Settings the window does not wait for, written one at a time in the
    // order asked.
    QThreadPool &settingsWriting() { return *m_pools[SettingsWriting]; }

    // Stop requested once finish() begins: work that can end early watches it.
    std::stop_token closing() const { return m_closing.get_token(); }

    // Asks the work that can stop to stop, then waits for every pool within
    // `bound` in all. True when nothing runs any more.
    bool finish(std::chrono::milliseconds bound);

private:
    enum Job { FindReading, Searching, FieldNames, Spelling, Housekeeping, SettingsWriting, JobCount };

    std::stop_source m_closing;
    std::array<std::unique_ptr<QThreadPool>, JobCount> m_pools;
};
