#include "OutsideChanges.h"
#include "StoreWindow.h"

#include "find/FindWindow.h"
#include "find/StoreIndex.h"
#include "platform/Controls.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QtTest>

// The find window in the main window: opened by its key, its result opened
// as the user would by hand, and its index following what is written.
class FindOpenTest : public QObject
{
    Q_OBJECT
private slots:
    void resultOpensAcrossForumsIntoASubcat();
    void indexFollowsWriteBacksAndChangesElsewhere();
    void enterSelectsTheHitInTheTextShown_data();
    void enterSelectsTheHitInTheTextShown();

private:
    // Opens the find window with its key and types `words` into it, once the
    // store has been read.
    static FindWindow *find(StoreWindow &w, const QString &words);
    static int results(FindWindow *window) { return window->resultList->model()->rowCount(); }
};

FindWindow *FindOpenTest::find(StoreWindow &w, const QString &words)
{
    StoreIndex &index = w->findIndex();
    if (!QTest::qWaitFor([&] { return index.isReady() && !index.isReading(); }, 10000))
        return nullptr;
    // The key works wherever the focus is in the main window.
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.operator->()))
        return nullptr;
    QTest::keySequence(w.operator->(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    FindWindow *window = w->findWindow();
    if (!window || !window->isVisible() || !QTest::qWaitFor([&] { return !index.isReading(); }, 10000))
        return nullptr;
    window->searchField->clear();
    QTest::keyClicks(window->searchField, words);
    return window;
}

void FindOpenTest::resultOpensAcrossForumsIntoASubcat()
{
    StoreWindow w({{u"Forum2/Salut.Formel"_qs, "Bonjour [b]Madame[/b],\r\nvoici l'\xe9t\xe9."},
                   {u"Forum2/Salut.Simple"_qs, "Salut !"}});
    w.clickCanned(u"Aide"_qs);
    w->setEditorText(u"aide modifi\u00e9e"_qs);

    FindWindow *window = find(w, u"ete MADAME"_qs);
    QVERIFY(window);
    QTRY_COMPARE(results(window), 1);
    QTest::keyClick(window->searchField, Qt::Key_Return);

    QVERIFY(!window->isVisible());
    // The text being edited went back to its file first.
    QCOMPARE(w.file(u"Forum1/Aide.txt"_qs), QByteArray("aide modifi\xe9" "e"));
    QCOMPARE(ui(w).Forum->currentText(), u"Forum2"_qs);
    QCOMPARE(w->selectedCannedName(), u"Salut"_qs);
    QCOMPARE(w->openText().subcat(), u"Formel"_qs);
    QCOMPARE(ui(w).SubcatList->currentText(), u"Formel"_qs);
    QCOMPARE(w->editorText(), u"Bonjour [b]Madame[/b],\r\nvoici l'\u00e9t\u00e9."_qs);
    // The first hit in the text is selected.
    QCOMPARE(ui(w).Canned2->textCursor().selectedText(), u"Madame"_qs);
}

void FindOpenTest::indexFollowsWriteBacksAndChangesElsewhere()
{
    StoreWindow w;
    w.clickCanned(u"Merci"_qs);
    w->setEditorText(u"merci pour le xylophone"_qs);
    w.clickCanned(u"Aide"_qs);
    FindWindow *window = find(w, u"xylophone"_qs);
    QVERIFY(window);
    QTRY_COMPARE(results(window), 1);
    QTest::keyClick(window->searchField, Qt::Key_Escape);

    // Another program writes a file of another forum.
    outside::replace(w.path(u"Forum2/Salut.txt"_qs), "le zygomatique");
    window = find(w, u"zygomatique"_qs);
    QVERIFY(window);
    QTRY_COMPARE(results(window), 1);
    QTest::keyClick(window->searchField, Qt::Key_Return);
    QCOMPARE(w->store().currentForum(), u"Forum2"_qs);
    QCOMPARE(w->editorText(), u"le zygomatique"_qs);
    QCOMPARE(ui(w).Canned2->textCursor().selectedText(), u"zygomatique"_qs);
}

void FindOpenTest::enterSelectsTheHitInTheTextShown_data()
{
    QTest::addColumn<QString>("edited");       // typed into Aide, left unsaved
    QTest::addColumn<QString>("changedFile");  // written in place once the row is drawn
    QTest::addColumn<QByteArray>("changedTo");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<QString>("selected");
    QTest::newRow("unsaved edit of the open text")
        << u"Nouvelle ligne\r\nAide\r\nligne 2"_qs << QString() << QByteArray() << u"ligne"_qs
        << u"Nouvelle ligne\r\nAide\r\nligne 2"_qs << 9 << u"ligne"_qs;
    QTest::newRow("file changed in place after its row was drawn")
        << QString() << u"Forum2/Zoo.txt"_qs << QByteArray("Un long pr\xe9" "ambule, puis le zygomatique.")
        << u"zygomatique"_qs << u"Un long pr\u00e9ambule, puis le zygomatique."_qs << 27 << u"zygomatique"_qs;
}

void FindOpenTest::enterSelectsTheHitInTheTextShown()
{
    QFETCH(QString, edited);
    QFETCH(QString, changedFile);
    QFETCH(QByteArray, changedTo);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, selectionStart);
    QFETCH(QString, selected);
    StoreWindow w({{u"Forum2/Zoo.txt"_qs, "le zygomatique"}});
    w.clickCanned(u"Aide"_qs);
    if (!edited.isEmpty())
        w->setEditorText(edited);

    FindWindow *window = find(w, typed);
    QVERIFY(window);
    QTRY_COMPARE(results(window), 1);
    // The row is drawn, its context read from the file as it is now.
    QVERIFY(window->resultList->model()->index(0, 0).data().toString().contains(selected));
    if (!changedFile.isEmpty())
        outside::change(w.path(changedFile), changedTo);
    QTest::keyClick(window->searchField, Qt::Key_Return);

    QVERIFY(!window->isVisible());
    QCOMPARE(w->editorText(), shown);
    const QTextCursor cursor = ui(w).Canned2->textCursor();
    QCOMPARE(cursor.selectedText(), selected);
    QCOMPARE(cursor.selectionStart(), selectionStart);
}

QTEST_MAIN(FindOpenTest)
#include "tst_findopen.moc"
