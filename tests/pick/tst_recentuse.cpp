/*
 * Checks the list of recently used texts that RecentUse keeps in a file: its order, its bound, and
 * what happens when the file is damaged, shared by two objects or caught in a failed write. init()
 * gives a fresh folder to each test and each data row. Objects made on folder() meet through the
 * one file in it, so a second object shows what really reached the disk. Entries come most recent
 * first.
 */
#include "pick/RecentUse.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using store::CannedFile;

namespace {

CannedFile text(int n)
{
    return CannedFile(QStringLiteral("Forum"), QStringLiteral("Text %1").arg(n));
}

} // namespace

// The texts picked last, in a state folder of their own.
class RecentUseTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void damagedFileIsIgnoredAndReplaced_data();
    void damagedFileIsIgnoredAndReplaced();
    void keepsTheMostRecentWithinTheBound();
    void twoWritersMerge();
    void aFailedWriteLeavesTheFileWhole();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString folder() const { return m_folder->path() + u'/'; }
};

void RecentUseTest::init()
{
    // Replacing the pointer deletes the previous folder with its file, so no list carries over
    // from one test or row to the next.
    m_folder = std::make_unique<QTemporaryDir>();
}

void RecentUseTest::damagedFileIsIgnoredAndReplaced_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("forum/title.txt\n");
    // The first entry is complete, yet it is dropped too: the file counts as a whole or not at
    // all.
    QTest::newRow("cut short") << QByteArray(R"({"format":1,"recent":[{"forum":"A","title":"B"},{"fo)");
    // The entry itself is well formed; the format number alone makes the list unreadable.
    QTest::newRow("another format") << QByteArray(R"({"format":2,"recent":[{"forum":"A","title":"B"}]})");
    QTest::newRow("an entry without a title") << QByteArray(R"({"format":1,"recent":[{"forum":"A"}]})");
    QTest::newRow("a subcategory that is no name") << QByteArray(R"({"format":1,"recent":[{"forum":"A","title":"B","subcat":3}]})");
    // The length is given because the first byte is zero: read as a C string, the literal would be
    // empty.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
}

void RecentUseTest::damagedFileIsIgnoredAndReplaced()
{
    QFETCH(QByteArray, bytes);
    RecentUse recent(folder());
    // The bytes are put there after the object was made, in place of whatever file it might have
    // had.
    fileio::writeAtomically(recent.filePath(), bytes);
    QVERIFY(recent.entries().empty());

    const CannedFile subcat = CannedFile::ofSubcat(QStringLiteral("Accueil"), QStringLiteral("Bienvenue"), QString());
    recent.markUsed(subcat);
    QCOMPARE(recent.entries(), (std::vector<CannedFile>{subcat}));
    // A new object has nothing in memory, so this shows that the damaged file was replaced by a
    // readable one.
    QCOMPARE(RecentUse(folder()).entries(), (std::vector<CannedFile>{subcat}));
}

void RecentUseTest::keepsTheMostRecentWithinTheBound()
{
    RecentUse recent(folder());
    // Marks five texts more than the bound: numbers 0 to 4 drop out, and 5 to kLimit + 4 stay.
    for (int n = 0; n < RecentUse::kLimit + 5; ++n)
        recent.markUsed(text(n));
    // The text is already in the list, so moving it pushes nothing out and text(5) stays last.
    recent.markUsed(text(RecentUse::kLimit));  // used again: moves first, once

    const std::vector<CannedFile> entries = recent.entries();
    QCOMPARE(qsizetype(entries.size()), RecentUse::kLimit);
    QCOMPARE(entries[0], text(RecentUse::kLimit));
    QCOMPARE(entries[1], text(RecentUse::kLimit + 4));
    QCOMPARE(std::count(entries.begin(), entries.end(), text(RecentUse::kLimit)), 1);
    // The five oldest went.
    QCOMPARE(entries.back(), text(5));
    QVERIFY(std::find(entries.begin(), entries.end(), text(4)) == entries.end());
}

void RecentUseTest::twoWritersMerge()
{
    // The window and the companion, each with its own object on the same file.
    RecentUse window(folder());
    RecentUse companion(folder());
    // Newest first, the file goes from 1 to 2, 1, then 3, 2, 1, and at last 1, 3, 2. Each mark has
    // to start from what the file holds: a window that wrote from its own memory would lose
    // text(2).
    window.markUsed(text(1));
    companion.markUsed(text(2));
    window.markUsed(text(3));
    companion.markUsed(text(1));
    const std::vector<CannedFile> expected{text(1), text(3), text(2)};
    QCOMPARE(window.entries(), expected);
    QCOMPARE(companion.entries(), expected);
}

void RecentUseTest::aFailedWriteLeavesTheFileWhole()
{
    RecentUse recent(folder());
    recent.markUsed(text(1));
    recent.markUsed(text(2));
    const QByteArray before = fileio::readAll(recent.filePath());

    // The new version is written and synced, then the write stops, as when
    // the program is killed: readers meanwhile saw the old version whole.
    std::vector<CannedFile> seenWhileWriting;
    fileio::SaveSeams seams;
    // The hook acts at the Synced step and lets the others pass. A new object then reads the file
    // in the middle of the save, and the exception leaves through markUsed().
    seams.reached = [&](const QString &, fileio::SaveStep step) {
        if (step != fileio::SaveStep::Synced)
            return;
        seenWhileWriting = RecentUse(folder()).entries();
        throw FileError(QStringLiteral("stopped"));
    };
    QVERIFY_THROWS_EXCEPTION(FileError, RecentUse(folder(), seams).markUsed(text(3)));

    QCOMPARE(seenWhileWriting, (std::vector<CannedFile>{text(2), text(1)}));
    QCOMPARE(fileio::readAll(recent.filePath()), before);
    // Hidden files are listed as well, so a temporary file left by the failed save would show.
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("recent-picks.json")});
}

QTEST_GUILESS_MAIN(RecentUseTest)
#include "tst_recentuse.moc"
