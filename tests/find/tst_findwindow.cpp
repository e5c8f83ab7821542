/*
 * Drives a real find window over a small store built anew for each test, and checks what it lists,
 * which keys it answers and what it hands over when a result is chosen. The window searches the
 * store's index, and the tests read its rows, its status line and its resultChosen signal.
 * Searches run on another thread, so tests wait with QTRY_COMPARE before they look at the rows.
 * Texts shown to the user come from a lookup that returns the keys themselves, which is why key
 * names are what the tests expect.
 */
#include "FindStore.h"

#include "find/FindResultModel.h"
#include "find/FindWindow.h"
#include "find/ResultContext.h"
#include "platform/TextFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

// The find window on the real widgets: typing, the keys, the chosen result.
class FindWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and again before each data row, with cleanup()
    // after it, so a test may change the store without touching the next one.
    void init();
    void cleanup();

    void typingListsResultsAtOnce();
    void downAndUpMoveThroughResults();
    void enterChoosesAndCloses_data();
    void enterChoosesAndCloses();
    void escapeCloses();
    void statusTellsWhenNothingIsFound_data();
    void statusTellsWhenNothingIsFound();
    void statusCountsTheRestAndUnreadableFiles();
    void followsTheIndex();
    void screenReaderReadsTheRows();
    void tabReachesTheResultsAndEnterChooses();

private:
    int currentRow() const { return m_window->resultList->currentIndex().row(); }
    int rowCount() const { return m_window->resultList->model()->rowCount(); }
    QString rowText(int row) const
    {
        // The text has two lines: forum, title and subcategory on the first, the context of the
        // hit on the second.
        return m_window->resultList->model()->index(row, 0).data().toString();
    }

    std::unique_ptr<FindStore> m_store;
    std::unique_ptr<FindWindow> m_window;
};

void FindWindowTest::init()
{
    m_store = std::make_unique<FindStore>();
    // Windows-1252 with CR LF line ends.
    m_store->write(QStringLiteral("Accueil/Bienvenue.txt"), "Bonjour !\r\nL'\xe9t\xe9 est l\xe0.");
    m_store->write(QStringLiteral("Accueil/Bienvenue.Court"), "Salut ! Bon \xe9t\xe9.");
    // The bold tag closes inside the word, so "ete" is found here only if the search reads across
    // [/b].
    m_store->write(QStringLiteral("Support/Aide.txt"), "Bonjour, [b]\xc9T[/b]\xc9 ou hiver ?");

    m_store->build();
    const auto lookup = [](const UiTextKey &key) {
        if (key.key() == QLatin1String("ChercherAutres"))
            return QStringLiteral("%1 more");
        // The two counts need a %1, or their numbers would have no place in the status line.
        if (key.key() == QLatin1String("ChercherIllisibles"))
            return QStringLiteral("%1 unreadable");
        return key.key();
    };
    m_window = std::make_unique<FindWindow>(m_store->index(), m_store->searching(), lookup);
    m_window->popUp();
    // The focus checks need an active window: QApplication::focusWidget() is null while the
    // application has none.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void FindWindowTest::cleanup()
{
    // The window was built on the store's index, so it has to go first.
    m_window.reset();
    m_store.reset();
}

void FindWindowTest::typingListsResultsAtOnce()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ChercherTextes"));
    QCOMPARE(QApplication::focusWidget(), m_window->searchField);
    QTest::keyClicks(m_window->searchField, QStringLiteral("ete"));
    QTRY_COMPARE(rowCount(), 3);
    QCOMPARE(currentRow(), 0);
    // Only the line with the hit is shown: "Bonjour !" stands before the line break and is left
    // out.
    QCOMPARE(rowText(0), u"Accueil \u203a Bienvenue\nL'\u00e9t\u00e9 est l\u00e0."_qs);
    QCOMPARE(rowText(1), u"Accueil \u203a Bienvenue [Court]\nSalut ! Bon \u00e9t\u00e9."_qs);
    // The hit is marked, markup and all.
    QCOMPARE(m_window->resultList->model()->index(2, 0).data(FindResultModel::RichTextRole).toString(),
             u"Support \u203a Aide<br>Bonjour, [b]<b>\u00c9T[/b]\u00c9</b> ou hiver ?"_qs);

    // The query is now "ete hiver", and just the Support text holds both words. The third word,
    // held by no text, then empties the list.
    QTest::keyClicks(m_window->searchField, QStringLiteral(" hiver"));
    QTRY_COMPARE(rowCount(), 1);
    QCOMPARE(m_window->statusLine->text(), QString());
    QTest::keyClicks(m_window->searchField, QStringLiteral(" neige"));
    QTRY_COMPARE(rowCount(), 0);
    QCOMPARE(m_window->statusLine->text(), QStringLiteral("ChercherAucun"));
}

