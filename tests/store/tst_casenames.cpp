/*
 * Drives the store's window through its buttons and menu actions to check names that differ only
 * in letter case. Taking another entry's name in a different case must change neither the disk nor
 * the lists, while giving an entry its own name in a different case must rename it. The last two
 * tests start from stores that already hold such pairs, which needs a file system that tells case
 * apart. Prompts and message boxes are answered from replies set in advance, so each reply must be
 * in place before the command that asks.
 */
#include "StoreWindow.h"

#include "platform/Controls.h"
#include "ShownNames.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QtTest>

// Names that differ only in letter case are one name, as on the systems a
// store is shared with; a store made by hand with such names is still handled
// entry by entry.
class CaseNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void caseVariantsAreTaken_data();
    void caseVariantsAreTaken();
    void ownNameInAnotherCaseRenames_data();
    void ownNameInAnotherCaseRenames();
    void handMadeForumsActOnTheOneShown();
    void handMadeCannedSpeechesActOnTheOneShown();

private:
    // Runs the command that asks for a name, answering `name`.
    static void run(StoreWindow &w, const QString &command, const QString &name)
    {
        // The answer comes first because click() and trigger() call their handlers at once. The
        // last branch stands for renameSubcat but takes any other string too, so a command
        // misspelt in a row would end there.
        w.answerPrompt(name);
        if (command == QLatin1String("addForum"))
            ui(w).Ajouter2->click();
        else if (command == QLatin1String("renameForum"))
            ui(w).Modifier2->click();
        else if (command == QLatin1String("addCanned"))
            ui(w).AjouterunCannedSpeech1->trigger();
        else if (command == QLatin1String("renameCanned"))
            ui(w).RenommerleCannedSpeech1->trigger();
        else if (command == QLatin1String("addSubcat"))
            ui(w).Button3->click();
        else
            ui(w).Button4->click();
    }
};

void CaseNamesTest::caseVariantsAreTaken_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The store: Forum1 (Aide, Bonjour with Court and Long, Merci), Forum2.
    QTest::newRow("forum added") << "addForum" << "forum2" << "fr ImpossibleAjouter";
    QTest::newRow("forum renamed") << "renameForum" << "forum2" << "fr ImpossibleModifier";
    // The empty message means that no message is shown: the speech is simply not added.
    QTest::newRow("canned speech added") << "addCanned" << "MERCI" << "";
    QTest::newRow("canned speech renamed") << "renameCanned" << "merci" << "fr ImpossibleModifier";
    QTest::newRow("subcat added") << "addSubcat" << "long" << "fr NomPris";
    QTest::newRow("subcat renamed") << "renameSubcat" << "LONG" << "fr NomPris";
}

void CaseNamesTest::caseVariantsAreTaken()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, message);
    StoreWindow w;
    // The contents of the disk are noted before the command, to be compared with what it leaves.
    const QStringList forum1 = w.forumContents();
    const QStringList forums = QDir(w.path(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Aide is the speech to rename to merci, which clashes with Merci. The other commands start
    // from Bonjour, whose subcategories Court and Long give the subcategory rows something to
    // clash with.
    w.clickCanned(command == QLatin1String("renameCanned") ? u"Aide"_qs : u"Bonjour"_qs);
    run(w, command, name);

    QCOMPARE(w.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // Exact names are compared, so a folder that merely changed case would be noticed as well.
    QCOMPARE(QDir(w.path(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot), forums);
    QCOMPARE(w.forumContents(), forum1);
    QCOMPARE(w.entries(ui(w).Forum), (QStringList{u"Forum1"_qs, u"Forum2"_qs}));
}

// `written` is where the text of Bonjour's subcategory Court must be found after the rename;
// exactly one part of the path changes case in each row.
void CaseNamesTest::ownNameInAnotherCaseRenames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("forum") << "renameForum" << "FORUM1" << "FORUM1/Bonjour.Court";
    QTest::newRow("canned speech") << "renameCanned" << "bonjour" << "Forum1/bonjour.Court";
    QTest::newRow("subcat") << "renameSubcat" << "court" << "Forum1/Bonjour.court";
}

void CaseNamesTest::ownNameInAnotherCaseRenames()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, written);
    StoreWindow w;
    w.clickCanned(u"Bonjour"_qs);
    run(w, command, name);
    QVERIFY2(w.messages().isEmpty(), qPrintable(w.messages().join(u'|')));

    // The text shown still goes to its file, under the new name.
    w->setEditorText(u"apr\u00e8s"_qs);
    // Moving to another speech comes before the file is read, so that the edited text has been
    // saved by then.
    w.clickCanned(u"Aide"_qs);
    // è is the single byte E8, so the file is written in a one-byte encoding and not in UTF-8.
    QCOMPARE(w.file(written), QByteArray("apr\xe8s"));
}

