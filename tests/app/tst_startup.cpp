/*
 * Opens the main window on program folders prepared in various states and checks what start-up
 * makes of them, then how resizing, dragging the splitter, switching language and closing act on
 * the window and its files. Most tests follow one path: write the settings, call openWindow(),
 * read the widgets, then read configuration.ini back. Settings must be in place before the window
 * opens. Dialogs are recorded rather than shown, so notices are checked as lists of texts. Tests
 * that measure the layout show the window and wait until it is exposed.
 */
#include "ProgramFolder.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Start-up, settings, geometry and close of the main window.
class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesDefaults_data();
    void firstStartWritesDefaults();
    void restoresSettings();
    void storeRootGetsItsSlash();
    void rememberedForumMustBeAFolderOfTheStore_data();
    void rememberedForumMustBeAFolderOfTheStore();
    void unknownLanguageLeavesTextsEmpty();
    void missingLanguageFileStopsStartUp();
    void displayScale_data();
    void displayScale();
    void oversizedSettingsAreBounded();
    void resizeLaysOutTheWindow();
    void splitterDragIsSavedAtOnce();
    void closeSavesTextAndGeometry_data();
    void closeSavesTextAndGeometry();
    void languageSwitch();
    void aboutNotice_data();
    void aboutNotice();
    void searchPromptOpeningASubcatAtStartUp();

private:
    // Written out of alphabetical order on purpose of the list check: sorted, Aide is row 0,
    // Bonjour row 1 and merci row 2. Tests that select row 1 rely on this.
    static void makeForum(const TestProgramFolder &folder)
    {
        folder.write(QStringLiteral("Canneds/Forum1/Bonjour.txt"), "Bonjour !");
        folder.write(QStringLiteral("Canneds/Forum1/merci.txt"), "Merci");
        folder.write(QStringLiteral("Canneds/Forum1/Aide.txt"), "Aide");
    }
};

void StartupTest::firstStartWritesDefaults_data()
{
    QTest::addColumn<QString>("desktopFolder");
    QTest::addColumn<QString>("language");
    QTest::newRow("Bureau") << "Bureau" << u"Fran\u00e7ais"_qs;
    QTest::newRow("Desktop") << "Desktop" << u"Fran\u00e7ais"_qs;
    QTest::newRow("Escritorio") << "Escritorio" << u"Espagnol"_qs;
    // An empty name makes no desktop folder at all, and French is the language to fall back on.
    QTest::newRow("none") << "" << u"Fran\u00e7ais"_qs;
}

void StartupTest::firstStartWritesDefaults()
{
    QFETCH(QString, desktopFolder);
    QFETCH(QString, language);
    TestProgramFolder folder;
    QTemporaryDir profile;
    if (!desktopFolder.isEmpty())
        QDir(profile.path()).mkdir(desktopFolder);
    // Set before the window opens, as the language is chosen during start-up, and unset at the end
    // so that later tests do not inherit the temporary profile.
    qputenv("USERPROFILE", profile.path().toUtf8());

    TestWindow window = openWindow(folder);
    QVERIFY(window->startedUp());
    QCOMPARE(folder.setting(QStringLiteral("Canneds")), folder.path() + QStringLiteral("Canneds/"));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("Canneds"))).isDir());
    QCOMPARE(folder.setting(QStringLiteral("Langue2")), language);
    QCOMPARE(folder.setting(QStringLiteral("Scale")), QStringLiteral("100"));
    // The raw bytes are searched, so the spelling of the key and the CR LF line ends are held as
    // well as the value.
    QVERIFY(folder.read(QStringLiteral("configuration.ini")).contains("\r\nFontsize=8\r\n"));
    QCOMPARE(folder.setting(QStringLiteral("Splitter")), QStringLiteral("150"));
    QCOMPARE(folder.setting(QStringLiteral("Profile")), QStringLiteral("0"));
    const QString notice = language.startsWith(u'F') ? QStringLiteral("fr ChoisirForum") : QStringLiteral("es ChoisirForum");
    QCOMPARE(window.dialogs->texts(ShownDialog::Message), QStringList{notice});
    // No forum is chosen yet, so there is no text to edit and the editing controls stay disabled.
    QVERIFY(!ui(window).BBCode->isEnabled());
    QVERIFY(!ui(window).Canned2->isEnabled());
    QVERIFY(!ui(window).SubcatList->isEnabled());
    QCOMPARE(window->windowTitle(), QStringLiteral("Tessaloquin 1.39"));
    qunsetenv("USERPROFILE");
}

