/*
 * Runs commands that change the store through the window's own buttons and actions, and checks
 * that a folder sync came after the change. Each data row names an action, the folder it touches
 * and the entries that must then be there or gone. The test hooks the sync calls and keeps a
 * listing of the folder for each of them, so a listing that already holds the finished change
 * proves the order. The hook outlives a single test function, so it is taken off before the
 * recording goes and again after each row.
 */
#include "FolderSyncs.h"
#include "OutsideChanges.h"
#include "StoreWindow.h"

#include "platform/Controls.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace {

// A folder as it was when it was synced: "name" for a folder, "name=content"
// for a file.
struct SyncedFolder {
    // Canonical path, so that it compares equal to `changed` below however the sync call spelled
    // it.
    QString folder;
    QStringList entries;
};

// A folder gives its bare name and is not read; a file that cannot be opened gives "name=", the
// same as an empty one. The list goes through withoutDates() because the stamp of a conflict copy
// depends on the clock: the rows expect DATE in its place.
QStringList entriesOf(const QString &folder)
{
    QStringList entries;
    const QDir dir(folder);
    for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath());
        entries << (entry.isDir() ? entry.fileName()
                                  : entry.fileName() + u'='
                                        + QString::fromLatin1(file.open(QIODevice::ReadOnly) ? file.readAll() : ""));
    }
    return outside::withoutDates(entries);
}

} // namespace

// Every rename or new entry that a command or a save makes, and every entry
// it deletes, is followed by a sync of its folder, so that what the program
// reported done survives a power cut.
class DurableRenamesTest : public QObject
{
    Q_OBJECT
private slots:
    void folderSyncedAfterEachChange_data();
    void folderSyncedAfterEachChange();
    void cleanup() { watchFolderSyncs({}); }
};

// `present` holds whole entries, name and content, while `absent` holds names only, since a
// deleted file must be gone whatever it held.
void DurableRenamesTest::folderSyncedAfterEachChange_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QString forum = u"Forum1"_qs;
    // Left null: w.path() then gives the folder that holds the forums, where adding, renaming or
    // deleting a forum shows.
    const QString root;
    QTest::newRow("save") << "save" << forum << QStringList{u"Aide.txt=edite"_qs} << QStringList();
    QTest::newRow("conflict copy") << "conflict" << forum
                                   << QStringList{u"Aide (conflict DATE).txt=ailleurs"_qs, u"Aide.txt=edite"_qs}
                                   << QStringList();
    QTest::newRow("add canned speech") << "add canned" << forum << QStringList{u"Nouveau.txt="_qs} << QStringList();
    // Three files move, so a sync made between two of the renames does not count: one listing must
    // show all three new names and none of the old.
    QTest::newRow("rename canned speech")
        << "rename canned" << forum
        << QStringList{u"Salutations.txt=Bonjour principal"_qs, u"Salutations.Court=Bonjour court"_qs,
                       u"Salutations.Long=Bonjour long"_qs}
        << QStringList{u"Bonjour.txt"_qs, u"Bonjour.Court"_qs, u"Bonjour.Long"_qs};
    QTest::newRow("delete canned speech") << "delete canned" << forum << QStringList() << QStringList{u"Merci.txt"_qs};
    // The new subcategory takes the title as its name, with no prompt answer queued for it, and
    // starts with the main text.
    QTest::newRow("first subcategory") << "first subcat" << forum << QStringList{u"Aide.Aide=Aide\r\nligne 2"_qs}
                                       << QStringList();
    QTest::newRow("add subcategory") << "add subcat" << forum << QStringList{u"Bonjour.Moyen="_qs} << QStringList();
    QTest::newRow("rename subcategory") << "rename subcat" << forum << QStringList{u"Bonjour.Bref=Bonjour court"_qs}
                                        << QStringList{u"Bonjour.Court"_qs};
    QTest::newRow("delete subcategory") << "delete subcat" << forum << QStringList() << QStringList{u"Bonjour.Court"_qs};
    QTest::newRow("add forum") << "add forum" << root << QStringList{u"Forum3"_qs} << QStringList();
    QTest::newRow("rename forum") << "rename forum" << root << QStringList{u"Forum9"_qs} << QStringList{u"Forum1"_qs};
    QTest::newRow("delete forum") << "delete forum" << root << QStringList() << QStringList{u"Forum1"_qs};
}

