/*
 * Checks what a screen reader and a keyboard user get from the real program window, with the
 * prompt, message box and fields dialog tested separately. Most tests build a ReaderWindow, which
 * fills a temporary program folder and opens the form on it, then act through the form's own
 * handlers or simulated keys and read back names, descriptions and focus from QAccessible.
 * Expected words come from the shipped language file, so a change of wording there has to be
 * followed here. Slots ending in _data supply the rows of the test of the same name, which runs
 * once for each row with a fresh window.
 */
#include "ProgramFolder.h"

#include "fields/FieldsDialog.h"
#include "find/FindWindow.h"
#include "platform/ColumnMenu.h"
#include "platform/Controls.h"
#include "prompt/Unit2.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The window as a screen reader sees it, through Qt's accessibility
// interfaces, and as the keyboard alone uses it.
class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyInteractiveObjectIsNamed_data();
    void everyInteractiveObjectIsNamed();
    void symbolButtonsAreExplained_data();
    void symbolButtonsAreExplained();
    void namesFollowTheLanguage();
    void furtherTagsMenuEntriesCanBePressed_data();
    void furtherTagsMenuEntriesCanBePressed();
    void furtherTagsMenuReportsTheActiveEntry();
    void tabOrder_data();
    void tabOrder();
    void titlePromptNamesItsEdit();
    void messageBoxKeepsNamesAndText();
    void fieldsDialogNamesEachEdit();
};

