/*
 * Clicks the toolbar buttons and triggers or picks the menu entries, then checks the tags written
 * around the selection or at the caret. A helper opens the window on one text, places the caret or
 * selection from a marked string, and gives the result back with the caret marked, so one
 * comparison covers both text and position. Colours, sizes and links come from answers queued
 * before the click; a single test goes through the real prompt instead. Dialects are numbers from
 * 0 to 5, written into the settings before the window opens.
 */
#include "ProgramFolder.h"

#include "platform/ColumnMenu.h"
#include "platform/Controls.h"
#include "prompt/Unit2.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The tag commands of the toolbar and of the further-tags menu.
class TagCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void buttonTags_data();
    void buttonTags();
    void menuEntryTags_data();
    void menuEntryTags();
    void wrapsOrInsertsAtTheCaret_data();
    void wrapsOrInsertsAtTheCaret();
    void oneUndoStepRestoresTheText();
    void colourForms_data();
    void colourForms();
    void colourChooserOpensOnTheLastColour();
    void sizeRule_data();
    void sizeRule();
    void link_data();
    void link();
    void selectionSurvivesTheRealPrompt();
    void furtherTagsMenuOpensAtThePointer();
    void furtherTagsMenuHasASecondColumnFromListA();
    void furtherTagsMenuByKeyboard_data();
    void furtherTagsMenuByKeyboard();
};

namespace {

// The position of a name is the number of the dialect, and the lists of expected tags below follow
// the same order. The names serve only to label the rows of data.
const char *const kDialects[] = {"BBcode", "CCM", "SLT", "IDN", "Aceboard", "Muxxu"};

// A window whose forum holds one canned speech, selected, holding `text`.
// In `text` and in the results, "|" marks the caret and "{" "}" a selection.
struct EditingWindow {
    TestProgramFolder folder;
    // Declared after the folder, so that it is destroyed first.
    TestWindow window;

    // The window is assigned in the body and not in an initialiser, because the file and the
    // settings have to be written before it opens.
    explicit EditingWindow(const QString &text, int dialect = 0)
    {
        folder.write(QStringLiteral("Canneds/Forum1/Note.txt"), QByteArray());
        folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs,
                              QStringLiteral("Profile=%1").arg(dialect)});
        window = openWindow(folder);
        // The row is made current and then handled as a click, which opens the text in the editor.
        ui(window).Canned->setCurrentRow(0);
        window->CannedClick();
        setMarkedText(text);
    }

    // Document positions count a line end as one character, so the markers
    // are placed in the text with bare line feeds.
    void setMarkedText(const QString &marked)
    {
        // For "one\r\n{two\r\nthree}\r\nfour" this gives the anchor 4 and the end 13, the same
        // positions the document uses. With the CRs kept, the markers would slip by one for each
        // line end before them.
        const QString lineFeeds = QString(marked).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QString text;
        // -1 means that the marker is absent. The string needs either "|" or both braces, and the
        // text itself cannot contain these three characters.
        int caret = -1, anchor = -1, end = -1;
        for (const QChar c : lineFeeds) {
            // A marker is not copied, so the length of the text so far is its position.
            if (c == u'|')
                caret = int(text.size());
            else if (c == u'{')
                anchor = int(text.size());
            else if (c == u'}')
                end = int(text.size());
            else
                text += c;
        }
        window->setEditorText(text);
        QTextCursor cursor = ui(window).Canned2->textCursor();
        // "{...}" selects forwards, "}...{" backwards.
        cursor.setPosition(caret >= 0 ? caret : anchor);
        // Moving with KeepAnchor makes the selection. For "xx }abc{ yy" the anchor is 6 and the
        // caret goes back to 3.
        if (caret < 0)
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        ui(window).Canned2->setTextCursor(cursor);
    }

    // The editor's text with "|" at the caret; fails on any selection left.
    QString markedText() const
    {
        // A selection left over would make the caret mark ambiguous, so it gives a text that no
        // expected result equals.
        const QTextCursor cursor = ui(window).Canned2->textCursor();
        if (cursor.hasSelection())
            return QStringLiteral("<selection left>");
        // The caret position counts a line end as one character, so the mark goes in while the
        // text has bare line feeds, and CRLF is restored after that.
        QString text = window->editorText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text.insert(cursor.position(), u'|').replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    }

    // Null when the group box has no button of that name; callers use the result directly.
    QPushButton *button(const QString &name) const { return ui(window).BBCode->findChild<QPushButton *>(name); }
};

} // namespace

