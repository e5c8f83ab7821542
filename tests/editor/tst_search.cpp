/*
 * Drives the search box and the two step buttons of a real main window, and checks the bare
 * matching rule in a table of its own. init() opens a new window on a new folder of six canned
 * speeches before each test function and data row, so no selection or edit carries over. The tests
 * reach a state by simulated typing or by setState(), which skips the search. They then compare
 * the current row, the open text and, where write-back matters, the file. The last two tests need
 * other titles and open a second folder and window.
 */
#include "ProgramFolder.h"

#include "editor/NameMatch.h"
#include "platform/Controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The search box under the list and the "<<" and ">>" steps.
class SearchTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void matchingRule_data();
    void matchingRule();
    void typingSelectsFirstMatchAtEachKey();
    void searchingAgainWritesBackFirst();
    void emptyingTheBoxChangesNothing();
    void stepping_data();
    void stepping();
    void steppingWritesBackTheTextLeft();
    void clickRemovesThePromptOnce();
    void textTypedOverThePromptKeepsIt();
    void languageChangeBringsThePromptBack();
    void controlASelectsTheSearchText();
    void promptWordingIsSearchedToo();
    void searchFollowsTheReadersOrder();

private:
    // Types in the box as the user does: a click into it first.
    void clickAndType(const QString &text)
    {
        // Start-up leaves the prompt in the box and the click removes it; without it the typed
        // letters would join the prompt.
        QTest::mouseClick(ui(m_window).Recherche, Qt::LeftButton);
        QTest::keyClicks(ui(m_window).Recherche, text);
    }
    // The box holds `text` and row `row` is current (-1: none selected),
    // without the search having run.
    void setState(const QString &text, int row)
    {
        {
            // Blocks the box's signals so that setText() starts no search, which could select a
            // row itself. The inner braces lift the block before the row is set.
            const QSignalBlocker quiet(ui(m_window).Recherche);
            ui(m_window).Recherche->setText(text);
        }
        // Row -1 clears the selection and has no text to open, so SelectCanned() is skipped for
        // it.
        ui(m_window).Canned->setCurrentRow(row);
        if (row >= 0)
            m_window->SelectCanned(row);
    }
    QString current() const
    {
        const int row = ui(m_window).Canned->currentRow();
        return row < 0 ? QStringLiteral("<none>") : ui(m_window).Canned->item(row)->text();
    }
    QByteArray file(const QString &name) const { return m_folder->read(QStringLiteral("Canneds/Forum1/") + name); }

    std::unique_ptr<TestProgramFolder> m_folder;
    TestWindow m_window;
};

void SearchTest::init()
{
    // Each file holds its own title as its text, so the editor shows which speech is open. The
    // titles are written in the reverse of the expected order, so a list in order of writing would
    // not pass.
    m_folder = std::make_unique<TestProgramFolder>();
    // In list order: Alpha, bar FOO, Café, Foo, info, Zoo.
    for (const QString &name : {u"Zoo"_qs, u"info"_qs, u"Foo"_qs, u"Caf\u00e9"_qs, u"bar FOO"_qs, u"Alpha"_qs})
        m_folder->write(QStringLiteral("Canneds/Forum1/") + name + QStringLiteral(".txt"), name.toUtf8());
    m_folder->writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
    m_window = openWindow(*m_folder);
    QCOMPARE(ui(m_window).Canned->count(), 6);
    // Start-up has already searched for the prompt, "fr Recherche", but none of the six titles
    // contains it.
    QCOMPARE(current(), QStringLiteral("<none>"));
}

void SearchTest::cleanup()
{
    // The window goes first, because it was opened on the folder that the next line deletes.
    m_window = {};
    m_folder.reset();
    // searchFollowsTheReadersOrder() changes the default locale. It is put back here because a
    // failed check leaves a test function early, while cleanup() still runs.
    QLocale::setDefault(QLocale::system());
}

void SearchTest::matchingRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same case") << "Foo" << "Fo" << true;
    QTest::newRow("other case") << "bar FOO" << "fOo" << true;
    QTest::newRow("anywhere") << "info" << "NF" << true;
    // Both letters are in "info", but not side by side.
    QTest::newRow("not contiguous") << "info" << "io" << false;
    QTest::newRow("longer than the name") << "Foo" << "Food" << false;
    // A plain substring test would find the empty text in every name. Here it matches nothing, so
    // emptying the box keeps the selection.
    QTest::newRow("empty text") << "Foo" << "" << false;
    // Only the C differs in case here. The next two rows show that é and É do not match each
    // other, in either direction.
    QTest::newRow("same accented letter") << u"Caf\u00e9"_qs << u"caf\u00e9"_qs << true;
    QTest::newRow("accent in other case") << u"CAF\u00c9"_qs << u"\u00e9"_qs << false;
    QTest::newRow("accented upper in the text") << u"Caf\u00e9"_qs << u"\u00c9"_qs << false;
    // Hyphen, space and bracket stand for themselves and are not read as a pattern, while B still
    // matches b.
    QTest::newRow("other characters as they are") << "a-b [1]" << "-B [1" << true;
}

