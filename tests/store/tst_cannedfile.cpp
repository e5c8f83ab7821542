/*
 * Checks that the name and path of a canned speech's file follow from its forum, title and
 * subcategory, and that reading them back gives the same parts. A main file ends in .txt, while a
 * subcategory stands where the extension would be, so the part after the last dot decides which of
 * the two a name means. placeInStore answers the wider question of where a path lies, folders
 * included, and fromPath gives a file only when the path names one. The tests work on strings and
 * create no files.
 */
#include "store/CannedFile.h"

#include <QtTest>

using store::CannedFile;

// The file of a canned speech: built from its parts, and taken apart again
// from its name or its path.
class CannedFileTest : public QObject
{
    Q_OBJECT
private slots:
    void buildAndParse_data();
    void buildAndParse();
    void namesThatAreNoFile_data();
    void namesThatAreNoFile();
    void pathsOfTheStore_data();
    void pathsOfTheStore();
};

void CannedFileTest::buildAndParse_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subcat");
    // The flag is needed beside `subcat`, since an empty subcategory can mean a main file
    // (Bonjour.txt) or a subcategory with no name (Bonjour.).
    QTest::addColumn<bool>("isSubcat");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("main file") << "Bonjour" << "" << false << "Bonjour.txt" << "Bonjour";
    QTest::newRow("subcategory") << "Bonjour" << "Court" << true << "Bonjour.Court" << "Bonjour.Court";
    QTest::newRow("dotted title") << "v1.2 notes" << "" << false << "v1.2 notes.txt" << "v1.2 notes";
    QTest::newRow("dotted title's subcategory") << "A.B" << "x" << true << "A.B.x" << "A.B.x";
    // Only the last .txt is the ending: A.txt.txt gives back the title A.txt.
    QTest::newRow("title ending in txt") << "A.txt" << "" << false << "A.txt.txt" << "A.txt";
    // The ending is compared with its case. Were TXT taken for txt, this subcategory would come
    // back as a main file.
    QTest::newRow("upper-case TXT is a subcategory") << "Bonjour" << "TXT" << true << "Bonjour.TXT" << "Bonjour.TXT";
    QTest::newRow("subcategory with no name") << "Bonjour" << "" << true << "Bonjour." << "Bonjour.";
    QTest::newRow("empty title") << "" << "" << false << ".txt" << "";
    QTest::newRow("accents") << "R\u00e9ponse \u00e9t\u00e9" << "Fran\u00e7ais" << true
                             << "R\u00e9ponse \u00e9t\u00e9.Fran\u00e7ais" << "R\u00e9ponse \u00e9t\u00e9.Fran\u00e7ais";
}

// What a file is built from is what its name gives back.
void CannedFileTest::buildAndParse()
{
    QFETCH(QString, title);
    QFETCH(QString, subcat);
    QFETCH(bool, isSubcat);
    QFETCH(QString, fileName);
    QFETCH(QString, shownName);
    // The constructor given an empty subcategory makes a main file, so a subcategory that may have
    // no name has to go through ofSubcat.
    const CannedFile built = isSubcat ? CannedFile::ofSubcat(u"Forum"_qs, title, subcat)
                                      : CannedFile(u"Forum"_qs, title, subcat);
    QCOMPARE(built.isSubcat(), isSubcat);
    QCOMPARE(built.fileName(), fileName);
    QCOMPARE(built.shownName(), shownName);
    QCOMPARE(built.relativePath(), u"Forum/"_qs + fileName);
    QCOMPARE(built.path(u"/store/"_qs), u"/store/Forum/"_qs + fileName);
    // The root may come with or without its final slash; the path is the same.
    QCOMPARE(built.path(u"/store"_qs), u"/store/Forum/"_qs + fileName);
    // pathIn takes the forum's folder itself, where path takes the root and adds the forum.
    QCOMPARE(built.pathIn(u"/store/Forum"_qs), u"/store/Forum/"_qs + fileName);

    const std::optional<CannedFile> parsed = CannedFile::fromFileName(u"Forum"_qs, fileName);
    QVERIFY(parsed);
    QCOMPARE(*parsed, built);
    // The parts are compared one by one as well, so the round trip does not rest on the equality
    // operator alone.
    QCOMPARE(parsed->forum(), u"Forum"_qs);
    QCOMPARE(parsed->title(), title);
    QCOMPARE(parsed->subcat(), subcat);
    // Both sides are optionals, so a path that could not be read would differ from `parsed`, which
    // is known to hold a value here.
    QCOMPARE(CannedFile::fromPath(u"/store/"_qs, built.path(u"/store/"_qs)), parsed);
}

// A name needs a dot to be a canned speech's file: txt is refused, while .txt above is a file with
// an empty title.
void CannedFileTest::namesThatAreNoFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("no dot") << "Bonjour";
    QTest::newRow("only txt") << "txt";
    QTest::newRow("empty") << "";
}

void CannedFileTest::namesThatAreNoFile()
{
    QFETCH(QString, fileName);
    QVERIFY(!CannedFile::fromFileName(u"Forum"_qs, fileName));
}

// An empty `fileName` with `inStore` true means a folder: the root when `forum` is empty too,
// otherwise that forum's.
void CannedFileTest::pathsOfTheStore_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inStore");
    QTest::addColumn<QString>("forum");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("root") << "/store/" << "/store" << true << "" << "";
    QTest::newRow("root given without a slash") << "/store" << "/store/" << true << "" << "";
    QTest::newRow("forum folder") << "/store/" << "/store/Accueil" << true << "Accueil" << "";
    QTest::newRow("file") << "/store/" << "/store/Accueil/Bonjour.txt" << true << "Accueil" << "Bonjour.txt";
    QTest::newRow("uncleaned path") << "/store/" << "/store//Accueil/./Bonjour.Court" << true << "Accueil"
                                    << "Bonjour.Court";
    // The store has two levels, forum and file, so anything deeper is not a place in it.
    QTest::newRow("deeper") << "/store/" << "/store/Accueil/sub/Bonjour.txt" << false << "" << "";
    QTest::newRow("outside") << "/store/" << "/other/Accueil/Bonjour.txt" << false << "" << "";
    // The root must match as a whole folder name; a plain comparison of prefixes would accept
    // /store2.
    QTest::newRow("a name that starts like the root") << "/store/" << "/store2/Accueil" << false << "" << "";
}

// Where a path lies in the store, and the canned speech's file it names.
void CannedFileTest::pathsOfTheStore()
{
    QFETCH(QString, root);
    QFETCH(QString, path);
    QFETCH(bool, inStore);
    QFETCH(QString, forum);
    QFETCH(QString, fileName);
    const std::optional<store::StorePlace> place = store::placeInStore(root, path);
    QCOMPARE(bool(place), inStore);
    // Without a place there are no parts to compare, and dereferencing it would be undefined.
    if (!place)
        return;
    QCOMPARE(place->forum, forum);
    QCOMPARE(place->fileName, fileName);
    const std::optional<CannedFile> file = CannedFile::fromPath(root, path);
    // Folders are places in the store but not files, so fromPath must give nothing for them.
    QCOMPARE(bool(file), !fileName.isEmpty());
    if (file)
        QCOMPARE(*file, *CannedFile::fromFileName(forum, fileName));
}

QTEST_GUILESS_MAIN(CannedFileTest)
#include "tst_cannedfile.moc"