namespace {

// Empty when the file cannot be opened, also when the environment variable is unset, as the path
// then starts at the root. initTestCase turns that into a failure before a window is built on it.
QByteArray shippedLanguageFile()
{
    QFile file(qEnvironmentVariable("TESSALOQUIN_SOURCE_DIR") + QStringLiteral("/data/langues.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A window in `language` over the shipped language file, on a forum whose
// canned speech "Note" is selected and has a subcategory.
struct ReaderWindow {
    // Declared before the window, so it is made first and destroyed last: the form never outlives
    // the folder it works in.
    TestProgramFolder folder{shippedLanguageFile()};
    TestWindow window;

    explicit ReaderWindow(const QString &language = QStringLiteral("English"))
    {
        // Two canned speeches, of which only Note has a subcategory: Note.Short gives the name
        // after the last dot, "Short". The count in everyInteractiveObjectIsNamed relies on there
        // being two.
        folder.write(QStringLiteral("Canneds/Forum1/Note.txt"), "Hello world");
        folder.write(QStringLiteral("Canneds/Forum1/Note.Short"), "Hello");
        folder.write(QStringLiteral("Canneds/Forum1/Rules.txt"), "Be kind");
        // Files and settings have to be in place before the window is opened on the folder. The
        // language goes in as the language file spells it.
        folder.writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=") + language});
        window = openWindow(folder);
        // Row 0 is Note, which sorts before Rules. Selecting a row in code is not a click, so the
        // handler is called by hand to load the text and the subcategories.
        ui(window).Canned->setCurrentRow(0);
        window->CannedClick();
    }

    // `window->` thus reaches the form, while `window.` reaches this helper's own members.
    TForm1 *operator->() const { return window.form.get(); }

    // Focus and key events need an active window, so tests that use them verify this first. False
    // when the window has not become active before Qt's timeout.
    bool showActive()
    {
        window->show();
        return QTest::qWaitForWindowActive(window.form.get());
    }

    void chooseLanguage(const QString &language)
    {
        // The name must match an entry exactly: findText gives -1 otherwise, which would leave the
        // selector without a choice.
        ui(window).Langue2->setCurrentIndex(ui(window).Langue2->findText(language));
        window->Langue2Change();
    }
};

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    // The placeholder makes a failed comparison tell a missing interface from an empty name.
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

bool isInteractive(const QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::Button:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::EditableText:
    case QAccessible::PopupMenu:
    case QAccessible::MenuItem:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
        return true;
    default:
        // Catches controls of other roles that can take the focus, while plain labels and frames
        // are left out. The roles above count even when the object cannot be focused at the
        // moment.
        return iface->state().focusable;
    }
}

// A name made only of symbols (">>", "ab|" aside, which holds letters) says
// nothing read aloud.
bool saysSomething(const QString &name)
{
    // One letter or digit is enough: "[*]" fails, "Next match" passes. An empty name fails too, so
    // a missing name needs no check of its own.
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Walks the tree under `iface`, telling each interactive object that has no
// name, or a name of symbols only; counts the objects checked.
void checkNames(QAccessibleInterface *iface, const QString &path, QStringList *faults, int *checked)
{
    // Qt may give no interface for a root or a child. Such a branch adds nothing to the count,
    // which the caller holds against a minimum.
    if (!iface)
        return;
    const QObject *object = iface->object();
    // Objects without a name of their own, such as list items, appear by their role in
    // hexadecimal: a list item adds "/22" to the path.
    const QString here = path + u'/' + (object && !object->objectName().isEmpty()
                                            ? object->objectName()
                                            : QString::number(int(iface->role()), 16));
    if (isInteractive(iface)) {
        ++*checked;
        const QString name = iface->text(QAccessible::Name);
        if (!saysSomething(name))
            faults->append(here + QStringLiteral(" named \"") + name + u'"');
    }
    // Goes on below interactive objects as well, as the items of a list and the lists of the
    // selectors lie under them.
    for (int k = 0; k < iface->childCount(); ++k)
        checkNames(iface->child(k), here, faults, checked);
}

} // namespace

// Qt Test runs this slot before the others and skips them all if it fails, so a missing language
// file shows as one clear failure.
void AccessibilityTest::initTestCase()
{
    // The names are those of the shipped file, read from the sources.
    QVERIFY(!shippedLanguageFile().isEmpty());
}

void AccessibilityTest::everyInteractiveObjectIsNamed_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << u"Fran\u00e7ais"_qs;
    QTest::newRow("Spanish") << u"Espagnol"_qs;
    QTest::newRow("English") << u"English"_qs;
}

void AccessibilityTest::everyInteractiveObjectIsNamed()
{
    QFETCH(QString, language);
    ReaderWindow window(language);
    QVERIFY(window.showActive());
    // The find window is opened first, so that it exists when its names are checked further down.
    window->ChercherTextes1Click();
    QVERIFY(window->findWindow());
    QStringList faults;
    int checked = 0;

    // The menu and the find window are walked from roots of their own. The three walks share one
    // fault list and one counter, so a single run reports every fault found.
    checkNames(QAccessible::queryAccessibleInterface(window.window.form.get()), QStringLiteral("Form1"), &faults,
               &checked);
    checkNames(QAccessible::queryAccessibleInterface(ui(window).PopupMenu1), QStringLiteral("PopupMenu1"), &faults,
               &checked);
    checkNames(QAccessible::queryAccessibleInterface(window->findWindow()), QStringLiteral("FindWindow"), &faults,
               &checked);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The 33 controls, the canned speeches, the lists of the three
    // selectors, the twelve further tags and the find window's two.
    QVERIFY2(checked >= 33 + 2 + 3 + 12 + 2, qPrintable(QString::number(checked)));
}

void AccessibilityTest::symbolButtonsAreExplained_data()
{
    // `button` is the object name by which the test finds the control; `caption` is the text drawn
    // on it. The other two are in English, the default language of ReaderWindow.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("subcatinc") << "subcatinc" << ">>" << "Next subcategory" << "Next subcategory";
    QTest::newRow("Button3") << "Button3" << "+" << "Add a subcategory" << "Add a subcategory";
    QTest::newRow("Button4") << "Button4" << "ab|" << "Rename the subcategory" << "Rename the subcategory";
    QTest::newRow("Button2") << "Button2" << "-" << "Delete the subcategory" << "Delete the subcategory";
    QTest::newRow("Button5") << "Button5" << "?" << "About Tessaloquin" << "About Tessaloquin";
    // A button with a key of the window shows it.
    QTest::newRow("b") << "b" << "b" << "Bold" << "Bold (Ctrl+B)";
    QTest::newRow("i") << "i" << "i" << "Italic" << "Italic (Ctrl+I)";
    QTest::newRow("u") << "u" << "u" << "Underline" << "Underline (Ctrl+U)";
    QTest::newRow("URL") << "URL" << "URL" << "Link" << "Link (Ctrl+K)";
    QTest::newRow("Button8") << "Button8" << "s" << "Strike" << "Strike";
    QTest::newRow("Crochet") << "Crochet" << "[*]" << "List item" << "List item";
    QTest::newRow("List") << "List" << "..." << "More tags" << "More tags";
    QTest::newRow("Precedent") << "Precedent" << "<<" << "Previous match" << "Previous match";
    QTest::newRow("Suivant") << "Suivant" << ">>" << "Next match" << "Next match";
}

void AccessibilityTest::symbolButtonsAreExplained()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    ReaderWindow window;
    auto *control = window->findChild<QPushButton *>(button);
    QVERIFY(control);

    QCOMPARE(control->text(), caption);
    QCOMPARE(nameOf(control), name);
    QCOMPARE(control->toolTip(), toolTip);
    // Qt gives the tool tip as the description when a widget has none of its own. For a button
    // such as subcatinc, whose tool tip equals its name, the comparison below then fails, so a
    // real description is required.
    const QString description = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    QVERIFY(saysSomething(description));
    QVERIFY(description != name);
}

void AccessibilityTest::namesFollowTheLanguage()
{
    ReaderWindow window(u"Fran\u00e7ais"_qs);
    window->ChercherTextes1Click();
    FindWindow *find = window->findWindow();
    QVERIFY(find);
    // Asks the live controls anew at each call, so the same list can be compared before and after
    // the change of language. Of the description only the text before the first full stop is
    // taken.
    const auto names = [&] {
        return QStringList{nameOf(ui(window).b), nameOf(ui(window).Canned2), nameOf(ui(window).PopupMenu1),
                           nameOf(find->resultList), ui(window).Suivant->toolTip(),
                           QAccessible::queryAccessibleInterface(ui(window).Canned)->text(QAccessible::Description)
                               .section(u'.', 0, 0)};
    };
    QCOMPARE(names(), (QStringList{"Gras", "Texte du Canned Speech", "Autres balises", u"R\u00e9sultats"_qs,
                                   u"R\u00e9sultat suivant"_qs, "Choisissez un Canned Speech pour modifier son texte"}));

    // Both windows stay open during the change, so the find window's names must be replaced in
    // place too.
    window.chooseLanguage(QStringLiteral("English"));
    QCOMPARE(names(), (QStringList{"Bold", "Text of the canned speech", "More tags", "Results", "Next match",
                                   "Choose a canned speech to edit its text"}));
    // The captions stay those of the design.
    QCOMPARE(ui(window).b->text(), QStringLiteral("b"));
    QCOMPARE(ui(window).Suivant->text(), QStringLiteral(">>"));
}

void AccessibilityTest::furtherTagsMenuEntriesCanBePressed_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The text is what pressing the entry leaves in an empty editor. A value after the equals sign
    // belongs to the opening tag only: "[list=a]" is closed by "[/list]".
    QTest::newRow("first") << 0 << "[left]" << "[left][/left]";
    QTest::newRow("end of the first column") << 5 << "[indent]" << "[indent][/indent]";
    QTest::newRow("top of the second column") << 6 << "[list=a]" << "[list=a][/list]";
    QTest::newRow("last") << 11 << "[php]" << "[php][/php]";
}