void DurableRenamesTest::folderSyncedAfterEachChange()
{
    QFETCH(QString, action);
    QFETCH(QString, folder);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    StoreWindow w;
    QList<SyncedFolder> synced;
    // The listing is taken inside the hook, at the moment of the call; taken later, it would show
    // the final state for every sync and prove nothing about the order.
    watchFolderSyncs([&](const QString &syncedFolder) {
        synced.append({QDir(syncedFolder).canonicalPath(), entriesOf(syncedFolder)});
    });
    // Before `synced` goes: the window still syncs as it closes.
    const auto stopWatching = qScopeGuard([] { watchFolderSyncs({}); });

    if (action == QLatin1String("save") || action == QLatin1String("conflict")) {
        w.clickCanned(u"Aide"_qs);
        w->setEditorText(u"edite"_qs);
        // Changed after the window has read the file and before it writes it back, which is what
        // makes the write-back a conflict.
        if (action == QLatin1String("conflict"))
            outside::change(w.path(u"Forum1/Aide.txt"_qs), "ailleurs");
        // Choosing another title is what writes the edited one back.
        w.clickCanned(u"Merci"_qs);
    } else if (action == QLatin1String("add canned")) {
        // Answers are queued first: the dialog takes them while trigger() or click() is still
        // running.
        w.answerPrompt(u"Nouveau"_qs);
        ui(w).AjouterunCannedSpeech1->trigger();
    } else if (action == QLatin1String("rename canned")) {
        w.clickCanned(u"Bonjour"_qs);
        w.answerPrompt(u"Salutations"_qs);
        ui(w).RenommerleCannedSpeech1->trigger();
    } else if (action == QLatin1String("delete canned")) {
        w.clickCanned(u"Merci"_qs);
        w.dialogs().messageBoxAnswers.enqueue(mrYes);
        ui(w).SupprimerleCannedSpeech1->trigger();
    } else if (action == QLatin1String("first subcat")) {
        w.clickCanned(u"Aide"_qs);
        ui(w).Button3->click();
    } else if (action == QLatin1String("add subcat")) {
        w.clickCanned(u"Bonjour"_qs);
        w.answerPrompt(u"Moyen"_qs);
        ui(w).Button3->click();
    } else if (action == QLatin1String("rename subcat")) {
        w.clickCanned(u"Bonjour"_qs);
        w.answerPrompt(u"Bref"_qs);
        ui(w).Button4->click();
    } else if (action == QLatin1String("delete subcat")) {
        w.clickCanned(u"Bonjour"_qs);
        w.dialogs().messageBoxAnswers.enqueue(mrOk);
        ui(w).Button2->click();
    } else if (action == QLatin1String("add forum")) {
        w.answerPrompt(u"Forum3"_qs);
        ui(w).Ajouter2->click();
    } else if (action == QLatin1String("rename forum")) {
        w.answerPrompt(u"Forum9"_qs);
        ui(w).Modifier2->click();
    } else if (action == QLatin1String("delete forum")) {
        w.dialogs().messageBoxAnswers.enqueue(mrYes);
        ui(w).Supprimer2->click();
    }

    // Settings written in the background sync too; once they are done,
    // `synced` holds still.
    w.services().waitForSettingsWrites();
    // The change is on disk (checked without the hook's help)...
    const QString changed = QDir(w.path(folder)).canonicalPath();
    const QStringList now = entriesOf(changed);
    for (const QString &entry : present)
        QVERIFY2(now.contains(entry), qPrintable(entry));
    // ...and a sync of its folder came after it.
    const bool syncedAfter = std::any_of(synced.cbegin(), synced.cend(), [&](const SyncedFolder &sync) {
        // Everything must hold in the same sync: the right folder, all the new entries and no old
        // name.
        return sync.folder == changed
               && std::all_of(present.cbegin(), present.cend(), [&](const QString &e) { return sync.entries.contains(e); })
               && std::none_of(sync.entries.cbegin(), sync.entries.cend(), [&](const QString &e) {
                      // Cuts "Bonjour.Court=Bonjour court" down to "Bonjour.Court"; a folder's
                      // entry has no '=' and stays whole.
                      return absent.contains(e.section(u'=', 0, 0));
                  });
    });
    QVERIFY2(syncedAfter, qPrintable(QStringLiteral("%1 syncs, none of %2 after the change").arg(synced.size()).arg(changed)));
}

QTEST_MAIN(DurableRenamesTest)
#include "tst_durablerenames.moc"
