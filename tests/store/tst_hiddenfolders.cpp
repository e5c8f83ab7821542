#include "OutsideChanges.h"
#include "StoreWindow.h"

#include "find/FindQuery.h"
#include "find/StoreIndex.h"
#include "platform/Controls.h"
#include "store/StoreWatcher.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Folders whose name begins with a dot are hidden: in a store they belong to
// sync tools, version control or the desktop's trash, which carry nothing
// put there to the other machines. They are never forums.
class HiddenFoldersTest : public QObject
{
    Q_OBJECT
private slots:
    void notForums_data();
    void notForums();
    void notNamesForAForum_data();
    void notNamesForAForum();

private:
    static void hiddenNames();
};

void HiddenFoldersTest::hiddenNames()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {".stfolder", ".stversions", ".git", ".Trash-1000"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void HiddenFoldersTest::notForums_data()
{
    hiddenNames();
}

void HiddenFoldersTest::notForums()
{
    QFETCH(QString, name);
    const QString inHidden = name + u"/Cach\u00e9.txt"_qs;
    StoreWindow w({{inHidden, "introuvable"}});
    QCOMPARE(w.entries(ui(w).Forum), (QStringList{u"Forum1"_qs, u"Forum2"_qs}));

    // Not in the find index: the texts of the forums are, and only they.
    StoreIndex &index = w->findIndex();
    QVERIFY(QTest::qWaitFor([&] { return index.isReady() && !index.isReading(); }, 10000));
    QCOMPARE(index.search(parseQuery(u"salut"), 10).shown.size(), size_t(1));
    QVERIFY(index.search(parseQuery(u"introuvable"), 10).shown.empty());

    // Not watched: what is made in it, before a change to a forum, is never
    // told (the system tells changes in the order they came).
    QSignalSpy told(&w->storeWatcher(), &StoreWatcher::changed);
    outside::change(w.path(name + u"/Autre.txt"_qs), "autre");
    outside::change(w.path(u"Forum2/Nouveau.txt"_qs), "nouveau");
    QTRY_VERIFY(!told.isEmpty() && told.last().first().toStringList().contains(w.path(u"Forum2"_qs)));
    for (const QList<QVariant> &signal : told)
        for (const QString &path : signal.first().toStringList())
            QVERIFY2(!path.startsWith(w.path(name)), qPrintable(path));

    // One made elsewhere while the program runs is not listed either.
    QVERIFY(QDir(w.path(name)).removeRecursively());
    w.folder().write(u"Canneds/"_qs + inHidden, "introuvable");
    QVERIFY(QDir().mkdir(w.path(u"Forum3"_qs)));
    QTRY_COMPARE(w.entries(ui(w).Forum), (QStringList{u"Forum1"_qs, u"Forum2"_qs, u"Forum3"_qs}));
}

void HiddenFoldersTest::notNamesForAForum_data()
{
    hiddenNames();
}

void HiddenFoldersTest::notNamesForAForum()
{
    QFETCH(QString, name);
    StoreWindow w;
    const QStringList before = QDir(w.path({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    w.dialogs().promptAnswers.enqueue({name, true});
    ui(w).Ajouter2->click();
    w.dialogs().promptAnswers.enqueue({name, true});
    ui(w).Modifier2->click();

    // The message of a name that may not be used, for each.
    QCOMPARE(w.messages(), (QStringList{u"fr Interdits"_qs, u"fr Interdits"_qs}));
    QCOMPARE(QDir(w.path({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QCOMPARE(w.entries(ui(w).Forum), (QStringList{u"Forum1"_qs, u"Forum2"_qs}));
    QCOMPARE(w->store().currentForum(), u"Forum1"_qs);
}

QTEST_MAIN(HiddenFoldersTest)
#include "tst_hiddenfolders.moc"