void AccessibilityTest::furtherTagsMenuEntriesCanBePressed()
{
    QFETCH(int, entry);
    QFETCH(QString, name);
    QFETCH(QString, text);
    ReaderWindow window;
    QVERIFY(window.showActive());
    // Emptied so that the final comparison sees nothing but what the entry inserts.
    window->setEditorText(QString());
    // The click returns with the menu open, so the test can go on while the entries are on screen.
    ui(window).List->click();
    QVERIFY(ui(window).PopupMenu1->isVisible());

    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(ui(window).PopupMenu1);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QCOMPARE(menu->childCount(), 12);
    QAccessibleInterface *item = menu->child(entry);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), name);
    // Parent and index must agree with child(), or a reader could enter an entry and not find its
    // way back or to its neighbours.
    QCOMPARE(item->parent(), menu);
    QCOMPARE(menu->indexOfChild(item), entry);
    // The same entry is found where it is drawn.
    QCOMPARE(menu->childAt(item->rect().center().x(), item->rect().center().y()), item);
    QAccessibleActionInterface *actions = item->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Pressed through the interface alone, without mouse or key; it must still close the menu and
    // insert the tags as a choice by hand does.
    actions->doAction(QAccessibleActionInterface::pressAction());

    QVERIFY(!ui(window).PopupMenu1->isVisible());
    QCOMPARE(window->editorText(), text);
}

