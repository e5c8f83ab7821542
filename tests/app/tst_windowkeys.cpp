/*
 * Sends key presses to the main window and its find window, then checks the editor, the clipboard,
 * the files and the focus. Each test starts on an active window with three short texts and a known
 * clipboard content, so an unchanged clipboard shows that nothing was copied. Several tests first
 * open a text with some of its words selected, the state in which a stray letter would replace
 * them. Moving to another row saves an edited text, which is how a test can look for an accidental
 * change in the file.
 */
#include "ProgramFolder.h"

#include "find/FindWindow.h"
#include "platform/Controls.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtTest>

// Needed for the dialect to be a column of test data.
Q_DECLARE_METATYPE(Dialect)

// The window's keys as the keyboard alone uses them: none of them changes a
// stored text by accident, and the whole text is copied from anywhere.
class WindowKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void altWithALetterTypesNothing_data();
    void altWithALetterTypesNothing();
    void secondStartTypesIntoTheSearchBox();
    void enterInTheSearchBoxCopiesWhatItFound_data();
    void enterInTheSearchBoxCopiesWhatItFound();
    void ctrlShiftCCopiesTheWholeText_data();
    void ctrlShiftCCopiesTheWholeText();
    void findWindowCtrlEnterOpensAndCopies_data();
    void findWindowCtrlEnterOpensAndCopies();
    void ctrlNAddsACannedSpeech();
    void tagKeysPressTheShownButtons_data();
    void tagKeysPressTheShownButtons();

private:
    QByteArray file(const QString &name) const { return m_folder->read(QStringLiteral("Canneds/Forum1/") + name); }
    // Opens the row's text with `length` characters from `start` selected,
    // as a find leaves it, the focus in the editor.
    void openWithSelection(int row, int start, int length);
    // Still equal to kBefore as long as nothing was copied.
    QString clipboard() const { return QApplication::clipboard()->text(); }
    // Types into the search box, its prompt removed by a click first.
    QLineEdit *typeInSearchBox(const QString &text);

    std::unique_ptr<TestProgramFolder> m_folder;
    TestWindow m_window;
};

namespace {

// The rows of the list, in their order.
enum Row { Bonjour, Merci, Regles };

// Put on the clipboard before each test, and different from all the texts that can be copied.
const QString kBefore = QStringLiteral("held before");

} // namespace

void WindowKeysTest::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_folder->write(QStringLiteral("Canneds/Forum1/Bonjour.txt"), "Salut {{pseudo}} !");
    m_folder->write(QStringLiteral("Canneds/Forum1/Merci.txt"), "Merci beaucoup");
    m_folder->write(QStringLiteral("Canneds/Forum1/Regles.txt"), "Lisez les regles");
    m_folder->writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")});
    m_window = openWindow(*m_folder);
    m_window->show();
    // Keyboard focus exists only in an active window. Waiting for it to be merely visible would
    // leave focusWidget() null.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The enum Row relies on these three rows and their alphabetical order.
    QCOMPARE(ui(m_window).Canned->count(), 3);
    QApplication::clipboard()->setText(kBefore);
}

void WindowKeysTest::cleanup()
{
    // The window goes before the folder it works in.
    m_window = {};
    m_folder.reset();
}

void WindowKeysTest::openWithSelection(int row, int start, int length)
{
    ui(m_window).Canned->setCurrentRow(row);
    m_window->CannedClick();
    m_window->showInEditor(start, length);
    // The keys that follow must reach the editor. A check that fails here leaves only this helper;
    // the test goes on but counts as failed.
    QCOMPARE(QApplication::focusWidget(), ui(m_window).Canned2);
}

QLineEdit *WindowKeysTest::typeInSearchBox(const QString &text)
{
    QLineEdit *box = ui(m_window).Recherche;
    // The click gives the box the focus as a user would.
    QTest::mouseClick(box, Qt::LeftButton);
    // Keys go in one by one, so the search runs after each as in real typing. "\b" stands for
    // Backspace: "bon\b\b\b" finds Bonjour and then empties the box.
    for (const QChar c : text)
        c == u'\b' ? QTest::keyClick(box, Qt::Key_Backspace) : QTest::keyClicks(box, QString(c));
    return box;
}

void WindowKeysTest::altWithALetterTypesNothing_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // The selection is "beaucoup", so a "c" that got through would leave "Merci c", as the last
    // row shows.
    QTest::newRow("Alt+C") << int(Qt::AltModifier) << "Merci beaucoup";
    QTest::newRow("Alt+Shift+C") << int(Qt::AltModifier | Qt::ShiftModifier) << "Merci beaucoup";
    // The same key without Alt types over the selection, as it should.
    QTest::newRow("C") << int(Qt::NoModifier) << "Merci c";
}

