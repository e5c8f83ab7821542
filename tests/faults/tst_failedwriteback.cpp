#include "AsNobody.h"
#include "SmallStore.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Fault { FolderDeleted, FileReadOnly, FolderReadOnly, DiskFull };
enum class Target { MainFile, ShownSubcat };
enum class Leave { Click, Keyboard, ForumSwitch, Close };

constexpr uid_t kNobody = 65534;
// A small disk of the test's own, mounted by main() before it drops to nobody.
const char *const kSmallDiskVariable = "TESSALOQUIN_SMALL_DISK";
constexpr qint64 kSmallDiskBytes = 1024 * 1024;
// Room enough on the full disk for a conflict copy, not for the typed text.
constexpr qint64 kRoomLeft = 8 * 1024;
constexpr int kAttempts = 3;

// Files of the store that can be told apart by their text, and the text each
// holds once changed elsewhere.
const QMap<QString, QByteArray> kForum1 = {
    {QStringLiteral("Aide.txt"), "Aide"},
    {QStringLiteral("Bonjour.txt"), "Bonjour principal"},
    {QStringLiteral("Bonjour.Court"), "Bonjour court"},
    {QStringLiteral("Bonjour.Long"), "Bonjour long"},
    {QStringLiteral("Merci.txt"), "Merci"},
};

QByteArray changedElsewhere(const QString &name)
{
    return "ailleurs " + name.toUtf8();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under `folder`, by path, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readFile(path));
    }
    return files;
}

// Fills the small disk but for `room` bytes; the filler goes with clear().
class SmallDisk
{
public:
    SmallDisk() : m_root(qEnvironmentVariable(kSmallDiskVariable)) {}
    ~SmallDisk()
    {
        if (!m_root.isEmpty())
            for (const QString &entry : QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                QFileInfo(m_root + u'/' + entry).isDir() ? void(QDir(m_root + u'/' + entry).removeRecursively())
                                                         : void(QFile::remove(m_root + u'/' + entry));
    }
    bool mounted() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }

    bool fillLeaving(qint64 room) const
    {
        const QByteArray path = QFile::encodeName(m_root + QStringLiteral("/filler"));
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0)
            return false;
        const QByteArray block(4096, 'f');
        qint64 size = 0;
        for (ssize_t written; (written = ::write(file, block.constData(), size_t(block.size()))) > 0;)
            size += written;
        const bool full = errno == ENOSPC && ::ftruncate(file, size - room) == 0;
        ::close(file);
        return full;
    }

    bool refuses(qint64 bytes) const
    {
        const QByteArray path = QFile::encodeName(m_root + QStringLiteral("/probe"));
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const QByteArray block(int(bytes), 'p');
        const bool refused = file >= 0 && ::write(file, block.constData(), size_t(bytes)) < bytes;
        const bool noSpace = errno == ENOSPC;
        ::close(file);
        ::unlink(path.constData());
        return refused && noSpace;
    }

private:
    QString m_root;
};

} // namespace

// Whatever refuses the write-back of an edited text, and however the user
// tries to leave it, nothing typed is lost: it reaches its file, or stays in
// the editor until closing keeps it in a rescue file. Each version changed
// elsewhere is kept once, and every copy made is told. Read-only files and
// folders need a user whom permissions bind, so main() runs the test as
// nobody, after mounting a small disk that can be filled.
class FailedWriteBackTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingTypedIsLost_data();
    void nothingTypedIsLost();
};

void FailedWriteBackTest::initTestCase()
{
    QVERIFY2(::geteuid() != 0, "root passes every permission check");
}

void FailedWriteBackTest::nothingTypedIsLost_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Target>("target");
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("rescued");

    const std::pair<Fault, const char *> faults[] = {{Fault::FolderDeleted, "folder deleted"},
                                                     {Fault::FileReadOnly, "file read-only"},
                                                     {Fault::FolderReadOnly, "folder read-only"},
                                                     {Fault::DiskFull, "disk full"}};
    const std::pair<Target, const char *> targets[] = {{Target::MainFile, "main file"},
                                                       {Target::ShownSubcat, "shown subcat and its main copy"}};
    const std::pair<Leave, const char *> leaves[] = {{Leave::Click, "click"},
                                                     {Leave::Keyboard, "keyboard"},
                                                     {Leave::ForumSwitch, "forum switch"},
                                                     {Leave::Close, "close"}};
    for (const auto &[fault, faultName] : faults) {
        for (const auto &[target, targetName] : targets) {
            for (const auto &[leave, leaveName] : leaves) {
                // The read-only file of a subcategory row is its main file: the
                // subcategory is written, with its copy, and only leaving the
                // canned speech writes the main file.
                const bool mainRefused = fault == Fault::FileReadOnly && target == Target::ShownSubcat;
                const bool leavesCanned = leave == Leave::Click || leave == Leave::Keyboard;
                int copies = 0;
                if (fault == Fault::FileReadOnly || fault == Fault::DiskFull)
                    copies = mainRefused && leavesCanned ? 2 : 1;
                const bool rescued = fault != Fault::FolderDeleted && !mainRefused;
                QTest::addRow("%s, %s, leave by %s", faultName, targetName, leaveName)
                    << fault << target << leave << copies << rescued;
            }
        }
    }
}

