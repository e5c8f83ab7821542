/*
 * Checks how rescue files are named and written: the name is joined from forum, title and
 * subcategory, a name already taken leads to a numbered one, and a failed write throws without
 * leaving anything new. The path that rescue::nextPath announces is compared with the one
 * rescue::write then returns, so the two have to follow the same rule. The work is done in
 * temporary folders, with takeSnapshot giving names and contents together.
 */
#include "store/RescueFile.h"

#include "FolderSnapshot.h"
#include "platform/FileError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

// Rescue files: one name per text, usable in any folder, never replacing an
// earlier rescue.
class RescueFileTest : public QObject
{
    Q_OBJECT
private slots:
    void namedAfterForumAndText_data();
    void namedAfterForumAndText();
    void neverReplacesAnEarlierRescue();
    void aFolderThatCannotHoldItLeavesNoFile();
};

void RescueFileTest::namedAfterForumAndText_data()
{
    QTest::addColumn<QString>("forum");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subcat");
    QTest::addColumn<QString>("name");

    // An empty subcategory drops its separator too.
    QTest::newRow("main file") << "Aide" << "Bienvenue" << "" << "Aide - Bienvenue.txt";
    QTest::newRow("subcategory") << "Aide" << "Bienvenue" << "Court" << "Aide - Bienvenue - Court.txt";
    QTest::newRow("accents") << u"Forum \u00e9t\u00e9"_qs << u"R\u00e8gles"_qs << "" << u"Forum \u00e9t\u00e9 - R\u00e8gles.txt"_qs;
    // Each refused character becomes one underscore, with no merging: the question mark and the
    // quote after "d" give two.
    QTest::newRow("characters other systems refuse") << "a:b" << "c*d?\"e\"<f>|g\\h" << "" << "a_b - c_d__e__f__g_h.txt";
    QTest::newRow("control characters") << "Aide" << "a\tb\x7f" << "" << "Aide - a_b_.txt";
    // Only the leading dot is replaced, since it would hide the file.
    QTest::newRow("never hidden") << ".sync" << "Aide" << "" << "_sync - Aide.txt";
}

void RescueFileTest::namedAfterForumAndText()
{
    QFETCH(QString, forum);
    QFETCH(QString, title);
    QFETCH(QString, subcat);
    QFETCH(QString, name);

    QTemporaryDir data;
    // This folder doesn't exist yet, so write has to create it.
    const QString folder = data.filePath(QStringLiteral("tessaloquin"));
    QCOMPARE(rescue::nextPath(folder, forum, title, subcat), folder + u'/' + name);
    const QString path = rescue::write(folder, forum, title, subcat, u"texte gard\u00e9\r\nfin"_qs);
    QCOMPARE(path, folder + u'/' + name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The text is stored as UTF-8, with its CR LF kept.
    QCOMPARE(file.readAll(), QByteArray("texte gard\xc3\xa9\r\nfin"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void RescueFileTest::neverReplacesAnEarlierRescue()
{
    QTemporaryDir data;
    const QString folder = data.path();
    // A title of 300 characters: every name is cut to fit, its number kept.
    const QString title(300, u'\u00e9');
    // The content is the number of the rescue, which lets the checks below match each file with
    // its place in the series. Going to 11 brings in a two-digit number, which leaves less room
    // for the title.
    for (int i = 1; i <= 11; ++i) {
        const QString announced = rescue::nextPath(folder, u"Aide"_qs, title, QString());
        QCOMPARE(rescue::write(folder, u"Aide"_qs, title, QString(), QString::number(i)), announced);
    }
    const FolderSnapshot files = takeSnapshot(folder);
    QCOMPARE(files.size(), 11);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        // The limit is in bytes, not characters: the 300 accented letters alone would take 600 in
        // UTF-8.
        QVERIFY2(QFile::encodeName(file.key()).size() <= NAME_MAX, qPrintable(file.key()));
        QVERIFY(file.key().startsWith(QStringLiteral("Aide - \u00e9\u00e9")));
        // The first rescue has no number, the second ends in " 2.txt" and the last in " 11.txt".
        const QString number = file.value() == "1" ? QString() : u' ' + QString::fromLatin1(file.value());
        QVERIFY2(file.key().endsWith(number + QStringLiteral(".txt")), qPrintable(file.key()));
    }
}

void RescueFileTest::aFolderThatCannotHoldItLeavesNoFile()
{
    QTemporaryDir data;
    // A file stands where the folder should be.
    const QString folder = data.filePath(QStringLiteral("taken"));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY_THROWS_EXCEPTION(FileError, rescue::write(folder, u"Aide"_qs, u"Bienvenue"_qs, QString(), u"texte"_qs));
    // The blocking file must still be there, still empty, and alone.
    QCOMPARE(takeSnapshot(data.path()), (FolderSnapshot{{QStringLiteral("taken"), QByteArray()}}));
}

QTEST_GUILESS_MAIN(RescueFileTest)
#include "tst_rescuefile.moc"
