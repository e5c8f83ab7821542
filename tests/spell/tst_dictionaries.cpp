/*
 * Exercises the lookup of spelling dictionaries on temporary folders filled with empty files,
 * where the names and places of the files decide the outcome. A dictionary counts when its .aff
 * and .dic files lie in the same folder, and earlier folders win over later ones. The naming tests
 * need no files: they work from the id alone. The default folders are computed from an environment
 * built in the test, so the machine's own variables play no part.
 */
#include "spell/Dictionaries.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Finding the installed dictionaries, and naming them and their packages.
class DictionariesTest : public QObject
{
    Q_OBJECT
private slots:
    void listsPairsTheUserOnesFirst();
    void findsTheFilesOfAnId();
    void names_data();
    void names();
    void defaultFolders();
};

namespace {

// A failed QVERIFY returns from this helper alone; the calling test is marked as failed but runs
// on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

void DictionariesTest::listsPairsTheUserOnesFirst()
{
    QTemporaryDir user;
    QTemporaryDir system;
    // fr_FR is in both folders, so its paths show which one wins. xx.aff here and yy.dic in the
    // other folder lack their partner and must not be listed.
    for (const char *name : {"fr_FR.aff", "fr_FR.dic", "xx.aff", "notes.txt"})
        touch(user.filePath(QLatin1String(name)));
    for (const char *name : {"fr_FR.aff", "fr_FR.dic", "en_GB.aff", "en_GB.dic", "yy.dic"})
        touch(system.filePath(QLatin1String(name)));
    // A folder with the name of an .aff file does not complete the es_ES pair.
    QVERIFY(QDir(system.path()).mkdir(u"es_ES.aff"_qs));
    touch(system.filePath(u"es_ES.dic"_qs));

    // The third folder does not exist and must simply add nothing.
    const Dictionaries dictionaries({user.path(), system.path(), user.filePath(u"none"_qs)});
    QStringList ids;
    for (const DictionaryFiles &files : dictionaries.installed())
        ids.append(files.id);
    QCOMPARE(ids, (QStringList{u"en_GB"_qs, u"fr_FR"_qs}));
    const DictionaryFiles french = dictionaries.installed().at(1);
    QCOMPARE(french.affPath, user.filePath(u"fr_FR.aff"_qs));
    QCOMPARE(french.dicPath, user.filePath(u"fr_FR.dic"_qs));
}

void DictionariesTest::findsTheFilesOfAnId()
{
    QTemporaryDir user;
    QTemporaryDir system;
    touch(system.filePath(u"es_ES.aff"_qs));
    touch(system.filePath(u"es_ES.dic"_qs));
    // Half a pair in the first folder must not hide the full pair in the second, nor lend its .aff
    // to it.
    touch(user.filePath(u"es_ES.aff"_qs));
    const Dictionaries dictionaries({user.path(), system.path()});
    const std::optional<DictionaryFiles> spanish = dictionaries.find(u"es_ES"_qs);
    QVERIFY(spanish);
    QCOMPARE(spanish->affPath, system.filePath(u"es_ES.aff"_qs));
    QVERIFY(!dictionaries.find(u"fr_FR"_qs));
    QVERIFY(!dictionaries.find(QString()));
    // The id spells a path from the user folder to the pair that does exist in the system folder.
    // It must still find nothing, since an id is a name and not a path.
    QVERIFY(!Dictionaries({user.path()}).find(u"../"_qs + QFileInfo(system.path()).fileName() + u"/es_ES"_qs));
}

void DictionariesTest::names_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("package");
    QTest::newRow("fr_FR") << u"fr_FR"_qs << u"Français (France)"_qs << u"hunspell-fr"_qs;
    QTest::newRow("fr") << u"fr"_qs << u"Français"_qs << u"hunspell-fr"_qs;
    QTest::newRow("fr_CA") << u"fr_CA"_qs << u"Français canadien (Canada)"_qs << u"hunspell-fr"_qs;
    QTest::newRow("es_ES") << u"es_ES"_qs << u"Español de España"_qs << u"hunspell-es"_qs;
    QTest::newRow("es_MX") << u"es_MX"_qs << u"Español de México"_qs << u"hunspell-es"_qs;
    QTest::newRow("en_US") << u"en_US"_qs << u"American English (United States)"_qs << u"hunspell-en-us"_qs;
    QTest::newRow("en_GB") << u"en_GB"_qs << u"British English (United Kingdom)"_qs << u"hunspell-en-gb"_qs;
    // An unknown language is shown by its id, and its package is still built from the part before
    // the underscore. The English rows differ from the others in keeping the country in the
    // package name.
    QTest::newRow("unknown") << u"zz_tessa"_qs << u"zz_tessa"_qs << u"hunspell-zz"_qs;
}

void DictionariesTest::names()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, package);
    QCOMPARE((DictionaryFiles{id, {}, {}}.displayName()), name);
    QCOMPARE(Dictionaries::packageFor(id), package);
}

void DictionariesTest::defaultFolders()
{
    QProcessEnvironment environment;
    environment.insert(u"HOME"_qs, u"/home/modo"_qs);
    // value(0) gives an empty string for an empty list, so a missing folder fails the comparison
    // instead of stopping the program.
    QCOMPARE(Dictionaries::defaultFolders(environment).value(0), u"/home/modo/.local/share/hunspell"_qs);
    environment.insert(u"XDG_DATA_HOME"_qs, u"/data"_qs);
    const QStringList folders = Dictionaries::defaultFolders(environment);
    QCOMPARE(folders.value(0), u"/data/hunspell"_qs);
    QVERIFY(folders.contains(u"/usr/share/hunspell"_qs));
    QVERIFY(folders.contains(u"/usr/share/myspell"_qs));
}

QTEST_GUILESS_MAIN(DictionariesTest)
#include "tst_dictionaries.moc"
