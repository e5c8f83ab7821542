#include "OutsideChanges.h"
#include "StoreWindow.h"

#include "platform/Controls.h"
#include "ShownNames.h"
#include "store/StoreWatcher.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <sys/time.h>

// The lists follow what other programs do to the store, keeping the user's
// place and edits, and the refresh never writes.
class StoreWatcherTest : public QObject
{
    Q_OBJECT
private slots:
    void cannedSpeechesAddedRenamedRemoved();
    void forumsAddedAndRemoved();
    void subcatsFollowTheDisk();
    void aSubcatMadeElsewhereShowsAtTheNextChoiceUntold();
    void theOpenTextFollowsItsFileUnlessEdited_data();
    void theOpenTextFollowsItsFileUnlessEdited();
    void anEditedTextKeepsItsPlaceWhenItsFileGoes();
    void aBurstGivesOneRefresh();
    void aSteadyStreamIsToldWhileItLasts();
    void anUnreadableFileShowsNoBox();
    void syncToolsConflictCopiesAreCannedSpeeches();

private:
    static QStringList rows(const StoreWindow &w) { return shownNames(ui(w).Canned); }
    // Chooses a row as the list reports it, with no event handled, so no
    // watch has told of anything meanwhile.
    static void choose(const StoreWindow &w, const QString &title)
    {
        const int row = int(rows(w).indexOf(title));
        ui(w).Canned->setCurrentRow(row);
        w->SelectCanned(row);
    }
    static void setTime(const QString &path, const timeval &time)
    {
        const timeval times[2] = {time, time};
        QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
    }
};

void StoreWatcherTest::cannedSpeechesAddedRenamedRemoved()
{
    StoreWindow w;
    w.clickCanned(u"Bonjour"_qs);
    // Gives the refreshes something to lose: this text is in the editor only.
    w->setEditorText(u"en cours"_qs);
    // The focus is put outside the list, to see that rebuilding the rows does not take it.
    ui(w).Recherche->setFocus();

    outside::change(w.path(u"Forum1/Nouveau.txt"_qs), "nouveau");
    QTRY_VERIFY(rows(w).contains(u"Nouveau"_qs));
    QVERIFY(QFile::rename(w.path(u"Forum1/Merci.txt"_qs), w.path(u"Forum1/Remerciements.txt"_qs)));
    QTRY_VERIFY(rows(w).contains(u"Remerciements"_qs));
    // Checked without waiting: the old title must go in the same refresh that brings the new one.
    QVERIFY(!rows(w).contains(u"Merci"_qs));
    outside::remove(w.path(u"Forum1/Aide.txt"_qs));
    QTRY_VERIFY(!rows(w).contains(u"Aide"_qs));

    QCOMPARE(rows(w), (QStringList{u"Bonjour"_qs, u"Nouveau"_qs, u"Remerciements"_qs}));
    // The place, the edit and the focus stay; nothing was written.
    QCOMPARE(w->selectedCannedName(), u"Bonjour"_qs);
    QCOMPARE(w->editorText(), u"en cours"_qs);
    QVERIFY(ui(w).Recherche->hasFocus());
    // The file still has its first text, so no refresh wrote the edit back.
    QCOMPARE(w.file(u"Forum1/Bonjour.Court"_qs), QByteArray("Bonjour court"));
    QVERIFY(w.dialogs().shown.isEmpty());
}

