/*
 * Drives the subcategory selector and its buttons through a StoreWindow, then compares the files,
 * the selector, the editor and the dialogs shown. Button3 is "+", Button2 is "-", Button4 renames
 * and subcatinc goes to the next entry. Answers to dialogs are queued before the click, because
 * the dialog opens and closes within it. Two rules run through the tests: moving to another
 * subcategory first writes back the text shown, and a command that is refused or fails leaves the
 * selector and the editor in agreement.
 */
#include "ReadOnlyFolder.h"
#include "StoreWindow.h"

#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The subcategory selector and its buttons ">>", "+", "-" and "ab|".
class SubcatCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void firstPlusMakesTheTextItsFirstSubcat_data();
    void firstPlusMakesTheTextItsFirstSubcat();
    void plusAddsAnEmptySubcat();
    void plusRefusals_data();
    void plusRefusals();
    void plusGoesByTheSubcatsOnDisk();
    void plusNotDoneKeepsTheSubcatShown_data();
    void plusNotDoneKeepsTheSubcatShown();
    void nextWrapsAround();
    void pickWritesBackTheSubcatShown_data();
    void pickWritesBackTheSubcatShown();
    void pickWhoseWriteBackFailsKeepsTheText();
    void pickOfADottedTitlesSubcatKeepsTheText();
    void minusDeletesTheSubcatShown();
    void minusOnTheLastSubcatKeepsItsText();
    void minusNotDone_data();
    void minusNotDone();
    void renameMovesTheSubcatWithItsText();
    void renameRefusals_data();
    void renameRefusals();
    void renameInAReadOnlyForum();

private:
    // Taken from the selector itself, so that tests can hold it against the text in the editor.
    static QString shownEntry(const StoreWindow &w) { return ui(w).SubcatList->currentText(); }
};

void SubcatCommandsTest::firstPlusMakesTheTextItsFirstSubcat_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subcat");
    // The first subcategory takes the title as its name, so Aide gets the file "Aide.Aide".
    QTest::newRow("plain title") << "Aide" << "Aide";
    // A dot would make the name after it the subcategory's name.
    QTest::newRow("title with a dot") << "R\u00e8gle 1.2" << "R\u00e8gle 1\u00b72";
}

void SubcatCommandsTest::firstPlusMakesTheTextItsFirstSubcat()
{
    QFETCH(QString, title);
    QFETCH(QString, subcat);
    // The extra file is there for both rows, though only the dotted title opens it. Its text is
    // given as the bytes on disk, one for each letter.
    StoreWindow w({{QStringLiteral("Forum1/R\u00e8gle 1.2.txt"), "r\xe8gle"}});
    w.clickCanned(title);
    w->setEditorText(QStringLiteral("texte modifi\u00e9"));
    ui(w).Button3->click();

    // For the first subcategory no name is asked: it comes from the title.
    QVERIFY(w.dialogs().shown.isEmpty());
    QCOMPARE(w.file(QStringLiteral("Forum1/") + title + u'.' + subcat), QByteArray("texte modifi\xe9"));
    // The edit goes to the main file as well as to the new subcategory.
    QCOMPARE(w.file(QStringLiteral("Forum1/") + title + QStringLiteral(".txt")), QByteArray("texte modifi\xe9"));
    QVERIFY(ui(w).SubcatList->isEnabled());
    // With a subcategory to delete, "-" can be used.
    QVERIFY(ui(w).Button2->isEnabled());
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList{subcat});
    QCOMPARE(w->editorText(), QStringLiteral("texte modifi\u00e9"));
    QVERIFY(ui(w).SubcatList->isDroppedDown());
}

void SubcatCommandsTest::plusAddsAnEmptySubcat()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("court modifi\u00e9"));
    w.answerPrompt(QStringLiteral("Moyen"));
    ui(w).Button3->click();

    QCOMPARE(w.dialogs().shown.first().title, QStringLiteral("fr NewC"));
    // The prompt is among the dialogs shown but does not count as a message.
    QVERIFY(w.messages().isEmpty());
    // The new subcategory starts empty; the text in the editor is not copied into it.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Moyen")), QByteArray(""));
    // The edit was written to the subcategory it was typed in, not to the new one.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Court")), QByteArray("court modifi\xe9"));
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList({QStringLiteral("Court"), QStringLiteral("Long"), QStringLiteral("Moyen")}));
    // The first subcategory is shown; the list is open for picking the new one.
    QCOMPARE(shownEntry(w), QStringLiteral("Court"));
    QCOMPARE(w->editorText(), QStringLiteral("court modifi\u00e9"));
    QVERIFY(ui(w).SubcatList->isDroppedDown());
}