void FindWindowTest::downAndUpMoveThroughResults()
{
    QTest::keyClicks(m_window->searchField, QStringLiteral("bon"));
    QTRY_COMPARE(rowCount(), 3);
    QTest::keyClick(m_window->searchField, Qt::Key_Down);
    QCOMPARE(currentRow(), 1);
    // Two presses from row 1 would lead to row 3, but the last of three rows is 2: the selection
    // stops there and does not go round to 0.
    QTest::keyClick(m_window->searchField, Qt::Key_Down);
    QTest::keyClick(m_window->searchField, Qt::Key_Down);
    QCOMPARE(currentRow(), 2);
    QTest::keyClick(m_window->searchField, Qt::Key_Up);
    QCOMPARE(currentRow(), 1);
    QCOMPARE(QApplication::focusWidget(), m_window->searchField);
    QCOMPARE(m_window->searchField->text(), QStringLiteral("bon"));
}

void FindWindowTest::enterChoosesAndCloses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("forum");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subcat");
    QTest::addColumn<QString>("file");
    // The slice of the file's text that the hit covers, tags included; empty when the text holds
    // no hit.
    QTest::addColumn<QString>("hit");
    QTest::newRow("main file, after a line break") << "ete" << 0 << "Accueil" << "Bienvenue" << ""
                                                   << "Accueil/Bienvenue.txt" << u"\u00e9t\u00e9"_qs;
    QTest::newRow("subcategory") << "ete" << 1 << "Accueil" << "Bienvenue" << "Court" << "Accueil/Bienvenue.Court"
                                 << u"\u00e9t\u00e9"_qs;
    QTest::newRow("hit across tags, other forum") << "ete" << 2 << "Support" << "Aide" << ""
                                                  << "Support/Aide.txt" << u"\u00c9T[/b]\u00c9"_qs;
    // The hit is the first one in the text, not the first word typed: "Bonjour" opens the file,
    // though "hiver" leads the query.
    QTest::newRow("first of several words") << "hiver bonjour" << 0 << "Support" << "Aide" << ""
                                            << "Support/Aide.txt" << "Bonjour";
    // The word is in the subcategory's name alone, so the file is listed but firstHit() finds
    // nothing in its text.
    QTest::newRow("title match, no hit in the text") << "court" << 0 << "Accueil" << "Bienvenue" << "Court"
                                                     << "Accueil/Bienvenue.Court" << "";
}

void FindWindowTest::enterChoosesAndCloses()
{
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QString, forum);
    QFETCH(QString, title);
    QFETCH(QString, subcat);
    QFETCH(QString, file);
    QFETCH(QString, hit);
    QSignalSpy chosen(m_window.get(), &FindWindow::resultChosen);
    // Nothing waits for rows between the typing and the keys: Down and Return must act on the
    // words just typed, even if their search is still running on its thread.
    QTest::keyClicks(m_window->searchField, typed);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(m_window->searchField, Qt::Key_Down);
    QTest::keyClick(m_window->searchField, Qt::Key_Return);

    QVERIFY(!m_window->isVisible());
    QCOMPARE(chosen.size(), 1);
    const auto result = chosen.first().first().value<FindResult>();
    QCOMPARE(result.file.forum(), forum);
    QCOMPARE(result.file.title(), title);
    QCOMPARE(result.file.subcat(), subcat);
    // The comparison holds because no row here has a subcategory with an empty name; such a one
    // would need its own column.
    QCOMPARE(result.file.isSubcat(), !subcat.isEmpty());
    const QString text = textfile::load(m_store->path(file));
    // What was searched goes along, for the hit to be found in the text opened.
    const TextHit first = firstHit(text, result.query);
    // For the hit across tags, start is 12 and length 7: nine characters of "Bonjour, ", three of
    // "[b]", then the seven of the slice with [/b] in it.
    QCOMPARE(first.found() ? text.mid(first.start, first.length) : QString(), hit);
}

void FindWindowTest::escapeCloses()
{
    QSignalSpy chosen(m_window.get(), &FindWindow::resultChosen);
    QTest::keyClicks(m_window->searchField, QStringLiteral("ete"));
    QTest::keyClick(m_window->searchField, Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(chosen.size(), 0);

    // Popping it up again selects what was typed, to be typed over.
    m_window->popUp();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClicks(m_window->searchField, QStringLiteral("hiver"));
    QCOMPARE(m_window->searchField->text(), QStringLiteral("hiver"));
    QTRY_COMPARE(rowCount(), 1);
}

void FindWindowTest::statusTellsWhenNothingIsFound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("status");
    // A query left with no word to search has its own status, distinct from words that were
    // searched in vain.
    QTest::newRow("a tag alone") << "[b]" << "ChercherSansMots";
    QTest::newRow("tags alone") << "[quote] <br/> [/color]" << "ChercherSansMots";
    QTest::newRow("invisible characters") << u"\u00ad\u200b"_qs << "ChercherSansMots";
    QTest::newRow("a word in brackets") << "[neige]" << "ChercherAucun";
    QTest::newRow("a phrase being opened") << u"\u00ab"_qs << "";
}

