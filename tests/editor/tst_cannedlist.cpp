/*
 * Drives a real window over a temporary program folder and checks what selecting, leaving,
 * reloading and copying a canned speech does to the editor and to the files on disk. Before each
 * test init() writes three speeches and opens the window, so rows 0, 1 and 2 are Aide, Bonjour and
 * Merci. A test then clicks or types as a user would, and compares the open title, the editor text
 * and the raw file bytes. The window works on the folder, so the folder has to outlive it.
 */
#include "ProgramFolder.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Choosing canned speeches, writing them back, reloading and copying.
class CannedListTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void focusAloneSelectsNothing();
    void clickLoadsAndLeavingWritesBack();
    void subcategoryShownFirstAndWrittenTwiceOnLeaving();
    void leftPressWritesShownSubcategory();
    void unreadableMainFileKeepsPreviousCurrent();
    void failedWriteBackKeepsTheText();
    void rightPressBelowTheRowsChangesNothing();
    void keyboardSelectionWritesBack();
    void controlOReloadsStoredText();
    void lineEndsAreNormalizedAndWrittenBackAsCrLf();
    void editorKeepsEveryCharacter();
    void copying_data();
    void copying();
    void enablingGuardFollowsTheSelection();

private:
    // visualItemRect() answers in viewport coordinates, which is why the mouse events are sent to
    // the list's viewport and not to the list itself.
    QPoint rowCentre(int row) const
    {
        return ui(m_window).Canned->visualItemRect(ui(m_window).Canned->item(row)).center();
    }
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(ui(m_window).Canned->viewport(), button, {}, rowCentre(row));
    }
    // Gives the bytes as stored, with no decoding or line end conversion, so the comparisons below
    // also pin the encoding and the CR LF pairs.
    QByteArray file(const QString &name) const { return m_folder->read(QStringLiteral("Canneds/Forum1/") + name); }

    std::unique_ptr<TestProgramFolder> m_folder;
    // Declared after the folder, so it is destroyed first even if cleanup() has not run.
    TestWindow m_window;
};

void CannedListTest::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_folder->write(QStringLiteral("Canneds/Forum1/Aide.txt"), "Aide\r\nligne 2");
    m_folder->write(QStringLiteral("Canneds/Forum1/Bonjour.txt"), "Bonjour principal");
    // Court and Long share Bonjour's base name and become its sub-categories. They add no rows of
    // their own, hence the count of 3 below for five files.
    m_folder->write(QStringLiteral("Canneds/Forum1/Bonjour.Court"), "Bonjour court");
    m_folder->write(QStringLiteral("Canneds/Forum1/Bonjour.Long"), "Bonjour long");
    m_folder->write(QStringLiteral("Canneds/Forum1/Merci.txt"), "Merci\nbeaucoup\r");
    m_folder->writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")});
    m_window = openWindow(*m_folder);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.form.get()));
    QCOMPARE(ui(m_window).Canned->count(), 3);
}

void CannedListTest::cleanup()
{
    // The window goes before the folder it was opened on.
    m_window = {};
    m_folder.reset();
}

void CannedListTest::focusAloneSelectsNothing()
{
    m_window->activateWindow();
    ui(m_window).Canned->setFocus();
    QTRY_VERIFY(ui(m_window).Canned->hasFocus());
    // The list may take the focus without making its first row current; otherwise merely tabbing
    // into it would load a speech.
    QCOMPARE(ui(m_window).Canned->currentRow(), -1);
    // A click on the selected row with Ctrl held keeps it selected.
    clickRow(0);
    QTest::mouseClick(ui(m_window).Canned->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(0));
    QCOMPARE(ui(m_window).Canned->currentRow(), 0);
    QCOMPARE(ui(m_window).Canned->selectedItems().size(), 1);
}

void CannedListTest::clickLoadsAndLeavingWritesBack()
{
    QVERIFY(!ui(m_window).Canned2->isEnabled());
    clickRow(0);
    QCOMPARE(m_window->openText().title(), QStringLiteral("Aide"));
    QCOMPARE(m_window->editorText(), QStringLiteral("Aide\r\nligne 2"));
    QVERIFY(ui(m_window).Canned2->isEnabled());
    QVERIFY(ui(m_window).BBCode->isEnabled());
    QVERIFY(!ui(m_window).SubcatList->isEnabled());

    m_window->setEditorText(QStringLiteral("Aide modifi\u00e9e"));
    clickRow(2);
    // The accented letter is stored as the single byte E9. The literal is cut in two because the
    // next letter, e, is also a hex digit and would be read as part of the escape.
    QCOMPARE(file(QStringLiteral("Aide.txt")), QByteArray("Aide modifi\xe9" "e"));
    QCOMPARE(m_window->openText().title(), QStringLiteral("Merci"));
    QVERIFY(m_window.dialogs->shown.isEmpty());
}

