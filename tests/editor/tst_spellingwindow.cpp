#include "StoreWindow.h"

#include "DamagedDictionary.h"
#include "ReadOnlyFolder.h"
#include "editor/EditorHighlighter.h"
#include "platform/Controls.h"
#include "platform/IniFile.h"
#include "spell/MisspelledWordsModel.h"
#include "spell/SpellingReportWindow.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTreeView>
#include <QtTest>

// Spelling in the main window: the editor's menu on a misspelled word, the
// language of each forum, and the report of a forum.
class SpellingWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void suggestionReplacesTheWordAsOneEdit();
    void wordWithoutItsAccentsGetsThemFirst();
    void openMenuIsNeverRefilled();
    void addedWordSurvivesARestartIgnoredOneDoesNot();
    void listThatCannotBeWrittenIsToldOnce();
    void forumLanguageFollowsTheForum();
    void noneTurnsCheckingOff();
    void unavailableDictionarySaysWhatToInstall_data();
    void unavailableDictionarySaysWhatToInstall();
    void reportListsWordsCountsAndTexts();
    void reportStopsWhenTheForumChanges();

private:
    QTemporaryDir m_dataHome;
};

namespace {

const QString kSection = u"Orthographe"_qs;

bool waitForDictionary(TForm1 *window)
{
    return QTest::qWaitFor([&] { return highlighter(window).state() != DictionaryState::Loading; }, 60'000)
           && highlighter(window).state() == DictionaryState::Ready;
}

// Opens the editor's menu with the pointer on the character `position` of
// the text, as a right click there does.
QMenu *editorMenuAt(TForm1 *window, int position)
{
    QTextCursor cursor(ui(window).Canned2->document());
    cursor.setPosition(position);
    window->Canned2ContextMenu(ui(window).Canned2->cursorRect(cursor).center());
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible()
                                                        && menu->objectName() == u"Canned2Menu"_qs)
            return menu;
    return nullptr;
}

QMenu *editorMenuOn(TForm1 *window, const QString &word)
{
    const int at = int(ui(window).Canned2->toPlainText().indexOf(word));
    return at < 0 ? nullptr : editorMenuAt(window, at + 1);
}

QAction *entryNamed(QMenu *menu, const QString &name)
{
    return menu ? menu->findChild<QAction *>(name) : nullptr;
}

// The texts of the menu's entries, in order.
QStringList entryTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *entry : menu->actions())
        texts << entry->text();
    return texts;
}

QAction *entryWithText(QMenu *menu, const QString &text)
{
    for (QAction *entry : menu->actions())
        if (entry->text() == text)
            return entry;
    return nullptr;
}

// Triggers the entry and closes the menu, as a click on it does.
void choose(QMenu *menu, QAction *entry)
{
    entry->trigger();
    menu->close();
}

bool underlined(TForm1 *window, const QString &word)
{
    const int at = int(ui(window).Canned2->toPlainText().indexOf(word));
    return at >= 0 && highlighter(window).misspelledAt(at + 1).has_value();
}

QAction *languageEntry(QMenu *menu, const QString &id)
{
    auto *languages = menu ? menu->findChild<QMenu *>(u"spellingLanguages"_qs) : nullptr;
    if (!languages)
        return nullptr;
    for (QAction *entry : languages->actions())
        if (!entry->isSeparator() && entry->data().toString() == id)
            return entry;
    return nullptr;
}

QString spellingSetting(const StoreWindow &w, const QString &key)
{
    return IniFile(w.folder().filePath(u"configuration.ini"_qs)).readString(kSection, key, u"<none>"_qs);
}

// Every file of the store with its bytes and its time of change.
QStringList storeState(const StoreWindow &w)
{
    QStringList state;
    QDirIterator files(w.path({}), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        QFile content(file.filePath());
        if (!content.open(QIODevice::ReadOnly))
            return {u"unreadable "_qs + file.filePath()};
        state << file.filePath() + u' ' + QString::number(file.lastModified().toMSecsSinceEpoch()) + u' '
                     + QString::fromLatin1(content.readAll().toHex());
    }
    state.sort();
    return state;
}