void StoreWatcherTest::forumsAddedAndRemoved()
{
    StoreWindow w;
    // An empty folder is enough to make a forum.
    QDir().mkdir(w.path(u"Forum3"_qs));
    QTRY_COMPARE(w.entries(ui(w).Forum), (QStringList{u"Forum1"_qs, u"Forum2"_qs, u"Forum3"_qs}));
    // Forum2 is not the current forum, so its removal must not move the selection.
    QVERIFY(QDir(w.path(u"Forum2"_qs)).removeRecursively());
    QTRY_COMPARE(w.entries(ui(w).Forum), (QStringList{u"Forum1"_qs, u"Forum3"_qs}));
    QCOMPARE(ui(w).Forum->currentText(), u"Forum1"_qs);
    // The selector and the store each hold a current forum; both are compared, as they could drift
    // apart.
    QCOMPARE(w->store().currentForum(), u"Forum1"_qs);

    // The current forum removed elsewhere, with nothing edited: no forum.
    w.clickCanned(u"Aide"_qs);
    QVERIFY(QDir(w.path(u"Forum1"_qs)).removeRecursively());
    QTRY_COMPARE(w.entries(ui(w).Forum), QStringList{u"Forum3"_qs});
    // The window does not move on to Forum3 by itself, though it is the only forum left.
    QCOMPARE(ui(w).Forum->currentIndex(), -1);
    QCOMPARE(ui(w).Canned->count(), 0);
    QVERIFY(!w->openText().isOpen());
}

// Where no watch tells of it (the system gave none, or it has not told yet),
// a subcategory made elsewhere shows at the next choice of its canned
// speech, as its folder's time moved.
void StoreWatcherTest::aSubcatMadeElsewhereShowsAtTheNextChoiceUntold()
{
    StoreWindow w;
    const QString forum = w.path(u"Forum1"_qs);
    timeval time{};
    ::gettimeofday(&time, nullptr);
    time.tv_sec -= 3600;
    // Unchanged for an hour: its listing is kept.
    setTime(forum, time);
    choose(w, u"Bonjour"_qs);
    QCOMPARE(w.entries(ui(w).SubcatList), (QStringList{u"Court"_qs, u"Long"_qs}));
    choose(w, u"Aide"_qs);
    QVERIFY(!ui(w).SubcatList->isEnabled());

    outside::change(w.path(u"Forum1/Bonjour.Moyen"_qs), "moyen");
    outside::change(w.path(u"Forum1/Aide.Longue"_qs), "aide longue");
    time.tv_sec += 1;
    setTime(forum, time);
    choose(w, u"Bonjour"_qs);
    QCOMPARE(w.entries(ui(w).SubcatList), (QStringList{u"Court"_qs, u"Long"_qs, u"Moyen"_qs}));
    choose(w, u"Aide"_qs);
    QCOMPARE(w.entries(ui(w).SubcatList), QStringList{u"Longue"_qs});
    QCOMPARE(w->editorText(), u"aide longue"_qs);
    QVERIFY(ui(w).SubcatList->isEnabled());
}

void StoreWatcherTest::subcatsFollowTheDisk()
{
    StoreWindow w;
    w.clickCanned(u"Bonjour"_qs);
    // Long is picked because it is not the first entry: a refresh that fell back to the first
    // would show.
    StoreWindow::pick(ui(w).SubcatList, u"Long"_qs);
    outside::change(w.path(u"Forum1/Bonjour.Moyen"_qs), "moyen");
    QTRY_COMPARE(w.entries(ui(w).SubcatList), (QStringList{u"Court"_qs, u"Long"_qs, u"Moyen"_qs}));
    QCOMPARE(ui(w).SubcatList->currentText(), u"Long"_qs);
    QCOMPARE(w->editorText(), u"Bonjour long"_qs);

    // The subcategory shown goes: the first one left is shown.
    outside::remove(w.path(u"Forum1/Bonjour.Long"_qs));
    QTRY_COMPARE(w.entries(ui(w).SubcatList), (QStringList{u"Court"_qs, u"Moyen"_qs}));
    QCOMPARE(w->openText().subcat(), u"Court"_qs);
    QCOMPARE(w->editorText(), u"Bonjour court"_qs);

    // A canned speech that gains its first subcategory elsewhere shows it.
    w.clickCanned(u"Aide"_qs);
    outside::change(w.path(u"Forum1/Aide.Longue"_qs), "aide longue");
    // Aide starts without subcategories and so with the selector disabled; its becoming enabled
    // tells that the refresh has come.
    QTRY_VERIFY(ui(w).SubcatList->isEnabled());
    QCOMPARE(w->editorText(), u"aide longue"_qs);
    // Showing the new subcategory does not write the main text, which keeps its bytes.
    QCOMPARE(w.file(u"Forum1/Aide.txt"_qs), QByteArray("Aide\r\nligne 2"));
}

