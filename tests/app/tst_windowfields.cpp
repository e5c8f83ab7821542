/*
 * Drives the main window over a program folder written afresh for each test, using mouse clicks,
 * button clicks and triggered menu actions. Dialog answers are queued beforehand in a scripted
 * dialogs object, which also records the dialogs that were shown. Results are read back from the
 * clipboard, the editor, the stored files and that record. An answer has to be queued before the
 * action that asks for it, because the checks follow the action directly. Captions in the language
 * file start with "fr ", so a matching caption shows that it came from that file.
 */
#include "AccessibilityEvents.h"
#include "ProgramFolder.h"

#include "platform/Controls.h"
#include "platform/PassingNotice.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

// QTest keeps data columns through the meta-type system, so the type has to be declared to it. The
// optional has three uses here: empty means Escape, an empty list accepts the values shown, and a
// filled list types values.
Q_DECLARE_METATYPE(std::optional<QStringList>)

// Fields in the window: the three ways of copying fill them and show that
// they copied, the editor's menu inserts them, the editor colours them.
class WindowFieldsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void copying_data();
    void copying();
    void aCopyAgainIsToldAgain();
    void valuesKeptForEachText();
    void thirtyFieldsOfAMegabyteText();
    void insertMenuListsBuiltInsAndTheForumsFields();
    void insertingAField();
    void newField_data();
    void newField();
    void insertMenuDisabledWithoutAText();
    void fieldsColouredInTheEditor();

private:
    QPoint rowCentre(int row) const
    {
        // visualItemRect() gives viewport coordinates, which is why the clicks below go to the
        // viewport and not to the list itself.
        return ui(m_window).Canned->visualItemRect(ui(m_window).Canned->item(row)).center();
    }
    void clickRow(int row) { QTest::mouseClick(ui(m_window).Canned->viewport(), Qt::LeftButton, {}, rowCentre(row)); }
    // Raw bytes of a Forum1 file, so that a comparison also notices a changed line end or
    // encoding.
    QByteArray file(const QString &name) const { return m_folder->read(QStringLiteral("Canneds/Forum1/") + name); }
    // The insert submenu of the editor's context menu, which stays open
    // until the test closes it.
    QMenu *openInsertMenu();
    // Captions in menu order, with "--" for a separator, so that one list comparison checks names,
    // order and grouping.
    static QStringList captions(const QMenu *menu);
    static void closeMenus();

    std::unique_ptr<TestProgramFolder> m_folder;
    // Declared after the folder, so that it is destroyed before the folder it works in.
    TestWindow m_window;
};

namespace {

// The rows of the list, in their order.
enum Row { Aide, Bonjour, Merci, Vide };

// Two fields that are asked for, pseudo without a default and section with the default Aide and
// spaces around its name, then two that are filled without a question. The CRLF also shows what
// happens to line ends on the clipboard.
const QByteArray kAide = "Bonjour {{pseudo}},\r\nvoir {{ section |Aide}} du {{date}} ; {{presse-papiers}}";

QByteArray languageFile()
{
    QByteArray file = TestProgramFolder::defaultLanguageFile();
    // The header is written back after the new lines, so they end up at the end of the section
    // that comes before it. The accented letter is the single byte E9, and the tests expect it
    // back as U+00E9.
    file.replace("[Espagnol]", "ChampsTitre=fr ChampsTitre\r\nChampsAutres=fr %1 autres\r\nInsererChamp=fr Inserer\r\n"
                               "NouveauChamp=fr Nouveau\r\nNomChamp=fr NomChamp\r\nNomChampRefuse=fr Refuse\r\n"
                               "CopieFaite=fr Copi\xe9\r\n"
                               "[Espagnol]");
    return file;
}

// The locale is named outright, so the expected date does not follow the regional settings of the
// machine that runs the tests.
QString today() { return QLocale(QLocale::French, QLocale::France).toString(QDate::currentDate(), QLocale::ShortFormat); }

} // namespace