void SubcatCommandsTest::plusRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("listOpened");
    // The name itself would do; it is the cancelled prompt that stops the command.
    QTest::newRow("cancelled") << "Moyen" << false << QStringList() << false;
    QTest::newRow("a canned speech, same case") << "Merci" << true << QStringList{QStringLiteral("fr NomPris")} << false;
    // A title that differs only by case is refused too, but without a message.
    QTest::newRow("a canned speech, other case") << "merci" << true << QStringList() << false;
    QTest::newRow("a subcategory, same case") << "Long" << true << QStringList{QStringLiteral("fr NomPris")} << false;
    // Among subcategories case makes no difference, and here the message is shown.
    QTest::newRow("a subcategory, other case") << "LONG" << true << QStringList{QStringLiteral("fr NomPris")} << false;
    // A slash would make the rest of the name a path. Unlike the other refusals, forbidden
    // characters leave the list open.
    QTest::newRow("forbidden character") << "Long/Court" << true << QStringList{QStringLiteral("fr Interdits")} << true;
    // "Bonjour.v1.2" would be read back as a subcategory named "2", so a dot is forbidden in the
    // name.
    QTest::newRow("a dot") << "v1.2" << true << QStringList{QStringLiteral("fr Interdits")} << true;
    // "Bonjour." and 250 letters make 258 bytes, more than a file name holds.
    QTest::newRow("file name too long") << QString(250, u'x') << true << QStringList{QStringLiteral("fr ImpossibleAjouter")}
                                        << false;
}

void SubcatCommandsTest::plusRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, validated);
    QFETCH(QStringList, messages);
    QFETCH(bool, listOpened);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("court modifi\u00e9"));
    w.dialogs().promptAnswers.enqueue({name, validated});
    ui(w).Button3->click();

    QCOMPARE(w.messages(), messages);
    // The same contents hold for every row: no file is added, yet the edit is in Bonjour.Court.
    // The write-back is done even when the prompt is cancelled.
    QCOMPARE(w.forumContents(), QStringList({QStringLiteral("Aide.txt=Aide\r\nligne 2"),
                                             QStringLiteral("Bonjour.Court=court modifi\xe9"),
                                             QStringLiteral("Bonjour.Long=Bonjour long"),
                                             QStringLiteral("Bonjour.txt=Bonjour principal"),
                                             QStringLiteral("Merci.txt=Merci")}));
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList({QStringLiteral("Court"), QStringLiteral("Long")}));
    QCOMPARE(ui(w).SubcatList->isDroppedDown(), listOpened);
}

void SubcatCommandsTest::plusGoesByTheSubcatsOnDisk()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Aide"));
    // This edit belongs to the main text, as Aide has no subcategory when it is opened.
    w->setEditorText(QStringLiteral("aide modifi\u00e9e"));
    // Another program gives Aide subcategories; the selector does not show them yet.
    w.folder().write(QStringLiteral("Canneds/Forum1/Aide.Aide"), "existant");
    w.folder().write(QStringLiteral("Canneds/Forum1/Aide.Autre"), "autre");
    ui(w).Button3->click();

    // "+" saw them and asked for the name of a further one.
    QCOMPARE(w.dialogs().texts(ShownDialog::TitlePrompt).size(), 1);
    // Going by the selector, "+" would have made a first subcategory named Aide and written over
    // this file.
    QCOMPARE(w.file(QStringLiteral("Forum1/Aide.Aide")), QByteArray("existant"));
    // The literal is split because a hexadecimal escape takes every hex digit that follows: the
    // "e" would be read as part of it.
    QCOMPARE(w.file(QStringLiteral("Forum1/Aide.txt")), QByteArray("aide modifi\xe9" "e"));
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList({QStringLiteral("Aide"), QStringLiteral("Autre")}));
    // The editor has moved from the main text to the first subcategory found on disk.
    QCOMPARE(w->editorText(), QStringLiteral("existant"));
}