void FindWindowTest::statusTellsWhenNothingIsFound()
{
    QFETCH(QString, typed);
    QFETCH(QString, status);
    // Results come from another thread: a status is shown first, so that the
    // expected one is seen to replace it.
    m_window->searchField->setText(u"zzqqxxwords"_qs);
    QTRY_COMPARE(m_window->statusLine->text(), u"ChercherAucun"_qs);
    // Pasted: key clicks carry Latin-1 only.
    m_window->searchField->setText(typed);
    QTRY_COMPARE(m_window->statusLine->text(), status);
    QCOMPARE(rowCount(), 0);
}

void FindWindowTest::statusCountsTheRestAndUnreadableFiles()
{
    // Four files beyond the limit and the two from init() that hold "bonjour" make kShownResults +
    // 6 matches, so 6 are left over. The pipe is the one unreadable file.
    for (int i = 0; i < FindWindow::kShownResults + 4; ++i)
        m_store->write(QStringLiteral("Masse/R%1.txt").arg(i), "bonjour");
    m_store->makePipe(QStringLiteral("Masse/Tube.txt"));
    m_store->index().updateFolder(m_store->path(QStringLiteral("Masse")));
    m_store->settle();
    QTest::keyClicks(m_window->searchField, QStringLiteral("bonjour"));
    QTRY_COMPARE(rowCount(), int(FindWindow::kShownResults));
    QCOMPARE(m_window->statusLine->text(), u"6 more \u2014 1 unreadable"_qs);
}

void FindWindowTest::followsTheIndex()
{
    QTest::keyClicks(m_window->searchField, QStringLiteral("hiver"));
    QTRY_COMPARE(rowCount(), 1);
    const QString path = m_store->path(QStringLiteral("Accueil/Bienvenue.Court"));
    m_store->write(QStringLiteral("Accueil/Bienvenue.Court"), "Salut ! Bon hiver.");
    // No key is pressed after this: the window has to search the typed words again by itself. The
    // new match takes row 0, as Accueil comes before Support.
    m_store->index().updateText(path, QStringLiteral("Salut ! Bon hiver."));
    QTRY_COMPARE(rowCount(), 2);
    QCOMPARE(rowText(0), u"Accueil \u203a Bienvenue [Court]\nSalut ! Bon hiver."_qs);
}

void FindWindowTest::screenReaderReadsTheRows()
{
    QTest::keyClicks(m_window->searchField, QStringLiteral("ete"));
    QTRY_COMPARE(rowCount(), 3);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_window->resultList);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("NomResultats"));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window->searchField)->text(QAccessible::Name),
             QStringLiteral("ChercherTextes"));
    QStringList rows;
    // A list's accessible children need not all be rows, so the rows are picked by their role.
    for (int k = 0; k < list->childCount(); ++k)
        if (list->child(k)->role() == QAccessible::ListItem)
            rows << list->child(k)->text(QAccessible::Name);

    // Plain text: the forum and the title apart, the hit not marked up.
    QCOMPARE(rows, (QStringList{u"Accueil, Bienvenue: L'\u00e9t\u00e9 est l\u00e0."_qs,
                                u"Accueil, Bienvenue [Court]: Salut ! Bon \u00e9t\u00e9."_qs,
                                u"Support, Aide: Bonjour, [b]\u00c9T[/b]\u00c9 ou hiver ?"_qs}));
}

void FindWindowTest::tabReachesTheResultsAndEnterChooses()
{
    QSignalSpy chosen(m_window.get(), &FindWindow::resultChosen);
    QTest::keyClicks(m_window->searchField, QStringLiteral("ete"));
    QTRY_COMPARE(rowCount(), 3);

    QTest::keyClick(m_window->searchField, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->resultList);
    // Tab goes round between two stops, the field and the list, so the next Tab leads into the
    // list again.
    QTest::keyClick(m_window->resultList, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->searchField);
    QTest::keyClick(m_window->searchField, Qt::Key_Tab);
    // Row 0 is still current after the trips between field and list, so one Down gives row 1,
    // "Bienvenue [Court]".
    QTest::keyClick(m_window->resultList, Qt::Key_Down);
    QTest::keyClick(m_window->resultList, Qt::Key_Return);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().value<FindResult>().file.subcat(), QStringLiteral("Court"));
    QVERIFY(!m_window->isVisible());
}

// The class has Q_OBJECT and is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(FindWindowTest)
#include "tst_findwindow.moc"