void WindowFieldsTest::init()
{
    // The folder is filled completely before the window opens on it.
    m_folder = std::make_unique<TestProgramFolder>(languageFile());
    m_folder->write(QStringLiteral("Canneds/Forum1/Aide.txt"), kAide);
    m_folder->write(QStringLiteral("Canneds/Forum1/Bonjour.txt"), "Salut {{PSEUDO|invit\xe9}} \\{{lien}}");
    // The same base name as Bonjour.txt with another extension: it belongs to Bonjour as a
    // subcategory and adds no row to the list.
    m_folder->write(QStringLiteral("Canneds/Forum1/Bonjour.Court"), "{{signature}}");
    m_folder->write(QStringLiteral("Canneds/Forum1/Merci.txt"), "Merci \\{{x}} {c}\r\nfin");
    m_folder->write(QStringLiteral("Canneds/Forum1/Vide.txt"), "");
    // A field of another forum, which must not turn up in the insert menu of Forum1.
    m_folder->write(QStringLiteral("Canneds/Forum2/Autre.txt"), "{{ailleurs}}");
    m_folder->writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")});
    m_window = openWindow(*m_folder);
    m_window->show();
    // Clicks at a position and visibility checks need a window that is really on screen. A failed
    // check in init() keeps the test function from running.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.form.get()));
    // Four .txt files give four rows; the enum Row relies on this number and on their alphabetical
    // order.
    QCOMPARE(ui(m_window).Canned->count(), 4);
}

void WindowFieldsTest::cleanup()
{
    // An open popup grabs mouse and keyboard, so none may outlast its test. The window then goes
    // before its folder.
    closeMenus();
    m_window = {};
    m_folder.reset();
}

// Returns null when no editor menu appeared or it holds no insert submenu. A disabled submenu is
// returned without being opened, so callers can check its state.
QMenu *WindowFieldsTest::openInsertMenu()
{
    // With older menus closed, the visible editor menu found below can only be the one opened by
    // the next line.
    closeMenus();
    m_window->Canned2ContextMenu(QPoint(5, 5));
    QMenu *editorMenu = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"Canned2Menu"_qs && widget->isVisible())
            editorMenu = qobject_cast<QMenu *>(widget);
    if (!editorMenu)
        return nullptr;
    auto *insertMenu = editorMenu->findChild<QMenu *>(QStringLiteral("InsertFieldMenu"));
    // popup() returns at once and emits aboutToShow as it does for a user, so entries filled in at
    // that moment are there when the caller looks.
    if (insertMenu && insertMenu->menuAction()->isEnabled())
        insertMenu->popup(QPoint(20, 20));
    return insertMenu;
}

QStringList WindowFieldsTest::captions(const QMenu *menu)
{
    QStringList texts;
    // A missing menu gives an empty list, so a repeated comparison fails and tries again instead
    // of crashing.
    if (!menu)
        return texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

void WindowFieldsTest::closeMenus()
{
    // topLevelWidgets() returns a list of its own, so closing menus does not disturb the loop.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
            menu->close();
}

void WindowFieldsTest::copying_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<std::optional<QStringList>>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("copied");

    // Each dialog field is recorded as "name=value shown": pseudo has nothing after the sign,
    // section has its default.
    const QStringList asked{QStringLiteral("pseudo="), QStringLiteral("section=Aide")};
    // The clipboard receives bare line feeds where the file has CRLF. The closing "before" is what
    // copying() puts on the clipboard beforehand, so it is the value of presse-papiers.
    const QString filled = QStringLiteral("Bonjour %1,\nvoir %2 du ") + today() + QStringLiteral(" ; before");
    const char *commands[] = {"button", "double click", "menu"};
    // Three commands with four cases each make twelve rows, which hold every way of copying to the
    // same result.
    for (int command = 0; command < 3; ++command) {
        const QByteArray name(commands[command]);
        // A value goes in as typed, braces and tags included.
        QTest::newRow(name + ", values typed")
            << command << int(Aide) << std::optional(QStringList{u"{{section}} [b]\u00e9"_qs, u"R\u00e8gles"_qs})
            << asked << filled.arg(u"{{section}} [b]\u00e9"_qs, u"R\u00e8gles"_qs);
        // Accepted without typing: pseudo becomes empty and section keeps its default, giving
        // "Bonjour ,", a line end and "voir Aide du".
        QTest::newRow(name + ", values shown") << command << int(Aide) << std::optional(QStringList{}) << asked
                                               << filled.arg(QString(), QStringLiteral("Aide"));
        // Escape leaves the clipboard at "before", although the dialog did ask.
        QTest::newRow(name + ", escape") << command << int(Aide) << std::optional<QStringList>() << asked
                                         << QStringLiteral("before");
        // Without a field, "\{{" and all, the text goes as it is.
        QTest::newRow(name + ", no field") << command << int(Merci) << std::optional<QStringList>() << QStringList{}
                                           << QStringLiteral("Merci \\{{x}} {c}\nfin");
    }
}