void AccessibilityTest::furtherTagsMenuReportsTheActiveEntry()
{
    ReaderWindow window;
    QVERIFY(window.showActive());
    ui(window).List->click();
    ColumnMenu *popup = ui(window).PopupMenu1;
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(popup);
    // No entry is active until a key moves to one.
    QCOMPARE(menu->focusChild(), nullptr);

    // The first Down reaches entry 0, the second entry 1, and Right the same row of the next
    // column: with six entries to a column, 1 + 6 = 7, "[list=1]".
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(popup, key);

    QAccessibleInterface *active = menu->focusChild();
    QVERIFY(active);
    QCOMPARE(active->text(QAccessible::Name), QStringLiteral("[list=1]"));
    QVERIFY(active->state().focused && active->state().selected);
    // The entries passed on the way must have given up the focus, so that only one is announced as
    // current.
    QVERIFY(!menu->child(0)->state().focused);
    QVERIFY(!menu->child(1)->state().focused);
}

void AccessibilityTest::tabOrder_data()
{
    QTest::addColumn<QString>("from");
    // Key and modifiers travel as plain integers and are cast back in tabOrder. Qt reports
    // Shift+Tab as Key_Backtab with the Shift modifier, so the rows going backwards use that key.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");
    // The 33 controls of the window in the order Tab visits them. A control added to the window's
    // tab order needs its place here and in the count of everyInteractiveObjectIsNamed.
    const QStringList order = {
        "Canned", "Canned2", "Button1", "SubcatList", "subcatinc", "Button3", "Button4", "Button2", "Button6", "P",
        "Button5", "b", "i", "u", "Couleur", "List2", "Crochet", "Img", "Button7", "Quote", "Button8", "URL", "Code",
        "Taille", "List", "Precedent", "Recherche", "Suivant", "Forum", "Ajouter2", "Modifier2", "Supprimer2",
        "Langue2",
    };
    // One row for each control, leading to the one after it. The remainder closes the ring: from
    // Langue2, k = 32, (32 + 1) % 33 = 0 leads back to Canned.
    for (qsizetype k = 0; k < order.size(); ++k)
        QTest::addRow("%s Tab", qPrintable(order[k])) << order[k] << int(Qt::Key_Tab) << 0 << order[(k + 1) % order.size()];
    // The editor is left as any control is, and with Ctrl as well.
    QTest::newRow("Canned2 Shift+Tab") << "Canned2" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Canned";
    QTest::newRow("Canned2 Ctrl+Tab") << "Canned2" << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "Button1";
    QTest::newRow("Canned2 Ctrl+Shift+Tab") << "Canned2" << int(Qt::Key_Backtab)
                                            << int(Qt::ControlModifier | Qt::ShiftModifier) << "Canned";
    QTest::newRow("Button1 Shift+Tab") << "Button1" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Canned2";
    QTest::newRow("Canned Shift+Tab") << "Canned" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Langue2";
}