void SearchTest::matchingRule()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QCOMPARE(nameContains(name, text), matches);
}

void SearchTest::typingSelectsFirstMatchAtEachKey()
{
    QStringList seen;
    // Qt calls slots in the order they were connected. This one comes after the window's own, so
    // it records the selection after the search for that key.
    connect(ui(m_window).Recherche, &QLineEdit::textChanged, this, [&] { seen << current(); });

    clickAndType(QStringLiteral("aFx"));

    // The click empties the box; "a" finds Alpha, "af" Café, and "afx"
    // finds nothing, which changes nothing.
    QCOMPARE(seen, (QStringList{"<none>", "Alpha", u"Caf\u00e9"_qs, u"Caf\u00e9"_qs}));
    QCOMPARE(m_window->openText().title(), u"Caf\u00e9"_qs);
    QCOMPARE(m_window->editorText(), u"Caf\u00e9"_qs);

    ui(m_window).Recherche->setText(QStringLiteral("z"));
    QCOMPARE(current(), QStringLiteral("Zoo"));
    ui(m_window).Recherche->setText(u"\u00c9"_qs);  // no name has a capital É
    QCOMPARE(current(), QStringLiteral("Zoo"));
    // Goes from row 5 back up to row 2: typing looks through the whole list, not just below the
    // current row. F matches the small f, and é matches itself.
    ui(m_window).Recherche->setText(u"F\u00e9"_qs);
    QCOMPARE(current(), u"Caf\u00e9"_qs);
}

void SearchTest::searchingAgainWritesBackFirst()
{
    clickAndType(QStringLiteral("in"));
    QCOMPARE(current(), QStringLiteral("info"));
    m_window->setEditorText(QStringLiteral("edited"));

    // The box now holds "inf", which finds the same row again. The edit has to reach the file
    // before that row is reopened, or the editor would go back to the old text.
    QTest::keyClick(ui(m_window).Recherche, Qt::Key_F);

    QCOMPARE(current(), QStringLiteral("info"));
    QCOMPARE(file(QStringLiteral("info.txt")), QByteArray("edited"));
    QCOMPARE(m_window->editorText(), QStringLiteral("edited"));
}

void SearchTest::emptyingTheBoxChangesNothing()
{
    clickAndType(QStringLiteral("zo"));
    QCOMPARE(current(), QStringLiteral("Zoo"));
    m_window->setEditorText(QStringLiteral("kept"));

    ui(m_window).Recherche->selectAll();
    QTest::keyClick(ui(m_window).Recherche, Qt::Key_Delete);

    QCOMPARE(ui(m_window).Recherche->text(), QString());
    QCOMPARE(current(), QStringLiteral("Zoo"));
    QCOMPARE(m_window->editorText(), QStringLiteral("kept"));
    // The edit is still in the editor alone: an empty box runs no search that would write it back.
    QCOMPARE(file(QStringLiteral("Zoo.txt")), QByteArray("Zoo"));
}

void SearchTest::stepping_data()
{
    // "o" is in bar FOO (1), Foo (3), info (4) and Zoo (5); Alpha (0) and Café (2) lack it.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    // With no row selected the step starts at the top, so the first match, row 1, is taken.
    QTest::newRow(">> with none selected") << -1 << "Suivant" << "bar FOO";
    QTest::newRow("<< with none selected") << -1 << "Precedent" << "<none>";
    QTest::newRow(">> from a match") << 1 << "Suivant" << "Foo";
    QTest::newRow(">> from no match") << 2 << "Suivant" << "Foo";
    QTest::newRow("<< from no match") << 2 << "Precedent" << "bar FOO";
    QTest::newRow("<< from a match") << 4 << "Precedent" << "Foo";
    // Steps do not wrap round: with no further match in that direction the selection stays where
    // it is, even on a row that does not match, as in the last case.
    QTest::newRow(">> on the last match") << 5 << "Suivant" << "Zoo";
    QTest::newRow("<< on the first match") << 1 << "Precedent" << "bar FOO";
    QTest::newRow("<< on the first row") << 0 << "Precedent" << "Alpha";
}

void SearchTest::stepping()
{
    QFETCH(int, selected);
    QFETCH(QString, button);
    QFETCH(QString, after);
    // A capital O, so that the steps too are shown to ignore case.
    setState(QStringLiteral("O"), selected);

    m_window->findChild<QPushButton *>(button)->click();

    QCOMPARE(current(), after);
    if (after != QLatin1String("<none>"))
        QCOMPARE(m_window->openText().title(), after);
    // Running out of matches is not reported in a box.
    QVERIFY(m_window.dialogs->shown.isEmpty());
}

void SearchTest::steppingWritesBackTheTextLeft()
{
    // "oo" is in rows 1, 3 and 5, so the step from Foo passes over info and lands on Zoo.
    setState(QStringLiteral("oo"), 3);
    m_window->setEditorText(QStringLiteral("Foo, edited"));

    ui(m_window).Suivant->click();

    QCOMPARE(current(), QStringLiteral("Zoo"));
    QCOMPARE(file(QStringLiteral("Foo.txt")), QByteArray("Foo, edited"));
    QCOMPARE(m_window->editorText(), QStringLiteral("Zoo"));
}

