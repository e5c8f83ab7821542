#pragma once

#include "Form1Controls.h"
#include "bbcode/Dialect.h"
#include "editor/WindowKeys.h"
#include "fields/TextToCopy.h"
#include "platform/Anchors.h"
#include "platform/CommandNesting.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBoundary.h"
#include "services/Services.h"
#include "store/OpenText.h"
#include "store/Store.h"
#include "store/StoreLists.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CannedListBox;
class CommandRules;
class FindWindow;
class StoreIndex;
struct FindResult;
class DropDownList;
class EditorHighlighter;
class QKeyEvent;
class QMenu;
class QPushButton;
class SpellingReportWindow;
class StoreWatcher;
struct UiTextKey;
class TForm2;
namespace store {
class CannedFile;
class NameCheck;
}

// The main window: the canned list, the editor, the tag toolbar, the forum and
// language selectors. Its handlers are defined in src/app, one command file per
// feature; the rules they apply live in the folders below. Its controls and state are
// private; tests reach them through their driver (tests/support).
class TForm1 : public QWidget, private Form1Controls
{
    Q_OBJECT
public:
    // A view of `services`, which outlive it. Start-up runs here.
    explicit TForm1(Services &services, std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>(),
                    QWidget *parent = nullptr);
    ~TForm1() override;

    // False when start-up stopped (no language file); the window must not show.
    bool startedUp() const { return m_life != Life::NotStarted; }
    Dialogs &dialogs() { return *m_dialogs; }
    // Brings the window to the front, restoring it when minimized.
    void activateFromAnotherStart();
    // Shows the window in the middle of the screen, as it opens at start.
    void showCentred();
    // Closes as the session ends, with nobody to answer: nothing is asked,
    // and a text that cannot be written back goes to a rescue file.
    void closeUnattended();
    // Runs a handler inside the error boundary; false when it ended on an
    // error. Changes found on disk meanwhile are shown once it has ended, so
    // no command sees its lists change under it.
    template <typename Handler> bool guarded(Handler &&handler)
    {
        m_commands.enter();
        const bool done = runGuarded(
            *m_dialogs, this, [this](const FileError &error) { tellFailure(error); }, std::forward<Handler>(handler));
        if (m_commands.leave())
            scheduleRefresh();
        return done;
    }

    // What the window shows, below its controls: the store and its current
    // forum, and the canned speech whose text the editor holds.
    Store &store() { return m_services.store(); }
    const Store &store() const { return m_services.store(); }
    OpenText &openText() { return m_openText; }
    const OpenText &openText() const { return m_openText; }
    StoreWatcher &storeWatcher() { return m_services.watcher(); }
    Services &services() { return m_services; }
    Settings &settings() { return m_services.settings(); }
    // The controls (Form1Controls) and the state are private, below.

    // --- app: start-up, settings and geometry (src/app) ---
    void FormCreate();
    void FormClose();
    void FormResize();
    void Button5Click();
    // Where the preview page is written; removed with its content at close.
    QString previewFolder() { return m_services.previewFolder(); }

