/*
 * Drives the forum list and its add, rename and delete buttons in a real window, then compares the
 * folders on disk with what the window shows and remembers: the lists, the current forum, the
 * "Langue" setting and the open text. Answers to prompts and message boxes are queued before the
 * click that opens them, and the dialogs shown are read back afterwards. The refusal tests take
 * their cases from data rows and check that a command which does not go through leaves the folders
 * and the current forum as they were.
 */
#include "ReadOnlyFolder.h"
#include "StoreWindow.h"

#include "platform/Controls.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Switching, adding, renaming and deleting forums.
class ForumCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs each slot here as a test and feeds it the rows of the slot with the same name
    // plus `_data`. Each test builds its own StoreWindow, so none relies on what another left
    // behind.
    void switchWritesBackIntoTheForumLeft_data();
    void switchWritesBackIntoTheForumLeft();
    void switchWriteBackFailsAndTheForumStays();
    void addCreatesAFolder();
    void addRefusals_data();
    void addRefusals();
    void renameMovesTheFolderAndKeepsEditing();
    void renameRefusals_data();
    void renameRefusals();
    void deleteRemovesTheWholeFolder();
    void deleteNotConfirmed_data();
    void deleteNotConfirmed();
    void deleteOfAFolderThatCannotBeEmptied();
    void deleteOfAFolderAlreadyGone();
};

// "Bonjour" opens on its subcategory "Court" and "Aide" on its main text, so the two rows cover
// both kinds of file that a write-back can go to.
void ForumCommandsTest::switchWritesBackIntoTheForumLeft_data()
{
    QTest::addColumn<QString>("canned");
    QTest::addColumn<QString>("written");
    QTest::newRow("subcategory shown") << "Bonjour" << "Bonjour.Court";
    QTest::newRow("main text shown") << "Aide" << "Aide.txt";
}

// Takes the forum's listing before the switch, replaces the one entry that should change and
// expects the rest to come back identical, so a write to a second file would show.
void ForumCommandsTest::switchWritesBackIntoTheForumLeft()
{
    QFETCH(QString, canned);
    QFETCH(QString, written);
    StoreWindow w;
    w.clickCanned(canned);
    w->setEditorText(QStringLiteral("edited"));
    QStringList expected = w.forumContents();
    // indexOf() with an expression wants the whole entry to match, content included. The content
    // can span lines, as the text of "Aide" does, hence the option that lets the dot match line
    // breaks; the name is escaped so that its own dot is only a dot.
    const qsizetype entry = expected.indexOf(QRegularExpression(QRegularExpression::escape(written) + QStringLiteral("=.*"),
                                                                QRegularExpression::DotMatchesEverythingOption));
    // Without a match the index is -1, and the assignment below would be out of range.
    QVERIFY(entry >= 0);
    expected[entry] = written + QStringLiteral("=edited");
    StoreWindow::pick(ui(w).Forum, QStringLiteral("Forum2"));

    QVERIFY(w.dialogs().shown.isEmpty());
    // One file only: the one whose text was shown.
    QCOMPARE(w.forumContents(), expected);
    QCOMPARE(w->store().currentForum(), QStringLiteral("Forum2"));
    QCOMPARE(w.setting(QStringLiteral("Langue")), QStringLiteral("Forum2"));
    QCOMPARE(ui(w).Canned->count(), 1);
    // The new forum's only title is listed but not chosen, so the editor below must be empty too.
    QCOMPARE(ui(w).Canned->currentRow(), -1);
    QCOMPARE(w->openText().title(), QString());
    QCOMPARE(w->editorText(), QString());
    QCOMPARE(ui(w).SubcatList->count(), 0);
    QVERIFY(!ui(w).SubcatList->isEnabled());
    // Nothing is open to wrap in tags.
    QVERIFY(!ui(w).BBCode->isEnabled());
}

// The write-back comes before the switch, and its failure must cancel the switch: the edited text
// then exists only in the editor, so the list, the setting and the open title all have to stay
// with Forum1.
void ForumCommandsTest::switchWriteBackFailsAndTheForumStays()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Aide"));
    w->setEditorText(QStringLiteral("edited"));
    // The whole store goes (a share unmounted): its forum cannot be made again.
    w.folder().remove(QStringLiteral("Canneds"));
    StoreWindow::pick(ui(w).Forum, QStringLiteral("Forum2"));

    QCOMPARE(w.dialogs().texts(ShownDialog::Error).size(), 1);
    // pick() had moved the list to Forum2, so the window must have put it back.
    QCOMPARE(ui(w).Forum->currentText(), QStringLiteral("Forum1"));
    QCOMPARE(w->store().currentForum(), QStringLiteral("Forum1"));
    QCOMPARE(w.setting(QStringLiteral("Langue")), QStringLiteral("Forum1"));
    QCOMPARE(w->openText().title(), QStringLiteral("Aide"));
    QCOMPARE(w->editorText(), QStringLiteral("edited"));
    // The three titles stay listed although their files are gone: the forum was not listed anew.
    QCOMPARE(ui(w).Canned->count(), 3);
    // The failed write must not have made the store's folder again.
    QVERIFY(!QFileInfo::exists(w.path(QString())));
}

