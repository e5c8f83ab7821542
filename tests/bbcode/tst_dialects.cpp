/*
 * Drives a program window opened on a prepared program folder and checks how switching the dialect
 * relabels, restyles, hides and restores the tag buttons. Tests write the settings first, then
 * open the window, then trigger entries of the dialect menu or rely on a saved Profile number. A
 * dialect's position in that menu, from 0 to 5, is also its saved number and what dialectIndex()
 * reports. The tests with many cases take their rows from a matching data function.
 */
#include "ProgramFolder.h"

#include "platform/Controls.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The dialect menu and what each dialect does to the tag toolbar.
class DialectsTest : public QObject
{
    Q_OBJECT
private slots:
    void toolbarLooks_data();
    void toolbarLooks();
    void everyButtonComesBack();
    void menuMarksOneDialect();
    void dialectNameDiffersFromMenuCaption();
    void dialectOverridesLanguageCaptions();
    void savedProfileIsApplied_data();
    void savedProfileIsApplied();
    void dialectSurvivesRestart();
    void dialectMenuOpensAtThePointer();

private:
    // The folder has to exist before the window opens, since the settings name it as the forum.
    // Lines in extra go last; without them no Profile line is written.
    static void writeForumSettings(const TestProgramFolder &folder, const QStringList &extra = {})
    {
        folder.makeFolder(QStringLiteral("Canneds/Forum1"));
        folder.writeSettings(QStringList{QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs} + extra);
    }
    // The position doubles as the dialect number, so 3 is IDN. QList::at() needs an index inside
    // the list, here 0 to 5.
    static QAction *menuEntry(const TestWindow &window, int index) { return ui(window).PopupMenu3->actions().at(index); }
};

namespace {

// The values are separate bits and can be added up. Regular is a real expectation of no style at
// all, while AnyStyle is a value styleOf() can't return.
enum Style { Regular = 0, Bold = 1, Italic = 2, Underlined = 4, StruckOut = 8, AnyStyle = -1 };

// Folding four font flags into one number lets a single comparison reject extra styles too: a bold
// italic button gives 3, which is not Bold.
int styleOf(const QPushButton *button)
{
    const QFont font = button->font();
    return (font.bold() ? Bold : 0) | (font.italic() ? Italic : 0) | (font.underline() ? Underlined : 0)
           | (font.strikeOut() ? StruckOut : 0);
}

} // namespace

void DialectsTest::toolbarLooks_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("style");  // AnyStyle: the button keeps the window's font
    QTest::addColumn<bool>("visible");

    // A cell given just a caption, such as Couleur, keeps AnyStyle through the default.
    struct Cell {
        const char *caption = nullptr;  // none: hidden
        int style = AnyStyle;
    };
    const Cell hidden;
    const char *dialects[] = {"BBcode", "CCM", "SLT", "IDN", "Aceboard", "Muxxu"};
    // Cells stand in the order of dialects[], and each row needs all six because the loop below
    // indexes them by dialect number.
    const QList<std::pair<const char *, QList<Cell>>> table = {
        {"b", {{"b", Bold}, {"B", Bold}, {"b", Bold}, {"b", Bold}, {"G", Bold}, {"G", Bold}}},
        {"i", {{"i", Italic}, {"I", Italic}, {"i", Italic}, {"i", Italic}, {"i", Italic}, {"I", Regular}}},
        {"u", {{"u", Underlined}, {"S", Underlined}, {"u", Underlined}, {"u", Underlined}, {"u", Underlined}, hidden}},
        {"Couleur", {{"Couleur"}, {"Code"}, {"Couleur"}, {"Couleur"}, {"Couleur"}, {"Spoil"}}},
        {"List2", {{"Liste"}, hidden, {"Liste"}, {"Liste"}, {"Liste"}, {"Mod"}}},
        {"Crochet", {{"[*]"}, hidden, {"[*]"}, {"[*]"}, {"[*]"}, hidden}},
        {"Img", {{"Img"}, hidden, {"Img"}, {"Img"}, {"Img"}, hidden}},
        {"Button8", {{"s", StruckOut}, hidden, {"s", StruckOut}, {"s", StruckOut}, {"s", StruckOut}, hidden}},
        {"Quote", {{"Citation"}, hidden, {"Citation"}, {"Citation"}, {"Citation"}, {"Cite"}}},
        {"URL", {{"URL"}, hidden, {"URL"}, {"URL"}, {"URL"}, {"Lien"}}},
        {"Code", {{"Code"}, hidden, {"Code"}, {"Code"}, {"Code"}, hidden}},
        {"Taille", {{"Taille"}, hidden, {"Taille"}, {"Taille"}, {"Taille"}, hidden}},
    };
    for (const auto &[button, cells] : table) {
        for (int dialect = 0; dialect < 6; ++dialect) {
            // For "u" in Muxxu the cell has no caption, so the row expects visible false with the
            // caption "u" and the underline of cell 0.
            const bool visible = cells[dialect].caption != nullptr;
            // A hidden button keeps its BBcode look.
            const Cell look = visible ? cells[dialect] : cells[0];
            QTest::addRow("%s %s", dialects[dialect], button)
                << dialect << button << QString::fromLatin1(look.caption) << look.style << visible;
        }
    }
}

