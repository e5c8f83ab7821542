/*
 * Triggers the add, delete and rename actions on a StoreWindow, then compares the files on disk
 * with what the window shows. A typical test selects a speech, changes its text without saving,
 * queues the answers to the dialogs and triggers the action. The pending text matters: depending
 * on the outcome it has to reach the right file, stay in the editor or go away with its speech.
 * Tests of refusals also compare the forum folder before and after, so that a partly done command
 * shows.
 */
#include "ReadOnlyFolder.h"
#include "StoreWindow.h"

#include "platform/Controls.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QtTest>

// Adding, deleting and renaming canned speeches from the list's menu.
class CannedCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void addCreatesAnEmptyCurrentCannedSpeech();
    void addRefusals_data();
    void addRefusals();
    void addTakesAMainFileAlreadyOnDisk();
    void addInAReadOnlyForum_data();
    void addInAReadOnlyForum();
    void deleteRemovesEveryFile();
    void deleteNotConfirmed_data();
    void deleteNotConfirmed();
    void deleteWithoutSelection();
    void deleteFailures_data();
    void deleteFailures();
    void renameMovesEveryFileWithTheTextBeingEdited_data();
    void renameMovesEveryFileWithTheTextBeingEdited();
    void renameRefusals_data();
    void renameRefusals();
    void renameOntoFilesOnDiskMovesNothing();
};

// Bonjour opens on its subcategory Court, so adding another speech has to save the edit to
// Bonjour.Court before the editor is emptied for the new one.
void CannedCommandsTest::addCreatesAnEmptyCurrentCannedSpeech()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("court modifi\u00e9"));
    w.answerPrompt(QStringLiteral("Nouveau"));
    ui(w).AjouterunCannedSpeech1->trigger();

    // The prompt is the single dialog: a successful add reports nothing.
    QCOMPARE(w.dialogs().shown.size(), 1);
    QCOMPARE(w.dialogs().shown.first().title, QStringLiteral("fr NewC"));
    QCOMPARE(w.dialogs().shown.first().text, QString());
    // The file has to exist at once, though empty; file() would give "<missing>" otherwise.
    QCOMPARE(w.file(QStringLiteral("Forum1/Nouveau.txt")), QByteArray(""));
    QCOMPARE(w->selectedCannedName(), QStringLiteral("Nouveau"));
    QCOMPARE(w->openText().title(), QStringLiteral("Nouveau"));
    QCOMPARE(w->editorText(), QString());
    QVERIFY(ui(w).Canned2->isEnabled());
    // A new speech has a main file and no subcategories, so the selector is empty and disabled.
    QVERIFY(!ui(w).SubcatList->isEnabled());
    QCOMPARE(ui(w).SubcatList->count(), 0);
    // The subcategory being edited kept its text.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Court")), QByteArray("court modifi\xe9"));
}

// A name already listed, in whatever case, is refused without a message here, whereas renaming to
// such a name shows one.
void CannedCommandsTest::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled") << "Nouveau" << false << QStringList();
    QTest::newRow("listed, same case") << "Merci" << true << QStringList();
    QTest::newRow("listed, other case") << "MERCI" << true << QStringList();
    QTest::newRow("forbidden character") << "Re: Merci" << true << QStringList{QStringLiteral("fr Interdits")};
    // 150 letters, but 300 bytes in a file name.
    QTest::newRow("file name too long") << QString(150, u'\u00e9') << true
                                        << QStringList{QStringLiteral("fr ImpossibleAjouter")};
}