void SubcatCommandsTest::nextWrapsAround()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("court 2"));
    ui(w).subcatinc->click();
    QCOMPARE(shownEntry(w), QStringLiteral("Long"));
    QCOMPARE(w->editorText(), QStringLiteral("Bonjour long"));
    w->setEditorText(QStringLiteral("long 2"));
    // Long is the last entry, so the next one is the first again.
    ui(w).subcatinc->click();

    QCOMPARE(shownEntry(w), QStringLiteral("Court"));
    // Read back from the file: the text typed before the first click was written when Court was
    // left.
    QCOMPARE(w->editorText(), QStringLiteral("court 2"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Court")), QByteArray("court 2"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Long")), QByteArray("long 2"));
}

void SubcatCommandsTest::pickWritesBackTheSubcatShown_data()
{
    QTest::addColumn<bool>("listOpen");
    QTest::newRow("keyboard, list closed") << false;
    // On a closed list the arrow key changes the entry at once; in an open one it only moves the
    // highlight until Return is pressed. The write-back has to work both ways.
    QTest::newRow("in the open list") << true;
}

void SubcatCommandsTest::pickWritesBackTheSubcatShown()
{
    QFETCH(bool, listOpen);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("court modifi\u00e9"));
    if (listOpen) {
        ui(w).SubcatList->showPopup();
        QAbstractItemView *view = ui(w).SubcatList->view();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        // Choosing an entry closes the list; left open, it would mean Return had not been taken as
        // a choice.
        QVERIFY(!ui(w).SubcatList->isDroppedDown());
    } else {
        QTest::keyClick(ui(w).SubcatList, Qt::Key_Down);
    }

    QVERIFY(w.dialogs().shown.isEmpty());
    QCOMPARE(shownEntry(w), QStringLiteral("Long"));
    QCOMPARE(w->editorText(), QStringLiteral("Bonjour long"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Court")), QByteArray("court modifi\xe9"));
    // Long keeps its own text: Court's edit must be written under the old name, before the entry
    // shown becomes the new one.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Long")), QByteArray("Bonjour long"));
}

void SubcatCommandsTest::pickWhoseWriteBackFailsKeepsTheText()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("court modifi\u00e9"));
    // With the forum's folder gone, Court's text has nowhere to be written.
    w.folder().remove(QStringLiteral("Canneds/Forum1"));
    QTest::keyClick(ui(w).SubcatList, Qt::Key_Down);

    // One error box, not several: putting the selector back must not set off a second write-back.
    QCOMPARE(w.dialogs().texts(ShownDialog::Error).size(), 1);
    // The selector names the subcategory whose text the editor still holds.
    QCOMPARE(shownEntry(w), QStringLiteral("Court"));
    // The edit is now only in the editor, so replacing it with another text would lose it.
    QCOMPARE(w->editorText(), QStringLiteral("court modifi\u00e9"));
}

void SubcatCommandsTest::pickOfADottedTitlesSubcatKeepsTheText()
{
    // Bonjour.x is a canned speech of its own, whose subcategory Variante
    // matches Bonjour's pattern too; Bonjour has no file of that name, so it
    // is not offered under Bonjour.
    StoreWindow w({{QStringLiteral("Forum1/Bonjour.x.txt"), "x"}, {QStringLiteral("Forum1/Bonjour.x.Variante"), "variante"}});
    w.clickCanned(QStringLiteral("Bonjour"));
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList({QStringLiteral("Court"), QStringLiteral("Long")}));
    w->setEditorText(QStringLiteral("court modifi\u00e9"));
    // Leaving Court writes its text, which must touch no file of Bonjour.x.
    StoreWindow::pick(ui(w).SubcatList, QStringLiteral("Long"));

    QVERIFY(w.dialogs().texts(ShownDialog::Error).isEmpty());
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Court")), QByteArray("court modifi\xe9"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.x.Variante")), QByteArray("variante"));
    // "<missing>" stands for a file that is not there, which keeps it apart from an empty one.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Variante")), QByteArray("<missing>"));

    // "-" on Bonjour.x's own subcategory deletes that file alone.
    w.clickCanned(QStringLiteral("Bonjour.x"));
    // The same file is offered under its full title, with only the part after the last dot as its
    // name.
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList{QStringLiteral("Variante")});
    w.dialogs().messageBoxAnswers.enqueue(mrOk);
    ui(w).Button2->click();
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.x.Variante")), QByteArray("<missing>"));
    // Only the subcategory goes; the main file of the same canned speech stays.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.x.txt")), QByteArray("x"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Long")), QByteArray("Bonjour long"));
}

