/*
 * Runs the program window against settings and language files that are damaged, hold duplicates or
 * refuse to be written, and checks both what it shows and what it leaves on disk. Each test first
 * prepares the folder and the fault, and only then opens the window, because the program has to
 * meet the fault while it starts. Saved texts and settings are compared after the close, once the
 * program has had its last chance to write.
 */
#include "FileSizeLimit.h"
#include "SmallStore.h"

#include "platform/Controls.h"

#include <QAction>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray randomBytes(qsizetype size)
{
    // A fixed seed gives the same bytes on each run, so a row that fails can be run again with the
    // same content.
    QRandomGenerator random(1234);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// One line of some megabytes that opens like a section.
QByteArray hugeLine()
{
    QRandomGenerator random(5678);
    QByteArray line(3 << 20, Qt::Uninitialized);
    // The upper bound is exclusive, so the characters run from space (32) to ~ (126) and no line
    // break can split the line.
    for (char &byte : line)
        byte = char(random.bounded(' ', '~' + 1));
    line[0] = '[';
    return line;
}

const QString kLanguageFile = QStringLiteral("langues.ini");
const QString kSettingsFile = QStringLiteral("configuration.ini");

} // namespace

// Language and settings files written by another program, or by nobody in
// particular: the program starts, works and closes.
class BadSettingsFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithADamagedFile_data();
    void startsWithADamagedFile();
    void firstOfDuplicatedSectionsAndKeysCounts();
    void runsAndClosesWhenSettingsCannotBeWritten();
};

void BadSettingsFilesTest::startsWithADamagedFile_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<bool>("namedPipe");
    QTest::addColumn<QByteArray>("content");
    for (const QString &file : {kLanguageFile, kSettingsFile}) {
        QTest::addRow("%s of random bytes", qPrintable(file)) << file << false << randomBytes(64 << 10);
        QTest::addRow("%s of one huge line", qPrintable(file)) << file << false << hugeLine();
        QTest::addRow("%s empty", qPrintable(file)) << file << false << QByteArray();
        // Reading one would wait for a writer that never comes.
        QTest::addRow("%s a named pipe", qPrintable(file)) << file << true << QByteArray();
    }
}

void BadSettingsFilesTest::startsWithADamagedFile()
{
    QFETCH(QString, damaged);
    QFETCH(bool, namedPipe);
    QFETCH(QByteArray, content);
    TestProgramFolder folder;
    writeSmallStore(folder);
    if (namedPipe) {
        // mkfifo fails on a path that exists, and writeSmallStore has already written a settings
        // file, so that one goes first.
        folder.remove(damaged);
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(damaged)).constData(), 0644), 0);
    } else {
        // This has to follow writeSmallStore, which would otherwise put a good settings file back
        // over the damaged one.
        folder.write(damaged, content);
    }

    TestWindow window = openWindow(folder);
    QVERIFY(window->startedUp());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    QCOMPARE(window->store().root(), folder.filePath(QStringLiteral("Canneds/")));
    QCOMPARE(ui(window).Forum->count(), 2);
    QVERIFY(window.dialogs->texts(ShownDialog::Error).isEmpty());

    // The store can be used: with the settings lost, after choosing a forum.
    if (damaged == kSettingsFile)
        pickForum(window, QStringLiteral("Forum1"));
    clickCanned(window, QStringLiteral("Aide"));
    QCOMPARE(window->editorText(), QStringLiteral("Aide"));
    window->setEditorText(QStringLiteral("saved at close"));

    QVERIFY(window->close());
    QVERIFY(window.dialogs->texts(ShownDialog::Error).isEmpty());
    QCOMPARE(folder.read(QStringLiteral("Canneds/Forum1/Aide.txt")), QByteArray("saved at close"));
    // When the settings file is the damaged one, its Langue line was lost before the start, so the
    // value found here comes from the forum picked above and written by the program.
    QCOMPARE(folder.setting(QStringLiteral("Langue")), QStringLiteral("Forum1"));
    QCOMPARE(folder.setting(QStringLiteral("Profile")), QStringLiteral("0"));
    // The language file is only ever read.
    const QFileInfo languageFile(folder.filePath(kLanguageFile));
    // The pipe is checked by its type alone, since opening it for reading would block.
    if (damaged == kLanguageFile && namedPipe)
        QVERIFY(languageFile.exists() && !languageFile.isFile());
    else if (damaged == kLanguageFile)
        QCOMPARE(folder.read(kLanguageFile), content);
}