void StartupTest::restoresSettings()
{
    TestProgramFolder folder;
    makeForum(folder);
    folder.makeFolder(QStringLiteral("Canneds/Autre"));
    // ESPAGNOL is in capitals to show that the name is matched without regard to case. The
    // spelling of the language file then replaces it in both the list and the settings.
    folder.writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=ESPAGNOL"),
                          QStringLiteral("FontSize=12"), QStringLiteral("Width=800"), QStringLiteral("Height=500"),
                          QStringLiteral("Splitter=200"), QStringLiteral("Scale=100"), QStringLiteral("Profile=0")});
    TestWindow window = openWindow(folder);

    // Checked first: a remembered forum that exists must raise no notice. On failure the message
    // gives the text of the first dialog.
    QVERIFY2(window.dialogs->shown.isEmpty(), qPrintable(window.dialogs->shown.value(0).text));
    QCOMPARE(ui(window).Forum->count(), 2);
    QCOMPARE(ui(window).Forum->currentText(), QStringLiteral("Forum1"));
    QCOMPARE(window->store().currentForum(), QStringLiteral("Forum1"));
    QStringList titles;
    for (int row = 0; row < ui(window).Canned->count(); ++row)
        titles.append(ui(window).Canned->item(row)->text());
    // The added parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(titles, (QStringList{u"Aide"_qs, u"Bonjour"_qs, u"merci"_qs}));
    // The search prompt set at start-up picks a text whose name holds it, but none of these names
    // holds "es Recherche", so nothing is open.
    QCOMPARE(ui(window).Canned->currentRow(), -1);
    QVERIFY(window->openText().title().isEmpty());
    QCOMPARE(ui(window).Langue2->currentText(), QStringLiteral("Espagnol"));
    QCOMPARE(ui(window).Langue2->itemText(0), QStringLiteral("Espagnol"));
    QCOMPARE(folder.setting(QStringLiteral("Langue2")), QStringLiteral("Espagnol"));
    QCOMPARE(ui(window).Recherche->text(), QStringLiteral("es Recherche"));
    QCOMPARE(ui(window).Canned2->font().pointSize(), 12);
    QCOMPARE(window->size(), QSize(800, 500));
    QCOMPARE(ui(window).Canned->width(), 200);
}

void StartupTest::storeRootGetsItsSlash()
{
    TestProgramFolder folder;
    // Given without a slash at the end: "Textes" becomes "Textes/" in the store and in the
    // settings, and the folder, which did not exist, is made.
    folder.writeSettings({QStringLiteral("Canneds=") + folder.path() + QStringLiteral("Textes")});
    TestWindow window = openWindow(folder);
    QCOMPARE(window->store().root(), folder.path() + QStringLiteral("Textes/"));
    QCOMPARE(folder.setting(QStringLiteral("Canneds")), window->store().root());
    QVERIFY(folder.exists(QStringLiteral("Textes")));
}

void StartupTest::rememberedForumMustBeAFolderOfTheStore_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::newRow("parent") << "..";
    QTest::newRow("path outside") << "../Outside";
    QTest::newRow("nested") << "Forum1/Inner";
    QTest::newRow("missing") << "Gone";
}