void WindowFieldsTest::copying()
{
    QFETCH(int, command);
    QFETCH(int, row);
    QFETCH(std::optional<QStringList>, answer);
    QFETCH(QStringList, asked);
    QFETCH(QString, copied);
    // Created before the copy, so that it is already listening when the notice appears.
    const AccessibilityEvents heard;
    clickRow(row);
    // Taken after the row is open and before the copy, as the reference for the checks at the end.
    const QString shownText = m_window->editorText();
    const QByteArray fileBytes = file(ui(m_window).Canned->item(row)->text() + QStringLiteral(".txt"));
    // A known content serves twice: it fills presse-papiers, and it shows when no copy was made.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Queued for all rows of data; the text without a field opens no dialog and leaves it unused.
    m_window.dialogs->fieldsAnswers.enqueue(answer);

    if (command == 0)
        ui(m_window).Button1->click();
    else if (command == 1)
        QTest::mouseDClick(ui(m_window).Canned->viewport(), Qt::LeftButton, {}, rowCentre(row));
    else
        ui(m_window).CopierleCanned1->trigger();

    QCOMPARE(QApplication::clipboard()->text(), copied);
    // Each copy made shows for a moment, and a screen reader hears of it;
    // a copy left by Escape shows nothing.
    const bool made = answer || asked.isEmpty();
    // A copy counts as made when the dialog was accepted or when there was nothing to ask.
    const PassingNotice *notice = ui(m_window).CopyNotice;
    QCOMPARE(notice->isVisible(), made);
    const QStringList told = heard.namesTold(notice);
    QCOMPARE(told.isEmpty(), !made);
    if (made)
        QCOMPARE(told.last(), u"fr Copi\u00e9"_qs);
    if (made) {
        // geometry() is relative to a widget's parent, so this comparison takes the notice and the
        // editor to share one.
        QVERIFY(ui(m_window).Canned2->geometry().contains(notice->geometry()));
        // The notice must be wide enough to show its words uncut.
        QVERIFY(notice->width() >= notice->fontMetrics().horizontalAdvance(notice->text()));
    }
    const QList<ShownDialog> &shown = m_window.dialogs->shown;
    if (asked.isEmpty()) {
        QVERIFY(shown.isEmpty());
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, ShownDialog::Fields);
        QCOMPARE(shown.first().title, QStringLiteral("fr ChampsTitre"));
        QCOMPARE(shown.first().fields, asked);
    }
    // The text and its file stay as they were; the editor shows the start.
    QCOMPARE(m_window->editorText(), shownText);
    // The values go into the copied text only; the open text must not count as edited, or it could
    // be saved with them.
    QVERIFY(!m_window->openText().isModified());
    QCOMPARE(file(ui(m_window).Canned->item(row)->text() + QStringLiteral(".txt")), fileBytes);
    QVERIFY(!ui(m_window).Canned2->textCursor().hasSelection());
    QCOMPARE(ui(m_window).Canned2->textCursor().position(), 0);
}

void WindowFieldsTest::aCopyAgainIsToldAgain()
{
    const AccessibilityEvents heard;
    // Merci has no field, so no dialog comes between the two copies.
    clickRow(Merci);
    ui(m_window).Button1->click();
    const qsizetype once = heard.namesTold(ui(m_window).CopyNotice).size();
    // Without a first announcement, the comparison of counts below would prove little.
    QVERIFY(once > 0);
    // The notice still shows the same words: a screen reader hears them again.
    QVERIFY(ui(m_window).CopyNotice->isVisible());
    ui(m_window).Button1->click();
    const QStringList told = heard.namesTold(ui(m_window).CopyNotice);
    QVERIFY(told.size() > once);
    QCOMPARE(told.last(), u"fr Copi\u00e9"_qs);
}

