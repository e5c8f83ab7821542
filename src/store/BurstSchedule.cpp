/*
 * Works out how long to wait before telling a burst of changes, shrinking the wait as the burst
 * ages.
 */
#include "BurstSchedule.h"

#include <algorithm>

qint64 BurstSchedule::delayAfterChange(qint64 nowMs)
{
    if (!m_firstChangeMs)
        m_firstChangeMs = nowMs;
    // First change at 1000, another at 1400: 100 ms are left, so the wait is 100, not 150.
    const qint64 latest = *m_firstChangeMs + kLatestMs - nowMs;
    return std::clamp(latest, qint64(0), kQuietMs);
}
