/*
 * Runs two rename functions through the same eight situations and expects the same answer from
 * both: an entry moves to a free name, while a taken target or a missing source gives false, the
 * right errno and two untouched entries. rename_data puts the function itself in the row beside
 * the kinds of source and target. rename then builds both entries with make in a temporary folder,
 * records them as text with describe, calls the function and compares the records with what is
 * there afterwards.
 */
#include "store/NoReplaceRename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <functional>

// Renames that must never replace an entry, with the kernel's no-replace flag
// and with the fallback for file systems that refuse it.
class NoReplaceRenameTest : public QObject
{
    Q_OBJECT
private slots:
    void rename_data();
    void rename();

private:
    using Rename = std::function<bool(const QString &, const QString &)>;
};

namespace {

enum class Entry { None, File, Folder, EmptyFolder, DanglingLink };

void make(const QString &path, Entry entry, const QByteArray &content)
{
    switch (entry) {
    case Entry::None:
        break;
    case Entry::File: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        break;
    }
    case Entry::Folder: {
        QVERIFY(QDir().mkdir(path));
        QFile file(path + QStringLiteral("/inside.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        break;
    }
    case Entry::EmptyFolder:
        QVERIFY(QDir().mkdir(path));
        break;
    // The link's target is a path that is never created, so the name is taken although following
    // it finds nothing.
    case Entry::DanglingLink:
        QVERIFY(QFile::link(path + QStringLiteral(".nowhere"), path));
        break;
    }
}

// What a path holds: a file's content, a folder's entries, a link's target.
QString describe(const QString &path)
{
    const QFileInfo info(path);
    // Links are asked about first, because isDir and open follow them: a dangling link would
    // otherwise be described as "nothing", like a free name.
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget();
    if (info.isDir())
        return QStringLiteral("folder of ") + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u',');
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("nothing");
    return QStringLiteral("file of ") + QString::fromLatin1(file.readAll());
}

} // namespace

void NoReplaceRenameTest::rename_data()
{
    QTest::addColumn<Rename>("renameFunction");
    QTest::addColumn<Entry>("source");
    QTest::addColumn<Entry>("target");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<int>("error");

    const QList<std::pair<const char *, Rename>> functions = {
        {"kernel flag", store::renameNoReplace},
        {"without flag", store::renameNoReplaceWithoutFlag},
    };
    for (const auto &entry : functions) {
        const char *how = entry.first;
        const Rename function = entry.second;
        // The function goes in first, so each row below gives only the other four columns. A row
        // is named, for example, "kernel flag, file onto a file".
        const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", how, what) << function; };
        row("file to a free name") << Entry::File << Entry::None << true << 0;
        row("file onto a file") << Entry::File << Entry::File << false << EEXIST;
        row("file onto a folder") << Entry::File << Entry::EmptyFolder << false << EEXIST;
        row("file onto a dangling link") << Entry::File << Entry::DanglingLink << false << EEXIST;
        row("folder to a free name") << Entry::Folder << Entry::None << true << 0;
        // The target folder is empty on purpose: a plain POSIX rename replaces an empty folder
        // with another one, so this is the folder case where a missing guard would show.
        row("folder onto an empty folder") << Entry::Folder << Entry::EmptyFolder << false << EEXIST;
        row("folder onto a file") << Entry::Folder << Entry::File << false << EEXIST;
        row("nothing to rename") << Entry::None << Entry::None << false << ENOENT;
    }
}

void NoReplaceRenameTest::rename()
{
    QFETCH(Rename, renameFunction);
    QFETCH(Entry, source);
    QFETCH(Entry, target);
    QFETCH(bool, renamed);
    QFETCH(int, error);

    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to"));
    make(from, source, "source text");
    make(to, target, "target text");
    const QString sourceBefore = describe(from);
    const QString targetBefore = describe(to);

    // The helpers above may leave an errno of their own, such as ENOENT from describing a free
    // name, which could pass for the function's answer.
    errno = 0;
    QCOMPARE(renameFunction(from, to), renamed);
    if (renamed) {
        QCOMPARE(describe(to), sourceBefore);
        QCOMPARE(describe(from), QStringLiteral("nothing"));
    } else {
        QCOMPARE(errno, error);
        // A refusal must leave both sides as they were, contents included.
        QCOMPARE(describe(from), sourceBefore);
        QCOMPARE(describe(to), targetBefore);
    }
    // Nothing is left behind beside the two names.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size() <= 2);
}

QTEST_GUILESS_MAIN(NoReplaceRenameTest)
#include "tst_noreplacerename.moc"
