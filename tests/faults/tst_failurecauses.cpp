/*
 * Checks how a failed file operation is told to the user, from the errno value to the error box. A
 * table test feeds errno values to FileError::fromErrno and compares the cause, the path and the
 * system's wording. The second test makes one canned file read-only, edits its text in a real
 * window and clicks away from it, then looks at the recorded dialog and at the file on disk. That
 * refusal needs a user other than root, so main() deals with the user before the tests run.
 */
#include "AsNobody.h"
#include "ProgramFolder.h"

#include "platform/Controls.h"
#include "platform/FileError.h"

#include <QFile>
#include <QListWidget>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// QTest keeps the cells of a data table by metatype, so the enum must be declared here before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(FileError::Cause)

// Why a file operation failed, told in the interface language with the
// system's own words kept as the detail.
class FailureCausesTest : public QObject
{
    Q_OBJECT
private slots:
    void causeOfErrno_data();
    void causeOfErrno();
    void refusedSaveTellsItsCauseInFrench();
};

void FailureCausesTest::causeOfErrno_data()
{
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<FileError::Cause>("cause");
    QTest::newRow("EACCES") << EACCES << FileError::Cause::PermissionDenied;
    QTest::newRow("EPERM") << EPERM << FileError::Cause::PermissionDenied;
    QTest::newRow("ENOSPC") << ENOSPC << FileError::Cause::NoSpace;
    QTest::newRow("EDQUOT") << EDQUOT << FileError::Cause::NoSpace;
    QTest::newRow("EROFS") << EROFS << FileError::Cause::ReadOnlyFileSystem;
    QTest::newRow("ENOENT") << ENOENT << FileError::Cause::FolderGone;
    QTest::newRow("ENOTDIR") << ENOTDIR << FileError::Cause::FolderGone;
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << FileError::Cause::NameTooLong;
    QTest::newRow("EFBIG") << EFBIG << FileError::Cause::TooBig;
    // EIO and EEXIST have no cause of their own and end up as Other; the system's words still
    // reach the user through reason().
    QTest::newRow("EIO") << EIO << FileError::Cause::Other;
    QTest::newRow("EEXIST") << EEXIST << FileError::Cause::Other;
}

void FailureCausesTest::causeOfErrno()
{
    QFETCH(int, errorNumber);
    QFETCH(FileError::Cause, cause);
    const FileError error = FileError::fromErrno(QStringLiteral("/a/b.txt"), errorNumber);
    QCOMPARE(error.cause(), cause);
    QCOMPARE(error.path(), QStringLiteral("/a/b.txt"));
    QCOMPARE(error.reason(), QString::fromLocal8Bit(std::strerror(errorNumber)));
}

void FailureCausesTest::refusedSaveTellsItsCauseInFrench()
{
    QVERIFY2(::geteuid() != 0, "root writes any file: the refusal would not happen");
    QFile shipped(qEnvironmentVariable("TESSALOQUIN_SOURCE_DIR") + QStringLiteral("/data/langues.ini"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    TestProgramFolder folder(shipped.readAll());
    folder.write(QStringLiteral("Canneds/Forum1/Aide.txt"), "aide");
    folder.write(QStringLiteral("Canneds/Forum1/Merci.txt"), "merci");
    folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
    const QString refused = folder.filePath(QStringLiteral("Canneds/Forum1/Aide.txt"));
    // Only the file loses its write permission; the mode of its folder is left alone.
    QVERIFY(::chmod(QFile::encodeName(refused).constData(), 0444) == 0);

    TestWindow window = openWindow(folder);
    QVERIFY(window->startedUp());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The list's viewport receives the mouse events, and visualItemRect is in its coordinates, so
    // the window has to be on screen before this is used.
    const auto click = [&](int row) {
        QListWidget *list = ui(window).Canned;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    click(0);
    QCOMPARE(window->openText().title(), QStringLiteral("Aide"));
    window->setEditorText(QStringLiteral("aide, revue"));
    // Forgets the dialogs shown so far, so that the single one counted below comes from leaving
    // the edited text.
    window.dialogs->clear();
    click(1);

    const QList<ShownDialog> &shown = window.dialogs->shown;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().kind, ShownDialog::Error);
    const QString systemWords = QString::fromLocal8Bit(std::strerror(EACCES));
    QVERIFY2(shown.first().text.contains(refused + u" : acc\u00e8s refus\u00e9"_qs), qPrintable(shown.first().text));
    QVERIFY2(shown.first().text.startsWith(u"Votre texte n'a pas pu \u00eatre \u00e9crit"_qs),
             qPrintable(shown.first().text));
    // The system's words belong in the details alone; the main text names the cause in French.
    QVERIFY2(!shown.first().text.contains(systemWords), qPrintable(shown.first().text));
    QCOMPARE(shown.first().details, systemWords);
    QFile file(refused);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The refused write has left the old four bytes, not "aide, revue" and not an empty file.
    QCOMPARE(file.readAll(), QByteArray("aide"));
}

int main(int argc, char *argv[])
{
    restartAsNobodyWhenRoot(argc, argv);
    QApplication app(argc, argv);
    FailureCausesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failurecauses.moc"