void SubcatCommandsTest::minusDeletesTheSubcatShown()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    // Moves to Long, so that the entry deleted is not simply the first one.
    ui(w).subcatinc->click();
    w.dialogs().messageBoxAnswers.enqueue(mrOk);
    ui(w).Button2->click();

    // A reference into the list of dialogs shown: it holds only as long as no further dialog is
    // added.
    const ShownDialog &question = w.dialogs().shown.first();
    QCOMPARE(question.text, QStringLiteral("Confirmation"));
    QCOMPARE(question.type, DialogType::Warning);
    QCOMPARE(question.buttons, QList<ModalResult>({mrOk, mrCancel}));
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Long")), QByteArray("<missing>"));
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList{QStringLiteral("Court")});
    // The subcategory left is shown with the text from its own file.
    QCOMPARE(w->editorText(), QStringLiteral("Bonjour court"));
    // Court is still there, so the selector stays enabled; the next test has the case where none
    // is left.
    QVERIFY(ui(w).SubcatList->isEnabled());
}

void SubcatCommandsTest::minusOnTheLastSubcatKeepsItsText()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Aide"));
    // Aide has no subcategory yet, so this makes "Aide.Aide" without asking for a name.
    ui(w).Button3->click();
    // "+" leaves the list open; it is closed before the typing and the next click.
    ui(w).SubcatList->hidePopup();
    // Typed after the file was made, so this text exists nowhere but in the editor when "-"
    // deletes the file.
    w->setEditorText(QStringLiteral("dernier texte"));
    w.dialogs().messageBoxAnswers.enqueue(mrOk);
    ui(w).Button2->click();

    QCOMPARE(w.file(QStringLiteral("Forum1/Aide.Aide")), QByteArray("<missing>"));
    QVERIFY(!ui(w).SubcatList->isEnabled());
    QVERIFY(!ui(w).Button4->isEnabled());
    // There is no other subcategory to show, so the editor keeps its text instead of loading the
    // main file.
    QCOMPARE(w->editorText(), QStringLiteral("dernier texte"));
    // It becomes the main text when the canned speech is left.
    w.clickCanned(QStringLiteral("Merci"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Aide.txt")), QByteArray("dernier texte"));
}

void SubcatCommandsTest::minusNotDone_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("cancelled") << int(mrCancel) << false;
    // Answered with OK, so the deletion is really tried and it is the folder that stops it.
    QTest::newRow("read-only forum folder") << int(mrOk) << true;
}

void SubcatCommandsTest::minusNotDone()
{
    QFETCH(int, answer);
    QFETCH(bool, readOnly);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    ui(w).subcatinc->click();
    w->setEditorText(QStringLiteral("long modifi\u00e9"));
    // Taken after the move to Long and after the typing: Long's file still has its old text here.
    const QStringList before = w.forumContents();
    w.dialogs().messageBoxAnswers.enqueue(answer);
    if (readOnly) {
        // The guard lives only in this block, around the click, so it is gone before the results
        // are read.
        const ReadOnlyFolder forum(w.path(QStringLiteral("Forum1")));
        // Without this check the row could run on a folder that lets the deletion through, and
        // fail for the wrong reason.
        QVERIFY(forum.refusesWrites());
        ui(w).Button2->click();
    } else {
        ui(w).Button2->click();
    }

    // Nothing was written either: "-" leaves the edit in the editor and does not save it before
    // the question is answered.
    QCOMPARE(w.forumContents(), before);
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList({QStringLiteral("Court"), QStringLiteral("Long")}));
    QCOMPARE(shownEntry(w), QStringLiteral("Long"));
    QCOMPARE(w->editorText(), QStringLiteral("long modifi\u00e9"));
}