void CannedCommandsTest::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, validated);
    QFETCH(QStringList, messages);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("en cours"));
    // Read while the edit is still pending, so the comparison below also shows that a refused add
    // does not save it.
    const QStringList before = w.forumContents();

    w.dialogs().promptAnswers.enqueue({name, validated});
    ui(w).AjouterunCannedSpeech1->trigger();

    QCOMPARE(w.messages(), messages);
    QCOMPARE(w.forumContents(), before);
    // Aide, Bonjour and Merci.
    QCOMPARE(ui(w).Canned->count(), 3);
    QCOMPARE(w->selectedCannedName(), QStringLiteral("Bonjour"));
    QCOMPARE(w->editorText(), QStringLiteral("en cours"));
    // The subcategory shown stays shown, so its text still goes to its file.
    QVERIFY(ui(w).SubcatList->isEnabled());
    // Selecting another speech saves the one being left. The text has to land in Bonjour.Court; a
    // window that had lost track of the subcategory could write it over Bonjour.txt.
    w.clickCanned(QStringLiteral("Aide"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Court")), QByteArray("en cours"));
}

void CannedCommandsTest::addTakesAMainFileAlreadyOnDisk()
{
    StoreWindow w;
    // Made by another program since the forum was listed.
    w.folder().write(QStringLiteral("Canneds/Forum1/Nouveau.txt"), "d\xe9j\xe0 l\xe0");
    w.answerPrompt(QStringLiteral("Nouveau"));
    ui(w).AjouterunCannedSpeech1->trigger();

    QVERIFY(w.messages().isEmpty());
    QCOMPARE(w->selectedCannedName(), QStringLiteral("Nouveau"));
    // The add opens the file found on disk with its content and does not empty it.
    QCOMPARE(w->editorText(), QStringLiteral("d\u00e9j\u00e0 l\u00e0"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Nouveau.txt")), QByteArray("d\xe9j\xe0 l\xe0"));
}

// An empty `current` means that no speech is selected. With an edit pending, the failed save shows
// an error and the add's own message does not follow; without one, creating the file is what
// fails.
void CannedCommandsTest::addInAReadOnlyForum_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QStringList>("messages");
    // The text being edited cannot be written back: the add stops there.
    QTest::newRow("while editing") << "Aide" << 1 << QStringList();
    QTest::newRow("nothing edited") << "" << 0 << QStringList{QStringLiteral("fr ImpossibleAjouter")};
}

void CannedCommandsTest::addInAReadOnlyForum()
{
    QFETCH(QString, current);
    QFETCH(int, errors);
    QFETCH(QStringList, messages);
    StoreWindow w;
    if (!current.isEmpty()) {
        w.clickCanned(current);
        w->setEditorText(QStringLiteral("non enregistr\u00e9"));
    }
    const QStringList before = w.forumContents();
    w.answerPrompt(QStringLiteral("Nouveau"));
    {
        // The inner block limits the guard to the triggered action; the checks on the folder come
        // after it.
        const ReadOnlyFolder forum(w.path(QStringLiteral("Forum1")));
        // Permissions do not bind some users, such as root on Unix. Without this check the test
        // could fail later for a reason that is hard to see.
        QVERIFY(forum.refusesWrites());
        ui(w).AjouterunCannedSpeech1->trigger();
    }
    QCOMPARE(w.dialogs().texts(ShownDialog::Error).size(), errors);
    QCOMPARE(w.messages(), messages);
    QCOMPARE(w.forumContents(), before);
    QCOMPARE(ui(w).Canned->count(), 3);
    // The speech that was open stays open, or none is when the row started without one.
    QCOMPARE(w->openText().title(), current);
    if (!current.isEmpty())
        QCOMPARE(w->editorText(), QStringLiteral("non enregistr\u00e9"));
}

// Bonjour has three files, a main one and two subcategories, so two of the forum's five files are
// left.
void CannedCommandsTest::deleteRemovesEveryFile()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w.dialogs().messageBoxAnswers.enqueue(mrYes);
    ui(w).SupprimerleCannedSpeech1->trigger();

    const ShownDialog &question = w.dialogs().shown.first();
    QCOMPARE(question.kind, ShownDialog::MessageBox);
    QCOMPARE(question.title, QStringLiteral("Confirmation"));
    QCOMPARE(question.text, QStringLiteral("fr SupprimerCanned\n\nBonjour"));
    QCOMPARE(question.type, DialogType::Confirmation);
    // The order of the buttons is compared too, Yes before No.
    QCOMPARE(question.buttons, QList<ModalResult>({mrYes, mrNo}));
    QCOMPARE(question.buttonCaptions.value(mrYes), QStringLiteral("fr Oui"));

    QCOMPARE(w.forumContents(), QStringList({QStringLiteral("Aide.txt=Aide\r\nligne 2"), QStringLiteral("Merci.txt=Merci")}));
    QCOMPARE(ui(w).Canned->count(), 2);
    // No neighbouring row is selected in place of the deleted one, and the editor and selector are
    // emptied with it.
    QCOMPARE(ui(w).Canned->currentRow(), -1);
    QCOMPARE(w->openText().title(), QString());
    QCOMPARE(w->editorText(), QString());
    QVERIFY(!ui(w).Canned2->isEnabled());
    QCOMPARE(ui(w).SubcatList->count(), 0);
    QVERIFY(!ui(w).SubcatList->isEnabled());
}

void CannedCommandsTest::deleteNotConfirmed_data()
{
    QTest::addColumn<int>("answer");
    // The cast gives the cell the type of its column, which Qt Test checks.
    QTest::newRow("No") << int(mrNo);
    // mrCancel is not among the buttons offered, so the command has to go on for mrYes alone and
    // not merely stop at mrNo.
    QTest::newRow("closed from the title bar") << int(mrCancel);
}

void CannedCommandsTest::deleteNotConfirmed()
{
    QFETCH(int, answer);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("gard\u00e9"));
    // The edit is pending here as well: asking the question must not save it.
    const QStringList before = w.forumContents();
    w.dialogs().messageBoxAnswers.enqueue(answer);
    ui(w).SupprimerleCannedSpeech1->trigger();

    QCOMPARE(w.forumContents(), before);
    QCOMPARE(w->selectedCannedName(), QStringLiteral("Bonjour"));
    QCOMPARE(w->editorText(), QStringLiteral("gard\u00e9"));
    QVERIFY(ui(w).SubcatList->isEnabled());
}