void CannedListTest::subcategoryShownFirstAndWrittenTwiceOnLeaving()
{
    clickRow(1);
    QCOMPARE(m_window->editorText(), QStringLiteral("Bonjour court"));
    QVERIFY(ui(m_window).SubcatList->isEnabled());
    QCOMPARE(ui(m_window).SubcatList->count(), 2);
    QCOMPARE(ui(m_window).SubcatList->currentText(), QStringLiteral("Court"));

    m_window->setEditorText(QStringLiteral("court \u00e9dit\u00e9"));
    clickRow(0);
    QCOMPARE(file(QStringLiteral("Bonjour.Court")), QByteArray("court \xe9" "dit\xe9"));
    // Leaving by a click on another row stores the shown text in the sub-category and in the main
    // file, so "Bonjour principal" is replaced. Long was not on show and keeps its text.
    QCOMPARE(file(QStringLiteral("Bonjour.txt")), QByteArray("court \xe9" "dit\xe9"));
    QCOMPARE(file(QStringLiteral("Bonjour.Long")), QByteArray("Bonjour long"));
    QVERIFY(!ui(m_window).SubcatList->isEnabled());
}

void CannedListTest::leftPressWritesShownSubcategory()
{
    clickRow(1);
    m_window->setEditorText(QStringLiteral("pressed"));
    // A press below the rows selects nothing but still writes the text back.
    QTest::mousePress(ui(m_window).Canned->viewport(), Qt::LeftButton, {}, QPoint(5, ui(m_window).Canned->height() - 10));
    QCOMPARE(file(QStringLiteral("Bonjour.Court")), QByteArray("pressed"));
    // Here the speech is not left, so only the sub-category is written. The main file changes only
    // when another row is chosen, as in the test above.
    QCOMPARE(file(QStringLiteral("Bonjour.txt")), QByteArray("Bonjour principal"));
    QCOMPARE(m_window->openText().title(), QStringLiteral("Bonjour"));
}

void CannedListTest::unreadableMainFileKeepsPreviousCurrent()
{
    clickRow(0);
    m_window->setEditorText(QStringLiteral("my edits"));
    // Removed after the list was filled: row 2 is still there to click, but its file can no longer
    // be read.
    m_folder->remove(QStringLiteral("Canneds/Forum1/Merci.txt"));
    clickRow(2);

    QCOMPARE(m_window.dialogs->texts(ShownDialog::Error).size(), 1);
    QCOMPARE(m_window->openText().title(), QStringLiteral("Aide"));
    // The list has to go back to row 0. If it stayed on Merci, the selection and the text in the
    // editor would belong to different speeches.
    QCOMPARE(ui(m_window).Canned->currentRow(), 0);
    QCOMPARE(m_window->editorText(), QStringLiteral("my edits"));
    // The edits go on belonging to Aide, never to Merci.
    clickRow(1);
    QCOMPARE(file(QStringLiteral("Aide.txt")), QByteArray("my edits"));
    QVERIFY(!m_folder->exists(QStringLiteral("Canneds/Forum1/Merci.txt")));
}

void CannedListTest::failedWriteBackKeepsTheText()
{
    clickRow(0);
    m_window->setEditorText(QStringLiteral("unsaved"));
    // The store disappears under the program (a share unmounted): the
    // write-back fails.
    m_folder->remove(QStringLiteral("Canneds"));
    clickRow(2);
    // Merci.txt vanished with the folder too, so one single message, naming Aide.txt, shows that
    // the change of speech stopped at the write and never went on to load the next one.
    QCOMPARE(m_window.dialogs->texts(ShownDialog::Error).size(), 1);
    QVERIFY(m_window.dialogs->texts(ShownDialog::Error).first().contains(QStringLiteral("Aide.txt")));
    QCOMPARE(m_window->openText().title(), QStringLiteral("Aide"));
    QCOMPARE(m_window->editorText(), QStringLiteral("unsaved"));
}

void CannedListTest::rightPressBelowTheRowsChangesNothing()
{
    clickRow(0);
    m_window->setEditorText(QStringLiteral("kept"));
    QTest::mousePress(ui(m_window).Canned->viewport(), Qt::RightButton, {}, QPoint(5, ui(m_window).Canned->height() - 10));
    // The menu opens even where there is no row. Unlike a left press at the same place, this press
    // must not write the edited text, which the last check on Aide.txt confirms.
    QVERIFY(ui(m_window).PopupMenu2->isVisible());
    ui(m_window).PopupMenu2->hide();
    QCOMPARE(ui(m_window).Canned->currentRow(), 0);
    QCOMPARE(m_window->editorText(), QStringLiteral("kept"));
    QCOMPARE(file(QStringLiteral("Aide.txt")), QByteArray("Aide\r\nligne 2"));

    // On a row, the right press makes it current first.
    QTest::mousePress(ui(m_window).Canned->viewport(), Qt::RightButton, {}, rowCentre(2));
    ui(m_window).PopupMenu2->hide();
    QCOMPARE(m_window->openText().title(), QStringLiteral("Merci"));
    QCOMPARE(file(QStringLiteral("Aide.txt")), QByteArray("kept"));
}