void SubcatCommandsTest::renameMovesTheSubcatWithItsText()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    ui(w).subcatinc->click();
    w->setEditorText(QStringLiteral("long modifi\u00e9"));
    w.answerPrompt(QStringLiteral("Bref"));
    ui(w).Button4->click();

    QCOMPARE(w.dialogs().shown.first().title, QStringLiteral("fr RenC"));
    // The prompt opens with the present name filled in.
    QCOMPARE(w.dialogs().shown.first().text, QStringLiteral("Long"));
    QVERIFY(w.messages().isEmpty());
    // The edit goes along to the new name, not the text the file had before.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Bref")), QByteArray("long modifi\xe9"));
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Long")), QByteArray("<missing>"));
    // The list is in order again after the rename, which puts Bref before Court.
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList({QStringLiteral("Bref"), QStringLiteral("Court")}));
    QCOMPARE(w->editorText(), QStringLiteral("long modifi\u00e9"));
    QVERIFY(ui(w).SubcatList->isDroppedDown());
}

void SubcatCommandsTest::renameRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QByteArray>("longFile");
    QTest::addColumn<QString>("editorAfter");
    // A canned speech added to the forum of the fixture, holding its title.
    QTest::addColumn<QString>("cannedToo");
    // Refused before anything is written, the edits stay shown; refused after
    // the write-back, they are on disk and the first subcategory is shown.
    const QByteArray edited("long modifi\xe9");
    const QByteArray unwritten("Bonjour long");
    const QString stillShown = QStringLiteral("long modifi\u00e9");
    const QString first = QStringLiteral("Bonjour court");
    const QStringList nomPris{QStringLiteral("fr NomPris")};
    QTest::newRow("cancelled") << "Bref" << false << QStringList() << unwritten << stillShown << "";
    // As with "+", a canned speech's title in another case is refused in silence, and before the
    // write-back.
    QTest::newRow("a canned speech, other case") << "merci" << true << QStringList() << unwritten << stillShown << "";
    // Subcategories are compared only after the write-back, so the edit is on disk and the editor
    // falls back to Court.
    QTest::newRow("another subcategory") << "Court" << true << nomPris << edited << first << "";
    // Court is both a canned speech and a subcategory here. That the edit stays unwritten shows
    // which check comes first: the one on canned speeches.
    QTest::newRow("another subcategory, a canned speech too") << "Court" << true << nomPris << unwritten << stillShown
                                                              << "Court";
    // The subcategory being renamed is not left out of the comparison, so its own name counts as
    // taken.
    QTest::newRow("its own name") << "Long" << true << nomPris << edited << first << "";
    QTest::newRow("forbidden character") << "Bref|" << true << QStringList{QStringLiteral("fr Interdits")} << edited
                                         << first << "";
    // Refused for the same reason as with "+": the part before the dot would be read as belonging
    // to the title.
    QTest::newRow("a dot") << "v1.2" << true << QStringList{QStringLiteral("fr Interdits")} << edited << first << "";
    // "Bonjour." and 250 letters make 258 bytes, too many for a file name. The edit is written,
    // but as the rename itself fails, Long stays shown instead of the first subcategory.
    QTest::newRow("file name too long") << QString(250, u'x') << true
                                        << QStringList{QStringLiteral("fr ImpossibleAjouter")} << edited << stillShown
                                        << "";
}