void TagCommandsTest::buttonTags_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");  // empty: the dialect hides the button
    // Each list has one result per dialect, in the order of kDialects. A button does not always
    // write the tag it is named after: "u" gives [s] in Aceboard.
    const QList<std::pair<const char *, QStringList>> table = {
        {"b", {"[b]abc[/b]", "<gras>abc</gras>", "[b]abc[/b]", "[b]abc[/b]", "[g]abc[/g]", "[g]abc[/g]"}},
        {"i", {"[i]abc[/i]", "<ital>abc</ital>", "[i]abc[/i]", "[i]abc[/i]", "[i]abc[/i]", "[i]abc[/i]"}},
        {"u", {"[u]abc[/u]", "<souligne>abc</souligne>", "[u]abc[/u]", "[u]abc[/u]", "[s]abc[/s]", ""}},
        {"Couleur", {"", "<code>abc</code>", "", "", "", "[spoil]abc[/spoil]"}},
        {"List2", {"[list]abc[/list]", "", "[list]abc[/list]", "[list]abc[/list]", "[list]abc[/list]",
                   "[mod]abc[/mod]"}},
        {"Crochet", {"[*]abc", "", "[*]abc", "[*]abc", "[*]abc", ""}},
        {"Img", {"[img]abc[/img]", "", "[img]abc[/img]", "[img]abc[/img]", "[img]abc[/img]", ""}},
        {"Button8", {"[s]abc[/s]", "", "[s]abc[/s]", "[strike]abc[/strike]", "[no]abc[/no]", ""}},
        {"Quote", {"[quote]abc[/quote]", "", "[quote]abc[/quote]", "[quote]abc[/quote]", "[quote]abc[/quote]",
                   "[cite]abc[/cite]"}},
        {"Code", {"[code]abc[/code]", "", "[code]abc[/code]", "[cpp]abc[/cpp]", "[code]abc[/code]", ""}},
    };
    // Ten buttons in six dialects make 60 pairs. The four skipped are those where Couleur opens
    // the chooser, so there the empty string does not mean a hidden button.
    for (const auto &[button, results] : table)
        for (int dialect = 0; dialect < 6; ++dialect) {
            // The colour command's chooser forms have their own test.
            if (QLatin1String(button) == QLatin1String("Couleur") && results[dialect].isEmpty())
                continue;
            QTest::addRow("%s %s", kDialects[dialect], button) << dialect << button << results[dialect];
        }
}

void TagCommandsTest::buttonTags()
{
    QFETCH(int, dialect);
    QFETCH(QString, button);
    QFETCH(QString, result);
    EditingWindow editing(QStringLiteral("xx {abc} yy"), dialect);
    QPushButton *control = editing.button(button);
    // The window is never shown here, so isVisible() would be false for all buttons. isHidden()
    // tells only whether the button itself was hidden.
    QCOMPARE(control->isHidden(), result.isEmpty());

    // click() does not ask whether the button is visible, so this also checks that a hidden one
    // writes nothing.
    control->click();

    if (result.isEmpty())
        QCOMPARE(editing.window->editorText(), QStringLiteral("xx abc yy"));
    else
        QCOMPARE(editing.markedText(), QStringLiteral("xx ") + result + QStringLiteral("| yy"));
    // The fixed tags ask for nothing.
    QVERIFY(editing.window.dialogs->shown.isEmpty());
}

void TagCommandsTest::menuEntryTags_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("result");
    // The closing tag drops the value of the opening one: [list=a] ends with [/list].
    const QList<std::pair<const char *, const char *>> entries = {
        {"left1", "[left]abc[/left]"},       {"center1", "[center]abc[/center]"},
        {"right1", "[right]abc[/right]"},    {"codebox1", "[codebox]abc[/codebox]"},
        {"email1", "[email]abc[/email]"},    {"Indent1", "[indent]abc[/indent]"},
        {"Lista1", "[list=a]abc[/list]"},    {"N1", "[list=1]abc[/list]"},
        {"Spoiler1", "[spoiler]abc[/spoiler]"}, {"sub1", "[sub]abc[/sub]"},
        {"sup1", "[sup]abc[/sup]"},          {"php1", "[php]abc[/php]"},
    };
    for (const auto &[entry, result] : entries)
        for (int dialect = 0; dialect < 6; ++dialect) {
            // Dialect 5 is Muxxu, the only one with another tag in this menu: its spoiler is
            // [spoil], the same as its Couleur button writes.
            const bool muxxuSpoiler = dialect == 5 && QLatin1String(entry) == QLatin1String("Spoiler1");
            QTest::addRow("%s %s", kDialects[dialect], entry)
                << dialect << entry << (muxxuSpoiler ? QStringLiteral("[spoil]abc[/spoil]") : QString::fromLatin1(result));
        }
}