// "Forum0" sorts before "Forum1", so adding it moves the current forum from index 0 to index 1.
// Checking the current text, not the index, shows that the choice followed the name.
void ForumCommandsTest::addCreatesAFolder()
{
    StoreWindow w;
    w.answerPrompt(QStringLiteral("Forum0"));
    ui(w).Ajouter2->click();

    QCOMPARE(w.dialogs().shown.size(), 1);
    QCOMPARE(w.dialogs().shown.first().title, QStringLiteral("fr NewC"));
    QVERIFY(QFileInfo(w.path(QStringLiteral("Forum0"))).isDir());
    QCOMPARE(w.entries(ui(w).Forum), QStringList({QStringLiteral("Forum0"), QStringLiteral("Forum1"), QStringLiteral("Forum2")}));
    // The current forum stays; the user chooses the new one in the list.
    QCOMPARE(ui(w).Forum->currentText(), QStringLiteral("Forum1"));
    QCOMPARE(w->store().currentForum(), QStringLiteral("Forum1"));
    QVERIFY(ui(w).Forum->isDroppedDown());
}

// `validated` is false when the prompt is cancelled, whatever name was typed; `fault` left empty
// means the store stays writable.
void ForumCommandsTest::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled") << "Forum3" << false << "" << QStringList();
    // Refused although a file system that tells case apart would hold both folders: names are
    // compared with the list without regard to case.
    QTest::newRow("listed, other case") << "FORUM2" << true << "" << QStringList{QStringLiteral("fr ImpossibleAjouter")};
    QTest::newRow("forbidden character") << "Forum<3>" << true << "" << QStringList{QStringLiteral("fr Interdits")};
    // The window does not list this folder, so the name passes the check against the list and is
    // stopped by what is on disk, with another message.
    QTest::newRow("folder on disk, not listed") << "Cache" << true << "" << QStringList{QStringLiteral("Erreur17")};
    QTest::newRow("name too long") << QString(300, u'x') << true << "" << QStringList{QStringLiteral("fr ImpossibleAjouter")};
    // Two bytes a letter in UTF-8: 150 letters pass a limit of 255 characters but not one of 255
    // bytes.
    QTest::newRow("300 bytes in 150 letters") << QString(150, u'\u00e9') << true << ""
                                              << QStringList{QStringLiteral("fr ImpossibleAjouter")};
    QTest::newRow("read-only store") << "Forum3" << true << "read-only" << QStringList{QStringLiteral("Erreur13")};
}