void StoreWatcherTest::theOpenTextFollowsItsFileUnlessEdited_data()
{
    QTest::addColumn<bool>("edited");
    // Another program may write into the file or put a new file in its place. The second can end a
    // watch held on the old file, so both ways are tried.
    QTest::addColumn<bool>("replaced");
    QTest::newRow("unedited, written in place") << false << false;
    QTest::newRow("unedited, replaced") << false << true;
    QTest::newRow("edited, written in place") << true << false;
    QTest::newRow("edited, replaced") << true << true;
}

void StoreWatcherTest::theOpenTextFollowsItsFileUnlessEdited()
{
    QFETCH(bool, edited);
    QFETCH(bool, replaced);
    StoreWindow w;
    w.clickCanned(u"Aide"_qs);
    if (edited)
        w->setEditorText(u"mon texte"_qs);
    const QString path = w.path(u"Forum1/Aide.txt"_qs);
    QSignalSpy refreshes(&w->storeWatcher(), &StoreWatcher::changed);
    (replaced ? outside::replace : outside::change)(path, "nouveau\nde l'autre");
    // At least one, not exactly one, because a single change may be told more than once.
    QTRY_VERIFY(refreshes.count() >= 1);
    // The file has a bare line feed, the editor shows a carriage return and line feed: the line
    // ends are converted on reading.
    QCOMPARE(w->editorText(), edited ? u"mon texte"_qs : u"nouveau\r\nde l'autre"_qs);
    // The converted line ends are not written back; the file stays as the other program left it.
    QCOMPARE(w.file(u"Forum1/Aide.txt"_qs), QByteArray("nouveau\nde l'autre"));

    // Whichever text is left is the one that counts: a second change made
    // elsewhere is followed too (the watch survives a file replaced).
    (replaced ? outside::replace : outside::change)(path, "encore");
    QTRY_VERIFY(refreshes.count() >= 2);
    QCOMPARE(w->editorText(), edited ? u"mon texte"_qs : u"encore"_qs);
}

void StoreWatcherTest::anEditedTextKeepsItsPlaceWhenItsFileGoes()
{
    StoreWindow w;
    w.clickCanned(u"Bonjour"_qs);
    w->setEditorText(u"court modifi\u00e9"_qs);
    // All three files of Bonjour go, so the unsaved edit is the only thing that keeps it in the
    // list.
    outside::remove(w.path(u"Forum1/Bonjour.Court"_qs));
    outside::remove(w.path(u"Forum1/Bonjour.Long"_qs));
    outside::remove(w.path(u"Forum1/Bonjour.txt"_qs));
    // Serves as a marker: it is written after the removals, so once Autre is listed the refresh
    // has had them to deal with as well.
    outside::change(w.path(u"Forum1/Autre.txt"_qs), "autre");
    QTRY_VERIFY(rows(w).contains(u"Autre"_qs));
    QVERIFY(rows(w).contains(u"Bonjour"_qs));
    QCOMPARE(ui(w).SubcatList->currentText(), u"Court"_qs);
    QCOMPARE(w->editorText(), u"court modifi\u00e9"_qs);

    // Leaving writes the edit back: nothing typed is lost.
    w.clickCanned(u"Autre"_qs);
    // The accented letter takes one byte on disk, 0xE9, not the two of UTF-8.
    QCOMPARE(w.file(u"Forum1/Bonjour.Court"_qs), QByteArray("court modifi\xe9"));
    // The main file comes back with the same text; without it Bonjour would not be listed as a
    // canned speech.
    QCOMPARE(w.file(u"Forum1/Bonjour.txt"_qs), QByteArray("court modifi\xe9"));
}

