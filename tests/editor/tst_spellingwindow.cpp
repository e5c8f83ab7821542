/*
 * Drives the real main window through its spelling features and checks what the editor, its menu,
 * the settings file, the word list and the store hold afterwards. Tests build a window on a folder
 * of their own, show a text, wait for the background work, then act through menus and controls.
 * The helpers in the unnamed namespace carry those steps: two wait for a guess or a dictionary,
 * others open the menu and find its entries, others read settings, files or the report. Waiting
 * comes before checking, since guesses and dictionaries arrive through the event loop.
 */
#include "StoreWindow.h"

#include "DamagedDictionary.h"
#include "ReadOnlyFolder.h"
#include "editor/EditorHighlighter.h"
#include "services/ForumLanguageGuesser.h"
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
    // Qt Test calls a slot ending in _data before the slot of the same name, which then runs once
    // for each row added there; it does not count as a test itself.
    void unavailableDictionarySaysWhatToInstall_data();
    void unavailableDictionarySaysWhatToInstall();
    void reportListsWordsCountsAndTexts();
    void reportStopsWhenTheForumChanges();
    void aForumTakesTheLanguageOfItsTexts();
    void aForumOfFewTextsIsGuessedAgain();
    void aChoiceByHandIsNeverGuessedOver();
    void theInterfaceLanguageMovesOnlyEmptyForums();
    void noDictionaryLoadsBeforeATextIsShown_data();
    void noDictionaryLoadsBeforeATextIsShown();

private:
    // Holds the dictionaries made for the tests. It is a member because XDG_DATA_HOME points into
    // it from initTestCase on, and the folder is removed when the object goes.
    QTemporaryDir m_dataHome;
};