    // --- store: layout, scanning and store commands (src/store) ---
    void SetUpStoreRoot();
    void ScanDirectory(const QString &folder);
    void Scan(const QString &folder);
    // Shows a file of a canned speech of the current forum in the editor.
    void showFile(const QString &title, const QString &subcat = {});
    // Why the open text is written back, which says what is written.
    enum class Leaving {
        // A command on the store follows; the text stays open.
        ForACommand,
        // Another canned speech is shown next: while a subcategory is shown,
        // the main file takes its text too.
        ForAnotherCanned,
        // Another forum is shown next: nothing stays open, the editor and the
        // subcategories are emptied.
        ForAnotherForum,
    };
    // Writes the open text back, if it was edited. A failed write is told
    // and stops the command, keeping it all as it was.
    void leaveOpenText(Leaving how);
    // Forgets the open text without writing it (its files have gone, or
    // went with a deletion), and empties the editor and the subcategories.
    void dropOpenText();
    bool FillSubcatList(const QString &title);
    // Shows the subcategory at `row` of the selector, the shown one written
    // back first. When the write or the load fails, the selector names the
    // shown one again.
    void switchSubcat(int row);
    void UpdateSubcatControls();
    // Which controls can be used follows from what is open; nothing else
    // switches them on or off.
    void updateControlStates();
    // Whether each command applies now; see CommandRules.
    CommandRules commandRules() const;
    // Checks typed names against the store and the lists shown.
    store::NameCheck nameCheck() const;
    bool forumChosen() const;
    QString selectedCannedName() const;
    // Shows the lists and the open text as they now are on disk, keeping the
    // forum, the selected row, the search box and any edit. Never writes.
    void refreshFromDisk();
    // The row of `title` in the list: the one named exactly, else one named
    // in another case; -1 when none.
    int rowOfTitle(const QString &title) const;

    // The entries a name is typed for.
    enum class NamedEntry { Forum, Canned, Subcat };

    void AjouterunCannedSpeech1Click();
    void SupprimerleCannedSpeech1Click();
    void RenommerleCannedSpeech1Click();
    bool DeleteCannedFiles();
    bool RenameCannedFiles(const QString &newName);
    void openList(DropDownList *list);
    void ForumChange();
    void Ajouter2Click();
    void Modifier2Click();
    void Supprimer2Click();
    void SubcatListDropDown();
    void SubcatListClick();
    void SubcatListChange();
    void subcatincClick();
    void Button3Click();
    void Button2Click();
    void Button4Click();

    // --- prompt: the title prompt (src/prompt) ---
    struct TitleAnswer {
        bool validated = false;
        QString text;
    };
    TitleAnswer AskTitle(const QString &caption, const QString &initialText);

    // --- editor: list, editor, search and stepping (src/editor) ---
    // The editor's text with CR LF line ends, as it is written to files.
    QString editorText() const;
    // Replaces the editor's text as an edit would.
    void setEditorText(const QString &text);
    // Shows a file's text, unedited.
    void loadEditorText(const QString &text);
    void SelectCanned(int position);
    void CannedClick();
    void CannedMouseDown(Qt::MouseButton button, const QPoint &position, const QPoint &globalPosition);
    void CannedDblClick();
    void Canned2KeyDown(QKeyEvent *event);
    void Canned2Enter();
    // The editor's context menu at `position`, in the editor's viewport.
    void Canned2ContextMenu(const QPoint &position);
    void BBCodeEnter();
    void Button1Click();
    void CopierleCanned1Click();
    // Copies the editor's whole text, its fields filled in (see src/fields).
    void copyWholeText();
    // The editor's menu entries that insert fields.
    void addFieldEntries(QMenu *menu);

    enum class SearchDirection { FromTop, Backwards, Forwards };
    int FindCanned(const QString &text, SearchDirection direction) const;
    void RechercheChange();
    void RechercheClick();
    void RechercheKeyDown(QKeyEvent *event);
    // Enter copies the text the box found, as the "Copier" button does.
    void RechercheEnter();
    void SuivantClick();
    void PrecedentClick();

    // --- bbcode: dialects and tag commands (src/bbcode) ---
    void ApplyDialect(Dialect dialect);
    // The dialect's position in its menu.
    int dialectIndex() const { return int(ForumDialect); }
    // The dialect the tag commands write.
    Dialect dialect() const { return ForumDialect; }
    void Button7Click();
    void BBcode1Click();
    void CCM1Click();
    void SLT1Click();
    void IDN1Click();
    void AceBoard1Click();
    void Muxxu1Click();
    void AddBBCode(const QString &opening, const QString &closing);
    void bClick();
    void iClick();
    void uClick();
    void CouleurClick();
    void List2Click();
    void CrochetClick();
    void ImgClick();
    void Button8Click();
    void QuoteClick();
    void URLClick();
    void CodeClick();
    void TailleClick();
    void ListClick();
    void left1Click();
    void center1Click();
    void right1Click();
    void codebox1Click();
    void email1Click();
    void Indent1Click();
    void Lista1Click();
    void N1Click();
    void Spoiler1Click();
    void sub1Click();
    void sup1Click();
    void php1Click();

