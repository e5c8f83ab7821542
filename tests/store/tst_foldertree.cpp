/*
 * Runs DeleteFolderTree on real folders below a temporary one. The set-up lays out Forum, with
 * nested folders and a hidden file, and beside it Outside, whose file must survive. The tests
 * cover a plain deletion, symbolic links met inside or given as the starting path, a folder that
 * refuses deletion, and a path that does not exist; they judge the returned value and mostly also
 * what is left on disk.
 */
#include "ReadOnlyFolder.h"
#include "store/FolderTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Deleting a forum folder with everything in it, and nothing outside it.
class FolderTreeTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void deletesEverythingInside();
    void linksAreRemovedAsLinks_data();
    void linksAreRemovedAsLinks();
    void goesOnPastWhatItCannotDelete();
    void pathAlreadyGoneCountsAsDeleted();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    void write(const QString &relative)
    {
        // Makes the missing parent folders as well, so a test can name a file several levels down.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("text");
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void FolderTreeTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    write(QStringLiteral("Forum/Bonjour.txt"));
    write(QStringLiteral("Forum/Bonjour.Court"));
    // A QDir listing leaves hidden files out unless asked for them, and one such file is enough to
    // keep its folder from being removed.
    write(QStringLiteral("Forum/.hidden"));
    write(QStringLiteral("Forum/Vieux/Notes.doc"));
    write(QStringLiteral("Forum/Vieux/Plus/Encore.txt"));
    write(QStringLiteral("Outside/Keep.txt"));
}

void FolderTreeTest::deletesEverythingInside()
{
    QVERIFY(DeleteFolderTree(path(QStringLiteral("Forum"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("Forum"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("Outside/Keep.txt"))));
}

void FolderTreeTest::linksAreRemovedAsLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("deleted");
    QTest::newRow("link inside to a folder outside") << "Forum/Vieux/Ailleurs" << "Outside" << "Forum";
    QTest::newRow("link inside to a file outside") << "Forum/Lien.txt" << "Outside/Keep.txt" << "Forum";
    QTest::newRow("dangling link inside") << "Forum/Perdu" << "Nowhere" << "Forum";
    // Link and deleted path are the same here: the link goes and the folder it leads to keeps its
    // file.
    QTest::newRow("the forum is itself a link") << "Lien" << "Outside" << "Lien";
}

void FolderTreeTest::linksAreRemovedAsLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, deleted);
    QVERIFY(QFile::link(path(target), path(link)));

    QVERIFY(DeleteFolderTree(path(deleted)));
    // QFileInfo::exists follows links and is false for a dangling one, so isSymLink is needed to
    // show that the link itself has gone.
    QVERIFY(!QFileInfo(path(link)).isSymLink());
    QVERIFY(!QFileInfo::exists(path(deleted)));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("Outside/Keep.txt"))));
}

void FolderTreeTest::goesOnPastWhatItCannotDelete()
{
    write(QStringLiteral("Forum/Verrou/Garde.txt"));
    ReadOnlyFolder::openToEveryone(m_dir->path());
    // Anyone may delete in the forum's folders, except in the one locked below.
    const QFileDevice::Permissions everyone(0x7777);
    for (const char *folder : {"Forum", "Forum/Vieux", "Forum/Vieux/Plus"})
        QVERIFY(QFile::setPermissions(path(QLatin1String(folder)), everyone));
    {
        const ReadOnlyFolder locked(path(QStringLiteral("Forum/Verrou")));
        // If the lock had no effect the deletion would succeed, and the failure would seem to lie
        // in DeleteFolderTree and not in the set-up.
        QVERIFY(locked.refusesWrites());
        QVERIFY(!DeleteFolderTree(path(QStringLiteral("Forum"))));
    }
    QVERIFY(QFileInfo::exists(path(QStringLiteral("Forum/Verrou/Garde.txt"))));
    // Verrou makes the result false, but the files and folders beside it are gone wherever it came
    // in the walk: a refusal is reported at the end and does not stop the work.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("Forum/Bonjour.txt"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("Forum/Vieux"))));
}

void FolderTreeTest::pathAlreadyGoneCountsAsDeleted()
{
    // Absent was not created by the set-up, and the result is still true: what counts is that
    // nothing is there afterwards.
    QVERIFY(DeleteFolderTree(path(QStringLiteral("Absent"))));
}

QTEST_GUILESS_MAIN(FolderTreeTest)
#include "tst_foldertree.moc"
