/*
 * Checks atomic file writing and text encoding on real files: contents, modes, refused targets,
 * and what stays behind when a save stops partway. Each test works in a temporary folder of its
 * own. The `reached` hook of SaveSeams is called with the step a save has come to, which lets a
 * test end the process or change the target at that moment. Child processes are forked where the
 * test process itself must not lose its rights or die.
 */
#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/TextFile.h"

#include "RenameKinds.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Serves as both user and group id of the child; switching to it takes root.
constexpr uid_t kNobody = 65534;

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes in place: an existing file is emptied and filled again, so it keeps its mode. The bytes
// are on their way to the system when this returns, as the QFile closes at the end of the scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs `attempt` in a child process that has dropped to an ordinary user, as
// permissions mean nothing to root. Gives the child's message, "" on success.
QString asOrdinaryUser(const std::function<void()> &attempt)
{
    // The child works on a copy of the memory, so its message has to come back through a pipe.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        QByteArray message;
        // The group goes first: once the user id has changed, the process no longer has the right
        // to change its group.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::getuid() == 0) {
            message = "<could not drop privileges>";
        } else {
            try {
                attempt();
            } catch (const FileError &error) {
                message = error.message().toUtf8();
            }
        }
        // An empty message sends no bytes, which the parent reads as success. The child leaves by
        // _exit(), as a normal return would run the test's destructors and delete the folder the
        // parent still uses.
        if (::write(pipeEnds[1], message.constData(), size_t(message.size())) < 0)
            ::_exit(2);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray message;
    char buffer[512];
    ssize_t n;
    // The loop ends when no write end of the pipe is open any more, which is why the parent closed
    // its own before reading.
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(message);
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
    // The value for a failed stat() has higher bits set, so it equals no real mode.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

QStringList leftovers(const QString &folder)
{
    // Looks for temporary files by the start of their name, hidden ones included, as the plain
    // listing would pass over those.
    return QDir(folder).entryList({QStringLiteral("~tessaloquin-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

Q_DECLARE_METATYPE(fileio::SaveStep)

class FileIoTest : public QObject
{
    Q_OBJECT
private slots:
    void atomicWriteReplacesWithoutLeftovers();
    void writeIntoVanishedFolderFails();
    void writeOverAFolderSaysSo();
    void readOnlyTargetsAreRefused_data();
    void readOnlyTargetsAreRefused();
    void textKeepsItsEncoding_data();
    void textKeepsItsEncoding();
    void loadNormalizesLineEnds();
    void writtenFilesTakeTheirMode_data();
    void writtenFilesTakeTheirMode();
    void leftoverIsNeverMoreOpenThanItsTarget_data();
    void leftoverIsNeverMoreOpenThanItsTarget();
    void whatCannotBeKeptStaysInPlace_data();
    void whatCannotBeKeptStaysInPlace();
};

void FileIoTest::atomicWriteReplacesWithoutLeftovers()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    writeBytes(path, "old");
    fileio::writeAtomically(path, "new content");
    QCOMPARE(readBytes(path), QByteArray("new content"));
    // The listing has hidden files in it, so a temporary file still there would fail the
    // comparison.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.txt")});
}

void FileIoTest::writeIntoVanishedFolderFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone/a.txt"));
    // The folder "gone" was never made, and the write does not make it.
    QVERIFY_THROWS_EXCEPTION(FileError, fileio::writeAtomically(path, "x"));
    QVERIFY(!QFileInfo::exists(path));
}

void FileIoTest::writeOverAFolderSaysSo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("configuration.ini"));
    QVERIFY(QDir().mkdir(path));
    try {
        fileio::writeAtomically(path, "x");
        QFAIL("a folder was written over");
    } catch (const FileError &error) {
        // The message is the path followed by the system's own words for the error.
        QCOMPARE(error.message(), path + QStringLiteral(": Is a directory"));
    }
    QVERIFY(QFileInfo(path).isDir());
}

void FileIoTest::readOnlyTargetsAreRefused_data()
{
    QTest::addColumn<QFile::Permissions>("filePermissions");
    QTest::addColumn<QFile::Permissions>("folderPermissions");
    // The child is neither the owner nor in the group of these files, so the bits for others
    // decide what it may do.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther
                   | QFile::ExeOther;
    const auto readOnly = QFile::ReadOwner | QFile::ReadOther;
    // A rename needs rights on the folder alone and would succeed here, so the write has to look
    // at the target's own permissions to refuse.
    QTest::newRow("read-only file") << QFile::Permissions(readOnly) << QFile::Permissions(all);
    // Here the file could be written but nothing can be created beside it. The execute bits on the
    // folder stay, as without them the child could not reach the file at all.
    QTest::newRow("read-only folder") << QFile::Permissions(all & ~QFile::ExeOwner & ~QFile::ExeOther)
                                      << QFile::Permissions(readOnly | QFile::ExeOwner | QFile::ExeOther);
}