void WindowKeysTest::altWithALetterTypesNothing()
{
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    // "Merci " has six characters and "beaucoup" eight.
    openWithSelection(Merci, 6, 8);

    QTest::keyClick(ui(m_window).Canned2, Qt::Key_C, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(m_window->editorText(), expected);
    // Moving to another row saves an edited text, so the next check covers what is stored as well
    // as what is shown.
    m_window->SelectCanned(Regles);
    QCOMPARE(file(QStringLiteral("Merci.txt")), expected.toUtf8());
}

void WindowKeysTest::secondStartTypesIntoTheSearchBox()
{
    // Leaves "bon" in the box, so the test can tell whether it gets selected later.
    typeInSearchBox(QStringLiteral("bon"));
    QCOMPARE(ui(m_window).Canned->currentRow(), int(Bonjour));
    // Puts the focus in the editor with "Merci" selected: letters typed there would replace it.
    openWithSelection(Merci, 0, 5);

    m_window->activateFromAnotherStart();

    // Activation may move the focus only once events are handled, so this waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), ui(m_window).Recherche);
    // With the old search selected, typing replaces it: the box then holds "regl" and not
    // "bonregl".
    QCOMPARE(ui(m_window).Recherche->selectedText(), QStringLiteral("bon"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("regl"));
    QCOMPARE(ui(m_window).Recherche->text(), QStringLiteral("regl"));
    QCOMPARE(ui(m_window).Canned->currentRow(), int(Regles));
    // The search has moved to another row, which would have saved any letter that had gone into
    // Merci.
    QCOMPARE(file(QStringLiteral("Merci.txt")), QByteArray("Merci beaucoup"));
}

void WindowKeysTest::enterInTheSearchBoxCopiesWhatItFound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("copied");
    // Enter copies as the copy button does, so the field is asked for and filled.
    QTest::newRow("found, its field filled") << "bon" << "Salut Marc !";
    QTest::newRow("found, in another case") << "MERC" << "Merci beaucoup";
    // Bonjour stays selected, but the box no longer holds a part of its name.
    QTest::newRow("nothing found") << "bonx" << kBefore;
    QTest::newRow("box emptied") << "bon\b\b\b" << kBefore;
}

void WindowKeysTest::enterInTheSearchBoxCopiesWhatItFound()
{
    QFETCH(QString, typed);
    QFETCH(QString, copied);
    // Only the row that copies Bonjour uses this answer, the other texts having no field.
    m_window.dialogs->fieldsAnswers.enqueue(QStringList{QStringLiteral("Marc")});
    QLineEdit *box = typeInSearchBox(typed);
    // A row is selected in all cases, even with the box emptied. Enter must therefore compare the
    // box with the name and not just copy the selected row.
    QVERIFY(ui(m_window).Canned->currentRow() >= 0);

    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(clipboard(), copied);
    // The focus stays in the box, ready for the next search.
    QCOMPARE(QApplication::focusWidget(), box);
}

void WindowKeysTest::ctrlShiftCCopiesTheWholeText_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("copied");
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("editor") << "Canned2" << ctrlShift << "Merci beaucoup";
    QTest::newRow("list") << "Canned" << ctrlShift << "Merci beaucoup";
    QTest::newRow("search box") << "Recherche" << ctrlShift << "Merci beaucoup";
    // A focused button gets the key first, and the shortcut must work from there too.
    QTest::newRow("button") << "Suivant" << ctrlShift << "Merci beaucoup";
    // The editor's own Ctrl+C still copies the selection alone.
    QTest::newRow("editor Ctrl+C") << "Canned2" << int(Qt::ControlModifier) << "beaucoup";
}

void WindowKeysTest::ctrlShiftCCopiesTheWholeText()
{
    QFETCH(QString, from);
    QFETCH(int, modifiers);
    QFETCH(QString, copied);
    // "beaucoup" is selected throughout, so copying "Merci beaucoup" shows that the selection is
    // ignored.
    openWithSelection(Merci, 6, 8);
    // The column holds object names, which lets one test body serve controls of different classes.
    auto *control = m_window->findChild<QWidget *>(from);
    QVERIFY(control);
    control->setFocus();

    QTest::keyClick(control, Qt::Key_C, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(clipboard(), copied);
    // The key must not type a letter over the selection either.
    QCOMPARE(m_window->editorText(), QStringLiteral("Merci beaucoup"));
}

void WindowKeysTest::findWindowCtrlEnterOpensAndCopies_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("copied");
    // Enter alone opens the text found and leaves the clipboard as it was.
    QTest::newRow("Enter") << "searchField" << int(Qt::NoModifier) << kBefore;
    QTest::newRow("Ctrl+Enter") << "searchField" << int(Qt::ControlModifier) << "Lisez les regles";
    QTest::newRow("Ctrl+Enter in the list") << "resultList" << int(Qt::ControlModifier) << "Lisez les regles";
}

