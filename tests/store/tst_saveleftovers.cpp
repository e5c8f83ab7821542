/*
 * Checks which files the clearing of save leftovers removes and when it runs. The first test calls
 * removeOld() on a folder with a single candidate whose name, age and kind vary, so each row shows
 * one condition at work. The second opens the program's window on a folder of prepared files and
 * watches the clearing at start-up and after a change of forum. Both depend on files dated in the
 * past, which the helpers below provide by setting the file times directly.
 */
#include "StoreWindow.h"

#include "platform/Controls.h"
#include "platform/SaveLeftovers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files left by saves that were killed before their end are cleared away, and
// nothing else is: not a young one (another program may be saving on a shared
// store), not a file of the user's.
class SaveLeftoversTest : public QObject
{
    Q_OBJECT
private slots:
    void onlyOldLeftoversGo_data();
    void onlyOldLeftoversGo();
    void clearedAtStartUpAndOnEachForumSwitch();
};

namespace {

// Seconds in a minute, so 120 * kMinutes is 7200 seconds, or two hours.
constexpr int kMinutes = 60;

void age(const QString &path, int ageSeconds)
{
    // The same moment serves as access time and modification time, so the age is the same
    // whichever of them is read.
    const timespec when{::time(nullptr) - ageSeconds, 0};
    const timespec times[2] = {when, when};
    // A file that kept today's date would make the rows that expect no removal pass for the wrong
    // reason, so a failure here ends the run.
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        qFatal("cannot date %s", qPrintable(path));
}

void writeAged(const QString &path, int ageSeconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("half a save") < 0)
        qFatal("cannot write %s", qPrintable(path));
    // Closed before it is dated: bytes still in the buffer would be written on closing and set the
    // modification time back to now.
    file.close();
    age(path, ageSeconds);
}

} // namespace

void SaveLeftoversTest::onlyOldLeftoversGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    // The form that counts as a leftover: the prefix and then exactly ten letters or digits, here
    // "AbCdEf1234". The rows below with another name each break this form in one place.
    const QString ours = QStringLiteral("~tessaloquin-AbCdEf1234");
    QTest::newRow("two hours old") << ours << 120 * kMinutes << "file" << true;
    // The limit is one hour: 61 minutes is old enough, 59 is not.
    QTest::newRow("just over an hour") << ours << 61 * kMinutes << "file" << true;
    QTest::newRow("just under an hour") << ours << 59 * kMinutes << "file" << false;
    QTest::newRow("being written") << ours << 0 << "file" << false;
    QTest::newRow("a user's text named alike") << ours + u".txt"_qs << 120 * kMinutes << "file" << false;
    QTest::newRow("a user's subcategory named alike") << ours + u".Court"_qs << 120 * kMinutes << "file" << false;
    QTest::newRow("longer name") << ours + u'5' << 120 * kMinutes << "file" << false;
    QTest::newRow("shorter name") << ours.chopped(1) << 120 * kMinutes << "file" << false;
    QTest::newRow("not letters or digits") << u"~tessaloquin-AbCdEf-234"_qs << 120 * kMinutes << "file" << false;
    QTest::newRow("another first sign") << u'_' + ours.mid(1) << 120 * kMinutes << "file" << false;
    QTest::newRow("a folder") << ours << 120 * kMinutes << "folder" << false;
    QTest::newRow("a link to an old file") << ours << 120 * kMinutes << "link" << false;
}

void SaveLeftoversTest::onlyOldLeftoversGo()
{
    QFETCH(QString, name);
    QFETCH(int, ageSeconds);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (kind == u"file") {
        writeAged(path, ageSeconds);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
        age(path, ageSeconds);
    } else {
        // The target is old but its name is not a leftover's, so it is not counted itself. Code
        // that judged the link by its target's age would remove the link and fail the row.
        writeAged(folder.filePath(u"old"_qs), ageSeconds);
        QVERIFY(QFile::link(folder.filePath(u"old"_qs), path));
    }

    QCOMPARE(saveleftovers::removeOld(folder.path()), removed ? 1 : 0);
    // exists() follows a link and is false once the target is gone, so the link itself is asked
    // for as well.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    // The name is judged apart from age and kind: the rows for a young file, a folder and a link
    // have a leftover's name too, though nothing is removed there.
    QCOMPARE(saveleftovers::isLeftoverName(name), name == u"~tessaloquin-AbCdEf1234");
}

void SaveLeftoversTest::clearedAtStartUpAndOnEachForumSwitch()
{
    TestProgramFolder program;
    const QString old = QStringLiteral("~tessaloquin-0ld0ld0ld0");
    const QString young = QStringLiteral("~tessaloquin-y0ungy0ung");
    program.makeFolder(u"Canneds/Forum1"_qs);
    program.makeFolder(u"Canneds/Forum2"_qs);
    // The empty string is the program's own folder. Each place gets one file that must go and two
    // that must stay: one too young, and one whose added suffix makes it a user's text.
    for (const QString &folder : {u""_qs, u"Canneds/Forum1/"_qs, u"Canneds/Forum2/"_qs}) {
        writeAged(program.filePath(folder + old), 2 * 60 * kMinutes);
        writeAged(program.filePath(folder + young), 10 * kMinutes);
        writeAged(program.filePath(folder + old + u".txt"_qs), 2 * 60 * kMinutes);
    }
    // Makes Forum1 the current forum, so that Forum2 is one of those cleared later.
    program.writeSettings({u"Langue=Forum1"_qs});

    const TestWindow window = openWindow(program);
    // At start-up, beside the settings file and in the current forum before
    // the window shows; in the other forums soon after.
    for (const QString &folder : {u""_qs, u"Canneds/Forum1/"_qs})
        QVERIFY2(!program.exists(folder + old), qPrintable(folder));
    // Polled, since this forum is cleared after the window has opened; the two places above are
    // checked at once, without waiting.
    QTRY_VERIFY(!program.exists(u"Canneds/Forum2/"_qs + old));
    for (const QString &folder : {u""_qs, u"Canneds/Forum1/"_qs, u"Canneds/Forum2/"_qs}) {
        QVERIFY2(program.exists(folder + young), qPrintable(folder));
        QVERIFY(program.exists(folder + old + u".txt"_qs));
    }

    // A save killed since then, found when the forum is chosen again, once
    // its list is shown.
    writeAged(program.filePath(u"Canneds/Forum2/"_qs + old), 2 * 60 * kMinutes);
    ui(window).Forum->setCurrentIndex(ui(window).Forum->exactRow(u"Forum2"_qs));
    window->ForumChange();
    // Checked before the wait below, so that a switch that did not happen is not taken for a
    // clearing that did not run.
    QCOMPARE(window->store().currentForum(), u"Forum2"_qs);
    QTRY_VERIFY(!program.exists(u"Canneds/Forum2/"_qs + old));
    QVERIFY(program.exists(u"Canneds/Forum2/"_qs + young));
}

QTEST_MAIN(SaveLeftoversTest)
#include "tst_saveleftovers.moc"
