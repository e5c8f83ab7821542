#include "ProgramFolder.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

// As root, the command runs as nobody, whom permissions bind.
QStringList asTheUser(const QStringList &command)
{
    if (::geteuid() != 0)
        return command;
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups"), QStringLiteral("--")}
           + command;
}

} // namespace

// The end of a session (SIGTERM at logout or shutdown) finds an edit that
// cannot reach its file: the program keeps it in a rescue file without
// asking, and ends.
class EndOfSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void editKeptInARescueFile_data();
    void editKeptInARescueFile();
};

void EndOfSessionTest::editKeptInARescueFile_data()
{
    QTest::addColumn<bool>("questionOpen");
    QTest::newRow("while editing") << false;
    QTest::newRow("while the question at close waits") << true;
}

void EndOfSessionTest::editKeptInARescueFile()
{
    QFETCH(bool, questionOpen);

    TestProgramFolder folder;
    folder.write(QStringLiteral("Canneds/Forum1/Aide.txt"), "Aide");
    folder.write(QStringLiteral("Canneds/Forum1/Merci.txt"), "Merci");
    folder.writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")});
    const QString file = folder.filePath(QStringLiteral("Canneds/Forum1/Aide.txt"));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    // Root passes every permission check: the program runs as nobody, who
    // owns the program folder.
    if (::geteuid() == 0)
        QCOMPARE(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), folder.path()}), 0);
    const QString typed = QStringLiteral("typed before the end, d\u00e9j\u00e0");
    QStringList command = asTheUser({qEnvironmentVariable("TESSALOQUIN_BINARY_DIR") + QStringLiteral("/tests/faults/tq_edit_until_ended"),
                                     folder.path(), QStringLiteral("Aide"), typed});
    if (questionOpen)
        command << QStringLiteral("close");
    QProcess running;
    running.start(command.first(), command.mid(1));
    QVERIFY2(running.waitForReadyRead(20000), qPrintable(running.errorString()));
    QCOMPARE(running.readAllStandardOutput().trimmed(), questionOpen ? QByteArray("asking") : QByteArray("editing"));
    // The file really cannot be written.
    const QStringList probe = asTheUser({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral(": >> \"$0\""), file});
    QVERIFY(QProcess::execute(probe.first(), probe.mid(1)) != 0);

    ::kill(pid_t(running.processId()), SIGTERM);
    QVERIFY(running.waitForFinished(20000));
    QCOMPARE(running.exitStatus(), QProcess::NormalExit);
    QCOMPARE(running.exitCode(), 0);

    const QString rescue = folder.filePath(QStringLiteral("Forum1 - Aide.txt"));
    QCOMPARE(folder.read(QStringLiteral("Forum1 - Aide.txt")), typed.toUtf8());
    QCOMPARE(folder.read(QStringLiteral("Canneds/Forum1/Aide.txt")), QByteArray("Aide"));
    // The session's log says where the text is.
    QVERIFY(QString::fromUtf8(running.readAllStandardError()).contains(rescue));
}

QTEST_GUILESS_MAIN(EndOfSessionTest)
#include "tst_endofsession.moc"