void CannedListTest::keyboardSelectionWritesBack()
{
    clickRow(0);
    m_window->setEditorText(QStringLiteral("by keyboard"));
    ui(m_window).Canned->setFocus();
    // Down moves from row 0 to row 1. A change of row by key must take the same path as a click:
    // write Aide first, then load Bonjour.
    QTest::keyClick(ui(m_window).Canned, Qt::Key_Down);
    QCOMPARE(m_window->openText().title(), QStringLiteral("Bonjour"));
    QCOMPARE(file(QStringLiteral("Aide.txt")), QByteArray("by keyboard"));
}

void CannedListTest::controlOReloadsStoredText()
{
    clickRow(1);
    m_window->setEditorText(QStringLiteral("to be dropped"));
    ui(m_window).Canned2->setFocus();
    QTest::keyClick(ui(m_window).Canned2, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_window->editorText(), QStringLiteral("Bonjour court"));
    // The edited text must not reach the file on the way: a write before the reload would bring
    // back "to be dropped" instead of the stored text.
    QCOMPARE(file(QStringLiteral("Bonjour.Court")), QByteArray("Bonjour court"));
}

void CannedListTest::lineEndsAreNormalizedAndWrittenBackAsCrLf()
{
    clickRow(2);
    // The stored text has a lone LF and a lone CR. Each becomes one CR LF in the editor text.
    QCOMPARE(m_window->editorText(), QStringLiteral("Merci\r\nbeaucoup\r\n"));
    // Only looked at, the file stays as it is; an edit writes CR LF.
    clickRow(0);
    QCOMPARE(file(QStringLiteral("Merci.txt")), QByteArray("Merci\nbeaucoup\r"));
    clickRow(2);
    m_window->setEditorText(m_window->editorText() + u"!"_qs);
    clickRow(0);
    QCOMPARE(file(QStringLiteral("Merci.txt")), QByteArray("Merci\r\nbeaucoup\r\n!"));
}

void CannedListTest::editorKeepsEveryCharacter()
{
    // QTextDocument::toPlainText() turns a no-break space into a plain space, so text read that
    // way would not match. No speech is open here and nothing is written, so letters that a
    // one-byte file could not hold are fine.
    const QString text = QStringLiteral("a\u00a0: b\tc\r\n\r\n\u0416 \u20ac end\r\n");
    m_window->setEditorText(text);
    QCOMPARE(m_window->editorText(), text);
}

void CannedListTest::copying_data()
{
    QTest::addColumn<bool>("forumChosen");
    // Selects the way of copying in copying(): 0 is the button, 1 a double click on the row, 2 the
    // menu action.
    QTest::addColumn<int>("command");
    QTest::newRow("button, forum chosen") << true << 0;
    QTest::newRow("button, no forum") << false << 0;
    QTest::newRow("double click") << true << 1;
    QTest::newRow("double click, no forum") << false << 1;
    QTest::newRow("menu") << true << 2;
    QTest::newRow("menu, no forum") << false << 2;
}

void CannedListTest::copying()
{
    QFETCH(bool, forumChosen);
    QFETCH(int, command);
    clickRow(0);
    // A known text on the clipboard lets the cases that must not copy be told from those that do.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Done after the click on the row, so that a speech is already open when the forum is taken
    // away.
    if (!forumChosen)
        ui(m_window).Forum->setCurrentIndex(-1);
    if (command == 0)
        ui(m_window).Button1->click();
    else if (command == 1)
        QTest::mouseDClick(ui(m_window).Canned->viewport(), Qt::LeftButton, {}, rowCentre(0));
    else
        ui(m_window).CopierleCanned1->trigger();

    // Only the button copies without a forum. For example "menu, no forum" has command 2 and gives
    // false, so the clipboard must still hold "before".
    const bool copies = forumChosen || command == 0;
    // The clipboard gets a bare LF where editorText() gives CR LF for the same speech.
    QCOMPARE(QApplication::clipboard()->text(), copies ? QStringLiteral("Aide\nligne 2") : QStringLiteral("before"));
    if (copies) {
        // Copying must leave no selection behind and put the cursor at the start, so that the next
        // key typed does not replace the whole text.
        QVERIFY(!ui(m_window).Canned2->textCursor().hasSelection());
        QCOMPARE(ui(m_window).Canned2->textCursor().position(), 0);
    }
}

void CannedListTest::enablingGuardFollowsTheSelection()
{
    clickRow(0);
    ui(m_window).Canned->setCurrentRow(-1);
    // The handlers are called directly, so no mouse or focus event is needed. After either of them
    // both widgets must agree with the list: disabled with no current row, enabled with one.
    m_window->Canned2Enter();
    QVERIFY(!ui(m_window).Canned2->isEnabled());
    QVERIFY(!ui(m_window).BBCode->isEnabled());
    ui(m_window).Canned->setCurrentRow(0);
    m_window->BBCodeEnter();
    QVERIFY(ui(m_window).Canned2->isEnabled());
    QVERIFY(ui(m_window).BBCode->isEnabled());
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(CannedListTest)
#include "tst_cannedlist.moc"
