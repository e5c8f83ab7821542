#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Follows the store's folders and the open files for changes made by other
// programs, sync tools and other copies of this one. A sync tool writes
// hundreds of files in a second: a burst is reported once, when it settles
// (or after a short while at the latest, so a steady stream still shows).
class StoreWatcher : public QObject
{
    Q_OBJECT
public:
    explicit StoreWatcher(QObject *parent = nullptr);

    // The folders and files to follow from now on; others are let go. A file
    // replaced by a rename is followed again under its name.
    void follow(const QStringList &paths);

signals:
    // The folders and files that changed during the burst.
    void changed(const QStringList &paths);

private:
    void noticeChange(const QString &path);

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QElapsedTimer m_burst;
    QStringList m_paths;
    QStringList m_changedPaths;
};