void StoreWatcherTest::aBurstGivesOneRefresh()
{
    StoreWindow w;
    w.clickCanned(u"Merci"_qs);
    QSignalSpy refreshes(&w->storeWatcher(), &StoreWatcher::changed);
    for (int i = 0; i < 500; ++i)
        outside::change(w.path(u"Forum1/Lot %1.txt"_qs.arg(i, 3, 10, QLatin1Char('0'))), "lot");
    // The 500 new files and the three of the fixture: Aide, Bonjour and Merci.
    QTRY_COMPARE(ui(w).Canned->count(), 503);
    // An exact count, unlike in the other tests: a refresh for each file would rebuild the list
    // hundreds of times.
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(w->selectedCannedName(), u"Merci"_qs);
}

void StoreWatcherTest::aSteadyStreamIsToldWhileItLasts()
{
    StoreWindow w;
    QSignalSpy refreshes(&w->storeWatcher(), &StoreWatcher::changed);
    // A sync tool bringing a file every 100 ms for three seconds.
    int written = 0;
    // A timer, not a loop with pauses, so that the event loop is free between two files and the
    // watcher can work. Declared after the things its lambda refers to, it is destroyed before
    // them.
    QTimer stream;
    stream.setInterval(100);
    connect(&stream, &QTimer::timeout, this, [&] {
        // Counts from "Flux 00" to "Flux 29"; the timer stops once 30 files are written.
        outside::change(w.path(u"Forum1/Flux %1.txt"_qs.arg(written++, 2, 10, QLatin1Char('0'))), "flux");
        if (written == 30)
            stream.stop();
    });
    stream.start();
    // The stream takes about three seconds; the long limit leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!stream.isActive(), 30000);
    // The list was refreshed before the stream ended, not only once it did.
    const QStringList listedBeforeTheEnd = rows(w);
    QVERIFY(refreshes.count() >= 2);
    QVERIFY(listedBeforeTheEnd.contains(u"Flux 00"_qs));
    // The end of the stream must be told as well, or the last files would stay unlisted.
    QTRY_VERIFY(rows(w).contains(u"Flux 29"_qs));
}

void StoreWatcherTest::anUnreadableFileShowsNoBox()
{
    StoreWindow w;
    w.clickCanned(u"Aide"_qs);
    QSignalSpy refreshes(&w->storeWatcher(), &StoreWatcher::changed);
    // A named pipe cannot be read as a text; another program put it there.
    outside::remove(w.path(u"Forum1/Aide.txt"_qs));
    // Opening a pipe for reading blocks until someone writes to it, so a refresh that simply
    // opened the file would hang the window.
    QVERIFY(::mkfifo(QFile::encodeName(w.path(u"Forum1/Aide.txt"_qs)).constData(), 0644) == 0);
    QTRY_VERIFY(refreshes.count() >= 1);
    QVERIFY(w.dialogs().shown.isEmpty());
    // With no new text to be had, the editor keeps the one it was showing.
    QCOMPARE(w->editorText(), u"Aide\r\nligne 2"_qs);
}

void StoreWatcherTest::syncToolsConflictCopiesAreCannedSpeeches()
{
    StoreWindow w;
    outside::change(w.path(u"Forum1/Aide.sync-conflict-20261216-103200-ABCDEF.txt"_qs), "copie 1");
    outside::change(w.path(u"Forum1/Aide (conflicted copy 2026-12-16).txt"_qs), "copie 2");
    // Three canned speeches of the fixture and the two copies.
    QTRY_COMPARE(ui(w).Canned->count(), 5);
    w.clickCanned(u"Aide.sync-conflict-20261216-103200-ABCDEF"_qs);
    QCOMPARE(w->editorText(), u"copie 1"_qs);
    w.clickCanned(u"Aide (conflicted copy 2026-12-16)"_qs);
    QCOMPARE(w->editorText(), u"copie 2"_qs);
    // Aide itself has no subcategory from them.
    w.clickCanned(u"Aide"_qs);
    // The first copy starts with "Aide." but ends in txt, which marks a main file; the second has
    // no dot right after "Aide".
    QVERIFY(!ui(w).SubcatList->isEnabled());
}

// The windows and the keyboard focus need a QApplication, which this macro creates.
QTEST_MAIN(StoreWatcherTest)
#include "tst_storewatcher.moc"