void SubcatCommandsTest::renameRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, validated);
    QFETCH(QStringList, messages);
    QFETCH(QByteArray, longFile);
    QFETCH(QString, editorAfter);
    QFETCH(QString, cannedToo);
    QMap<QString, QByteArray> extra;
    // One "name=text" entry per file, in the form forumContents gives. Only Bonjour.Long changes
    // from row to row.
    QStringList contents{QStringLiteral("Aide.txt=Aide\r\nligne 2"), QStringLiteral("Bonjour.Court=Bonjour court"),
                         QStringLiteral("Bonjour.Long=") + QString::fromLatin1(longFile),
                         QStringLiteral("Bonjour.txt=Bonjour principal"), QStringLiteral("Merci.txt=Merci")};
    if (!cannedToo.isEmpty()) {
        // Has to be known before the window is built, since the fixture takes its extra files in
        // the constructor.
        extra.insert(QStringLiteral("Forum1/") + cannedToo + QStringLiteral(".txt"), cannedToo.toLatin1());
        contents << cannedToo + QStringLiteral(".txt=") + cannedToo;
    }
    StoreWindow w(extra);
    w.clickCanned(QStringLiteral("Bonjour"));
    ui(w).subcatinc->click();
    w->setEditorText(QStringLiteral("long modifi\u00e9"));
    // Queued as a pair: the name typed and whether the prompt was accepted.
    w.dialogs().promptAnswers.enqueue({name, validated});
    ui(w).Button4->click();

    QCOMPARE(w.messages(), messages);
    QStringList onDisk = w.forumContents();
    onDisk.sort();
    // Both lists are sorted because the extra file was appended last, while "Court.txt" belongs
    // between Bonjour's files and "Merci.txt".
    contents.sort();
    QCOMPARE(onDisk, contents);
    // Whatever the reason, the selector offers the same two names as before.
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList({QStringLiteral("Court"), QStringLiteral("Long")}));
    QCOMPARE(w->editorText(), editorAfter);
}

void SubcatCommandsTest::renameInAReadOnlyForum()
{
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    w->setEditorText(QStringLiteral("court modifi\u00e9"));
    const QStringList before = w.forumContents();
    // The name is a good one, so it is the write-back and not the name that stops the rename.
    w.answerPrompt(QStringLiteral("Bref"));
    {
        const ReadOnlyFolder forum(w.path(QStringLiteral("Forum1")));
        // If writes were let through, the rename would succeed and the checks below would mean
        // nothing.
        QVERIFY(forum.refusesWrites());
        ui(w).Button4->click();
    }

    // The text shown cannot be written first, so nothing is renamed.
    QCOMPARE(w.messages(), QStringList());
    // Errors are gathered apart from messages, which is why one can be empty while the other is
    // not.
    const QStringList errors = w.dialogs().texts(ShownDialog::Error);
    QCOMPARE(errors.size(), 1);
    // The box names the file that could not be written, which is Court's, not that of the new
    // name. On failure the whole text is printed.
    QVERIFY2(errors.first().contains(QStringLiteral("Forum1/Bonjour.Court")), qPrintable(errors.first()));
    QCOMPARE(w.forumContents(), before);
    QCOMPARE(shownEntry(w), QStringLiteral("Court"));
    QCOMPARE(w->editorText(), QStringLiteral("court modifi\u00e9"));
}

void SubcatCommandsTest::plusNotDoneKeepsTheSubcatShown_data()
{
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("name");
    QTest::newRow("cancelled") << false << "";
    // Court is already one of Bonjour's subcategories.
    QTest::newRow("name taken") << true << "Court";
    QTest::newRow("forbidden character") << true << "a?b";
}

void SubcatCommandsTest::plusNotDoneKeepsTheSubcatShown()
{
    QFETCH(bool, validated);
    QFETCH(QString, name);
    StoreWindow w;
    w.clickCanned(QStringLiteral("Bonjour"));
    // Long and not Court, because a wrong return to the first entry would go unseen if the first
    // were the one shown.
    StoreWindow::pick(ui(w).SubcatList, QStringLiteral("Long"));
    w->setEditorText(QStringLiteral("long modifi\u00e9"));
    w.dialogs().promptAnswers.enqueue({name, validated});
    ui(w).Button3->click();

    // The open text, the selector and the editor must all still be on Long; any two of them could
    // part if only one were put back.
    QCOMPARE(w->openText().subcat(), QStringLiteral("Long"));
    QCOMPARE(shownEntry(w), QStringLiteral("Long"));
    QCOMPARE(w->editorText(), QStringLiteral("long modifi\u00e9"));
    // The edit is saved in every row, even when the prompt is cancelled, because "+" writes back
    // before it asks.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Long")), QByteArray("long modifi\xe9"));
    // The edit went to the subcategory shown and not to the first one.
    QCOMPARE(w.file(QStringLiteral("Forum1/Bonjour.Court")), QByteArray("Bonjour court"));
}

// The selector, its list and the key presses need a QApplication, which this macro creates.
QTEST_MAIN(SubcatCommandsTest)
#include "tst_subcatcommands.moc"