void StartupTest::rememberedForumMustBeAFolderOfTheStore()
{
    QFETCH(QString, remembered);
    TestProgramFolder folder;
    makeForum(folder);
    // This folder and the next one really exist, so "../Outside" and "Forum1/Inner" are refused
    // for where they lie and not for being absent. Only "Gone" names nothing.
    folder.write(QStringLiteral("Outside/Secret.txt"), "x");
    folder.write(QStringLiteral("Canneds/Forum1/Inner/Deep.txt"), "x");
    folder.writeSettings({QStringLiteral("Langue=") + remembered});
    TestWindow window = openWindow(folder);
    // A refused forum leaves the window as if none had been remembered: no titles, no selection,
    // editing disabled and the notice asking for a forum.
    QCOMPARE(ui(window).Canned->count(), 0);
    QCOMPARE(ui(window).Forum->currentIndex(), -1);
    QVERIFY(!ui(window).BBCode->isEnabled());
    QCOMPARE(window.dialogs->texts(ShownDialog::Message), QStringList{u"fr ChoisirForum"_qs});
}

void StartupTest::unknownLanguageLeavesTextsEmpty()
{
    TestProgramFolder folder;
    // The name matches no section of the language file. Start-up goes on without texts, and the
    // setting is emptied instead of keeping the unknown name.
    folder.writeSettings({QStringLiteral("Langue2=Klingon")});
    TestWindow window = openWindow(folder);
    QCOMPARE(ui(window).Langue2->currentIndex(), -1);
    QCOMPARE(window->LocalText(uitext::NomPris), QString());
    QCOMPARE(ui(window).Button1->text(), QString());
    // The title sets a space on either side of its text, as in " es Foros ", so an empty text
    // leaves two spaces.
    QCOMPARE(ui(window).ForumsEtLangues->title(), QStringLiteral("  "));
    // The notice is still raised; the list holds one empty string and is not itself empty.
    QCOMPARE(window.dialogs->texts(ShownDialog::Message), QStringList{QString()});
    QVERIFY(folder.read(QStringLiteral("configuration.ini")).contains("\r\nLangue2=\r\n"));
}

void StartupTest::missingLanguageFileStopsStartUp()
{
    TestProgramFolder folder;
    // The folder comes with a language file, so it has to be taken away again.
    folder.remove(QStringLiteral("langues.ini"));
    TestWindow window = openWindow(folder);
    QVERIFY(!window->startedUp());
    // The wording is fixed in English, as there is no file to take a translation from. Start-up
    // stops before settings are written, hence no configuration.ini below.
    QCOMPARE(window.dialogs->texts(ShownDialog::Message),
             QStringList{QStringLiteral("File \"langues.ini\" is missing in directory")});
    QVERIFY(!folder.exists(QStringLiteral("configuration.ini")));
}

void StartupTest::displayScale_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<QString>("savedScale");
    QTest::addColumn<int>("editorHeight");
    // The editor's height is the client height less the gap, the button row
    // and the forum group, all scaled.
    QTest::newRow("100") << "100" << 13 << "100" << 414 - (14 + 25 + 93);
    // The parts are scaled one by one and rounded to whole pixels before they are subtracted: 414
    // gives 517.5 and so 518, 25 gives 31.25 and so 31, 93 gives 116.25 and so 116. The editor is
    // then 518 - 165 = 353 high. Scaling the final 282 instead could be off by a pixel.
    QTest::newRow("125") << "125" << 16 << "125" << 518 - (18 + 31 + 116);
    QTest::newRow("150") << "150" << 20 << "150" << 621 - (21 + 38 + 140);
    // A bad scale is saved as 100, and the list rows are as high as at 100. The gap counts as 0 in
    // these three rows, which makes the editor 414 - 118 = 296 high, against 282 in the plain 100
    // row.
    QTest::newRow("0 is repaired") << "0" << 13 << "100" << 414 - (0 + 25 + 93);
    QTest::newRow("no number") << "big" << 13 << "100" << 414 - (0 + 25 + 93);
    QTest::newRow("too large to draw") << "100000" << 13 << "100" << 414 - (0 + 25 + 93);
}

