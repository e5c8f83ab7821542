#pragma once

#include "BurstSchedule.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

// Follows the store's folders and the open files for changes made by other
// programs, sync tools and other copies of this one, and tells each burst of
// changes once (see BurstSchedule).
//
// The system gives each user a limited number of watches, and sync tools use
// many of them. What matters most is watched first; what the system refuses
// among that is checked by its stamps now and then instead, so that outside
// changes to the open text and the current forum always show.
class StoreWatcher : public QObject
{
    Q_OBJECT
public:
    explicit StoreWatcher(QObject *parent = nullptr);

    // The files and folders to follow from now on, each list the most
    // important first; others are let go. `checked` are watched first and,
    // where the system refuses, checked every two seconds while the program
    // is the active one; `others` are watched while the system has watches
    // to give. A file replaced by a rename is followed again under its name.
    void follow(const QStringList &checked, const QStringList &others);

    // The paths of `checked` the system refused to watch, checked by their
    // stamps instead.
    QStringList checkedPeriodically() const { return m_stamps.keys(); }

signals:
    // The folders and files that changed during the burst.
    void changed(const QStringList &paths);

private:
    void noticeChange(const QString &path);
    void tellBurst();
    void letGo(const QStringList &paths);
    // Lets go the watch of the last of `wanted` that is watched, if it comes
    // after the one at `than`; false when none was let go.
    bool letGoLessImportant(const QStringList &wanted, qsizetype than, QSet<QString> &watched);
    void checkOnTime();
    void checkOnReturn(Qt::ApplicationState state);
    void compareStamps();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QElapsedTimer m_clock;
    BurstSchedule m_burst;
    QStringList m_checked;
    QStringList m_others;
    QStringList m_changedPaths;
    // The last stamp of each path checked periodically.
    QHash<QString, quint64> m_stamps;
    QTimer m_periodicCheck;
    QElapsedTimer m_sinceCheck;
    // Whether the system refused a watch, and since when.
    bool m_refusing = false;
    QElapsedTimer m_sinceRefusal;
};
