#include "StoreWatcher.h"

#include "ChangeStamp.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <utility>

namespace {

constexpr int kCheckEveryMs = 2000;
// The system logs each watch it refuses: once refused, no watch is asked for
// until one of ours was let go, or for this long.
constexpr int kAskAgainAfterMs = 60'000;

bool programActive()
{
    return !qGuiApp || QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace

StoreWatcher::StoreWatcher(QObject *parent) : QObject(parent)
{
    m_clock.start();
    m_settle.setSingleShot(true);
    // A coarse timer may fire 5% late, which the burst's bound cannot spare.
    m_settle.setTimerType(Qt::PreciseTimer);
    connect(&m_settle, &QTimer::timeout, this, &StoreWatcher::tellBurst);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &StoreWatcher::noticeChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &StoreWatcher::noticeChange);

    m_periodicCheck.setInterval(kCheckEveryMs);
    connect(&m_periodicCheck, &QTimer::timeout, this, &StoreWatcher::checkOnTime);
    // Coming back to the program shows what changed meanwhile.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &StoreWatcher::checkOnReturn);
}

void StoreWatcher::follow(const QStringList &checked, const QStringList &others)
{
    m_checked = checked;
    m_others = others;
    QStringList wanted = checked + others;
    wanted.removeDuplicates();
    const QSet<QString> wantedSet(wanted.cbegin(), wanted.cend());

    QSet<QString> watched;
    QStringList stale;
    for (const QString &path : m_watcher.files() + m_watcher.directories()) {
        if (wantedSet.contains(path))
            watched.insert(path);
        else
            stale.append(path);
    }
    letGo(stale);
    if (m_refusing && m_sinceRefusal.elapsed() >= kAskAgainAfterMs)
        m_refusing = false;

    QHash<QString, quint64> stamps;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const QString &path = wanted.at(i);
        // What cannot be read cannot be watched either, and is no sign that
        // the system has no watch left.
        if (watched.contains(path) || !QFileInfo(path).isReadable())
            continue;
        const bool mustSee = checked.contains(path);
        bool added = !m_refusing && m_watcher.addPath(path);
        if (!added && mustSee && letGoLessImportant(wanted, i, watched))
            added = m_watcher.addPath(path);
        if (added) {
            watched.insert(path);
            continue;
        }
        if (!m_refusing)
            m_sinceRefusal.start();
        m_refusing = true;
        if (mustSee) {
            // A path checked before keeps its stamp: a change made since the
            // last check still shows.
            const auto known = m_stamps.constFind(path);
            stamps.insert(path, known != m_stamps.constEnd() ? *known : store::changeStamp(path));
        }
    }
    m_stamps = std::move(stamps);
    if (m_stamps.isEmpty()) {
        m_periodicCheck.stop();
    } else if (!m_periodicCheck.isActive()) {
        m_sinceCheck.start();
        m_periodicCheck.start();
    }
}

void StoreWatcher::letGo(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    m_watcher.removePaths(paths);
    // Room was made: the system may give watches again.
    m_refusing = false;
}

bool StoreWatcher::letGoLessImportant(const QStringList &wanted, qsizetype than, QSet<QString> &watched)
{
    for (qsizetype i = wanted.size() - 1; i > than; --i)
        if (watched.remove(wanted.at(i)))
            return m_watcher.removePath(wanted.at(i));
    return false;
}

void StoreWatcher::noticeChange(const QString &path)
{
    if (!m_changedPaths.contains(path))
        m_changedPaths.append(path);
    m_settle.start(int(m_burst.delayAfterChange(m_clock.elapsed())));
}

void StoreWatcher::tellBurst()
{
    m_burst.told();
    // A file replaced by a rename is watched on its old inode still; the
    // watch is taken up again on the file now under its name.
    letGo(m_watcher.files());
    follow(m_checked, m_others);
    emit changed(std::exchange(m_changedPaths, {}));
}

void StoreWatcher::checkOnTime()
{
    if (programActive())
        compareStamps();
}

void StoreWatcher::checkOnReturn(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive && !m_stamps.isEmpty() && m_sinceCheck.elapsed() >= kCheckEveryMs) {
        compareStamps();
        m_periodicCheck.start();
    }
}

void StoreWatcher::compareStamps()
{
    m_sinceCheck.restart();
    for (auto stamp = m_stamps.begin(); stamp != m_stamps.end(); ++stamp) {
        const quint64 now = store::changeStamp(stamp.key());
        if (now != stamp.value()) {
            stamp.value() = now;
            noticeChange(stamp.key());
        }
    }
}