SpellingReportWindow *reportOf(StoreWindow &w)
{
    ui(w).VerifierOrthographe1->trigger();
    SpellingReportWindow *report = w->spellingReport();
    if (!report || !QTest::qWaitFor([&] { return !report->isChecking(); }, 60'000))
        return nullptr;
    return report;
}

QStringList reportWords(SpellingReportWindow *report)
{
    QStringList words;
    const QAbstractItemModel *model = report->wordList->model();
    for (int row = 0; row < model->rowCount(); ++row)
        words << model->index(row, MisspelledWordsModel::WordColumn).data().toString() + u' '
                     + model->index(row, MisspelledWordsModel::CountColumn).data().toString();
    return words;
}

QStringList listedTexts(SpellingReportWindow *report)
{
    QStringList texts;
    for (int row = 0; row < report->textList->count(); ++row)
        texts << report->textList->item(row)->text();
    return texts;
}

} // namespace

void SpellingWindowTest::initTestCase()
{
    // The user's own dictionaries come first: a damaged one is made there.
    QVERIFY(m_dataHome.isValid());
    QDir(m_dataHome.path()).mkpath(u"hunspell"_qs);
    ReadOnlyFolder::openToEveryone(m_dataHome.path());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
}

void SpellingWindowTest::suggestionReplacesTheWordAsOneEdit()
{
    StoreWindow w({{u"Forum1/Fautes.txt"_qs, "Merci de votre patiance."}});
    w.clickCanned(u"Fautes"_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    QCOMPARE(highlighter(w).language(), u"fr_FR"_qs);
    QVERIFY(underlined(w.operator->(), u"patiance"_qs));

    QMenu *menu = editorMenuOn(w.operator->(), u"patiance"_qs);
    QVERIFY(menu);
    QAction *suggestion = entryWithText(menu, u"patience"_qs);
    QVERIFY(suggestion);
    // The word's entries come first, then the standard ones.
    const QList<QAction *> entries = menu->actions();
    QAction *undo = entryNamed(menu, u"edit-undo"_qs);
    QVERIFY(undo);
    QVERIFY(entries.indexOf(suggestion) < entries.indexOf(entryNamed(menu, u"addToDictionary"_qs)));
    QVERIFY(entries.indexOf(entryNamed(menu, u"ignoreWord"_qs)) < entries.indexOf(undo));
    choose(menu, suggestion);

    QCOMPARE(w->editorText(), u"Merci de votre patience."_qs);
    QVERIFY(w->openText().isModified());
    QVERIFY(!underlined(w.operator->(), u"patience"_qs));
    // One step undoes it, one redoes it.
    ui(w).Canned2->undo();
    QCOMPARE(w->editorText(), u"Merci de votre patiance."_qs);
    ui(w).Canned2->redo();
    QCOMPARE(w.file(u"Forum1/Fautes.txt"_qs), QByteArray("Merci de votre patiance."));
    // Leaving the text writes it back, as after typing.
    w.clickCanned(u"Aide"_qs);
    QCOMPARE(w.file(u"Forum1/Fautes.txt"_qs), QByteArray("Merci de votre patience."));
}

void SpellingWindowTest::wordWithoutItsAccentsGetsThemFirst()
{
    StoreWindow w({{u"Forum1/Accents.txt"_qs, "Merci pour vos reponces."}});
    w.clickCanned(u"Accents"_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    const QString language = highlighter(w).language();
    QVERIFY(language.startsWith(u"fr"));
    // Worked out in the background once underlined, before any right-click.
    QVERIFY(QTest::qWaitFor(
        [&] { return w->services().spelling().suggestionsReady(language, u"reponces"_qs); }, 60'000));

    QMenu *menu = editorMenuOn(w.operator->(), u"reponces"_qs);
    QVERIFY(menu);
    QAction *first = menu->actions().value(0);
    QCOMPARE(first->text(), u"réponses"_qs);
    choose(menu, first);
    QCOMPARE(w->editorText(), u"Merci pour vos réponses."_qs);
}

void SpellingWindowTest::openMenuIsNeverRefilled()
{
    StoreWindow w({{u"Forum1/Fautes.txt"_qs, "Une fote et des reponces."}});
    w.clickCanned(u"Fautes"_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    const QString language = highlighter(w).language();

    // Opened at once, whether or not its suggestions were ready: it holds
    // them all.
    QMenu *menu = editorMenuOn(w.operator->(), u"fote"_qs);
    QVERIFY(menu);
    const QStringList shown = entryTexts(menu);
    const QStringList suggestions = w->services().spelling().suggestions(language, u"fote"_qs);
    QVERIFY(!suggestions.isEmpty());
    QCOMPARE(shown.mid(0, suggestions.size()), suggestions);

    // The other word's suggestions arrive while the menu is open; its rows
    // stay as they were.
    QVERIFY(w->services().work().spelling().waitForDone(60'000));
    QVERIFY(w->services().spelling().suggestionsReady(language, u"reponces"_qs));
    QCoreApplication::processEvents();
    QVERIFY(menu->isVisible());
    QCOMPARE(entryTexts(menu), shown);
    menu->close();
}

void SpellingWindowTest::addedWordSurvivesARestartIgnoredOneDoesNot()
{
    std::optional<StoreWindow> w(std::in_place, QMap<QString, QByteArray>{
                                                    {u"Forum1/Mots.txt"_qs, "Le tessalou et le brouzouf."}});
    (*w).clickCanned(u"Mots"_qs);
    QVERIFY(waitForDictionary(w->operator->()));
    QVERIFY(underlined(w->operator->(), u"tessalou"_qs));
    QVERIFY(underlined(w->operator->(), u"brouzouf"_qs));

    QMenu *menu = editorMenuOn(w->operator->(), u"tessalou"_qs);
    choose(menu, entryNamed(menu, u"addToDictionary"_qs));
    menu = editorMenuOn(w->operator->(), u"brouzouf"_qs);
    choose(menu, entryNamed(menu, u"ignoreWord"_qs));
    QVERIFY(!underlined(w->operator->(), u"tessalou"_qs));
    QVERIFY(!underlined(w->operator->(), u"brouzouf"_qs));
    QCOMPARE(w->folder().read(u"mots-personnels.txt"_qs), QByteArray("tessalou\n"));

    // Another run of the program on the same folder.
    const TestProgramFolder &folder = w->folder();
    (*w)->close();
    TestWindow again = openWindow(folder);
    again->show();
    const int row = ui(again).Canned->row(ui(again).Canned->findItems(u"Mots"_qs, Qt::MatchExactly).value(0));
    QVERIFY(row >= 0);
    ui(again).Canned->setCurrentRow(row);
    again->SelectCanned(row);
    QVERIFY(waitForDictionary(again.operator->()));
    QVERIFY(!underlined(again.operator->(), u"tessalou"_qs));
    QVERIFY(underlined(again.operator->(), u"brouzouf"_qs));
    again.form.reset();
}

void SpellingWindowTest::listThatCannotBeWrittenIsToldOnce()
{
    StoreWindow w({{u"Forum1/Mots.txt"_qs, "Le tessalou et le brouzouf."}});
    w.clickCanned(u"Mots"_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    ReadOnlyFolder readOnly(w.folder().path());
    QVERIFY(readOnly.refusesWrites());

    for (const QString &word : {u"tessalou"_qs, u"brouzouf"_qs}) {
        QMenu *menu = editorMenuOn(w.operator->(), word);
        choose(menu, entryNamed(menu, u"addToDictionary"_qs));
    }
    const QStringList told = w.messages();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(u"The word could not be added to your personal word list ("_qs),
             qPrintable(told.first()));
    QVERIFY(!w.folder().exists(u"mots-personnels.txt"_qs));
    // Both words count until the program closes.
    QVERIFY(!underlined(w.operator->(), u"tessalou"_qs));
    QVERIFY(!underlined(w.operator->(), u"brouzouf"_qs));
}

void SpellingWindowTest::forumLanguageFollowsTheForum()
{
    std::optional<StoreWindow> w(std::in_place, QMap<QString, QByteArray>{
                                                    {u"Forum1/Hola.txt"_qs, "Muchas gracias por su paciencia."}});
    (*w).clickCanned(u"Hola"_qs);
    QVERIFY(waitForDictionary(w->operator->()));
    QMenu *menu = editorMenuAt(w->operator->(), 0);
    // The interface language's dictionary, each dictionary once.
    QAction *french = languageEntry(menu, u"fr_FR"_qs);
    QVERIFY(french && french->isChecked());
    QVERIFY(!languageEntry(menu, u"fr_BE"_qs));
    QVERIFY(!languageEntry(menu, u"fr"_qs));
    QVERIFY(!languageEntry(menu, u"es_MX"_qs));
    QVERIFY(languageEntry(menu, u"en_GB"_qs));
    QVERIFY(underlined(w->operator->(), u"paciencia"_qs));

    choose(menu, languageEntry(menu, u"es_ES"_qs));
    QCOMPARE(highlighter(*w).language(), u"es_ES"_qs);
    QCOMPARE(spellingSetting(*w, u"Forum1"_qs), u"es_ES"_qs);
    QVERIFY(waitForDictionary(w->operator->()));
    QVERIFY(!underlined(w->operator->(), u"paciencia"_qs));

    // Another forum has its own; the first one keeps its choice.
    StoreWindow::pick(ui(*w).Forum, u"Forum2"_qs);
    QCOMPARE(highlighter(*w).language(), u"fr_FR"_qs);
    StoreWindow::pick(ui(*w).Forum, u"Forum1"_qs);
    QCOMPARE(highlighter(*w).language(), u"es_ES"_qs);

    // Renamed to a name the settings file cannot hold as it is, it keeps it.
    (*w).answerPrompt(u";Foro = 1"_qs);
    ui(*w).Modifier2->click();
    QCOMPARE(ui(*w).Forum->currentText(), u";Foro = 1"_qs);
    QCOMPARE(highlighter(*w).language(), u"es_ES"_qs);
    QCOMPARE(spellingSetting(*w, u"Forum1"_qs), u"<none>"_qs);
    QCOMPARE(spellingSetting(*w, u"%3BForo %3D 1"_qs), u"es_ES"_qs);

    // And after a restart.
    const TestProgramFolder &folder = w->folder();
    (*w)->close();
    {
        TestWindow again = openWindow(folder);
        QCOMPARE(ui(again).Forum->currentText(), u";Foro = 1"_qs);
        QCOMPARE(highlighter(again).language(), u"es_ES"_qs);
        // Deleted, it drops it.
        again.dialogs->messageBoxAnswers.enqueue(mrYes);
        ui(again).Supprimer2->click();
        QCOMPARE(ui(again).Forum->findText(u";Foro = 1"_qs), -1);
        QCOMPARE(IniFile(folder.filePath(u"configuration.ini"_qs)).valueExists(kSection, u"%3BForo %3D 1"_qs), false);
        QCOMPARE(highlighter(again).language(), QString());
    }
}

void SpellingWindowTest::noneTurnsCheckingOff()
{
    StoreWindow w({{u"Forum1/Code.txt"_qs, "int mian() { retrun 0; }"}});
    w.clickCanned(u"Code"_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    QVERIFY(underlined(w.operator->(), u"retrun"_qs));

    QMenu *menu = editorMenuAt(w.operator->(), 0);
    QAction *none = languageEntry(menu, QString());
    QVERIFY(none && !none->isChecked());
    QCOMPARE(none->text(), u"None (no checking)"_qs);
    choose(menu, none);
    QCOMPARE(highlighter(w).state(), DictionaryState::Off);
    QVERIFY(!underlined(w.operator->(), u"retrun"_qs));
    QCOMPARE(spellingSetting(w, u"Forum1"_qs), QString());
    menu = editorMenuOn(w.operator->(), u"retrun"_qs);
    QVERIFY(languageEntry(menu, QString())->isChecked());
    QVERIFY(!entryNamed(menu, u"addToDictionary"_qs));
    menu->close();
}

void SpellingWindowTest::unavailableDictionarySaysWhatToInstall_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("not installed") << u"xx_XX"_qs << u"No dictionary of this language is installed: apt install hunspell-xx"_qs;
    QTest::newRow("damaged") << u"zz_ZZ"_qs
                             << u"The dictionary of this language could not be read: apt install --reinstall hunspell-zz"_qs;
}

void SpellingWindowTest::unavailableDictionarySaysWhatToInstall()
{
    QFETCH(QString, id);
    QFETCH(QString, sentence);
    const QDir dictionaries(m_dataHome.filePath(u"hunspell"_qs));
    QVERIFY(writeDamagedDictionary(dictionaries, u"zz_ZZ"_qs));

    StoreWindow w({{u"Forum1/Fautes.txt"_qs, "Une fote."}});
    IniFile(w.folder().filePath(u"configuration.ini"_qs)).writeString(kSection, u"Forum1"_qs, id);
    StoreWindow::pick(ui(w).Forum, u"Forum2"_qs);
    StoreWindow::pick(ui(w).Forum, u"Forum1"_qs);
    w.clickCanned(u"Fautes"_qs);
    QTRY_VERIFY_WITH_TIMEOUT(highlighter(w).state() != DictionaryState::Loading, 60'000);

    QMenu *menu = editorMenuOn(w.operator->(), u"fote"_qs);
    QVERIFY(menu);
    QAction *first = menu->actions().value(0);
    QCOMPARE(first->text(), sentence);
    QVERIFY(!first->isEnabled());
    QVERIFY(!entryNamed(menu, u"addToDictionary"_qs));
    menu->close();
    QVERIFY(!underlined(w.operator->(), u"fote"_qs));
    // Nothing but the menu says it.
    QCOMPARE(w.messages(), QStringList());
}

void SpellingWindowTest::reportListsWordsCountsAndTexts()
{
    StoreWindow w({{u"Forum1/Fautes.txt"_qs, "Une fote ici, une fote l\xE0."},
                   {u"Forum1/Fautes.Court"_qs, "Encore une fote."},
                   {u"Forum1/Patience.txt"_qs, "Merci de votre patiance."},
                   {u"Forum2/Autre.txt"_qs, "Une erreur : patiance."}});
    const QStringList before = storeState(w);

    SpellingReportWindow *report = reportOf(w);
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QCOMPARE(reportWords(report), (QStringList{u"fote 3"_qs, u"patiance 1"_qs}));
    QCOMPARE(report->statusLine->text(), u"Misspelled words: 2"_qs);
    QCOMPARE(listedTexts(report), (QStringList{u"Fautes"_qs, u"Fautes \u203A Court"_qs}));
    QCOMPARE(storeState(w), before);

    // The text opens with the word selected; the report writes nothing.
    emit report->textList->activated(report->textList->model()->index(1, 0));
    QCOMPARE(w->selectedCannedName(), u"Fautes"_qs);
    QCOMPARE(w->openText().subcat(), u"Court"_qs);
    QTextCursor selection = ui(w).Canned2->textCursor();
    QCOMPARE(selection.selectedText(), u"fote"_qs);
    QCOMPARE(selection.selectionStart(), 11);
    QCOMPARE(storeState(w), before);

    // Added to the list, then ignored, each word leaves the report.
    report->addButton->click();
    QCOMPARE(reportWords(report), QStringList{u"patiance 1"_qs});
    QCOMPARE(listedTexts(report), QStringList{u"Patience"_qs});
    QCOMPARE(w.folder().read(u"mots-personnels.txt"_qs), QByteArray("fote\n"));
    QVERIFY(!underlined(w.operator->(), u"fote"_qs));
    report->ignoreButton->click();
    QCOMPARE(reportWords(report), QStringList());
    QCOMPARE(report->statusLine->text(), u"No misspelled word."_qs);
    QVERIFY(!report->addButton->isEnabled());

    // Checked again, the accepted words are no mistakes.
    report = reportOf(w);
    QCOMPARE(reportWords(report), QStringList());
    QCOMPARE(storeState(w), before);
}

void SpellingWindowTest::reportStopsWhenTheForumChanges()
{
    StoreWindow w({{u"Forum1/Fautes.txt"_qs, "Une fote."}});
    w.clickCanned(u"Fautes"_qs);
    QMenu *menu = editorMenuAt(w.operator->(), 0);
    choose(menu, languageEntry(menu, u"en_US"_qs));
    // The dictionary cannot be loaded before the event loop runs again.
    ui(w).VerifierOrthographe1->trigger();
    SpellingReportWindow *report = w->spellingReport();
    QVERIFY(report && report->isChecking());
    QCOMPARE(report->statusLine->text(), u"Loading the dictionary..."_qs);

    StoreWindow::pick(ui(w).Forum, u"Forum2"_qs);
    QVERIFY(!report->isChecking());
    QCOMPARE(report->statusLine->text(), u"The check was stopped."_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    QCOMPARE(report->statusLine->text(), u"The check was stopped."_qs);
}

QTEST_MAIN(SpellingWindowTest)
#include "tst_spellingwindow.moc"
