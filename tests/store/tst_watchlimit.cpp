#include "OutsideChanges.h"
#include "StoreWindow.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "ShownNames.h"
#include "store/StoreWatcher.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/inotify.h>
#include <unistd.h>

// Past the number of watches the system gives a user (sync tools take many),
// outside changes to the open text and the current forum still show. The
// test runs in a user namespace of its own, so that it can lower that number
// for itself alone.
class WatchLimitTest : public QObject
{
    Q_OBJECT
private slots:
    void outsideChangesStillShow_data();
    void outsideChangesStillShow();
};

namespace {

bool writeSystemFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

// As root of a user namespace of its own, mapped to the user it runs as.
bool enterOwnUserNamespace()
{
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray gid = QByteArray::number(::getgid());
    return ::unshare(CLONE_NEWUSER) == 0 && writeSystemFile("/proc/self/setgroups", "deny")
        && writeSystemFile("/proc/self/uid_map", "0 " + uid + " 1")
        && writeSystemFile("/proc/self/gid_map", "0 " + gid + " 1");
}

bool setWatchLimit(int limit)
{
    return writeSystemFile("/proc/sys/user/max_inotify_watches", QByteArray::number(limit));
}

// Whether the system would give this process one more watch.
bool watchToSpare()
{
    const QTemporaryDir dir;
    const int fd = ::inotify_init1(IN_CLOEXEC);
    const bool given = fd >= 0 && ::inotify_add_watch(fd, QFile::encodeName(dir.path()).constData(), IN_CREATE) >= 0;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!given && error != ENOSPC)
        qFatal("inotify refused for another reason: %s", strerror(error));
    return given;
}

// Thirty forums whose names come before the current one's, "Forum1".
QMap<QString, QByteArray> manyForums()
{
    QMap<QString, QByteArray> files;
    for (int i = 1; i <= 30; ++i)
        files.insert(QStringLiteral("Archive %1/Ancien.txt").arg(i, 2, 10, QLatin1Char('0')), "ancien");
    return files;
}

} // namespace

void WatchLimitTest::outsideChangesStillShow_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("checkedPeriodically");
    // The open text, its forum and the root take the three watches; the
    // other forums have none.
    QTest::newRow("room for what matters") << 3 << QStringList();
    QTest::newRow("room for the open text only") << 1 << QStringList{u"Forum1"_qs};
    QTest::newRow("no room at all") << 0 << QStringList{u"Forum1"_qs, u"Forum1/Aide.txt"_qs};
}

void WatchLimitTest::outsideChangesStillShow()
{
    QFETCH(int, limit);
    QFETCH(QStringList, checkedPeriodically);
    QVERIFY(setWatchLimit(limit));
    StoreWindow w(manyForums());
    w.clickCanned(u"Aide"_qs);
    // The limit is reached: the window holds every watch it was given.
    QVERIFY(!watchToSpare());
    QStringList checked;
    for (const QString &path : w->storeWatcher().checkedPeriodically())
        checked.append(QDir(w.path({})).relativeFilePath(path));
    checked.sort();
    QCOMPARE(checked, checkedPeriodically);

    // The open text written in place elsewhere, a canned speech added to the
    // current forum: both show, by a watch or by the periodic check.
    outside::change(w.path(u"Forum1/Aide.txt"_qs), "chang\xe9 ailleurs");
    QTRY_COMPARE_WITH_TIMEOUT(w->editorText(), u"chang\u00e9 ailleurs"_qs, 10000);
    outside::change(w.path(u"Forum1/Nouveau.txt"_qs), "nouveau");
    QTRY_VERIFY_WITH_TIMEOUT(shownNames(ui(w).Canned).contains(u"Nouveau"_qs), 10000);
    QCOMPARE(w->selectedCannedName(), u"Aide"_qs);

    // The about box says that changes are looked for periodically, when they
    // are.
    ui(w).Button5->click();
    QCOMPARE(w.messages().size(), 1);
    const QString said = QString::fromUtf8(uitext::VerificationPeriodique.fallback);
    QCOMPARE(w.messages().first().contains(said), !checkedPeriodically.isEmpty());
}

int main(int argc, char **argv)
{
    // Before any thread starts: a process with threads cannot change its
    // user namespace.
    if (!enterOwnUserNamespace()) {
        std::fprintf(stderr, "cannot enter a user namespace of its own: %s\n", strerror(errno));
        return 1;
    }
    QApplication app(argc, argv);
    WatchLimitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_watchlimit.moc"