void TagCommandsTest::menuEntryTags()
{
    QFETCH(int, dialect);
    QFETCH(QString, entry);
    QFETCH(QString, result);
    EditingWindow editing(QStringLiteral("xx {abc} yy"), dialect);
    // The action is triggered directly, without opening the menu; the tests at the end cover the
    // menu itself.
    QAction *action = ui(editing.window).PopupMenu1->findChild<QAction *>(entry);
    QVERIFY(action);

    action->trigger();

    QCOMPARE(editing.markedText(), QStringLiteral("xx ") + result + QStringLiteral("| yy"));
}

void TagCommandsTest::wrapsOrInsertsAtTheCaret_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    QTest::newRow("selection") << "xx {abc} yy" << "b" << "xx [b]abc[/b]| yy";
    // Start and end of the selection count, not its direction, so the result equals that of the
    // row above.
    QTest::newRow("selection made backwards") << "xx }abc{ yy" << "b" << "xx [b]abc[/b]| yy";
    // The caret ends behind the closing tag and not between the two.
    QTest::newRow("no selection") << "xx |yy" << "Img" << "xx [img][/img]|yy";
    QTest::newRow("empty text") << "|" << "Quote" << "[quote][/quote]|";
    // Crochet has an opening tag only, so the caret follows the selected text directly.
    QTest::newRow("no closing tag") << "{x}" << "Crochet" << "[*]x|";
    QTest::newRow("no closing tag, no selection") << "a|b" << "Crochet" << "a[*]|b";
    // QTextCursor::selectedText() gives line ends as U+2029, so this row shows that they come back
    // as real line ends.
    QTest::newRow("across lines") << "one\r\n{two\r\nthree}\r\nfour" << "Code"
                                  << "one\r\n[code]two\r\nthree[/code]|\r\nfour";
    // QTextDocument::toPlainText() turns a no-break space into a plain one. This row shows that
    // the character survives both the wrapping and the reading back.
    QTest::newRow("whole text") << "{\u00e9t\u00e9 \u00a0!}" << "i" << "[i]\u00e9t\u00e9 \u00a0![/i]|";
}

void TagCommandsTest::wrapsOrInsertsAtTheCaret()
{
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(QString, after);
    EditingWindow editing(before);

    editing.button(button)->click();

    QCOMPARE(editing.markedText(), after);
}

void TagCommandsTest::oneUndoStepRestoresTheText()
{
    EditingWindow editing(QStringLiteral("one {two} three"));
    // Forgets the steps left from setting up the text, so that only the tag command can be undone.
    ui(editing.window).Canned2->document()->clearUndoRedoStacks();

    editing.button(QStringLiteral("u"))->click();
    QCOMPARE(editing.window->editorText(), QStringLiteral("one [u]two[/u] three"));
    ui(editing.window).Canned2->undo();

    QCOMPARE(editing.window->editorText(), QStringLiteral("one two three"));
    // Nothing more to undo after one step: both tags went in together.
    QVERIFY(!ui(editing.window).Canned2->document()->isUndoAvailable());
}

void TagCommandsTest::colourForms_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("result");
    // Six hexadecimal digits in capitals, with zeros kept, as black shows.
    QTest::newRow("BBcode") << 0 << QColor(0xab, 0xcd, 0xef) << "[color=#ABCDEF]x[/color]";
    QTest::newRow("BBcode black") << 0 << QColor(Qt::black) << "[color=#000000]x[/color]";
    QTest::newRow("Aceboard") << 4 << QColor(0x12, 0x34, 0x56) << "[color=#123456]x[/color]";
    // IDN repeats the colour in the closing tag, where the other dialects close with a fixed name.
    QTest::newRow("IDN") << 3 << QColor(0x12, 0x34, 0x56) << "[#123456]x[/#123456]";
    QTest::newRow("IDN red") << 3 << QColor(Qt::red) << "[#FF0000]x[/#FF0000]";
    // SLT has words for pure red, pure blue and the four greens 00FF00, 00FF40, 00FF80 and 80FF80;
    // other colours take the [color] form.
    QTest::newRow("SLT red") << 2 << QColor(0xff, 0, 0) << "[rouge]x[/rouge]";
    QTest::newRow("SLT blue") << 2 << QColor(0, 0, 0xff) << "[bleu]x[/bleu]";
    QTest::newRow("SLT green") << 2 << QColor(0, 0xff, 0) << "[vert]x[/vert]";
    QTest::newRow("SLT 00FF40") << 2 << QColor(0, 0xff, 0x40) << "[vert]x[/vert]";
    QTest::newRow("SLT 00FF80") << 2 << QColor(0, 0xff, 0x80) << "[vert]x[/vert]";
    QTest::newRow("SLT 80FF80") << 2 << QColor(0x80, 0xff, 0x80) << "[vert]x[/vert]";
    // A step of one in a single channel is enough to lose the word: FF0001 is not red, and 00FF41
    // is not one of the greens. The match is exact, not the nearest colour.
    QTest::newRow("SLT near red") << 2 << QColor(0xff, 0, 1) << "[color=#FF0001]x[/color]";
    QTest::newRow("SLT 00FF41") << 2 << QColor(0, 0xff, 0x41) << "[color=#00FF41]x[/color]";
}