void WindowKeysTest::findWindowCtrlEnterOpensAndCopies()
{
    QFETCH(QString, from);
    QFETCH(int, modifiers);
    QFETCH(QString, copied);
    // Starts in another text than the one to be found, so that the change of row can be seen.
    openWithSelection(Merci, 0, 5);
    ui(m_window).ChercherTextes1->trigger();
    FindWindow *find = m_window->findWindow();
    QVERIFY(find);
    QTest::keyClicks(find->searchField, QStringLiteral("lisez"));
    // Results arrive after the typing, so this waits up to 20 seconds for a current one. Without
    // it Enter would have nothing to open.
    QTRY_VERIFY_WITH_TIMEOUT(find->resultList->currentIndex().isValid(), 20000);
    // "lisez" finds "Lisez", so case does not count, and only one text matches.
    QCOMPARE(find->resultList->model()->rowCount(), 1);
    auto *control = find->findChild<QWidget *>(from);
    QVERIFY(control);

    QTest::keyClick(control, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));

    // The find window closes with or without Ctrl.
    QVERIFY(!find->isVisible());
    QCOMPARE(ui(m_window).Canned->currentRow(), int(Regles));
    QCOMPARE(clipboard(), copied);
    // The hit is shown selected either way.
    QCOMPARE(ui(m_window).Canned2->textCursor().selectedText(), QStringLiteral("Lisez"));
}

void WindowKeysTest::ctrlNAddsACannedSpeech()
{
    // The answer is the title, which also becomes the file name.
    m_window.dialogs->promptAnswers.enqueue({QStringLiteral("Nouveau")});
    ui(m_window).Canned->setFocus();

    QTest::keyClick(ui(m_window).Canned, Qt::Key_N, Qt::ControlModifier);

    QCOMPARE(m_window.dialogs->shown.size(), 1);
    QCOMPARE(m_window.dialogs->shown.first().kind, ShownDialog::TitlePrompt);
    QVERIFY(m_folder->exists(QStringLiteral("Canneds/Forum1/Nouveau.txt")));
    QCOMPARE(m_window->selectedCannedName(), QStringLiteral("Nouveau"));
    // The focus moves from the list to the editor, so the new text can be typed at once.
    QCOMPARE(QApplication::focusWidget(), ui(m_window).Canned2);
}

void WindowKeysTest::tagKeysPressTheShownButtons_data()
{
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    // The key follows the button and not a fixed tag: Ctrl+K writes url in BBcode and lien in
    // Muxxu.
    QTest::newRow("BBcode Ctrl+B") << Dialect::BBcode << int(Qt::Key_B) << "Merci [b]beaucoup[/b]";
    QTest::newRow("BBcode Ctrl+I") << Dialect::BBcode << int(Qt::Key_I) << "Merci [i]beaucoup[/i]";
    QTest::newRow("BBcode Ctrl+U") << Dialect::BBcode << int(Qt::Key_U) << "Merci [u]beaucoup[/u]";
    QTest::newRow("BBcode Ctrl+K") << Dialect::BBcode << int(Qt::Key_K) << "Merci [url=ici]beaucoup[/url]";
    QTest::newRow("CCM Ctrl+B") << Dialect::CCM << int(Qt::Key_B) << "Merci <gras>beaucoup</gras>";
    QTest::newRow("Muxxu Ctrl+K") << Dialect::Muxxu << int(Qt::Key_K) << "Merci [lien=ici]beaucoup[/lien]";
    // Where the dialect hides the button, the key does nothing at all.
    QTest::newRow("CCM Ctrl+K") << Dialect::CCM << int(Qt::Key_K) << "Merci beaucoup";
    QTest::newRow("Muxxu Ctrl+U") << Dialect::Muxxu << int(Qt::Key_U) << "Merci beaucoup";
}

void WindowKeysTest::tagKeysPressTheShownButtons()
{
    QFETCH(Dialect, dialect);
    QFETCH(int, key);
    QFETCH(QString, expected);
    m_window->ApplyDialect(dialect);
    // Used only where Ctrl+K asks for an address; in the other rows it stays in the queue.
    m_window.dialogs->promptAnswers.enqueue({QStringLiteral("ici")});
    openWithSelection(Merci, 6, 8);

    QTest::keyClick(ui(m_window).Canned2, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(m_window->editorText(), expected);
    // A link is asked for only where the dialect shows its button.
    const bool asked = expected.contains(QLatin1String("ici"));
    // Hidden buttons must not even open the prompt, which an unchanged text alone would not show.
    QCOMPARE(m_window.dialogs->shown.size(), asked ? 1 : 0);
    // The focus is back in the editor, also after a prompt, so typing can go on.
    QCOMPARE(QApplication::focusWidget(), ui(m_window).Canned2);
}

QTEST_MAIN(WindowKeysTest)
#include "tst_windowkeys.moc"
