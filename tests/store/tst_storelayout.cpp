/*
 * Checks how the store's folder and file names turn into forums, canned speech titles and
 * subcategories, and how a title and subcategory turn back into a file name. The table tests feed
 * plain strings to the naming functions. The others build real temporary folders, fill them with
 * empty files and compare what the listing functions return. Nothing is shared between tests: each
 * makes its own folder, which QTemporaryDir deletes at the end of the test.
 */
#include "store/CannedFile.h"
#include "store/StoreLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class StoreLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void slach_data();
    void slach();
    void forumNames_data();
    void forumNames();
    void scansAForumFolder();
    void filesOfACannedSpeech_data();
    void filesOfACannedSpeech();
    void namesThatAreNotUtf8AreLeftOut();

private:
    // Only the name matters to the listings, so the file stays empty. A failed QVERIFY returns
    // from this helper alone: the failure is recorded, but the calling test runs on.
    static void touch(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
};

void StoreLayoutTest::slach_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks around") << "  /a  " << "/a/";
    QTest::newRow("already ends with slash") << "/a/" << "/a/";
    QTest::newRow("control characters") << "\t/a\r\n" << "/a/";
    // Even an empty path gets its slash, so the result is the root folder rather than an empty
    // string.
    QTest::newRow("empty") << "" << "/";
}

void StoreLayoutTest::slach()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(store::slach(path), expected);
}

void StoreLayoutTest::forumNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "Forum" << true;
    QTest::newRow("hidden") << ".cache" << false;
    QTest::newRow("dot inside") << "Forum.2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("path") << "../etc" << false;
}

void StoreLayoutTest::forumNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(store::isForumName(name), valid);
}

void StoreLayoutTest::scansAForumFolder()
{
    QTemporaryDir root;
    QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("Forum/Vieux")));
    QVERIFY(dir.mkpath(QStringLiteral(".Hidden")));
    // A plain file next to the forum folders must not be taken for a forum, nor must the hidden
    // folder made above.
    touch(root.filePath(QStringLiteral("loose.txt")));
    const QString forum = root.filePath(QStringLiteral("Forum/"));
    // Each name probes one rule. ".txt" gives the empty title, "Notes.doc.txt" loses its last
    // suffix only, and "Note.TXT" is no canned speech because the suffix is matched with its case.
    for (const char *name : {"Bonjour.txt", "Bonjour.Court", "Bonjour.Long", "merci.txt", "Notes.doc.txt",
                             "Note.TXT", ".txt", "A.txt", "A.B.txt", "A.B.x", "bonjour.autre", "Vieux.Old"})
        touch(forum + QLatin1String(name));

    QCOMPARE(store::forumFolders(root.path()), QStringList{u"Forum"_qs});
    QStringList titles = store::cannedTitles(forum);
    // Sorted here by code unit, which puts "merci" after "Notes.doc", so this comparison does not
    // depend on the order in which cannedTitles() lists them.
    titles.sort();
    QCOMPARE(titles,
             (QStringList{u""_qs, u"A"_qs, u"A.B"_qs, u"Bonjour"_qs, u"Notes.doc"_qs, u"merci"_qs}));
    QCOMPARE(store::subcatNames(forum, QStringLiteral("Bonjour")), (QStringList{u"Court"_qs, u"Long"_qs}));
    QCOMPARE(store::subcatNames(forum, QStringLiteral("Note")), QStringList{u"TXT"_qs});
    // A.B.x belongs to the canned speech A.B, and shows under A as well.
    QCOMPARE(store::subcatNames(forum, QStringLiteral("A")), QStringList{u"x"_qs});
    QCOMPARE(store::subcatNames(forum, QStringLiteral("A.B")), QStringList{u"x"_qs});
    // A folder is never a subcategory.
    QCOMPARE(store::subcatNames(forum, QStringLiteral("Vieux")), QStringList{u"Old"_qs});
    QVERIFY(store::cannedTitles(root.filePath(QStringLiteral("missing"))).isEmpty());

    // All at once, each canned speech with the subcategory files it really
    // has: A.B.x goes to A.B alone; Note.TXT and Vieux.Old have no canned
    // speech, and bonjour.autre is not Bonjour's.
    QStringList entries;
    // Entries are compared unsorted, so their order is checked as well: "merci" comes before
    // "Notes.doc", regardless of case. An entry without subcategories ends with a bare colon.
    for (const store::CannedEntry &entry : store::cannedEntries(forum))
        entries << entry.title + u':' + entry.subcats.join(u',');
    QCOMPARE(entries, (QStringList{u":"_qs, u"A:"_qs, u"A.B:x"_qs, u"Bonjour:Court,Long"_qs, u"merci:"_qs,
                                   u"Notes.doc:"_qs}));
}

void StoreLayoutTest::filesOfACannedSpeech_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subcat");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("main file") << "Bonjour" << "" << "Bonjour.txt";
    QTest::newRow("subcategory") << "Bonjour" << "Court" << "Bonjour.Court";
    QTest::newRow("dotted title") << "A.B" << "" << "A.B.txt";
    QTest::newRow("dotted title's subcategory") << "A.B" << "x" << "A.B.x";
}

// A file named by the rule is listed back under its title and subcategory.
void StoreLayoutTest::filesOfACannedSpeech()
{
    QFETCH(QString, title);
    QFETCH(QString, subcat);
    QFETCH(QString, fileName);
    QTemporaryDir forum;
    QCOMPARE(store::CannedFile({}, title, subcat).fileName(), fileName);
    QCOMPARE(store::CannedFile({}, title, subcat).pathIn(forum.path()), forum.path() + u'/' + fileName);

    // The main file is needed for the title to be listed at all. In the rows without a subcategory
    // both calls touch the same file, and there is still one entry.
    touch(store::CannedFile({}, title).pathIn(forum.path()));
    touch(store::CannedFile({}, title, subcat).pathIn(forum.path()));
    const QList<store::CannedEntry> entries = store::cannedEntries(forum.path());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().title, title);
    QCOMPARE(entries.first().subcats, subcat.isEmpty() ? QStringList() : QStringList{subcat});
}

void StoreLayoutTest::namesThatAreNotUtf8AreLeftOut()
{
    QTemporaryDir root;
    const QByteArray folder = QFile::encodeName(root.path());
    // "caf\xe9" is Windows-1252, not UTF-8: it cannot be spelled back.
    for (const QByteArray &name : {QByteArray("/caf\xe9.txt"), QByteArray("/ok.txt"), QByteArray("/ok.\xe9t\xe9")}) {
        // Made with the system call because the name must reach the disk as these exact bytes,
        // which no QString given to QFile would encode to.
        const int fd = ::open((folder + name).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    QVERIFY(::mkdir((folder + "/F\xf6rum").constData(), 0755) == 0);
    QCOMPARE(store::cannedTitles(root.path()), QStringList{u"ok"_qs});
    QVERIFY(store::subcatNames(root.path(), QStringLiteral("ok")).isEmpty());
    QVERIFY(store::forumFolders(root.path()).isEmpty());
}

QTEST_APPLESS_MAIN(StoreLayoutTest)
#include "tst_storelayout.moc"