void TagCommandsTest::colourForms()
{
    QFETCH(int, dialect);
    QFETCH(QColor, colour);
    QFETCH(QString, result);
    EditingWindow editing(QStringLiteral("{x}"), dialect);
    editing.window.dialogs->colorAnswers.enqueue(colour);

    editing.button(QStringLiteral("Couleur"))->click();

    // The chooser opens once for a click, also where the result is a word.
    QCOMPARE(editing.window.dialogs->texts(ShownDialog::Color).size(), 1);
    QCOMPARE(editing.markedText(), result + u'|');
}

void TagCommandsTest::colourChooserOpensOnTheLastColour()
{
    EditingWindow editing(QStringLiteral("{x}"));
    ScriptedDialogs &dialogs = *editing.window.dialogs;
    QPushButton *couleur = editing.button(QStringLiteral("Couleur"));
    // Two answers for three clicks: a cancelled chooser, then a colour. The third click finds the
    // queue empty, and the final text shows that it wrote nothing.
    for (const std::optional<QColor> &answer : {std::optional<QColor>(), std::optional<QColor>(QColor(0x12, 0x34, 0x56))})
        dialogs.colorAnswers.enqueue(answer);

    couleur->click();  // cancelled: nothing written, nothing remembered
    // Read without the caret mark, because the selection must still be there after cancelling.
    QCOMPARE(editing.window->editorText(), QStringLiteral("x"));
    QVERIFY(ui(editing.window).Canned2->textCursor().hasSelection());
    couleur->click();
    couleur->click();

    // The colour each chooser opened on: black at first, black again since cancelling keeps
    // nothing, then the colour that was chosen.
    QCOMPARE(dialogs.texts(ShownDialog::Color), (QStringList{"#000000", "#000000", "#123456"}));
    QCOMPARE(editing.markedText(), QStringLiteral("[color=#123456]x[/color]|"));

    // The fixed tags of CCM and Muxxu ask for no colour.
    ui(editing.window).CCM1->trigger();
    couleur->click();
    // Still three, so the click after the change opened no chooser.
    QCOMPARE(dialogs.texts(ShownDialog::Color).size(), 3);
}

void TagCommandsTest::sizeRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");  // empty: an error, nothing written
    // The number decides the form: below 20 it stands in quotes, from 20 on it stands bare.
    // Negative numbers are below 20 and are quoted too.
    QTest::newRow("12") << "12" << "[size=\"12\"]x[/size]";
    QTest::newRow("19") << "19" << "[size=\"19\"]x[/size]";
    QTest::newRow("20") << "20" << "[size=20]x[/size]";
    QTest::newRow("150") << "150" << "[size=150]x[/size]";
    QTest::newRow("0") << "0" << "[size=\"0\"]x[/size]";
    QTest::newRow("-5") << "-5" << "[size=\"-5\"]x[/size]";
    // The value is used for the rule, the typed characters for the tag: "+20" counts as 20 and
    // keeps its sign, "019" counts as 19 and keeps its zero.
    QTest::newRow("+20 as typed") << "+20" << "[size=+20]x[/size]";
    QTest::newRow("019 as typed") << "019" << "[size=\"019\"]x[/size]";
    QTest::newRow("abc") << "abc" << "";
    QTest::newRow("decimal") << "1.5" << "";
    // Blanks are not trimmed here, unlike in the name of a field: the input is refused.
    QTest::newRow("blank around") << " 20" << "";
    QTest::newRow("sign alone") << "-" << "";
    // A whole number, but beyond the 2,147,483,647 a 32-bit integer can hold, so it is refused
    // like a word.
    QTest::newRow("too large") << "99999999999" << "";
}