void FileIoTest::readOnlyTargetsAreRefused()
{
    QFETCH(QFile::Permissions, filePermissions);
    QFETCH(QFile::Permissions, folderPermissions);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    writeBytes(path, "kept");
    QVERIFY(QFile::setPermissions(path, filePermissions));
    // QTemporaryDir makes its folder for the owner alone; this also opens it to the child.
    QVERIFY(QFile::setPermissions(dir.path(), folderPermissions));

    const QString error = asOrdinaryUser([&] { fileio::writeAtomically(path, "lost"); });
    QVERIFY2(error.contains(QStringLiteral("Permission denied")), qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("kept"));
    QCOMPARE(QFileInfo(path).permissions() & (QFile::WriteOwner | QFile::WriteOther),
             filePermissions & (QFile::WriteOwner | QFile::WriteOther));
    // Makes the folder writable again, so that it can be removed with its file.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void FileIoTest::textKeepsItsEncoding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("after");
    // The bytes in `before` set the encoding, in which `text` must then come out as `after`. A
    // lone E9 is not valid UTF-8, so this one reads as Windows-1252.
    QTest::newRow("Windows-1252 stays") << QByteArray("caf\xe9") << u"caf\u00e9!"_qs << QByteArray("caf\xe9!");
    QTest::newRow("utf-8 stays") << QByteArray("caf\xc3\xa9") << u"caf\u00e9!"_qs << QByteArray("caf\xc3\xa9!");
    // The three bytes EF BB BF come back in front of the new text, whose single character becomes
    // C3 A9.
    QTest::newRow("mark stays") << QByteArray("\xef\xbb\xbfx") << u"\u00e9"_qs << QByteArray("\xef\xbb\xbf\xc3\xa9");
    QTest::newRow("new file is Windows-1252") << QByteArray() << u"\u00e9\r\n"_qs << QByteArray("\xe9\r\n");
    // This letter has no byte in Windows-1252, so the text goes over to UTF-8 as D0 96, with no
    // mark in front.
    QTest::newRow("character outside Windows-1252") << QByteArray("caf\xe9") << u"\u0416"_qs
                                                    << QByteArray("\xd0\x96");
}

void FileIoTest::textKeepsItsEncoding()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, text);
    QFETCH(QByteArray, after);
    // A new file has the encoding of a text never read.
    const textfile::FileText read = before.isEmpty() ? textfile::FileText{} : textfile::decode(before);
    // Unchanged text goes back byte for byte.
    QCOMPARE(textfile::encode(read.text, read.encoding), before);
    QCOMPARE(textfile::encode(text, read.encoding), after);
    // The bytes alone must give the text back, also in the row where the encoding changed.
    QCOMPARE(textfile::decode(after).text, text);
}

void FileIoTest::loadNormalizesLineEnds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    // Holds all three line ends. CR LF counts as one end, not two, and the empty line at the close
    // is kept.
    writeBytes(path, "a\nb\rc\r\nd\n\n");
    QCOMPARE(textfile::load(path), u"a\r\nb\r\nc\r\nd\r\n\r\n"_qs);
}

void FileIoTest::writtenFilesTakeTheirMode_data()
{
    // A targetMode of -1 means that there is no file before the write.
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("targetMode");
    QTest::addColumn<int>("mode");
    // A new file takes the mode of any new file of the user's.
    QTest::newRow("new file, umask 022") << 022 << -1 << 0644;
    // A new file gets 0666 less the bits of the umask: 022 leaves 0644, 077 leaves 0600 and 002
    // leaves 0664.
    QTest::newRow("new file, umask 077") << 077 << -1 << 0600;
    QTest::newRow("new file, umask 002") << 002 << -1 << 0664;
    // A file replaced keeps its own, whatever the umask.
    QTest::newRow("private file") << 022 << 0600 << 0600;
    // Creating a file under this umask would give 0600 at most, so the old mode has to be set on
    // the new file explicitly.
    QTest::newRow("shared file") << 077 << 0664 << 0664;
    QTest::newRow("group file") << 022 << 0640 << 0640;
}

void FileIoTest::writtenFilesTakeTheirMode()
{
    QFETCH(int, umask);
    QFETCH(int, targetMode);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    if (targetMode >= 0) {
        writeBytes(path, "old");
        // chmod() is not subject to the umask, so the target has exactly the mode of the row.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(targetMode)) == 0);
    }
    // The umask belongs to the whole process, so it is put back right after the write, before a
    // failed comparison can leave the test.
    const mode_t previous = ::umask(mode_t(umask));
    fileio::writeAtomically(path, "new");
    ::umask(previous);
    QCOMPARE(readBytes(path), QByteArray("new"));
    QCOMPARE(int(modeOf(path)), mode);
}