void ForumCommandsTest::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, validated);
    QFETCH(QString, fault);
    QFETCH(QStringList, messages);
    StoreWindow w;
    // Made once the window is open, so the forum list does not have it. It must also precede
    // `before`, which is compared with the folder afterwards.
    w.folder().makeFolder(QStringLiteral("Canneds/Cache"));
    const QStringList before = QDir(w.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    w.dialogs().promptAnswers.enqueue({name, validated});
    if (fault.isEmpty()) {
        ui(w).Ajouter2->click();
    } else {
        const ReadOnlyFolder store(w.path(QString()));
        // Permissions do not stop every user, root for one. This makes sure that the fault is real
        // before the click, so that the row does not test an ordinary add.
        QVERIFY(store.refusesWrites());
        ui(w).Ajouter2->click();
    }

    // messages() leaves out the prompt itself: the cancelled row shows one and still expects an
    // empty list.
    QCOMPARE(w.messages(), messages);
    QCOMPARE(QDir(w.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(w.entries(ui(w).Forum), QStringList({QStringLiteral("Forum1"), QStringLiteral("Forum2")}));
    // Whatever happened, the list is open for choosing a forum.
    QVERIFY(ui(w).Forum->isDroppedDown());
}

// `before` is read after the edit and must match the renamed folder exactly: the rename moves the
// files and does not change their content. The edit reaches the disk only through the click on
// "Aide" at the end, which has to use the new folder name.
void ForumCommandsTest::renameMovesTheFolderAndKeepsEditing()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("edited"));
    const QStringList before = w.forumContents();
    w.answerPrompt(QStringLiteral("G\u00e9n\u00e9ral"));
    ui(w).Modifier2->click();

    QCOMPARE(w.dialogs().shown.first().title, QStringLiteral("fr RenC"));
    QCOMPARE(w.dialogs().shown.first().text, QStringLiteral("Forum1"));
    QVERIFY(!QFileInfo::exists(w.path(QStringLiteral("Forum1"))));
    QCOMPARE(w.forumContents(QStringLiteral("G\u00e9n\u00e9ral")), before);
    // The new name sorts after "Forum2", so the current forum moves from first to last in the list
    // and must still be the one chosen.
    QCOMPARE(w.entries(ui(w).Forum), QStringList({QStringLiteral("Forum2"), QStringLiteral("G\u00e9n\u00e9ral")}));
    QCOMPARE(ui(w).Forum->currentText(), QStringLiteral("G\u00e9n\u00e9ral"));
    QCOMPARE(w->store().currentForum(), QStringLiteral("G\u00e9n\u00e9ral"));
    QCOMPARE(w.setting(QStringLiteral("Langue")), QStringLiteral("G\u00e9n\u00e9ral"));
    QCOMPARE(w->openText().title(), QStringLiteral("Bonjour"));

    // The text being edited now goes into the folder under its new name.
    w.clickCanned(QStringLiteral("Aide"));
    // "Bonjour" was open on its subcategory, so the edited text goes to "Bonjour.Court" and not to
    // "Bonjour.txt".
    QCOMPARE(w.file(QStringLiteral("G\u00e9n\u00e9ral/Bonjour.Court")), QByteArray("edited"));
}

void ForumCommandsTest::renameRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled") << "Forum3" << false << "" << QStringList();
    QTest::newRow("forbidden character") << "Forum*" << true << "" << QStringList{QStringLiteral("fr Interdits")};
    // Both forums' contents are compared afterwards, so moving Forum1 into or over Forum2 would
    // show.
    QTest::newRow("another forum's name") << "Forum2" << true << "" << QStringList{QStringLiteral("fr ImpossibleModifier")};
    QTest::newRow("name too long") << QString(150, u'\u00e9') << true << ""
                                   << QStringList{QStringLiteral("fr ImpossibleModifier")};
    QTest::newRow("read-only store") << "Forum3" << true << "read-only" << QStringList{QStringLiteral("fr ImpossibleModifier")};
}

void ForumCommandsTest::renameRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, validated);
    QFETCH(QString, fault);
    QFETCH(QStringList, messages);
    StoreWindow w;
    const QStringList forum1 = w.forumContents(QStringLiteral("Forum1"));
    const QStringList forum2 = w.forumContents(QStringLiteral("Forum2"));
    w.dialogs().promptAnswers.enqueue({name, validated});
    if (fault.isEmpty()) {
        ui(w).Modifier2->click();
    } else {
        const ReadOnlyFolder store(w.path(QString()));
        QVERIFY(store.refusesWrites());
        ui(w).Modifier2->click();
    }

    QCOMPARE(w.messages(), messages);
    QCOMPARE(w.forumContents(QStringLiteral("Forum1")), forum1);
    QCOMPARE(w.forumContents(QStringLiteral("Forum2")), forum2);
    QCOMPARE(QDir(w.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("Forum1"), QStringLiteral("Forum2")}));
    QCOMPARE(ui(w).Forum->currentText(), QStringLiteral("Forum1"));
    QCOMPARE(w->store().currentForum(), QStringLiteral("Forum1"));
}