void TagCommandsTest::sizeRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    EditingWindow editing(QStringLiteral("{x}"));
    ScriptedDialogs &dialogs = *editing.window.dialogs;
    dialogs.promptAnswers.enqueue({typed, true});

    editing.button(QStringLiteral("Taille"))->click();

    // The prompt comes first in the record; an error, if there is one, follows it.
    QCOMPARE(dialogs.shown.first().kind, ShownDialog::TitlePrompt);
    QCOMPARE(dialogs.shown.first().title, QStringLiteral("fr Taille"));
    // The prompt opens empty, without proposing a size.
    QCOMPARE(dialogs.shown.first().text, QString());
    if (result.isEmpty()) {
        QCOMPARE(dialogs.texts(ShownDialog::Error).size(), 1);
        // The message repeats the refused input in single quotes, blanks included.
        QVERIFY(dialogs.texts(ShownDialog::Error).first().contains(u'\'' + typed + u'\''));
        QCOMPARE(editing.window->editorText(), QStringLiteral("x"));
    } else {
        QVERIFY(dialogs.texts(ShownDialog::Error).isEmpty());
        QCOMPARE(editing.markedText(), result + u'|');
    }
}

void TagCommandsTest::link_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("after");
    // The address goes into the tag as typed, with its "?" and "=" unchanged.
    QTest::newRow("BBcode") << 0 << "{site}" << true << "[url=http://a.b/c?d=1]site[/url]|";
    QTest::newRow("IDN") << 3 << "{site}" << true << "[url=http://a.b/c?d=1]site[/url]|";
    QTest::newRow("Muxxu") << 5 << "{site}" << true << "[lien=http://a.b/c?d=1]site[/lien]|";
    QTest::newRow("no selection") << 0 << "a|b" << true << "a[url=http://a.b/c?d=1][/url]|b";
    // After cancelling, neither the text nor the caret has moved.
    QTest::newRow("cancelled") << 0 << "a|b" << false << "a|b";
}

void TagCommandsTest::link()
{
    QFETCH(int, dialect);
    QFETCH(QString, before);
    QFETCH(bool, validated);
    QFETCH(QString, after);
    EditingWindow editing(before, dialect);
    ScriptedDialogs &dialogs = *editing.window.dialogs;
    dialogs.promptAnswers.enqueue({QStringLiteral("http://a.b/c?d=1"), validated});

    editing.button(QStringLiteral("URL"))->click();

    // One prompt and nothing else: the address is not checked with a message.
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().title, QStringLiteral("URL"));
    QCOMPARE(editing.markedText(), after);
}

void TagCommandsTest::selectionSurvivesTheRealPrompt()
{
    TestProgramFolder folder;
    folder.write(QStringLiteral("Canneds/Forum1/Note.txt"), "one two three");
    folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
    // The scripted dialogs never take the focus from the editor. Only a real prompt can show that
    // the selection outlives the loss of focus.
    const TestWindow window = openWindowWithRealDialogs(folder);
    TForm1 &form = *window.form;
    form.show();
    ui(form).Canned->setCurrentRow(0);
    form.CannedClick();
    QTextCursor cursor = ui(form).Canned2->textCursor();
    // Positions 4 to 7 hold "two".
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    ui(form).Canned2->setTextCursor(cursor);

    bool promptSeen = false;
    // Set up before the click, because the click does not return until the prompt is closed. The
    // timer fires in the prompt's own event loop and answers it from there; Return then lets the
    // click go on.
    QTimer::singleShot(0, &form, [&] {
        promptSeen = ui(form).Form2->isVisible();
        QTest::keyClicks(ui(form).Form2->Titre, QStringLiteral("25"));
        QTest::keyClick(ui(form).Form2->Titre, Qt::Key_Return);
    });
    ui(form).Taille->click();

    // The flag shows that the prompt was really open when the keys were sent.
    QVERIFY(promptSeen);
    QCOMPARE(form.editorText(), QStringLiteral("one [size=25]two[/size] three"));
    // 4 characters before the tag, 9 for "[size=25]", 3 for "two" and 7 for "[/size]" make 23.
    QCOMPARE(ui(form).Canned2->textCursor().position(), 23);
    QVERIFY(!ui(form).Canned2->textCursor().hasSelection());
}