void StartupTest::displayScale()
{
    QFETCH(QString, scale);
    QFETCH(int, itemHeight);
    QFETCH(QString, savedScale);
    QFETCH(int, editorHeight);
    TestProgramFolder folder;
    makeForum(folder);
    folder.writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Scale=") + scale});
    TestWindow window = openWindow(folder);
    window->show();
    // Heights are read once the window is exposed, when the layout has had its size.
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    QCOMPARE(ui(window).Canned->itemHeight(), itemHeight);
    QCOMPARE(folder.setting(QStringLiteral("Scale")), savedScale);
    QCOMPARE(ui(window).Canned2->height(), editorHeight);
}

void StartupTest::oversizedSettingsAreBounded()
{
    TestProgramFolder folder;
    // Three values out of range, each met differently: the width is cut to the screen, the height
    // raised to the window's minimum, and the font size replaced by 8, the value a first start
    // writes.
    folder.writeSettings({QStringLiteral("Width=90000"), QStringLiteral("Height=-5"), QStringLiteral("FontSize=99999")});
    TestWindow window = openWindow(folder);
    QVERIFY(window->width() <= window->screen()->availableGeometry().width());
    QCOMPARE(window->height(), window->minimumHeight());
    QCOMPARE(folder.setting(QStringLiteral("FontSize")), QStringLiteral("8"));
}