void BadSettingsFilesTest::firstOfDuplicatedSectionsAndKeysCounts()
{
    // The repeated names differ only in letter case, so the test also shows that case is ignored:
    // "ajouter" and the second French section both lose to "premier".
    TestProgramFolder folder(QStringLiteral("[Fran\u00e7ais]\r\nAjouter=premier\r\najouter=second\r\n"
                                            "[FRAN\u00c7AIS]\r\nAjouter=autre section\r\n"
                                            "[Espagnol]\r\nAjouter=es\r\n[espagnol]\r\n")
                                 .toLatin1());
    writeSmallStore(folder);
    // The literal is split after \xe7 because a hex escape takes in the hex digits that follow it,
    // and the "a" of "ais" is one.
    folder.write(kSettingsFile, "[Tessaloquin]\r\nLangue=Forum2\r\nlangue=Forum1\r\nLangue2=Fran\xe7" "ais\r\n"
                                "[TESSALOQUIN]\r\nLangue=Forum1\r\nScale=150\r\n");

    TestWindow window = openWindow(folder);
    QVERIFY(window->startedUp());
    QCOMPARE(window->store().currentForum(), QStringLiteral("Forum2"));
    // Scale=150 stands only in the second section. That section is passed over whole, not merged
    // into the first, so the scale stays at 100.
    QCOMPARE(displayScale(window), 100);
    // Four section headers come down to two languages.
    QCOMPARE(ui(window).Langue2->count(), 2);
    QCOMPARE(ui(window).Langue2->currentText(), QStringLiteral("Fran\u00e7ais"));
    QCOMPARE(ui(window).AjouterunCannedSpeech1->text(), QStringLiteral("premier"));
}

void BadSettingsFilesTest::runsAndClosesWhenSettingsCannotBeWritten()
{
    TestProgramFolder folder;
    writeSmallStore(folder);
    // Store and settings are written, and this copy taken, before the limit is set, as it binds
    // the test's own writes too.
    const QByteArray settings = folder.read(kSettingsFile);
    // Smaller than the settings file: every rewrite of it is refused.
    FileSizeLimit fullDisk(16);
    QVERIFY(fullDisk.refusesLargerFiles());

    // Declared after fullDisk, the window is destroyed before it, so the limit still holds during
    // its destruction.
    TestWindow window = openWindow(folder);
    QVERIFY(window->startedUp());
    // One box, not one per setting, and a window that starts up whole.
    QCOMPARE(window.dialogs->texts(ShownDialog::Error).size(), 1);
    QVERIFY2(window.dialogs->texts(ShownDialog::Error).first().contains(kSettingsFile),
             qPrintable(window.dialogs->texts(ShownDialog::Error).first()));
    QCOMPARE(window->store().root(), folder.filePath(QStringLiteral("Canneds/")));
    QCOMPARE(window->store().currentForum(), QStringLiteral("Forum1"));
    QCOMPARE(ui(window).Langue2->currentText(), QStringLiteral("Fran\u00e7ais"));
    QCOMPARE(displayScale(window), 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    QCOMPARE(ui(window).Canned->count(), 2);

    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    // Closing adds no second box, and the refused writes leave the old settings byte for byte,
    // neither emptied nor cut to 16 bytes.
    QCOMPARE(window.dialogs->texts(ShownDialog::Error).size(), 1);
    QCOMPARE(folder.read(kSettingsFile), settings);
}

QTEST_MAIN(BadSettingsFilesTest)
#include "tst_badsettingsfiles.moc"