void TagCommandsTest::furtherTagsMenuOpensAtThePointer()
{
    EditingWindow editing(QStringLiteral("|"));
    editing.window->show();
    // A place of its own for the pointer, so the check can tell it from the position of the
    // button. click() does not move the pointer.
    QCursor::setPos(140, 100);

    editing.button(QStringLiteral("List"))->click();

    QVERIFY(ui(editing.window).PopupMenu1->isVisible());
    QCOMPARE(ui(editing.window).PopupMenu1->pos(), QPoint(140, 100));
    // An open popup would go on holding mouse and keyboard.
    ui(editing.window).PopupMenu1->hide();
}

void TagCommandsTest::furtherTagsMenuHasASecondColumnFromListA()
{
    EditingWindow editing(QStringLiteral("|"));
    editing.window->show();
    ColumnMenu *menu = ui(editing.window).PopupMenu1;
    editing.button(QStringLiteral("List"))->click();
    // Geometry and clicks need the menu to be on screen.
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    const QList<QAction *> entries = menu->actions();
    QCOMPARE(entries.size(), 12);
    // Index 6 is the seventh entry, so the columns hold six entries each.
    QCOMPARE(entries.indexOf(ui(editing.window).Lista1), 6);
    const QRect first = menu->actionGeometry(entries[0]);
    const QRect second = menu->actionGeometry(entries[6]);
    // Side by side without overlap; the loop then checks the full grid.
    QVERIFY(second.left() > first.right());
    for (int i = 0; i < entries.size(); ++i) {
        const QRect entry = menu->actionGeometry(entries[i]);
        QCOMPARE(entry.left(), (i < 6 ? first : second).left());
        // The remainder gives the line within a column: entry 8 is the third of the second column,
        // two heights below the top. This takes all entries to be equally high.
        QCOMPARE(entry.top(), first.top() + (i % 6) * first.height());
        QVERIFY(menu->rect().contains(entry));
    }

    // actionGeometry() is relative to the menu, as is the position of the click. The entry lies in
    // the second column, so this also checks that the mouse finds entries there.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ui(editing.window).sub1).center());

    QVERIFY(!menu->isVisible());
    QCOMPARE(editing.markedText(), QStringLiteral("[sub][/sub]|"));
}

void TagCommandsTest::furtherTagsMenuByKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("result");
    const int down = Qt::Key_Down, up = Qt::Key_Up, left = Qt::Key_Left, right = Qt::Key_Right;
    // The menu opens with no entry chosen, and the first Down goes to the top one.
    QTest::newRow("first entry") << QList<int>{down, Qt::Key_Return} << "[left][/left]|";
    // Up from the same state goes to the bottom of the first column, not to the last entry of the
    // menu. Enter on the keypad works like Return.
    QTest::newRow("Up starts at the bottom") << QList<int>{up, Qt::Key_Enter} << "[indent][/indent]|";
    // Two Downs reach the second line, and Right keeps that line: the second entry of the second
    // column is [list=1]. Space chooses as well.
    QTest::newRow("Right to the second column") << QList<int>{down, down, right, Qt::Key_Space}
                                                << "[list=1][/list]|";
    // Right leads to the top of the second column, and Up from there goes to its own bottom entry,
    // not back into the first column.
    QTest::newRow("Up wraps within the column") << QList<int>{down, right, up, Qt::Key_Return} << "[php][/php]|";
    // Left from the first column goes round to the second, on the same line.
    QTest::newRow("Left wraps to the last column") << QList<int>{down, left, Qt::Key_Return} << "[list=a][/list]|";
    // The menu closes although an entry was highlighted, and the text stays empty.
    QTest::newRow("Escape inserts nothing") << QList<int>{down, Qt::Key_Escape} << "|";
}

void TagCommandsTest::furtherTagsMenuByKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, result);
    EditingWindow editing(QStringLiteral("|"));
    editing.window->show();
    editing.button(QStringLiteral("List"))->click();
    // The keys go to the active popup, so it has to be this menu before the first one is sent.
    QCOMPARE(QApplication::activePopupWidget(), ui(editing.window).PopupMenu1);

    for (const int key : keys)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(key));

    // Each sequence ends with a choice or with Escape, and both must close the menu.
    QVERIFY(!ui(editing.window).PopupMenu1->isVisible());
    QCOMPARE(editing.markedText(), result);
}

QTEST_MAIN(TagCommandsTest)
#include "tst_tagcommands.moc"
