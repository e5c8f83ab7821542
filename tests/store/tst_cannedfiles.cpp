/*
 * Runs the functions of store/CannedFiles.h on real files in a temporary folder. Before a test
 * function or data row, init builds a fresh forum holding two speeches whose titles share a
 * beginning, Bonjour and Bonjour.x, and the unrelated Merci. A test then calls one store function
 * and, where files move or go, compares names and contents with what should be left, so a file
 * moved, lost or overwritten by mistake shows up as well.
 */
#include "store/CannedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Moving and deleting the files of one canned speech, and only those.
class CannedFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void ownSubcatsLeaveOutThoseOfADottedTitle();
    void renameMovesMainAndSubcatFiles();
    void renameOntoATakenNameMovesNothing_data();
    void renameOntoATakenNameMovesNothing();
    void deleteRemovesMainAndSubcatFiles();
    void deleteWithoutMainFileFails();

private:
    QString forum() const { return m_dir->filePath(QStringLiteral("Forum")); }
    void write(const QString &name, const QByteArray &text)
    {
        // A failed QVERIFY in this helper records the failure but returns from the helper alone;
        // the function that called it goes on.
        QFile file(forum() + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Every entry of the forum folder with its content.
    QStringList contents() const
    {
        QStringList entries;
        const QDir dir(forum());
        // Sorting by name makes the lists comparable literally. It heeds case, and capitals come
        // first: Bonjour.x.Variante is listed before Bonjour.x.txt.
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile file(dir.filePath(name));
            // A folder cannot be opened as a file and gets a marker for content, so the row that
            // puts a folder in the way is compared like the others.
            entries << name + u'=' + QString::fromLatin1(file.open(QIODevice::ReadOnly) ? file.readAll() : "<folder>");
        }
        return entries;
    }

    // Replacing the pointer in init destroys the former folder with its contents, so nothing
    // passes from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void CannedFilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkdir(forum()));
    write(QStringLiteral("Bonjour.txt"), "main");
    write(QStringLiteral("Bonjour.Court"), "court");
    write(QStringLiteral("Bonjour.Long"), "long");
    // Bonjour.x is another canned speech, listed among Bonjour's subcategories.
    write(QStringLiteral("Bonjour.x.txt"), "x main");
    write(QStringLiteral("Bonjour.x.Variante"), "x variante");
    write(QStringLiteral("Merci.txt"), "merci");
}

void CannedFilesTest::ownSubcatsLeaveOutThoseOfADottedTitle()
{
    QStringList names = store::ownSubcatNames(forum(), QStringLiteral("Bonjour"));
    // The order in which the names come back is not part of what is tested.
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("Court"), QStringLiteral("Long")}));
    QCOMPARE(store::ownSubcatNames(forum(), QStringLiteral("Bonjour.x")), QStringList{QStringLiteral("Variante")});
}

void CannedFilesTest::renameMovesMainAndSubcatFiles()
{
    QVERIFY(store::renameCannedFiles(forum(), QStringLiteral("Bonjour"), QStringLiteral("Salut")));
    QCOMPARE(contents(), QStringList({
        QStringLiteral("Bonjour.x.Variante=x variante"), QStringLiteral("Bonjour.x.txt=x main"),
        QStringLiteral("Merci.txt=merci"), QStringLiteral("Salut.Court=court"), QStringLiteral("Salut.Long=long"),
        QStringLiteral("Salut.txt=main")}));
}

void CannedFilesTest::renameOntoATakenNameMovesNothing_data()
{
    QTest::addColumn<QString>("taken");
    QTest::addColumn<bool>("folder");
    QTest::newRow("main file") << "Salut.txt" << false;
    // Salut.txt is free in this row, so a check of the main name alone would start moving files
    // before it met Salut.Long.
    QTest::newRow("a subcategory file") << "Salut.Long" << false;
    QTest::newRow("a folder of a subcategory's name") << "Salut.Court" << true;
}

void CannedFilesTest::renameOntoATakenNameMovesNothing()
{
    QFETCH(QString, taken);
    QFETCH(bool, folder);
    if (folder)
        QVERIFY(QDir(forum()).mkdir(taken));
    else
        write(taken, "taken");
    // Taken once the obstacle is in place, so the obstacle too must come through with its content
    // unchanged.
    const QStringList before = contents();

    QVERIFY(!store::renameCannedFiles(forum(), QStringLiteral("Bonjour"), QStringLiteral("Salut")));
    QCOMPARE(contents(), before);
}

void CannedFilesTest::deleteRemovesMainAndSubcatFiles()
{
    QVERIFY(store::deleteCannedFiles(forum(), QStringLiteral("Bonjour")));
    QCOMPARE(contents(), QStringList({QStringLiteral("Bonjour.x.Variante=x variante"),
                                      QStringLiteral("Bonjour.x.txt=x main"),
                                      QStringLiteral("Merci.txt=merci")}));
}

void CannedFilesTest::deleteWithoutMainFileFails()
{
    // With the main file gone the result must be false, yet that must not keep Court and Long from
    // being deleted.
    QVERIFY(QFile::remove(forum() + QStringLiteral("/Bonjour.txt")));
    QVERIFY(!store::deleteCannedFiles(forum(), QStringLiteral("Bonjour")));
    // The subcategory files went all the same.
    QVERIFY(!QFileInfo::exists(forum() + QStringLiteral("/Bonjour.Court")));
    QVERIFY(!QFileInfo::exists(forum() + QStringLiteral("/Bonjour.Long")));
}

QTEST_GUILESS_MAIN(CannedFilesTest)
#include "tst_cannedfiles.moc"