namespace {

// Section of the choices made by hand, with the forum's name as key and the language as value.
// Guesses are kept in another one, see guessSetting.
const QString kSection = u"Orthographe"_qs;

// Waits for the forum's language (guessed in the background when it is
// not chosen) and for its dictionary.
bool waitForDictionary(TForm1 *window)
{
    // Off counts as not settled because the language may still be unknown. A forum whose checking
    // is turned off therefore waits out the whole minute and gives false, so tests of that case
    // read the state directly.
    const auto settled = [&] {
        const DictionaryState state = highlighter(window).state();
        return state != DictionaryState::Loading && state != DictionaryState::Off;
    };
    // A dictionary that is missing or damaged ends the wait early, but the result is still false:
    // only Ready will do.
    return QTest::qWaitFor(settled, 60'000) && highlighter(window).state() == DictionaryState::Ready;
}

// Waits for the guess of the current forum's language, if one is to run:
// the window asks for it once the events already posted are handled.
bool waitForGuess(StoreWindow &w)
{
    // Delivers the calls queued for the window, and only those. Without this step isGuessing could
    // be false merely because the guess had not been asked for yet, and the wait would end too
    // soon.
    QCoreApplication::sendPostedEvents(w.operator->(), QEvent::MetaCall);
    ForumLanguageGuesser &guesser = w.services().languageGuesser();
    // Returns true at once when no guess is running, so it can be called for a forum that needs
    // none. False means that the minute ran out.
    return QTest::qWaitFor([&] { return !guesser.isGuessing(ui(w).Forum->currentText()); }, 60'000);
}

// Opens the editor's menu with the pointer on the character `position` of
// the text, as a right click there does.
QMenu *editorMenuAt(TForm1 *window, int position)
{
    // The position is turned into a point of the editor through the rectangle a cursor would have
    // there, so the test does not depend on font or window size.
    QTextCursor cursor(ui(window).Canned2->document());
    cursor.setPosition(position);
    window->Canned2ContextMenu(ui(window).Canned2->cursorRect(cursor).center());
    // The handler returns no menu, so it is looked for among the top-level widgets. The name alone
    // is not enough: a menu closed earlier may still exist, hence the check that it is visible.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible()
                                                        && menu->objectName() == u"Canned2Menu"_qs)
            return menu;
    return nullptr;
}

// Opens the menu on the first occurrence of the word, or gives null if the text does not hold it.
QMenu *editorMenuOn(TForm1 *window, const QString &word)
{
    const int at = int(ui(window).Canned2->toPlainText().indexOf(word));
    // One character past the start puts the pointer inside the word and not on the boundary with
    // the space before it.
    return at < 0 ? nullptr : editorMenuAt(window, at + 1);
}

// Looks an entry up by its object name, which stays the same when the interface changes language.
// The search also goes down into submenus, and a null menu gives null.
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

// Matches the whole text of a direct entry of the menu, submenus left out. It serves for
// suggestions, which are recognised by the word they show.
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
    // Both pointers are used unchecked, so the menu and the entry must exist when this is called.
    entry->trigger();
    menu->close();
}

// Asks the highlighter about the first occurrence of the word. A word absent from the text also
// gives false, so a negative check means something only while the text still holds the word.
bool underlined(TForm1 *window, const QString &word)
{
    const int at = int(ui(window).Canned2->toPlainText().indexOf(word));
    return at >= 0 && highlighter(window).misspelledAt(at + 1).has_value();
}

// Finds a language by the id its entry carries and not by its label, which may end in "(guessed)".
// An empty id finds the entry that turns checking off.
QAction *languageEntry(QMenu *menu, const QString &id)
{
    auto *languages = menu ? menu->findChild<QMenu *>(u"spellingLanguages"_qs) : nullptr;
    if (!languages)
        return nullptr;
    // A separator carries no data, which reads as an empty string, so it would be taken for the
    // entry without a language if it were not passed over.
    for (QAction *entry : languages->actions())
        if (!entry->isSeparator() && entry->data().toString() == id)
            return entry;
    return nullptr;
}

QString spellingSetting(const StoreWindow &w, const QString &key, const QString &section = kSection)
{
    return IniFile(w.folder().filePath(u"configuration.ini"_qs)).readString(section, key, u"<none>"_qs);
}

// A guess is stored as the language and the number of texts it was drawn from: "es_ES/2" for a
// forum of two texts.
QString guessSetting(const StoreWindow &w, const QString &key)
{
    return spellingSetting(w, key, u"OrthographeDevinee"_qs);
}

// Plain ASCII, so the bytes of the file are the same whichever encoding it is read in.
const QByteArray kSpanish = "Muchas gracias por su paciencia, le responderemos lo antes posible.";
const QByteArray kEnglish = "Thank you for your patience, we will answer you soon.";

// Every file of the store with its bytes and its time of change.
QStringList storeState(const StoreWindow &w)
{
    QStringList state;
    // Hidden files and subfolders are included, so that a stray temporary file left in the store
    // would also show as a difference.
    QDirIterator files(w.path({}), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        QFile content(file.filePath());
        if (!content.open(QIODevice::ReadOnly))
            return {u"unreadable "_qs + file.filePath()};
        // The time of change is there to catch a file rewritten with the same bytes, which the
        // content alone would not show. Hex keeps bytes of any encoding comparable as text.
        state << file.filePath() + u' ' + QString::number(file.lastModified().toMSecsSinceEpoch()) + u' '
                     + QString::fromLatin1(content.readAll().toHex());
    }
    // QDirIterator promises no order, so two listings of an unchanged store could differ without
    // the sort.
    state.sort();
    return state;
}

// A forum's report opens once its language is known.
SpellingReportWindow *reportOf(StoreWindow &w)
{
    // The report may not exist yet when the action returns, so the first wait asks the window for
    // it again at each turn. If one is still open from before, that wait ends at once and the
    // second one waits for the new check.
    ui(w).VerifierOrthographe1->trigger();
    if (!QTest::qWaitFor([&] { return w->spellingReport() && w->spellingReport()->isVisible(); }, 60'000))
        return nullptr;
    SpellingReportWindow *report = w->spellingReport();
    if (!QTest::qWaitFor([&] { return !report->isChecking(); }, 60'000))
        return nullptr;
    return report;
}

// Gives each row as the word and its count, such as "fote 3", in the order of the model.
QStringList reportWords(SpellingReportWindow *report)
{
    QStringList words;
    const QAbstractItemModel *model = report->wordList->model();
    for (int row = 0; row < model->rowCount(); ++row)
        words << model->index(row, MisspelledWordsModel::WordColumn).data().toString() + u' '
                     + model->index(row, MisspelledWordsModel::CountColumn).data().toString();
    return words;
}

// The list follows the word selected in the report: with "fote" selected it names the texts
// holding "fote".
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
    // The folder must exist before a test writes a damaged dictionary into it.
    QDir(m_dataHome.path()).mkpath(u"hunspell"_qs);
    ReadOnlyFolder::openToEveryone(m_dataHome.path());
    // Set before any test opens a window, so that each of them finds this folder as the user's
    // data folder and not the one of the person running the tests.
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
}

void SpellingWindowTest::suggestionReplacesTheWordAsOneEdit()
{
    // "patiance" is one letter away from "patience", so the suggestion expected below is an
    // obvious one.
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
    // indexOf gives -1 for an entry that was not found, so this comparison also fails when the
    // menu has no addToDictionary.
    QVERIFY(entries.indexOf(suggestion) < entries.indexOf(entryNamed(menu, u"addToDictionary"_qs)));
    QVERIFY(entries.indexOf(entryNamed(menu, u"ignoreWord"_qs)) < entries.indexOf(undo));
    choose(menu, suggestion);

    QCOMPARE(w->editorText(), u"Merci de votre patience."_qs);
    QVERIFY(w->openText().isModified());
    QVERIFY(!underlined(w.operator->(), u"patience"_qs));
    // One step undoes it, one redoes it.
    ui(w).Canned2->undo();
    // Were the word removed and the new one inserted as two edits, a single undo would leave
    // "Merci de votre ." here.
    QCOMPARE(w->editorText(), u"Merci de votre patiance."_qs);
    ui(w).Canned2->redo();
    // The file still has the old word after the replacement, the undo and the redo: none of them
    // writes to the disk.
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
    // The variant of French does not matter here, but its exact id does for the question below,
    // since suggestions are asked for by language and word.
    QVERIFY(language.startsWith(u"fr"));
    // Worked out in the background once underlined, before any right-click.
    QVERIFY(QTest::qWaitFor(
        [&] { return w->services().spelling().suggestionsReady(language, u"reponces"_qs); }, 60'000));

    QMenu *menu = editorMenuOn(w.operator->(), u"reponces"_qs);
    QVERIFY(menu);
    // "reponces" lacks its accent and has a c for an s, so the right word is two letters away. It
    // must lead the menu all the same.
    QAction *first = menu->actions().value(0);
    QCOMPARE(first->text(), u"réponses"_qs);
    choose(menu, first);
    QCOMPARE(w->editorText(), u"Merci pour vos réponses."_qs);
}

void SpellingWindowTest::openMenuIsNeverRefilled()
{
    StoreWindow w({{u"Forum1/Fautes.txt"_qs, "Une fote et des reponces."}});
    // Both "fote" and "reponces" are misspelled: the menu is opened on the first while the second
    // supplies the work going on behind it.
    w.clickCanned(u"Fautes"_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    const QString language = highlighter(w).language();

    // Opened at once, whether or not its suggestions were ready: it holds
    // them all.
    QMenu *menu = editorMenuOn(w.operator->(), u"fote"_qs);
    QVERIFY(menu);
    // Kept as plain texts, for comparison with the same menu once the background work is over.
    const QStringList shown = entryTexts(menu);
    const QStringList suggestions = w->services().spelling().suggestions(language, u"fote"_qs);
    QVERIFY(!suggestions.isEmpty());
    // The first rows must be the complete list in the same order. With five suggestions, for
    // instance, the first five texts are compared.
    QCOMPARE(shown.mid(0, suggestions.size()), suggestions);

    // The other word's suggestions arrive while the menu is open; its rows
    // stay as they were.
    QVERIFY(w->services().work().spelling().waitForDone(60'000));
    QVERIFY(w->services().spelling().suggestionsReady(language, u"reponces"_qs));
    // Waiting for the pool blocks this thread without handling events. Here whatever the workers
    // posted gets its chance to reach the open menu before its rows are compared.
    QCoreApplication::processEvents();
    QVERIFY(menu->isVisible());
    QCOMPARE(entryTexts(menu), shown);
    menu->close();
}

void SpellingWindowTest::addedWordSurvivesARestartIgnoredOneDoesNot()
{
    // The map's type is spelled out because a constructor called in place through std::optional
    // cannot deduce it from bare braces.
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
    // One word to a line, and only the added one: the ignored word leaves no trace on the disk.
    QCOMPARE(w->folder().read(u"mots-personnels.txt"_qs), QByteArray("tessalou\n"));

    // Another run of the program on the same folder.
    const TestProgramFolder &folder = w->folder();
    (*w)->close();
    // The first window is closed but its object stays, because `folder` is a reference into it and
    // must remain valid while the second window runs.
    TestWindow again = openWindow(folder);
    again->show();
    // If the text is not listed, value(0) is null and its row is -1, which the next check catches.
    const int row = ui(again).Canned->row(ui(again).Canned->findItems(u"Mots"_qs, Qt::MatchExactly).value(0));
    QVERIFY(row >= 0);
    ui(again).Canned->setCurrentRow(row);
    // Called by hand after the row is set, as this window comes without the clickCanned of
    // StoreWindow.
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
    // Permissions do not bind every user, root for one. If writing still worked, the rest of the
    // test would prove nothing, so the refusal itself is checked first.
    QVERIFY(readOnly.refusesWrites());

    for (const QString &word : {u"tessalou"_qs, u"brouzouf"_qs}) {
        QMenu *menu = editorMenuOn(w.operator->(), word);
        choose(menu, entryNamed(menu, u"addToDictionary"_qs));
    }
    // Two words were added and both writes failed, yet one message is expected: the second failure
    // stays silent.
    const QStringList told = w.messages();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(u"The word could not be added to your personal word list ("_qs),
             qPrintable(told.first()));
    // The cause in the interface's words, the system's own kept apart.
    QVERIFY2(told.first().contains(u"mots-personnels.txt: permission denied);"_qs), qPrintable(told.first()));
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
    // The language its texts are written in, shown as guessed; each
    // dictionary once.
    QAction *french = languageEntry(menu, u"fr_FR"_qs);
    // The guess for this forum is French although the text on show is Spanish, which is why
    // "paciencia" is underlined below.
    QVERIFY(french && french->isChecked());
    QCOMPARE(french->text(), u"Français (France) \u2014 fr_FR (guessed)"_qs);
    QVERIFY(!languageEntry(menu, u"fr_BE"_qs));
    QVERIFY(!languageEntry(menu, u"fr"_qs));
    QVERIFY(!languageEntry(menu, u"es_MX"_qs));
    QVERIFY(languageEntry(menu, u"en_GB"_qs));
    QVERIFY(underlined(w->operator->(), u"paciencia"_qs));

    choose(menu, languageEntry(menu, u"es_ES"_qs));
    // The language changes and is written down as soon as the entry is triggered; only the
    // dictionary comes later, hence the wait after these two checks and before the one on the
    // underlining.
    QCOMPARE(highlighter(*w).language(), u"es_ES"_qs);
    QCOMPARE(spellingSetting(*w, u"Forum1"_qs), u"es_ES"_qs);
    QVERIFY(waitForDictionary(w->operator->()));
    QVERIFY(!underlined(w->operator->(), u"paciencia"_qs));

    menu = editorMenuAt(w->operator->(), 0);
    // The label has lost its "(guessed)" now that the language was chosen by hand.
    QCOMPARE(languageEntry(menu, u"es_ES"_qs)->text(), u"Español de España \u2014 es_ES"_qs);
    menu->close();

    // Another forum has its own; the first one keeps its choice.
    StoreWindow::pick(ui(*w).Forum, u"Forum2"_qs);
    // Forum2 has no choice of its own, so its language is known only after the guess. Going back
    // to Forum1 needs no such wait, because its choice is already stored.
    QVERIFY(waitForGuess(*w));
    QCOMPARE(highlighter(*w).language(), u"fr_FR"_qs);
    StoreWindow::pick(ui(*w).Forum, u"Forum1"_qs);
    QCOMPARE(highlighter(*w).language(), u"es_ES"_qs);

    // Renamed to a name the settings file cannot hold as it is, it keeps it.
    (*w).answerPrompt(u";Foro = 1"_qs);
    // The prompt appears during the click, so its answer had to be prepared before it.
    ui(*w).Modifier2->click();
    QCOMPARE(ui(*w).Forum->currentText(), u";Foro = 1"_qs);
    QCOMPARE(highlighter(*w).language(), u"es_ES"_qs);
    // The old key must go with the old name; otherwise a new forum called Forum1 would inherit
    // Spanish.
    QCOMPARE(spellingSetting(*w, u"Forum1"_qs), u"<none>"_qs);
    // In a settings file ';' can start a comment and '=' ends the key, so they are written as %3B
    // and %3D. The spaces stay as they are.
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
        // The confirmation is asked for during the click and takes the answer queued just above.
        ui(again).Supprimer2->click();
        QCOMPARE(ui(again).Forum->findText(u";Foro = 1"_qs), -1);
        // Asks whether the key exists, since a key left with an empty value would mean "no
        // checking" and not "nothing chosen".
        QCOMPARE(IniFile(folder.filePath(u"configuration.ini"_qs)).valueExists(kSection, u"%3BForo %3D 1"_qs), false);
        QCOMPARE(highlighter(again).language(), QString());
    }
}

void SpellingWindowTest::noneTurnsCheckingOff()
{
    // Code is full of words no dictionary knows, which makes it a likely text for turning checking
    // off.
    StoreWindow w({{u"Forum1/Code.txt"_qs, "int mian() { retrun 0; }"}});
    w.clickCanned(u"Code"_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    QVERIFY(underlined(w.operator->(), u"retrun"_qs));

    QMenu *menu = editorMenuAt(w.operator->(), 0);
    QAction *none = languageEntry(menu, QString());
    QVERIFY(none && !none->isChecked());
    QCOMPARE(none->text(), u"None (no checking)"_qs);
    choose(menu, none);
    // Read directly, as waitForDictionary would treat Off as still waiting.
    QCOMPARE(highlighter(w).state(), DictionaryState::Off);
    QVERIFY(!underlined(w.operator->(), u"retrun"_qs));
    QCOMPARE(spellingSetting(w, u"Forum1"_qs), QString());
    menu = editorMenuOn(w.operator->(), u"retrun"_qs);
    QVERIFY(languageEntry(menu, QString())->isChecked());
    // With checking off, even a right click on "retrun" offers nothing to do with the word.
    QVERIFY(!entryNamed(menu, u"addToDictionary"_qs));
    menu->close();
}

void SpellingWindowTest::unavailableDictionarySaysWhatToInstall_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("sentence");
    // The package is named after the part before the underscore: xx_XX gives hunspell-xx. Nothing
    // creates this dictionary, whereas the files of the second row are written by the test and
    // cannot be read, hence the --reinstall.
    QTest::newRow("not installed") << u"xx_XX"_qs << u"No dictionary of this language is installed: apt install hunspell-xx"_qs;
    QTest::newRow("damaged") << u"zz_ZZ"_qs
                             << u"The dictionary of this language could not be read: apt install --reinstall hunspell-zz"_qs;
}

void SpellingWindowTest::unavailableDictionarySaysWhatToInstall()
{
    QFETCH(QString, id);
    QFETCH(QString, sentence);
    const QDir dictionaries(m_dataHome.filePath(u"hunspell"_qs));
    // Written before the window opens, so that the dictionary is already there when the languages
    // are looked up. It is made for both rows, though only the second uses it.
    QVERIFY(writeDamagedDictionary(dictionaries, u"zz_ZZ"_qs));

    StoreWindow w({{u"Forum1/Fautes.txt"_qs, "Une fote."}});
    IniFile(w.folder().filePath(u"configuration.ini"_qs)).writeString(kSection, u"Forum1"_qs, id);
    // The setting was written to the file while the window was open. Leaving the forum and coming
    // back makes the window take up the new language.
    StoreWindow::pick(ui(w).Forum, u"Forum2"_qs);
    StoreWindow::pick(ui(w).Forum, u"Forum1"_qs);
    w.clickCanned(u"Fautes"_qs);
    // waitForDictionary would want Ready, which neither row reaches. It is enough here that
    // loading has ended.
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
    // Taken before the report runs, to be compared after each step that must leave the store
    // alone.
    const QStringList before = storeState(w);

    SpellingReportWindow *report = reportOf(w);
    QVERIFY(report);
    QVERIFY(report->isVisible());
    // "fote" is counted twice in the first text and once in the second, so 3. "patiance" stays at
    // 1 because the one in Forum2 does not belong to the forum being checked.
    QCOMPARE(reportWords(report), (QStringList{u"fote 3"_qs, u"patiance 1"_qs}));
    // Counts different words and not occurrences, which would make 4.
    QCOMPARE(report->statusLine->text(), u"Misspelled words: 2"_qs);
    QCOMPARE(listedTexts(report), (QStringList{u"Fautes"_qs, u"Fautes \u203A Court"_qs}));
    QCOMPARE(storeState(w), before);

    // The text opens with the word selected; the report writes nothing.
    emit report->textList->activated(report->textList->model()->index(1, 0));
    QCOMPARE(w->selectedCannedName(), u"Fautes"_qs);
    QCOMPARE(w->openText().subcat(), u"Court"_qs);
    QTextCursor selection = ui(w).Canned2->textCursor();
    QCOMPARE(selection.selectedText(), u"fote"_qs);
    // "Encore " takes 7 characters and "une " 4, so the word starts at 11.
    QCOMPARE(selection.selectionStart(), 11);
    QCOMPARE(storeState(w), before);

    // Added to the list, then ignored, each word leaves the report.
    report->addButton->click();
    // The row goes at once, without a new check, and the list of texts moves on to those of the
    // word that is left.
    QCOMPARE(reportWords(report), QStringList{u"patiance 1"_qs});
    QCOMPARE(listedTexts(report), QStringList{u"Patience"_qs});
    QCOMPARE(w.folder().read(u"mots-personnels.txt"_qs), QByteArray("fote\n"));
    QVERIFY(!underlined(w.operator->(), u"fote"_qs));
    report->ignoreButton->click();
    QCOMPARE(reportWords(report), QStringList());
    QCOMPARE(report->statusLine->text(), u"No misspelled word."_qs);
    // With no word left there is nothing the button could add.
    QVERIFY(!report->addButton->isEnabled());

    // Checked again, the accepted words are no mistakes.
    report = reportOf(w);
    QCOMPARE(reportWords(report), QStringList());
    // The word list was written meanwhile, but in the program's folder and outside the store, so
    // the store still compares equal.
    QCOMPARE(storeState(w), before);
}

void SpellingWindowTest::reportStopsWhenTheForumChanges()
{
    StoreWindow w({{u"Forum1/Fautes.txt"_qs, "Une fote."}});
    w.clickCanned(u"Fautes"_qs);
    QMenu *menu = editorMenuAt(w.operator->(), 0);
    // Choosing a language not used so far guarantees a dictionary that is still to be loaded when
    // the report is asked for.
    choose(menu, languageEntry(menu, u"en_US"_qs));
    // The dictionary cannot be loaded before the event loop runs again.
    ui(w).VerifierOrthographe1->trigger();
    // reportOf is not used, since it would let the event loop run until the check was over, and
    // the test needs the report while it is still waiting.
    SpellingReportWindow *report = w->spellingReport();
    QVERIFY(report && report->isChecking());
    QCOMPARE(report->statusLine->text(), u"Loading the dictionary..."_qs);

    StoreWindow::pick(ui(w).Forum, u"Forum2"_qs);
    QVERIFY(!report->isChecking());
    QCOMPARE(report->statusLine->text(), u"The check was stopped."_qs);
    // The dictionary goes on loading after the stop. Once it is ready the status line is read
    // again, to show that its late arrival does not restart the check.
    QTRY_COMPARE_WITH_TIMEOUT(w.services().spelling().state(u"en_US"_qs), DictionaryState::Ready, 60'000);
    QCOMPARE(report->statusLine->text(), u"The check was stopped."_qs);
}

void SpellingWindowTest::aForumTakesTheLanguageOfItsTexts()
{
    // The second literal is cut after \xED because the "a" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    StoreWindow w({{u"Foro/Hola.txt"_qs, kSpanish}, {u"Foro/Adios.txt"_qs, "Hasta luego, que tenga un buen d\xED" "a."}});
    QVERIFY(waitForGuess(w));
    QCOMPARE(highlighter(w).language(), u"fr_FR"_qs);
    StoreWindow::pick(ui(w).Forum, u"Foro"_qs);
    QVERIFY(waitForGuess(w));
    QCOMPARE(highlighter(w).language(), u"es_ES"_qs);
    // Both texts of the forum were counted, hence the 2. The guess goes to its own section, and
    // the one for choices by hand stays without a key.
    QCOMPARE(guessSetting(w, u"Foro"_qs), u"es_ES/2"_qs);
    QCOMPARE(spellingSetting(w, u"Foro"_qs), u"<none>"_qs);
    // Only each forum's winner stays loaded.
    const SpellingSession &session = w.services().spelling();
    // The two are fr_FR for the forum shown first and es_ES for this one. The English dictionaries
    // are not kept, as the states below confirm.
    QCOMPARE(session.loadedCount(), 2);
    QCOMPARE(session.state(u"es_ES"_qs), DictionaryState::Ready);
    QCOMPARE(session.state(u"en_US"_qs), DictionaryState::Off);
    QCOMPARE(session.state(u"en_GB"_qs), DictionaryState::Off);

    w.clickCanned(u"Hola"_qs);
    ui(w).Canned2->moveCursor(QTextCursor::End);
    // Typed and not stored, so the check also covers words entered after the guess. "pacienzia"
    // differs by one letter from "paciencia", which stands correctly spelled earlier in the same
    // text.
    ui(w).Canned2->insertPlainText(u" Una falta: pacienzia."_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    QVERIFY(underlined(w.operator->(), u"pacienzia"_qs));
    QVERIFY(!underlined(w.operator->(), u"paciencia"_qs));
    QMenu *menu = editorMenuAt(w.operator->(), 0);
    QAction *spanish = languageEntry(menu, u"es_ES"_qs);
    QVERIFY(spanish && spanish->isChecked());
    QCOMPARE(spanish->text(), u"Español de España \u2014 es_ES (guessed)"_qs);
    menu->close();
}

void SpellingWindowTest::aForumOfFewTextsIsGuessedAgain()
{
    StoreWindow w({{u"Foro/Hello.txt"_qs, kEnglish}});
    StoreWindow::pick(ui(w).Forum, u"Foro"_qs);
    QVERIFY(waitForGuess(w));
    // British and American English know the same words: the first in the
    // menu wins, the interface being French.
    QCOMPARE(highlighter(w).language(), u"en_US"_qs);
    // Drawn from a single text, which is too few for the guess to be final.
    QCOMPARE(guessSetting(w, u"Foro"_qs), u"en_US/1"_qs);

    // Written straight into the store behind the window's back, so the forum has to be left and
    // shown again before they count.
    for (const QString &title : {u"Hola"_qs, u"Gracias"_qs, u"Adios"_qs})
        w.folder().write(u"Canneds/Foro/"_qs + title + u".txt"_qs, kSpanish);
    StoreWindow::pick(ui(w).Forum, u"Forum1"_qs);
    StoreWindow::pick(ui(w).Forum, u"Foro"_qs);
    QVERIFY(waitForGuess(w));
    QCOMPARE(highlighter(w).language(), u"es_ES"_qs);
    // One English text and three Spanish ones: the count is now 4 and the majority has changed the
    // language.
    QCOMPARE(guessSetting(w, u"Foro"_qs), u"es_ES/4"_qs);
}

void SpellingWindowTest::aChoiceByHandIsNeverGuessedOver()
{
    StoreWindow w({{u"Foro/Hola.txt"_qs, kSpanish}});
    StoreWindow::pick(ui(w).Forum, u"Foro"_qs);
    QVERIFY(waitForGuess(w));
    w.clickCanned(u"Hola"_qs);
    QMenu *menu = editorMenuAt(w.operator->(), 0);
    QAction *british = languageEntry(menu, u"en_GB"_qs);
    QVERIFY(british);
    choose(menu, british);
    // The choice goes against the language of the texts on purpose: if a guess ran again, it would
    // bring back Spanish and be noticed.
    QCOMPARE(spellingSetting(w, u"Foro"_qs), u"en_GB"_qs);

    // More texts, shown again: no guess runs, the choice stays.
    w.folder().write(u"Canneds/Foro/Gracias.txt"_qs, kSpanish);
    QSignalSpy guessed(&w.services().languageGuesser(), &ForumLanguageGuesser::guessed);
    StoreWindow::pick(ui(w).Forum, u"Forum1"_qs);
    QVERIFY(waitForGuess(w));
    // Showing Forum1 may have produced a guess of its own. The spy is emptied so that the count
    // below concerns Foro alone.
    guessed.clear();
    StoreWindow::pick(ui(w).Forum, u"Foro"_qs);
    // The same first step as in waitForGuess, but without the wait: a guess started by this would
    // still be running and be caught by the next check.
    QCoreApplication::sendPostedEvents(w.operator->(), QEvent::MetaCall);
    QVERIFY(!w.services().languageGuesser().isGuessing(u"Foro"_qs));
    QCOMPARE(guessed.count(), 0);
    QCOMPARE(highlighter(w).language(), u"en_GB"_qs);
    w.clickCanned(u"Hola"_qs);
    menu = editorMenuAt(w.operator->(), 0);
    british = languageEntry(menu, u"en_GB"_qs);
    QVERIFY(british && british->isChecked());
    // No "(guessed)" here, even though a guess for this forum was made earlier.
    QCOMPARE(british->text(), u"British English (United Kingdom) \u2014 en_GB"_qs);
    menu->close();
}

void SpellingWindowTest::theInterfaceLanguageMovesOnlyEmptyForums()
{
    StoreWindow w({{u"Forum1/Lettre.txt"_qs, "Nous vous remercions de votre patience et de votre confiance."}});
    QVERIFY(waitForGuess(w));
    QCOMPARE(highlighter(w).language(), u"fr_FR"_qs);
    w.answerPrompt(u"Vide"_qs);
    ui(w).Ajouter2->click();
    StoreWindow::pick(ui(w).Forum, u"Vide"_qs);
    QVERIFY(waitForGuess(w));
    // An empty forum offers nothing to guess from, so this is the language of the interface,
    // French at this point.
    QCOMPARE(highlighter(w).language(), u"fr_FR"_qs);

    StoreWindow::pick(ui(w).Langue2, u"Espagnol"_qs);
    // The empty forum follows the interface, and no guess is written for it.
    QCOMPARE(highlighter(w).language(), u"es_ES"_qs);
    // A stored guess would tie the forum to one language and keep it from following the next
    // change of the interface.
    QCOMPARE(guessSetting(w, u"Vide"_qs), u"<none>"_qs);
    // The French forum stays French.
    StoreWindow::pick(ui(w).Forum, u"Forum1"_qs);
    QVERIFY(waitForGuess(w));
    QCOMPARE(highlighter(w).language(), u"fr_FR"_qs);
    w.clickCanned(u"Lettre"_qs);
    QVERIFY(waitForDictionary(w.operator->()));
    QVERIFY(!underlined(w.operator->(), u"remercions"_qs));
}

void SpellingWindowTest::noDictionaryLoadsBeforeATextIsShown_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("value");
    // Two ways for the language to be known at start without reading the texts. The second value
    // has the form of a stored guess, language and number of texts; at 5 it is kept, while a guess
    // from one text is made again.
    QTest::newRow("chosen by hand") << kSection << "fr_FR";
    QTest::newRow("guessed from enough texts") << "OrthographeDevinee" << "fr_FR/5";
}

void SpellingWindowTest::noDictionaryLoadsBeforeATextIsShown()
{
    QFETCH(QString, section);
    QFETCH(QString, value);
    // The folder is prepared by hand, without StoreWindow, because the setting must be in the file
    // before the window opens.
    TestProgramFolder folder;
    folder.write(u"Canneds/Forum1/Fautes.txt"_qs, "Une fote.");
    folder.writeSettings({u"Langue=Forum1"_qs, u"Langue2=Fran\u00e7ais"_qs});
    IniFile(folder.filePath(u"configuration.ini"_qs)).writeString(section, u"Forum1"_qs, value);
    TestWindow window = openWindow(folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Lets the requests queued at start reach the window. Without it the checks below could pass
    // simply because nothing had happened yet.
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    const SpellingSession &session = window.services->spelling();
    QVERIFY(!window.services->languageGuesser().isGuessing(u"Forum1"_qs));
    QCOMPARE(highlighter(window).language(), u"fr_FR"_qs);
    // No dictionary is loaded and, with the next check, no thread is busy loading one, although
    // the language is already known.
    QCOMPARE(session.loadedCount(), 0);
    QCOMPARE(window.services->work().spelling().activeThreadCount(), 0);

    // The text shows at once, underlined once its dictionary is loaded.
    const int row = ui(window).Canned->row(ui(window).Canned->findItems(u"Fautes"_qs, Qt::MatchExactly).value(0));
    ui(window).Canned->setCurrentRow(row);
    window->SelectCanned(row);
    QCOMPARE(window->editorText(), u"Une fote."_qs);
    // No events have been handled since the text was selected, so the dictionary cannot be ready
    // yet: the text is on show while loading has only begun.
    QCOMPARE(session.state(u"fr_FR"_qs), DictionaryState::Loading);
    QVERIFY(!underlined(window.get(), u"fote"_qs));
    QVERIFY(waitForDictionary(window.get()));
    QVERIFY(underlined(window.get(), u"fote"_qs));
    QCOMPARE(session.loadedCount(), 1);
}

// Makes the main function, with a QApplication since the tests use widgets. The include after it
// is needed because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(SpellingWindowTest)
#include "tst_spellingwindow.moc"