void WindowFieldsTest::valuesKeptForEachText()
{
    clickRow(Aide);
    // One answer for two fields: the section field, left without one, keeps the value it shows.
    m_window.dialogs->fieldsAnswers.enqueue(QStringList{QStringLiteral("Alice")});
    ui(m_window).Button1->click();

    // Bonjour shows its subcategory first: the main text is its own again
    // when the subcategory goes. A value typed for Aide is not offered here.
    m_folder->remove(QStringLiteral("Canneds/Forum1/Bonjour.Court"));
    clickRow(Bonjour);
    QCOMPARE(m_window->editorText(), QStringLiteral("Salut {{PSEUDO|invit\u00e9}} \\{{lien}}"));
    m_window.dialogs->fieldsAnswers.enqueue(QStringList{QStringLiteral("Bob")});
    ui(m_window).Button1->click();
    // The default is offered, not Alice: a value typed in one text is not carried into another.
    QCOMPARE(m_window.dialogs->shown.last().fields, QStringList{u"PSEUDO=invit\u00e9"_qs});
    // In a text with a real field, "\{{" is copied as plain braces without the backslash, unlike
    // in Merci, which has no field at all.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Salut Bob {{lien}}"));

    // Back in Aide, its own value comes first.
    clickRow(Aide);
    m_window.dialogs->fieldsAnswers.enqueue(QStringList{});
    ui(m_window).Button1->click();
    // Alice, not Bob, although Bob was typed later. The section field shows Aide, as it did at
    // first.
    QCOMPARE(m_window.dialogs->shown.last().fields, (QStringList{u"pseudo=Alice"_qs, u"section=Aide"_qs}));

    // An edited text is copied as the editor shows it, with the values of
    // its file, and stays edited.
    clickRow(Bonjour);
    m_window->setEditorText(QStringLiteral("Re {{pseudo}} {{nouveau|n}}"));
    m_window.dialogs->fieldsAnswers.enqueue(QStringList{QStringLiteral("Carol")});
    ui(m_window).Button1->click();
    // Bob was typed for PSEUDO and is offered for pseudo, so names are matched without regard to
    // case. The new field falls back on its default.
    QCOMPARE(m_window.dialogs->shown.last().fields, (QStringList{u"pseudo=Bob"_qs, u"nouveau=n"_qs}));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Re Carol n"));
    QCOMPARE(m_window->editorText(), QStringLiteral("Re {{pseudo}} {{nouveau|n}}"));
    QVERIFY(m_window->openText().isModified());
}

void WindowFieldsTest::thirtyFieldsOfAMegabyteText()
{
    // 5000 fields with their defaults, in a text of more than a megabyte.
    QByteArray text;
    for (int k = 1; k <= 5000; ++k)
        text += "{{f" + QByteArray::number(k) + "|d" + QByteArray::number(k) + "}} " + QByteArray(200, 'x') + "\r\n";
    // A line has 210 bytes plus twice the digits of its number, which makes 1,087,786 bytes in all
    // against the 1,048,576 of a megabyte.
    QVERIFY(text.size() > 1024 * 1024);
    // Written over the file while the window is open, and before the click that opens the text.
    m_folder->write(QStringLiteral("Canneds/Forum1/Aide.txt"), text);
    clickRow(Aide);
    m_window.dialogs->fieldsAnswers.enqueue(QStringList{QStringLiteral("un")});
    ui(m_window).Button1->click();

    const ShownDialog &dialog = m_window.dialogs->shown.last();
    QCOMPARE(dialog.fields.size(), 30);
    QCOMPARE(dialog.fields.first(), QStringLiteral("f1=d1"));
    QCOMPARE(dialog.fields.last(), QStringLiteral("f30=d30"));
    // The dialog stops at 30 fields and tells the rest: 5000 - 30 = 4970.
    QCOMPARE(dialog.text, QStringLiteral("fr 4970 autres"));
    const QString copied = QApplication::clipboard()->text();
    // Only f1 was answered. Fields shown but left alone and fields never shown both take their
    // defaults, down to f5000.
    QVERIFY(copied.startsWith(QStringLiteral("un ") + QString(200, u'x') + QStringLiteral("\nd2 ")));
    QVERIFY(copied.endsWith(QStringLiteral("d5000 ") + QString(200, u'x') + u'\n'));
    QCOMPARE(file(QStringLiteral("Aide.txt")), text);
}

void WindowFieldsTest::insertMenuListsBuiltInsAndTheForumsFields()
{
    clickRow(Aide);
    // Names of the open text come at once; those of the forum's other
    // texts, its subcategories included, once they are read.
    m_window->setEditorText(QStringLiteral("{{Ouvert}} {{pseudo}}"));
    // The built-ins come first, then the names found, each once: pseudo also stands in two files.
    // Section comes from the stored Aide and signature from the subcategory. The escaped lien and
    // x and the other forum's ailleurs are absent.
    const QStringList expected{u"date"_qs,    u"heure"_qs,     u"presse-papiers"_qs, u"--"_qs,
                               u"Ouvert"_qs,  u"pseudo"_qs,    u"section"_qs,        u"signature"_qs,
                               u"--"_qs,      u"fr Nouveau"_qs};
    // The macro evaluates its argument anew at each try, so the menu is closed and reopened until
    // the other texts have been read.
    QTRY_COMPARE(captions(openInsertMenu()), expected);
    QCOMPARE(openInsertMenu()->menuAction()->text(), QStringLiteral("fr Inserer"));

    // A name written by the program is known without reading the forum again.
    m_window->setEditorText(QStringLiteral("{{enregistr\u00e9}}"));
    // Leaving an edited text saves it, so the name is now in a file. The next check looks only
    // once: the name must be there without waiting.
    clickRow(Merci);
    QVERIFY(captions(openInsertMenu()).contains(u"enregistr\u00e9"_qs));
}