void CannedCommandsTest::deleteWithoutSelection()
{
    StoreWindow w;
    // No answer is queued, because without a selection a message is expected and not the question.
    ui(w).SupprimerleCannedSpeech1->trigger();
    QCOMPARE(w.messages(), QStringList{QStringLiteral("fr ChoisirForum")});
    // Aide.txt, Merci.txt and the three files of Bonjour.
    QCOMPARE(w.forumContents().size(), 5);
}

// `fault` selects what the test breaks before the delete, and `subcatsLeft` is what the selector
// offers once the delete has failed.
void CannedCommandsTest::deleteFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("subcatsLeft");
    QTest::newRow("read-only forum folder") << "read-only" << QStringList{QStringLiteral("Court"), QStringLiteral("Long")};
    // The subcategory whose edited text is shown stays offered even when its
    // file has gone: leaving it writes the text back.
    QTest::newRow("forum folder gone") << "forum gone" << QStringList{QStringLiteral("Court")};
    // Both subcategory files are there when this delete starts. Long is no longer offered
    // afterwards, so its file does go even though the delete is reported as failed.
    QTest::newRow("main file gone") << "main gone" << QStringList{QStringLiteral("Court")};
}

void CannedCommandsTest::deleteFailures()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, subcatsLeft);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("pas perdu"));
    w.dialogs().messageBoxAnswers.enqueue(mrYes);
    if (fault == QLatin1String("read-only")) {
        // The guard lives in this branch, so the action has to be triggered here, while the folder
        // is still read-only.
        const ReadOnlyFolder forum(w.path(QStringLiteral("Forum1")));
        QVERIFY(forum.refusesWrites());
        ui(w).SupprimerleCannedSpeech1->trigger();
    } else {
        // The files go after the window has listed them, so the window still believes that they
        // exist.
        w.folder().remove(fault == QLatin1String("forum gone") ? QStringLiteral("Canneds/Forum1")
                                                                : QStringLiteral("Canneds/Forum1/Bonjour.txt"));
        ui(w).SupprimerleCannedSpeech1->trigger();
    }

    QCOMPARE(w.messages(), QStringList{QStringLiteral("fr ImpossibleSupprimer")});
    QCOMPARE(w->selectedCannedName(), QStringLiteral("Bonjour"));
    // The edited text outlives the failed delete, so the user can still save it.
    QCOMPARE(w->editorText(), QStringLiteral("pas perdu"));
    // The selector offers what is on disk, and nothing else that has gone.
    QCOMPARE(w.entries(ui(w).SubcatList), subcatsLeft);
    QVERIFY(ui(w).SubcatList->isEnabled());
}

// `contents` is the whole forum folder in name order, which is why Hello.Court and Hello.Long come
// before Hello.txt.
void CannedCommandsTest::renameMovesEveryFileWithTheTextBeingEdited_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("subcats");
    // The three files move together and the edit goes to Hello.Court, the subcategory shown, while
    // the main text stays as it was.
    QTest::newRow("subcategory shown") << "Bonjour" << "Hello"
        << QStringList({QStringLiteral("Aide.txt=Aide\r\nligne 2"), QStringLiteral("Hello.Court=edited"),
                        QStringLiteral("Hello.Long=Bonjour long"), QStringLiteral("Hello.txt=Bonjour principal"),
                        QStringLiteral("Merci.txt=Merci")})
        << QStringList({QStringLiteral("Court"), QStringLiteral("Long")});
    QTest::newRow("main text shown") << "Merci" << "Thanks"
        << QStringList({QStringLiteral("Aide.txt=Aide\r\nligne 2"), QStringLiteral("Bonjour.Court=Bonjour court"),
                        QStringLiteral("Bonjour.Long=Bonjour long"), QStringLiteral("Bonjour.txt=Bonjour principal"),
                        QStringLiteral("Thanks.txt=edited")})
        << QStringList();
    // The search for a listed name ignores case, so it has to leave out the speech being renamed
    // or this change would be refused.
    QTest::newRow("its own name in another case") << "Merci" << "MERCI"
        << QStringList({QStringLiteral("Aide.txt=Aide\r\nligne 2"), QStringLiteral("Bonjour.Court=Bonjour court"),
                        QStringLiteral("Bonjour.Long=Bonjour long"), QStringLiteral("Bonjour.txt=Bonjour principal"),
                        QStringLiteral("MERCI.txt=edited")})
        << QStringList();
}