// The two extra entries are not canned speeches: a file with another extension and a subfolder
// with a file in it. Deleting only the files that the window lists would leave them, and the
// folder with them.
void ForumCommandsTest::deleteRemovesTheWholeFolder()
{
    StoreWindow w({{QStringLiteral("Forum1/Notes.doc"), "notes"}, {QStringLiteral("Forum1/Vieux/Ancien.txt"), "ancien"}});
    w.clickCanned(QStringLiteral("Bonjour"));
    w.dialogs().messageBoxAnswers.enqueue(mrYes);
    ui(w).Supprimer2->click();

    // A reference into the list of shown dialogs, which clear() empties further down: use it only
    // before that.
    const ShownDialog &question = w.dialogs().shown.first();
    QCOMPARE(question.title, QStringLiteral("Confirmation"));
    QCOMPARE(question.text, QStringLiteral("fr SupprimerForumC\n\nForum1"));
    QCOMPARE(question.type, DialogType::Confirmation);
    QCOMPARE(question.buttons, QList<ModalResult>({mrYes, mrNo}));
    QVERIFY(!QFileInfo::exists(w.path(QStringLiteral("Forum1"))));
    QCOMPARE(w.forumContents(QStringLiteral("Forum2")), QStringList{QStringLiteral("Salut.txt=Salut")});
    QCOMPARE(w.entries(ui(w).Forum), QStringList{QStringLiteral("Forum2")});
    // No other forum is chosen in place of the deleted one, even though Forum2 is left.
    QCOMPARE(ui(w).Forum->currentIndex(), -1);
    QCOMPARE(ui(w).Canned->count(), 0);
    QCOMPARE(w->openText().title(), QString());
    QCOMPARE(w->editorText(), QString());
    QVERIFY(!ui(w).SubcatList->isEnabled());
    QVERIFY(!ui(w).BBCode->isEnabled());

    // Without a forum, "+" does nothing and adding a canned speech asks for one.
    w.dialogs().clear();
    ui(w).Button3->click();
    QVERIFY(w.dialogs().shown.isEmpty());
    ui(w).AjouterunCannedSpeech1->trigger();
    QCOMPARE(w.messages(), QStringList{QStringLiteral("fr ChoisirForum")});
}

void ForumCommandsTest::deleteNotConfirmed_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(mrNo);
    // mrCancel is neither of the two buttons offered, mrYes and mrNo, so the command has to go
    // ahead on mrYes only rather than stop on mrNo only.
    QTest::newRow("closed from the title bar") << int(mrCancel);
}

void ForumCommandsTest::deleteNotConfirmed()
{
    QFETCH(int, answer);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Aide"));
    const QStringList before = w.forumContents();
    w.dialogs().messageBoxAnswers.enqueue(answer);
    ui(w).Supprimer2->click();

    QCOMPARE(w.forumContents(), before);
    QCOMPARE(ui(w).Forum->currentText(), QStringLiteral("Forum1"));
    QCOMPARE(w->openText().title(), QStringLiteral("Aide"));
}

// The fault sits one level down: the locked subfolder keeps its file, so the forum's folder cannot
// go either. The forum must then stay listed and current, with the edited text still in the
// editor.
void ForumCommandsTest::deleteOfAFolderThatCannotBeEmptied()
{
    StoreWindow w({{QStringLiteral("Forum1/Vieux/Ancien.txt"), "ancien"}});
    w.clickCanned(QStringLiteral("Aide"));
    w->setEditorText(QStringLiteral("edited"));
    w.dialogs().messageBoxAnswers.enqueue(mrYes);
    // Read, write and execute for all four groups of QFileDevice::Permission, one hex digit each.
    // The forum's own folder is thus open to changes, and the refusal can only come from "Vieux".
    QVERIFY(QFile::setPermissions(w.path(QStringLiteral("Forum1")), QFileDevice::Permissions(0x7777)));
    {
        const ReadOnlyFolder locked(w.path(QStringLiteral("Forum1/Vieux")));
        QVERIFY(locked.refusesWrites());
        ui(w).Supprimer2->click();
    }

    QCOMPARE(w.messages(), QStringList{QStringLiteral("fr ImpossibleSupprimer")});
    QCOMPARE(w.file(QStringLiteral("Forum1/Vieux/Ancien.txt")), QByteArray("ancien"));
    QCOMPARE(w.entries(ui(w).Forum), QStringList({QStringLiteral("Forum1"), QStringLiteral("Forum2")}));
    QCOMPARE(ui(w).Forum->currentText(), QStringLiteral("Forum1"));
    QCOMPARE(w->openText().title(), QStringLiteral("Aide"));
    QCOMPARE(w->editorText(), QStringLiteral("edited"));
}

// A folder that is already missing counts as deleted: no error, and the forum leaves the list as
// after an ordinary deletion.
void ForumCommandsTest::deleteOfAFolderAlreadyGone()
{
    StoreWindow w;
    w.folder().remove(QStringLiteral("Canneds/Forum1"));
    w.dialogs().messageBoxAnswers.enqueue(mrYes);
    ui(w).Supprimer2->click();

    QVERIFY(w.messages().isEmpty());
    QCOMPARE(w.entries(ui(w).Forum), QStringList{QStringLiteral("Forum2")});
    QCOMPARE(ui(w).Forum->currentIndex(), -1);
}

QTEST_MAIN(ForumCommandsTest)
#include "tst_forumcommands.moc"