void FailedWriteBackTest::nothingTypedIsLost()
{
    QFETCH(Fault, fault);
    QFETCH(Target, target);
    QFETCH(Leave, leave);
    QFETCH(int, copies);
    QFETCH(bool, rescued);

    TestProgramFolder folder;
    SmallDisk disk;
    if (fault == Fault::DiskFull)
        QVERIFY2(disk.mounted(), "no small disk: the test must start as root");
    const QString root = (fault == Fault::DiskFull ? disk.root() + u'/' : folder.path()) + QStringLiteral("Canneds/");
    const QString forum = root + QStringLiteral("Forum1/");
    for (auto file = kForum1.cbegin(); file != kForum1.cend(); ++file)
        writeFile(forum + file.key(), file.value());
    writeFile(root + QStringLiteral("Forum2/Salut.txt"), "Salut");
    folder.writeSettings({QStringLiteral("Canneds=") + root, QStringLiteral("Langue=Forum1"),
                          QStringLiteral("Langue2=Fran\u00e7ais")});
    TestWindow window = openWindow(folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));

    const QString title = target == Target::MainFile ? QStringLiteral("Aide") : QStringLiteral("Bonjour");
    const QString shown = target == Target::MainFile ? QStringLiteral("Aide.txt") : QStringLiteral("Bonjour.Court");
    clickCanned(window, title);
    QCOMPARE(window->openText().subcat(), target == Target::MainFile ? QString() : QStringLiteral("Court"));
    // Larger than the room left on the full disk.
    QString typed = QStringLiteral("typed") + QString(4 * kRoomLeft, u'-');
    window->setEditorText(typed);

    QStringList changed{shown};
    if (target == Target::ShownSubcat)
        changed << QStringLiteral("Bonjour.txt");
    if (fault != Fault::FolderDeleted)
        for (const QString &name : std::as_const(changed))
            writeFile(forum + name, changedElsewhere(name));
    switch (fault) {
    case Fault::FolderDeleted:
        QVERIFY(QDir(forum).removeRecursively());
        changed.clear();
        break;
    case Fault::FileReadOnly: {
        QFile::setPermissions(forum + changed.last(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile probe(forum + changed.last());
        QVERIFY(!probe.open(QIODevice::WriteOnly | QIODevice::Append));
        break;
    }
    case Fault::FolderReadOnly:
        QCOMPARE(::chmod(QFile::encodeName(forum).constData(), 0555), 0);
        QVERIFY(!QFile(forum + QStringLiteral("probe")).open(QIODevice::WriteOnly));
        break;
    case Fault::DiskFull:
        QVERIFY(disk.fillLeaving(kRoomLeft));
        QVERIFY(disk.refuses(typed.size()));
        break;
    }

    // Attempt after attempt, each with more typed, while the text is refused:
    // it stays in the editor, and the canned speech open.
    const bool refused = fault != Fault::FolderDeleted
                         && !(fault == Fault::FileReadOnly && target == Target::ShownSubcat
                              && (leave == Leave::ForumSwitch || leave == Leave::Close));
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        typed += QStringLiteral(" attempt %1").arg(attempt);
        window->setEditorText(typed);
        if (leave == Leave::Close)
            window.dialogs->messageBoxAnswers.enqueue(attempt < kAttempts ? mrCancel : mrYes);
        switch (leave) {
        case Leave::Click:
            clickCanned(window, QStringLiteral("Merci"));
            break;
        case Leave::Keyboard:
            QTest::keyClick(ui(window).Canned, Qt::Key_Down);
            break;
        case Leave::ForumSwitch:
            pickForum(window, QStringLiteral("Forum2"));
            break;
        case Leave::Close:
            window->close();
            break;
        }
        if (!refused || attempt == kAttempts)
            break;
        QVERIFY(window->isVisible());
        QCOMPARE(window->openText().title(), title);
        QCOMPARE(window->store().currentForum(), QStringLiteral("Forum1"));
        QCOMPARE(window->editorText(), typed);
    }
    // Enter at the question, which offers the rescue file.
    window.dialogs->messageBoxAnswers.clear();
    window.dialogs->messageBoxAnswers.enqueue(mrYes);
    window->close();
    QVERIFY(!window->isVisible());

    QMap<QString, QByteArray> onDisk = filesUnder(root);
    const QMap<QString, QByteArray> inProgramFolder = filesUnder(folder.path());
    // Every text typed: the last one holds the others.
    const QString rescueName = QStringLiteral("Forum1 - ") + title
                               + (target == Target::ShownSubcat ? QStringLiteral(" - Court") : QString())
                               + QStringLiteral(".txt");
    if (rescued)
        QCOMPARE(inProgramFolder.value(folder.path() + rescueName), typed.toUtf8());
    else
        QCOMPARE(onDisk.value(forum + shown), typed.toLatin1());
    QCOMPARE(inProgramFolder.contains(folder.path() + rescueName), rescued);
    // Every version changed elsewhere, in its file or a copy, and one copy
    // per change.
    const QList<QByteArray> contents = onDisk.values();
    for (const QString &name : std::as_const(changed))
        QVERIFY2(contents.contains(changedElsewhere(name)), qPrintable(name));
    QStringList copyNames;
    for (auto file = onDisk.cbegin(); file != onDisk.cend(); ++file) {
        QVERIFY2(!QFileInfo(file.key()).fileName().startsWith(u'~'), qPrintable(file.key()));
        if (file.key().contains(QStringLiteral(" (conflict ")))
            copyNames << QFileInfo(file.key()).fileName().remove(QRegularExpression(QStringLiteral("\\.txt$")));
    }
    QCOMPARE(copyNames.size(), copies);
    // Each copy told, the refusal told once, and a question at each close
    // that was refused.
    QStringList told;
    for (const ShownDialog &dialog : std::as_const(window.dialogs->shown))
        told << dialog.text;
    for (const QString &copy : std::as_const(copyNames))
        QVERIFY2(told.join(u'\n').contains(copy), qPrintable(copy));
    // No message places the text in a file that refused it.
    const QString refusedFile = rescued ? shown : refused ? QStringLiteral("Bonjour.txt") : QString();
    if (!refusedFile.isEmpty())
        QVERIFY(!told.join(u'\n').contains(QStringLiteral("Your text is in \"%1\"").arg(refusedFile)));
    const QStringList refusals = window.dialogs->texts(ShownDialog::Error);
    const QStringList questions = window.dialogs->texts(ShownDialog::MessageBox);
    if (fault == Fault::FolderDeleted) {
        QCOMPARE(told.filter(QStringLiteral("had been deleted elsewhere")).size(), 1);
        QCOMPARE(onDisk.value(forum + shown), typed.toLatin1());
    } else if (rescued) {
        QCOMPARE(refusals.filter(QStringLiteral("could not be written")).size(), leave == Leave::Close ? 0 : 1);
        QCOMPARE(questions.size(), leave == Leave::Close ? kAttempts : 1);
        for (const QString &question : questions)
            QVERIFY2(question.contains(folder.path() + rescueName), qPrintable(question));
    } else {
        QCOMPARE(refusals.size(), leave == Leave::Close || leave == Leave::ForumSwitch ? 0 : 1);
        QVERIFY(questions.isEmpty());
    }
    if (fault == Fault::FolderReadOnly)
        ::chmod(QFile::encodeName(forum).constData(), 0755);
}

int main(int argc, char *argv[])
{
    if (::geteuid() == 0) {
        // The disk lives in a mount namespace of the test's own, and goes with it.
        char folder[] = "/tmp/tessaloquin-disk-XXXXXX";
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mkdtemp(folder)) {
            const QByteArray options = "size=" + QByteArray::number(kSmallDiskBytes) + ",uid=" + QByteArray::number(kNobody)
                                       + ",gid=" + QByteArray::number(kNobody) + ",mode=0755";
            if (::mount("tmpfs", folder, "tmpfs", 0, options.constData()) == 0)
                ::setenv(kSmallDiskVariable, folder, 1);
        }
    }
    restartAsNobodyWhenRoot(argc, argv);
    QApplication app(argc, argv);
    FailedWriteBackTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failedwriteback.moc"