void CaseNamesTest::handMadeForumsActOnTheOneShown()
{
    // The extra file makes a folder forum2 beside the usual Forum2, each with its own Salut.txt.
    StoreWindow w({{u"forum2/Salut.txt"_qs, "salut minuscule"}});
    // The remembered forum is the one named exactly.
    w.folder().writeSettings({u"Langue=forum2"_qs, u"Langue2=Fran\u00e7ais"_qs});
    // A second window is opened on the same folder, after the settings are written, so that it
    // starts from the remembered forum.
    TestWindow again = openWindow(w.folder());
    QCOMPARE(ui(again).Forum->currentText(), u"forum2"_qs);
    QCOMPARE(again->store().currentForum(), u"forum2"_qs);
    ui(again).Canned->setCurrentRow(0);
    // Setting the row from code does not count as a user's choice, so the signal is emitted by
    // hand to load the speech.
    emit ui(again).Canned->userSelected();
    QCOMPARE(again->editorText(), u"salut minuscule"_qs);

    // Its deletion deletes it and nothing else, and says which it is.
    again.dialogs->messageBoxAnswers.enqueue(mrYes);
    ui(again).Supprimer2->click();
    QVERIFY(again.dialogs->shown.first().text.contains(u"forum2"_qs));
    QVERIFY(!QFileInfo::exists(w.path(u"forum2"_qs)));
    // The twin in the other case keeps its file and its text, so the deletion went by the exact
    // name.
    QCOMPARE(w.file(u"Forum2/Salut.txt"_qs), QByteArray("Salut"));
    QCOMPARE(shownNames(ui(again).Forum), (QStringList{u"Forum1"_qs, u"Forum2"_qs}));
}

void CaseNamesTest::handMadeCannedSpeechesActOnTheOneShown()
{
    StoreWindow w({{u"Forum1/aide.txt"_qs, "aide minuscule"}});
    // The usual three speeches, Aide, Bonjour and Merci, plus the handmade aide: neither hides the
    // other.
    QCOMPARE(ui(w).Canned->count(), 4);
    w.clickCanned(u"aide"_qs);
    QCOMPARE(w->editorText(), u"aide minuscule"_qs);
    w.clickCanned(u"Aide"_qs);
    QCOMPARE(w->editorText(), u"Aide\r\nligne 2"_qs);
    w.dialogs().messageBoxAnswers.enqueue(mrYes);
    ui(w).SupprimerleCannedSpeech1->trigger();
    // endsWith minds the case by default, so the question must name Aide and not aide.
    QVERIFY(w.dialogs().shown.last().text.endsWith(u"Aide"_qs));
    // The helper gives this text for a file that does not exist.
    QCOMPARE(w.file(u"Forum1/Aide.txt"_qs), QByteArray("<missing>"));
    QCOMPARE(w.file(u"Forum1/aide.txt"_qs), QByteArray("aide minuscule"));
    // aide stands before Bonjour, so the list is not in plain character order, which would put
    // small letters after capitals.
    QCOMPARE(shownNames(ui(w).Canned), (QStringList{u"aide"_qs, u"Bonjour"_qs, u"Merci"_qs}));
}

// Widgets are created here, so the full application is needed and not the guiless one.
QTEST_MAIN(CaseNamesTest)
#include "tst_casenames.moc"