void FileIoTest::leftoverIsNeverMoreOpenThanItsTarget_data()
{
    QTest::addColumn<int>("targetMode");
    QTest::addColumn<fileio::SaveStep>("killedAt");
    QTest::addColumn<int>("leftoverMode");
    using fileio::SaveStep;
    // An existing target's mode is expected at both steps: the temporary file must have it before
    // the first byte goes in, or the text would be open to others for a while.
    for (const auto &[step, stepName] : {std::pair{SaveStep::Created, "before any byte"},
                                         std::pair{SaveStep::Synced, "bytes on disk"}}) {
        QTest::addRow("private file, %s", stepName) << 0600 << step << 0600;
        QTest::addRow("group file, %s", stepName) << 0640 << step << 0640;
        QTest::addRow("shared file, %s", stepName) << 0644 << step << 0644;
    }
    // A new file is its owner's alone while it is written; once its bytes are
    // on disk it has the mode it is to have (umask 022).
    QTest::newRow("new file, before any byte") << -1 << SaveStep::Created << 0600;
    QTest::newRow("new file, bytes on disk") << -1 << SaveStep::Synced << 0644;
}

void FileIoTest::leftoverIsNeverMoreOpenThanItsTarget()
{
    QFETCH(int, targetMode);
    QFETCH(fileio::SaveStep, killedAt);
    QFETCH(int, leftoverMode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    if (targetMode >= 0) {
        writeBytes(path, "secret");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(targetMode)) == 0);
    }
    // The save is cut short where a kill would: the child ends at that step.
    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(022);
        fileio::SaveSeams seams;
        // _exit() runs no destructors, so the temporary file stays as it would after a kill.
        seams.reached = [killedAt](const QString &, fileio::SaveStep step) {
            if (step == killedAt)
                ::_exit(0);
        };
        // If the save runs to its end, the child exits with 1, which tells the parent that the
        // step was not reached.
        fileio::writeAtomically(path, "new secret", {}, seams);
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Status 0 comes from the hook alone, so it proves that the child ended at the step asked for.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const QStringList left = leftovers(dir.path());
    QCOMPARE(left.size(), 1);
    QCOMPARE(int(modeOf(dir.filePath(left.first()))), leftoverMode);
    // Both steps come before the swap: the old text is still whole, or there is still no file.
    QCOMPARE(readBytes(path), targetMode >= 0 ? QByteArray("secret") : QByteArray("<missing>"));
}

void FileIoTest::whatCannotBeKeptStaysInPlace_data()
{
    QTest::addColumn<Renames>("renames");
    QTest::addColumn<bool>("folder");
    // The lambdas add the `folder` value to the rows, so each way of renaming is tried with both
    // changes of the target.
    addRenameRows("keeping fails", [](QTestData &row) { row << false; });
    addRenameRows("a folder in its place", [](QTestData &row) { row << true; });
}

void FileIoTest::whatCannotBeKeptStaysInPlace()
{
    QFETCH(Renames, renames);
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    writeBytes(path, "read");
    fileio::SaveSeams seams = seamsFor(renames);
    // The target changes when the save is about to replace it, after the test wrote "read" and
    // before the new text takes its name.
    seams.reached = [&](const QString &, fileio::SaveStep step) {
        if (step != fileio::SaveStep::Replacing)
            return;
        if (!folder)
            writeBytes(path, "elsewhere");
        else if (QFile::remove(path))
            QDir().mkdir(path);
    };
    QStringList offered;
    // The first function tells whether the bytes found are the expected ones; the second is handed
    // those that are not, to keep them. Here it notes them and throws, as when no copy can be
    // made.
    const fileio::ChangeGuard guard{[](const QByteArray &bytes) { return bytes == "read"; },
                                    [&](const QByteArray &bytes) {
                                        offered << QString::fromLatin1(bytes);
                                        throw FileError(QStringLiteral("no room for a copy"));
                                    }};
    QVERIFY_THROWS_EXCEPTION(FileError, fileio::writeAtomically(path, "mine", guard, seams));
    if (folder) {
        QVERIFY(QFileInfo(path).isDir());
        // A folder has no bytes to hand over, so the save fails without calling the second
        // function.
        QCOMPARE(offered, QStringList());
    } else {
        QCOMPARE(offered, QStringList{QStringLiteral("elsewhere")});
        // What was written elsewhere is found under its own name, whichever way of renaming was
        // used, and "mine" did not replace it.
        QCOMPARE(readBytes(path), QByteArray("elsewhere"));
    }
    // A failed save takes its temporary file away, unlike one that was killed.
    QCOMPARE(leftovers(dir.path()), QStringList());
}

QTEST_APPLESS_MAIN(FileIoTest)
#include "tst_fileio.moc"