void CannedCommandsTest::renameMovesEveryFileWithTheTextBeingEdited()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, contents);
    QFETCH(QStringList, subcats);
    StoreWindow w;
    w.clickCanned(from);
    w->setEditorText(QStringLiteral("edited"));
    w.answerPrompt(to);
    ui(w).RenommerleCannedSpeech1->trigger();

    QCOMPARE(w.dialogs().shown.first().title, QStringLiteral("fr RenC"));
    // The prompt starts with the present name, where the one for adding starts empty.
    QCOMPARE(w.dialogs().shown.first().text, from);
    QVERIFY(w.messages().isEmpty());
    QCOMPARE(w.forumContents(), contents);
    QCOMPARE(w->selectedCannedName(), to);
    QCOMPARE(w->openText().title(), to);
    QCOMPARE(w.entries(ui(w).SubcatList), subcats);
    // The text stays in the editor after the move, and the selector keeps its subcategories under
    // the new title.
    QCOMPARE(w->editorText(), QStringLiteral("edited"));
    QVERIFY(ui(w).Canned2->isEnabled());
}

// The rows on length rest on the 255 bytes that common Linux file systems allow for a name. With
// 250 letters, ".txt" makes 254 and fits, ".Long" makes 255 and just fits, but ".Court" makes 256.
void CannedCommandsTest::renameRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled") << "Hello" << false << QStringList();
    QTest::newRow("forbidden character") << "Bonjour?" << true << QStringList{QStringLiteral("fr Interdits")};
    // Typing the same name again is refused with a message, unlike the same name in another case.
    QTest::newRow("its own name") << "Bonjour" << true << QStringList{QStringLiteral("fr ImpossibleModifier")};
    QTest::newRow("listed, same case") << "Merci" << true << QStringList{QStringLiteral("fr ImpossibleModifier")};
    QTest::newRow("listed, other case") << "aide" << true << QStringList{QStringLiteral("fr ImpossibleModifier")};
    // Each é takes two bytes in UTF-8, so with ".txt" the name needs 304.
    QTest::newRow("file name too long") << QString(150, u'\u00e9') << true
                                        << QStringList{QStringLiteral("fr ImpossibleModifier")};
    // Its main file's name would fit, not that of its subcategory Court: no
    // file moves, so none is left behind under the old title.
    QTest::newRow("a subcategory's name too long") << QString(250, u'x') << true
                                                   << QStringList{QStringLiteral("fr ImpossibleModifier")};
}

void CannedCommandsTest::renameRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, validated);
    QFETCH(QStringList, messages);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    const QStringList before = w.forumContents();
    w.dialogs().promptAnswers.enqueue({name, validated});
    ui(w).RenommerleCannedSpeech1->trigger();

    QCOMPARE(w.messages(), messages);
    QCOMPARE(w.forumContents(), before);
    // The selector still lists both subcategories, so a refused rename leaves the speech usable as
    // it was.
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList({QStringLiteral("Court"), QStringLiteral("Long")}));
    QCOMPARE(w->selectedCannedName(), QStringLiteral("Bonjour"));
    QCOMPARE(ui(w).Canned->count(), 3);
}

void CannedCommandsTest::renameOntoFilesOnDiskMovesNothing()
{
    // Files of a canned speech that the list does not show yet.
    StoreWindow w({{QStringLiteral("Forum1/Hello.Long"), "autre"}});
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("edited"));
    // Hello has no main file and so no row in the list. Looking through the list cannot catch the
    // clash; the files on disk have to be checked.
    w.answerPrompt(QStringLiteral("Hello"));
    ui(w).RenommerleCannedSpeech1->trigger();

    QCOMPARE(w.messages(), QStringList{QStringLiteral("fr ImpossibleModifier")});
    // Bonjour.Court holds the edit, so the text is saved before the move is refused. Hello.Long
    // keeps its own content, and no file of Bonjour has changed its name.
    QCOMPARE(w.forumContents(), QStringList({QStringLiteral("Aide.txt=Aide\r\nligne 2"),
                                             QStringLiteral("Bonjour.Court=edited"),
                                             QStringLiteral("Bonjour.Long=Bonjour long"),
                                             QStringLiteral("Bonjour.txt=Bonjour principal"),
                                             QStringLiteral("Hello.Long=autre"), QStringLiteral("Merci.txt=Merci")}));
    QCOMPARE(w->selectedCannedName(), QStringLiteral("Bonjour"));
    QCOMPARE(w->openText().title(), QStringLiteral("Bonjour"));
}

// These tests show real widgets, so they need the full application object that QTEST_MAIN creates.
QTEST_MAIN(CannedCommandsTest)
#include "tst_cannedcommands.moc"