void DialectsTest::toolbarLooks()
{
    QFETCH(int, dialect);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, style);
    QFETCH(bool, visible);
    TestProgramFolder folder;
    writeForumSettings(folder);
    TestWindow window = openWindow(folder);
    // Come from a dialect that looks different, so every row sees a change.
    menuEntry(window, dialect == 1 ? 5 : 1)->trigger();

    // The window now shows CCM, or Muxxu when CCM itself is under test.
    menuEntry(window, dialect)->trigger();

    auto *control = ui(window).BBCode->findChild<QPushButton *>(button);
    // A failed QVERIFY returns from the test, which keeps a null button from being used below.
    QVERIFY(control);
    QCOMPARE(control->text(), caption);
    // isHidden() tells of an explicit hide. isVisible() would be false for any button while its
    // window is not on screen.
    QCOMPARE(!control->isHidden(), visible);
    // Without a style of its own the button must match the window's font completely, family and
    // size included.
    if (style == AnyStyle)
        QCOMPARE(control->font(), window->font());
    else
        QCOMPARE(styleOf(control), style);
    // The dialect button and "..." are never relabelled or hidden.
    QVERIFY(!ui(window).Button7->isHidden() && !ui(window).List->isHidden());
    QCOMPARE(ui(window).List->text(), QStringLiteral("..."));
}

// Goes from Muxxu, which hides six buttons, to BBcode, which must show them all again.
void DialectsTest::everyButtonComesBack()
{
    TestProgramFolder folder;
    writeForumSettings(folder);
    TestWindow window = openWindow(folder);
    ui(window).Muxxu1->trigger();
    const QList<QPushButton *> buttons = ui(window).BBCode->findChildren<QPushButton *>();
    // Twelve of these have rows in toolbarLooks_data(). A new button changes this number.
    QCOMPARE(buttons.size(), 14);
    QStringList hiddenInMuxxu;
    for (const QPushButton *button : buttons)
        if (button->isHidden())
            hiddenInMuxxu << button->objectName();
    // findChildren() follows the object tree, so sorting makes the comparison independent of it.
    // Capitals sort before small letters, which puts "u" last.
    hiddenInMuxxu.sort();
    QCOMPARE(hiddenInMuxxu, (QStringList{"Button8", "Code", "Crochet", "Img", "Taille", "u"}));

    // The pointers collected before the switch are used again, so buttons must be shown again and
    // not recreated.
    ui(window).BBcode1->trigger();
    for (const QPushButton *button : buttons)
        QVERIFY2(!button->isHidden(), qPrintable(button->objectName()));
    // Muxxu turns this button into a plain "I", so both its caption and its style have to return.
    QCOMPARE(ui(window).i->text(), QStringLiteral("i"));
    QCOMPARE(styleOf(ui(window).i), int(Italic));
}

void DialectsTest::menuMarksOneDialect()
{
    TestProgramFolder folder;
    writeForumSettings(folder);
    TestWindow window = openWindow(folder);
    QCOMPARE(window->dialectIndex(), 0);
    // Choosing 3 twice checks that triggering an entry already marked doesn't clear its mark.
    for (int dialect : {3, 3, 5, 0}) {
        menuEntry(window, dialect)->trigger();
        int marked = 0;
        // Counting the marks catches an old one left behind, which would give 2.
        for (const QAction *entry : ui(window).PopupMenu3->actions())
            marked += entry->isChecked() ? 1 : 0;
        QCOMPARE(marked, 1);
        QVERIFY(menuEntry(window, dialect)->isChecked());
        QCOMPARE(window->dialectIndex(), dialect);
    }
}

