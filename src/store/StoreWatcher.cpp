#include "StoreWatcher.h"

#include <QFileInfo>

#include <utility>

namespace {

// Quiet time that ends a burst, and the longest a burst may delay a refresh.
constexpr int kSettleMs = 150;
constexpr int kLongestDelayMs = 600;

} // namespace

StoreWatcher::StoreWatcher(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        // A file replaced by a rename is watched on its old inode still;
        // the watch is taken up again on the file now under its name.
        if (!m_watcher.files().isEmpty())
            m_watcher.removePaths(m_watcher.files());
        follow(m_paths);
        emit changed(std::exchange(m_changedPaths, {}));
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &StoreWatcher::noticeChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &StoreWatcher::noticeChange);
}

void StoreWatcher::follow(const QStringList &paths)
{
    m_paths = paths;
    QStringList stale;
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    for (const QString &path : watched)
        if (!paths.contains(path))
            stale.append(path);
    if (!stale.isEmpty())
        m_watcher.removePaths(stale);
    QStringList fresh;
    for (const QString &path : paths)
        if (!watched.contains(path) && QFileInfo::exists(path))
            fresh.append(path);
    if (!fresh.isEmpty())
        m_watcher.addPaths(fresh);
}

void StoreWatcher::noticeChange(const QString &path)
{
    if (!m_changedPaths.contains(path))
        m_changedPaths.append(path);
    if (!m_settle.isActive())
        m_burst.start();
    if (m_burst.elapsed() < kLongestDelayMs)
        m_settle.start(kSettleMs);
}