void AccessibilityTest::tabOrder()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, to);
    // Note's subcategory matters here: without one, SubcatList, subcatinc, Button4 and Button2 are
    // disabled, and Tab would pass over them.
    ReaderWindow window;
    QVERIFY(window.showActive());
    auto *start = window->findChild<QWidget *>(from);
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    // A disabled or hidden control would not take the focus, and the key would then prove nothing
    // about the step from it.
    QCOMPARE(QApplication::focusWidget(), start);
    const QString textBefore = window->editorText();

    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // Not even the editor writes a tab into the text.
    QCOMPARE(window->editorText(), textBefore);
}

void AccessibilityTest::titlePromptNamesItsEdit()
{
    ReaderWindow window;
    QString name;
    // Queued beforehand, as exec() below blocks: the lambda runs inside the prompt's own event
    // loop, reads the name while the prompt is shown, then rejects it so that exec() returns.
    QTimer::singleShot(0, window.window.form.get(), [&] {
        TForm2 *prompt = ui(window).Form2;
        name = nameOf(prompt->Titre);
        prompt->reject();
    });
    // The real prompt, shown modally.
    QDialog *prompt = ui(window).Form2;
    // The edit is expected to take its name from this title, so the title is set before the prompt
    // is shown.
    prompt->setWindowTitle(QStringLiteral("New name"));
    prompt->exec();

    QCOMPARE(name, QStringLiteral("New name"));
}

void AccessibilityTest::messageBoxKeepsNamesAndText()
{
    QtDialogs dialogs;
    MessageRequest request;
    request.text = QStringLiteral("Do you really want to delete this canned speech?");
    request.title = QStringLiteral("Confirmation");
    request.type = DialogType::Confirmation;
    request.buttons = {mrYes, mrNo};
    // One caption is blank and one is given, to cover both: a blank one must not leave the button
    // without a name.
    request.buttonCaptions = {{mrYes, QString()}, {mrNo, QStringLiteral("Non")}};
    QStringList buttonNames;
    QString description;
    // Runs once the modal box is up, since messageBox() does not return before the box is closed.
    // If another widget is modal, nothing is collected and the comparisons below fail.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        description = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        for (QAbstractButton *button : box->buttons())
            buttonNames << nameOf(button);
        box->close();
    });

    dialogs.messageBox(nullptr, request);

    // The order of the buttons differs between platforms, so only the set of names is compared.
    buttonNames.sort();
    // The blank Yes is still read by the word of a Yes button.
    QCOMPARE(buttonNames, (QStringList{"Non", "Yes"}));
    QCOMPARE(description, request.text);
}

void AccessibilityTest::fieldsDialogNamesEachEdit()
{
    const fields::FieldsDialogTexts texts{QStringLiteral("Fill in the fields"), QStringLiteral("%1 more"),
                                          QStringLiteral("OK"), QStringLiteral("Cancel")};
    // The second field has no value, which shows that an edit's name comes from its field and not
    // from its content. The dialog is inspected without being shown.
    fields::FieldsDialog dialog({{QStringLiteral("Nickname"), QStringLiteral("Bob")}, {QStringLiteral("Date"), {}}}, 0,
                                texts, 100);
    QStringList names;
    for (QLineEdit *edit : dialog.edits())
        names << nameOf(edit);
    QStringList buttons;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        buttons << nameOf(button);

    // Compared unsorted, so each edit must carry the name of its own field; the buttons are
    // sorted, as their order does not matter here.
    QCOMPARE(names, (QStringList{"Nickname", "Date"}));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "OK"}));
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