void StartupTest::resizeLaysOutTheWindow()
{
    TestProgramFolder folder;
    makeForum(folder);
    folder.writeSettings({QStringLiteral("Langue=Forum1")});
    TestWindow window = openWindow(folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    window->resize(900, 600);
    // The resize takes effect through events, so the first check polls; the ones after it rely on
    // the layout being done. The subcategory list gets a fifth of the width, 900 / 5 = 180.
    QTRY_COMPARE(ui(window).SubcatList->width(), 180);

    // Offsets are counted from a client area of 736 by 414. The button moves by the whole growth
    // in width, 900 - 736 = 164, to x = 572; the subcategory list then starts at 387 and Button1
    // at 341.
    QCOMPARE(ui(window).subcatinc->x(), 408 + 900 - 736);
    QCOMPARE(ui(window).SubcatList->x(), ui(window).subcatinc->x() - 185);
    QCOMPARE(ui(window).Button1->x(), ui(window).SubcatList->x() - 46);
    QCOMPARE(ui(window).Canned2->y(), 35);
    QCOMPARE(ui(window).Canned2->height(), 600 - 132);
    // The editor starts 5 pixels right of the list and is 7 narrower than what the list leaves, so
    // 2 pixels stay free on the right.
    QCOMPARE(ui(window).Canned2->x(), ui(window).Canned->width() + 5);
    QCOMPARE(ui(window).Canned2->width(), 900 - ui(window).Canned->width() - 7);
    QCOMPARE(ui(window).Canned->height(), 600 - 97);
    // The group keeps its distance from the lower right corner: it moves by the growth of both
    // sides, 164 across and 600 - 414 = 186 down.
    QCOMPARE(ui(window).ForumsEtLangues->geometry().bottomRight(), QPoint(728 + 164, 407 + 186));
    QCOMPARE(folder.setting(QStringLiteral("Splitter")), QString::number(ui(window).Canned->width()));

    // Narrowing the window narrows the list down to its new limit.
    window->resize(719, 407);
    // Whole-number division: 719 / 5 is 143.
    QTRY_COMPARE(ui(window).SubcatList->width(), 719 / 5);
    // The list must end at least 5 pixels before Button1, which moved left with the narrower
    // window.
    QVERIFY(ui(window).Canned->width() <= ui(window).Button1->x() - 5);
}

void StartupTest::splitterDragIsSavedAtOnce()
{
    TestProgramFolder folder;
    folder.writeSettings({QStringLiteral("Langue2=Fran\u00e7ais")});
    TestWindow window = openWindow(folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    const QPoint grip = ui(window).ListSplitter->rect().center();
    QTest::mousePress(ui(window).ListSplitter, Qt::LeftButton, {}, grip);
    QTest::mouseMove(ui(window).ListSplitter, grip + QPoint(40, 0));
    QTest::mouseRelease(ui(window).ListSplitter, Qt::LeftButton, {}, grip + QPoint(40, 0));
    // The list is 147 wide before the drag and follows the mouse by its 40 pixels. The new width
    // is in the file while the window is still open, so it does not wait for the close.
    QCOMPARE(ui(window).Canned->width(), 147 + 40);
    QCOMPARE(folder.setting(QStringLiteral("Splitter")), QStringLiteral("187"));
}

void StartupTest::closeSavesTextAndGeometry_data()
{
    QTest::addColumn<bool>("withSubcategory");
    QTest::newRow("main text") << false;
    QTest::newRow("subcategory shown") << true;
}

void StartupTest::closeSavesTextAndGeometry()
{
    QFETCH(bool, withSubcategory);
    TestProgramFolder folder;
    makeForum(folder);
    if (withSubcategory)
        folder.write(QStringLiteral("Canneds/Forum1/Bonjour.Court"), "court");
    // Profile is set to 3, not the 0 of a first start, so that the last check shows a kept value
    // and not a default written over it.
    folder.writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Profile=3")});
    TestWindow window = openWindow(folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    ui(window).Canned->setCurrentRow(1);
    // Row 1 is Bonjour. When it has a subcategory, selecting it shows the subcategory's text, so
    // the edit belongs to Bonjour.Court and Bonjour.txt must stay as it was.
    window->SelectCanned(1);
    window->setEditorText(QStringLiteral("edited\r\ntext"));
    window->resize(760, 430);

    // The edit has not been saved by the test, and the window was resized after it; closing has to
    // write both. The files are read with the form closed but still alive, as the list's width is
    // asked for below.
    QVERIFY(window->close());
    const QString edited = QStringLiteral("Canneds/Forum1/") + (withSubcategory ? "Bonjour.Court" : "Bonjour.txt");
    QCOMPARE(folder.read(edited), QByteArray("edited\r\ntext"));
    if (withSubcategory)
        QCOMPARE(folder.read(QStringLiteral("Canneds/Forum1/Bonjour.txt")), QByteArray("Bonjour !"));
    QCOMPARE(folder.setting(QStringLiteral("Width")), QStringLiteral("760"));
    QCOMPARE(folder.setting(QStringLiteral("Height")), QStringLiteral("430"));
    QCOMPARE(folder.setting(QStringLiteral("Maximized")), QStringLiteral("0"));
    QCOMPARE(folder.setting(QStringLiteral("Splitter")), QString::number(ui(window).Canned->width()));
    QCOMPARE(folder.setting(QStringLiteral("Profile")), QStringLiteral("3"));
}

void StartupTest::languageSwitch()
{
    TestProgramFolder folder;
    makeForum(folder);
    folder.writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")});
    TestWindow window = openWindow(folder);
    QCOMPARE(ui(window).Button1->text(), QStringLiteral("fr CopyBtn"));
    // Hidden first, so that finding the prompt shown at the end proves that the switch brought it
    // back in the new language.
    setSearchPromptShown(window, false);

    ui(window).Langue2->setCurrentIndex(ui(window).Langue2->findText(QStringLiteral("Espagnol")));
    // QComboBox sends activated for a user's choice and not for setCurrentIndex(), so the signal
    // is emitted by hand.
    emit ui(window).Langue2->activated(ui(window).Langue2->currentIndex());
    QCOMPARE(ui(window).Button1->text(), QStringLiteral("es CopyBtn"));
    QCOMPARE(ui(window).ForumsEtLangues->title(), QStringLiteral(" es Foros "));
    QCOMPARE(validateCaption(window), QStringLiteral("es Valider"));
    QCOMPARE(cancelCaption(window), QString());
    QCOMPARE(ui(window).Recherche->text(), QStringLiteral("es Recherche"));
    QVERIFY(searchPromptShown(window));
    QCOMPARE(folder.setting(QStringLiteral("Langue2")), QStringLiteral("Espagnol"));
}

void StartupTest::aboutNotice_data()
{
    QTest::addColumn<QByteArray>("languageFile");
    QTest::addColumn<QStringList>("lines");
    // The section name is the raw Windows-1252 form of the Langue2 value set in the test. It holds
    // just the four notice keys, so other texts are missing from this file.
    QTest::newRow("the file's texts")
        << QByteArray("[Fran\xe7" "ais]\r\nAProposAuteurs=fr Auteurs\r\nAProposGratuit=fr Gratuit\r\n"
                      "AProposConstruit=fr Construit\r\nAProposContact=fr Contact\r\n")
        << QStringList{u"Tessaloquin v1.39"_qs, u"fr Auteurs"_qs, u"fr Gratuit"_qs, u"fr Construit"_qs,
                       u"fr Contact"_qs};
    // An older file lacks the keys.
    QTest::newRow("built-in texts")
        << TestProgramFolder::defaultLanguageFile()
        << QStringList{u"Tessaloquin v1.39"_qs, QString::fromUtf8(uitext::AProposAuteurs.fallback),
                       QString::fromUtf8(uitext::AProposGratuit.fallback),
                       QString::fromUtf8(uitext::AProposConstruit.fallback),
                       QString::fromUtf8(uitext::AProposContact.fallback)};
}

void StartupTest::aboutNotice()
{
    QFETCH(QByteArray, languageFile);
    QFETCH(QStringList, lines);
    TestProgramFolder folder(languageFile);
    folder.writeSettings({u"Langue2=Fran\u00e7ais"_qs});
    TestWindow window = openWindow(folder);
    // No forum is remembered, so start-up has already raised a notice; without clearing, value(0)
    // below would be that one.
    window.dialogs->clear();
    ui(window).Button5->click();
    // The notice is one message with its lines parted by CR LF. Had none been shown, the split
    // would give a single empty line and the comparison would fail.
    QCOMPARE(window.dialogs->texts(ShownDialog::Message).value(0).split(QStringLiteral("\r\n")), lines);
}

void StartupTest::searchPromptOpeningASubcatAtStartUp()
{
    // The search box's prompt is set at start-up and, as any text typed
    // there, chooses the first canned speech whose name holds it.
    TestProgramFolder folder;
    folder.write(u"Canneds/Forum1/Aide.txt"_qs, "aide");
    // The French prompt is "fr Recherche", which this name holds and Aide does not. So the second
    // row is chosen, although nobody typed or clicked.
    folder.write(u"Canneds/Forum1/xfr Recherche.txt"_qs, "principal");
    folder.write(u"Canneds/Forum1/xfr Recherche.Court"_qs, "court");
    folder.writeSettings({u"Langue=Forum1"_qs, u"Langue2=Fran\u00e7ais"_qs});
    TestWindow window = openWindow(folder);

    // The chosen text has a subcategory, so the editor opens on Court and not on the main text.
    QCOMPARE(window->openText().title(), u"xfr Recherche"_qs);
    QCOMPARE(window->openText().subcat(), u"Court"_qs);
    QCOMPARE(window->editorText(), u"court"_qs);
    QVERIFY(ui(window).SubcatList->isEnabled());
    QVERIFY(ui(window).subcatinc->isEnabled());

    // The edit goes to the file it was made in.
    window->setEditorText(u"court modifi\u00e9"_qs);
    ui(window).Canned->setCurrentRow(0);
    emit ui(window).Canned->userSelected();
    QCOMPARE(folder.read(u"Canneds/Forum1/xfr Recherche.Court"_qs), QByteArray("court modifi\xe9"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