// The dialect's name and its menu caption differ in one capital, so the name shown on the button
// and the group box can't be taken from the menu entry's text.
void DialectsTest::dialectNameDiffersFromMenuCaption()
{
    TestProgramFolder folder;
    writeForumSettings(folder);
    TestWindow window = openWindow(folder);
    ui(window).AceBoard1->trigger();
    QCOMPARE(forumDialect(window), QStringLiteral("Aceboard"));
    QCOMPARE(ui(window).Button7->text(), QStringLiteral("Aceboard"));
    QCOMPARE(ui(window).BBCode->title(), QStringLiteral("Aceboard"));
    QCOMPARE(ui(window).AceBoard1->text(), QStringLiteral("AceBoard"));
}

void DialectsTest::dialectOverridesLanguageCaptions()
{
    TestProgramFolder folder;
    writeForumSettings(folder);
    TestWindow window = openWindow(folder);
    ui(window).Langue2->setCurrentIndex(ui(window).Langue2->findText(QStringLiteral("Espagnol")));
    window->Langue2Change();
    // This empty caption is the starting point: the French words expected below can then come just
    // from the dialect switch.
    QCOMPARE(ui(window).Couleur->text(), QString());  // the Spanish fixture has no such text

    ui(window).SLT1->trigger();
    QCOMPARE(ui(window).Couleur->text(), QStringLiteral("Couleur"));
    QCOMPARE(ui(window).Taille->text(), QStringLiteral("Taille"));
    QCOMPARE(ui(window).List2->text(), QStringLiteral("Liste"));
    QCOMPARE(ui(window).Code->text(), QStringLiteral("Code"));
    QCOMPARE(ui(window).Quote->text(), QStringLiteral("Citation"));
}

void DialectsTest::savedProfileIsApplied_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QString>("name");
    // A null string means no Profile line at all, unlike a line with a bad value.
    QTest::newRow("missing") << QString() << 0 << "BBcode";
    QTest::newRow("SLT") << "2" << 2 << "SLT";
    QTest::newRow("Aceboard") << "4" << 4 << "Aceboard";
    QTest::newRow("Muxxu") << "5" << 5 << "Muxxu";
    // The menu ends at 5, so 6 is the first number out of range. Like negative and non-numeric
    // values, it falls back to dialect 0.
    QTest::newRow("past the menu") << "6" << 0 << "BBcode";
    QTest::newRow("negative") << "-1" << 0 << "BBcode";
    QTest::newRow("no number") << "x" << 0 << "BBcode";
}

void DialectsTest::savedProfileIsApplied()
{
    QFETCH(QString, profile);
    QFETCH(int, dialect);
    QFETCH(QString, name);
    TestProgramFolder folder;
    writeForumSettings(folder, profile.isNull() ? QStringList() : QStringList{QStringLiteral("Profile=") + profile});

    TestWindow window = openWindow(folder);
    QCOMPARE(window->dialectIndex(), dialect);
    QCOMPARE(forumDialect(window), name);
    QCOMPARE(ui(window).Button7->text(), name);
    // A bad number is replaced silently, without a message to the user.
    QVERIFY(window.dialogs->shown.isEmpty());
    // Opening the window is enough to write the default; the file is read here while the window is
    // still open.
    if (profile.isNull())
        QCOMPARE(folder.setting(QStringLiteral("Profile")), QStringLiteral("0"));
}

// The inner block destroys the first window before the settings are read and the second one opens,
// so the choice can reach it through the folder alone.
void DialectsTest::dialectSurvivesRestart()
{
    TestProgramFolder folder;
    writeForumSettings(folder);
    {
        TestWindow window = openWindow(folder);
        ui(window).IDN1->trigger();
        QVERIFY(window->close());
    }
    QCOMPARE(folder.setting(QStringLiteral("Profile")), QStringLiteral("3"));

    TestWindow second = openWindow(folder);
    QCOMPARE(forumDialect(second), QStringLiteral("IDN"));
    QVERIFY(ui(second).IDN1->isChecked());
    QCOMPARE(second->dialectIndex(), 3);
    QCOMPARE(ui(second).Button7->text(), QStringLiteral("IDN"));
}

void DialectsTest::dialectMenuOpensAtThePointer()
{
    TestProgramFolder folder;
    writeForumSettings(folder);
    TestWindow window = openWindow(folder);
    window->show();
    // The pointer is placed before the click because the menu takes its position from it.
    QCursor::setPos(150, 120);

    window->Button7Click();

    // The handler must return while the menu is still open, or these checks would run too late.
    QVERIFY(ui(window).PopupMenu3->isVisible());
    QCOMPARE(ui(window).PopupMenu3->pos(), QPoint(150, 120));
    ui(window).PopupMenu3->hide();
}

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class.
QTEST_MAIN(DialectsTest)
#include "tst_dialects.moc"