    // --- find: canned speeches found by their words (src/find) ---
    void ChercherTextes1Click();
    // What choosing a find result does besides opening it.
    enum class FoundThen { Show, CopyAndShow };
    // Opens a found canned speech as the user would by hand, with the hit
    // selected in the editor; its whole text copied first when asked.
    void openFoundResult(const FindResult &result, FoundThen then = FoundThen::Show);
    StoreIndex &findIndex() { return m_services.findIndex(); }
    // Null until the find window is first opened.
    FindWindow *findWindow() const { return m_findWindow; }
    // Opens a canned speech of a forum (its subcategory when `inSubcat`) as
    // the user would by hand, the text left written back first; false when
    // it is no longer there.
    bool openCanned(const QString &forum, const QString &title, bool inSubcat, const QString &subcat);
    // Selects `length` characters from `start` of the editor's text (none
    // when `start` is negative), and brings the window and the editor to the
    // user.
    void showInEditor(qsizetype start, qsizetype length);

    // --- spell: spelling as one types, and a forum's report (src/spell) ---
    // The entries of the word at `position` (in the editor's viewport) and
    // the forum's spelling language, around the editor's standard entries.
    void addSpellingEntries(QMenu *menu, const QPoint &position);
    // The dictionary the current forum's texts are checked in; empty for none.
    ForumLanguage forumLanguage() const;
    QString forumSpellingLanguage() const;
    // The current forum is shown: its language is guessed from its texts,
    // when it is to be, once the window has shown.
    void forumShown();
    // The current forum's choice, remembered in the settings.
    void chooseSpellingLanguage(const QString &id);
    // The editor's marks and the report follow the current forum.
    void followForumLanguage();
    // The forum's language was guessed: the editor's marks follow it, and a
    // report asked for meanwhile opens.
    void languageGuessed(const QString &forum);
    // A renamed forum keeps its spelling language; a deleted one drops it.
    void keepForumLanguage(const QString &oldName, const QString &newName);
    void forgetForumLanguage(const QString &forum);
    void VerifierOrthographe1Click();
    // Opens a text of the report with the misspelled word selected.
    void openMisspelledWord(const QString &forum, const store::CannedFile &place, const QString &word);
    // The personal word list could not be written: said once a run.
    void personalListNotWritten(const FileError &error);
    // Null until the report is first asked for.
    SpellingReportWindow *spellingReport() const { return m_spellingReport; }

    // --- render: preview and phpBB commands (src/render) ---
    void PClick();
    void Button6Click();

    // --- i18n: language file and confirmation (src/i18n) ---
    QString LocalText(const UiTextKey &key) const;
    void ApplyUITexts();
    // Names and describes the controls for screen readers, in the interface
    // language, and gives the symbol buttons their tooltips.
    void applyAccessibleNames();
    void Langue2Change();

    // --- pick: the quick picker's shortcut (src/app/PickShortcutCommand) ---
    void changePickShortcut();
    int MessageDlgF(const QString &msg, const QString &caption, DialogType type,
                    const QList<ModalResult> &buttons, int helpContext = 0);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class Form1Driver;

    // Start-up, in this order: the controls fitted to the window, the
    // program's files opened (false without a language file), the store
    // scanned, the settings applied, and the other forums swept.
    void fitControlsToWindow();
    bool languageFileFound();
    void scanStore();
    void applySettings();
    void sweepOtherForums();
    void applyLanguageSetting();
    void openRememberedForum();
    void applyDisplaySettings();
    // Makes the selector's entry named `language`, in any case, the UI
    // language; none when there is no such entry.
    void showLanguage(const QString &language);