void WindowFieldsTest::insertingAField()
{
    clickRow(Merci);
    QTextCursor cursor = ui(m_window).Canned2->textCursor();
    // "Merci " takes positions 0 to 5 and "\{{x}}" has six characters, so 6 to 12 selects it with
    // its backslash.
    cursor.setPosition(6);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    ui(m_window).Canned2->setTextCursor(cursor);
    QMenu *menu = openInsertMenu();
    QVERIFY(menu);
    // Third of the built-ins; the next check stops the test if their order changes.
    QAction *clipboard = menu->actions().at(2);
    QCOMPARE(clipboard->text(), QStringLiteral("presse-papiers"));
    clipboard->trigger();

    QCOMPARE(m_window->editorText(), QStringLiteral("Merci {{presse-papiers}} {c}\r\nfin"));
    QVERIFY(m_window->openText().isModified());
    // A single undo must bring back the replaced text, so removal and insertion form one step.
    ui(m_window).Canned2->undo();
    QCOMPARE(m_window->editorText(), QStringLiteral("Merci \\{{x}} {c}\r\nfin"));
}

void WindowFieldsTest::newField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    // Blanks around the name are dropped, those inside it stay.
    QTest::newRow("a name") << u"  nom du client "_qs << true << u"Merci {{nom du client}}"_qs << QStringList{};
    // A "}}" inside a name would end the field early. A refused name gives one message and leaves
    // the text alone.
    QTest::newRow("braces") << u"a}}b"_qs << true << u"Merci "_qs << QStringList{u"fr Refuse"_qs};
    QTest::newRow("41 characters") << QString(41, u'n') << true << u"Merci "_qs << QStringList{u"fr Refuse"_qs};
    // Cancelling is not an error, so no message follows even though a usable name was typed.
    QTest::newRow("cancelled") << u"nom"_qs << false << u"Merci "_qs << QStringList{};
}

void WindowFieldsTest::newField()
{
    QFETCH(QString, typed);
    QFETCH(bool, validated);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    clickRow(Vide);
    // Leaves the caret behind "Merci ", where the field is then expected.
    ui(m_window).Canned2->insertPlainText(QStringLiteral("Merci "));
    m_window.dialogs->promptAnswers.enqueue({typed, validated});
    QMenu *menu = openInsertMenu();
    QVERIFY(menu);
    // Found by object name, because its place in the menu depends on how many names the forum has.
    QAction *newField = menu->findChild<QAction *>(QStringLiteral("NewField"));
    QVERIFY(newField);
    newField->trigger();

    QCOMPARE(m_window.dialogs->shown.first().kind, ShownDialog::TitlePrompt);
    QCOMPARE(m_window.dialogs->shown.first().title, QStringLiteral("fr NomChamp"));
    QCOMPARE(m_window->editorText(), text);
    QCOMPARE(m_window.dialogs->texts(ShownDialog::Message), messages);
}

void WindowFieldsTest::insertMenuDisabledWithoutAText()
{
    // No row was clicked, so no text is open. The submenu comes back disabled, never popped up and
    // without entries.
    QMenu *menu = openInsertMenu();
    QVERIFY(menu);
    QVERIFY(!menu->menuAction()->isEnabled());
    QVERIFY(menu->actions().isEmpty());
}

void WindowFieldsTest::fieldsColouredInTheEditor()
{
    clickRow(Aide);
    QStringList coloured;
    const QTextDocument *document = ui(m_window).Canned2->document();
    // The colours are read from the layouts, where a highlighter puts them without touching the
    // document's own formats. Formats without a background are passed over. The result follows the
    // order of the text.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            if (range.format.hasProperty(QTextFormat::BackgroundBrush))
                coloured.append(block.text().mid(range.start, range.length));
    QCOMPARE(coloured, (QStringList{u"{{pseudo}}"_qs, u"{{ section |Aide}}"_qs, u"{{date}}"_qs,
                                    u"{{presse-papiers}}"_qs}));
}

QTEST_MAIN(WindowFieldsTest)
#include "tst_windowfields.moc"