void SearchTest::clickRemovesThePromptOnce()
{
    QCOMPARE(ui(m_window).Recherche->text(), QStringLiteral("fr Recherche"));
    QVERIFY(searchPromptShown(m_window));

    QTest::mouseClick(ui(m_window).Recherche, Qt::LeftButton);
    QCOMPARE(ui(m_window).Recherche->text(), QString());
    QVERIFY(!searchPromptShown(m_window));

    // The same words as the prompt, but typed by the user. The second click keeps them, so equal
    // wording alone does not make the box count as showing its prompt.
    QTest::keyClicks(ui(m_window).Recherche, QStringLiteral("fr Recherche"));
    QTest::mouseClick(ui(m_window).Recherche, Qt::LeftButton);
    QCOMPARE(ui(m_window).Recherche->text(), QStringLiteral("fr Recherche"));
}

void SearchTest::textTypedOverThePromptKeepsIt()
{
    // Focus and selection are set without a click, so the prompt still counts as shown when the
    // typing replaces it.
    ui(m_window).Recherche->setFocus();
    ui(m_window).Recherche->selectAll();
    QTest::keyClicks(ui(m_window).Recherche, QStringLiteral("fr recherche"));  // same words, other case

    QTest::mouseClick(ui(m_window).Recherche, Qt::LeftButton);

    QCOMPARE(ui(m_window).Recherche->text(), QStringLiteral("fr recherche"));
    // The click found other text than the prompt, if only by case, so it removed nothing and the
    // prompt still counts as shown.
    QVERIFY(searchPromptShown(m_window));
}

void SearchTest::languageChangeBringsThePromptBack()
{
    clickAndType(QStringLiteral("alp"));
    QVERIFY(!searchPromptShown(m_window));

    ui(m_window).Langue2->setCurrentIndex(ui(m_window).Langue2->findText(QStringLiteral("Espagnol")));
    m_window->Langue2Change();
    QCOMPARE(ui(m_window).Recherche->text(), QStringLiteral("es Recherche"));
    QVERIFY(searchPromptShown(m_window));

    QTest::mouseClick(ui(m_window).Recherche, Qt::LeftButton);
    QCOMPARE(ui(m_window).Recherche->text(), QString());
    // Neither the new prompt nor the emptied box matches a title, so the earlier find stays
    // selected.
    QCOMPARE(current(), QStringLiteral("Alpha"));
}

void SearchTest::controlASelectsTheSearchText()
{
    clickAndType(QStringLiteral("info"));
    // Home leaves the cursor in front with nothing selected, so the selection checked below can
    // only come from Ctrl+A.
    QTest::keyClick(ui(m_window).Recherche, Qt::Key_Home);

    QTest::keyClick(ui(m_window).Recherche, Qt::Key_A, Qt::ControlModifier);

    QCOMPARE(ui(m_window).Recherche->selectedText(), QStringLiteral("info"));
    QCOMPARE(ui(m_window).Recherche->text(), QStringLiteral("info"));
}

void SearchTest::promptWordingIsSearchedToo()
{
    TestProgramFolder folder;
    folder.write(QStringLiteral("Canneds/Forum1/a FR RECHERCHE.txt"), "a");
    folder.write(QStringLiteral("Canneds/Forum1/b fr recherche.txt"), "b");
    folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});

    TestWindow window = openWindow(folder);
    // Start-up puts the prompt into the box, which searches for it.
    QCOMPARE(window->openText().title(), QStringLiteral("a FR RECHERCHE"));

    // The prompt was never clicked away, so the step searches for its wording too, again ignoring
    // case.
    ui(window).Suivant->click();
    QCOMPARE(window->openText().title(), QStringLiteral("b fr recherche"));
}

void SearchTest::searchFollowsTheReadersOrder()
{
    // Has to be set before the window opens and sorts its list. By character code the order would
    // be Hors sujet, Zut, alpha, Été, élève.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TestProgramFolder folder;
    // In list order: alpha, élève, Été, Hors sujet, Zut; "t" is in the last three.
    for (const QString &name : {u"Zut"_qs, u"Hors sujet"_qs, u"\u00c9t\u00e9"_qs, u"\u00e9l\u00e8ve"_qs, u"alpha"_qs})
        folder.write(QStringLiteral("Canneds/Forum1/") + name + QStringLiteral(".txt"), name.toUtf8());
    folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
    TestWindow window = openWindow(folder);
    QStringList seen;

    ui(window).Recherche->setText(QStringLiteral("t"));
    seen << window->openText().title();
    // The third step forward finds nothing below Zut and stays, which is why Zut is expected twice
    // before the step back.
    for (QPushButton *step : {ui(window).Suivant, ui(window).Suivant, ui(window).Suivant, ui(window).Precedent}) {
        step->click();
        seen << window->openText().title();
    }

    QCOMPARE(seen, (QStringList{u"\u00c9t\u00e9"_qs, u"Hors sujet"_qs, u"Zut"_qs, u"Zut"_qs, u"Hors sujet"_qs}));
}

QTEST_MAIN(SearchTest)
#include "tst_search.moc"