    void createControls();
    void createMenus();
    void createLanguageGroupMenu();
    void showPickShortcut();
    // What the window has of a canned speech for another front end: its
    // edited text, written back first; none unless it is the one open and
    // edited.
    std::optional<QString> editedTextOf(const store::CannedFile &file);
    void connectEvents();
    // Ctrl+B, Ctrl+I, Ctrl+U and Ctrl+K press the bold, italic, underline
    // and link buttons, where the dialect shows them.
    void createTagKeys();
    // The tag buttons that have a key, with their key.
    QList<std::pair<windowkeys::Key, QPushButton *>> keyedTagButtons() const;
    // The Tab order of the controls, and the way out of the editor.
    void setUpKeyboardOrder();
    void layOutListAndSplitter();
    void setCannedWidth(int width);
    void scaleBy(int percent);

    // Renames the forum shown, the selected canned speech or the subcategory
    // shown, with the name the user types.
    void renameEntry(NamedEntry kind);
    // The name of the entry renameEntry would rename; none when the command
    // does not apply.
    std::optional<QString> renamedEntry(NamedEntry kind) const;

    // The lists shown follow m_lists.
    void followShownLists();
    void showAdded(StoreLists::Kind kind, int row);
    void showRemoved(StoreLists::Kind kind, int row);
    void showReplaced(StoreLists::Kind kind);

    void scheduleRefresh();
    void storeChanged();
    // Once closing is decided: changes on disk are no longer shown, and a
    // refresh held back meanwhile is dropped.
    void stopFollowingStore();
    // The refresh of the open text's subcategories and text; see
    // refreshFromDisk.
    void followOpenText();
    void followStore();
    // Tells the user what else the write-back did (versions kept as conflict
    // copies, a forum folder made again) and, once, a write it could not do.
    // A failed write-back then stops the command.
    void afterWriteBack(const OpenText::Outcome &outcome);
    // The lines that tell the user what else a write-back did.
    QStringList writeBackLines(const OpenText::Outcome &outcome);
    // The write-back at close. A text that cannot reach its file goes to a
    // rescue file, which the user is asked about unless the session is
    // ending. False when the window must stay open with it.
    bool keepTextBeforeClosing();
    // A message box, or the session's log when nobody is there to answer;
    // `details`, the system's words, shown on demand.
    void tell(const QString &text, DialogType type = DialogType::Information, const QString &details = {});
    // A failed file or settings operation, told in the interface language.
    void tellFailure(const FileError &error);

    // Fields: the copy asks their values in a dialog of the window; the
    // menu lists the built-ins and the names this forum's texts use.
    fields::AskValues askFieldValues();
    void fillFieldMenu(QMenu *menu);
    void insertField(const QString &name);
    void insertNewField();

    // Application state; beside it, the store and the open text.
    bool SearchPromptShown = true;
    int DisplayScale = 0;    // percent; 0 until start-up has read it
    Dialect ForumDialect = Dialect::BBcode;
    QColor LastChosenColor = Qt::black;
    SizeLimits CannedLimits;
    SizeLimits EditorLimits;

    Services &m_services;
    std::unique_ptr<Dialogs> m_dialogs;
    OpenText m_openText;
    // The names the lists show.
    StoreLists m_lists;
    // The marks of the editor's text: fields and misspelled words.
    EditorHighlighter *m_highlighter = nullptr;
    // The forum whose report waits for its language's guess.
    QString m_reportAwaitsGuessOf;
    FindWindow *m_findWindow = nullptr;
    SpellingReportWindow *m_spellingReport = nullptr;
    CommandNesting m_commands;
    Anchors *m_anchors = nullptr;
    int m_cannedWidth = 0;
    // Open from start-up until it closes; not started without a language
    // file; ending unattended from closeUnattended on.
    enum class Life { NotStarted, Open, EndingUnattended, Closed };
    Life m_life = Life::Open;
};
