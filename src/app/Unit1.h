#pragma once

#include "platform/Anchors.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBoundary.h"
#include "platform/IniFile.h"
#include "platform/ProgramPaths.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class CannedListBox;
class DropDownList;
class QAction;
class QActionGroup;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class SplitterBar;
class TForm2;

// The main window: the canned list, the editor, the tag toolbar, the forum and
// language selectors. Its handlers are defined in the folder of the subsystem
// they belong to; this class only declares them.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // `paths` name the language file, the settings file and the default store.
    // Start-up runs here.
    explicit TForm1(const ProgramPaths &paths, std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>(),
                    QWidget *parent = nullptr);
    ~TForm1() override;

    // False when start-up stopped (no language file); the window must not show.
    bool startedUp() const { return m_startedUp; }
    Dialogs &dialogs() { return *m_dialogs; }
    // Brings the window to the front, restoring it when minimized.
    void activateFromAnotherStart();
    // Shows the window in the middle of the screen, as it opens at start.
    void showCentred();
    // Runs a handler inside the error boundary; false when it ended on an error.
    template <typename Handler> bool guarded(Handler &&handler)
    {
        return runGuarded(*m_dialogs, this, std::forward<Handler>(handler));
    }

    // Controls, as the window design names them.
    CannedListBox *Canned = nullptr;
    QPlainTextEdit *Canned2 = nullptr;
    QPushButton *Button1 = nullptr;
    DropDownList *SubcatList = nullptr;
    QPushButton *subcatinc = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *P = nullptr;
    QPushButton *Button5 = nullptr;
    QGroupBox *BBCode = nullptr;
    QPushButton *b = nullptr;
    QPushButton *i = nullptr;
    QPushButton *u = nullptr;
    QPushButton *Couleur = nullptr;
    QPushButton *List2 = nullptr;
    QPushButton *Crochet = nullptr;
    QPushButton *Img = nullptr;
    QPushButton *Button7 = nullptr;
    QPushButton *Quote = nullptr;
    QPushButton *Button8 = nullptr;
    QPushButton *URL = nullptr;
    QPushButton *Code = nullptr;
    QPushButton *Taille = nullptr;
    QPushButton *List = nullptr;
    QGroupBox *ForumsEtLangues = nullptr;
    DropDownList *Forum = nullptr;
    QPushButton *Ajouter2 = nullptr;
    QPushButton *Modifier2 = nullptr;
    QPushButton *Supprimer2 = nullptr;
    DropDownList *Langue2 = nullptr;
    QPushButton *Precedent = nullptr;
    QLineEdit *Recherche = nullptr;
    QPushButton *Suivant = nullptr;
    SplitterBar *ListSplitter = nullptr;

    QMenu *PopupMenu2 = nullptr;
    QAction *AjouterunCannedSpeech1 = nullptr;
    QAction *SupprimerleCannedSpeech1 = nullptr;
    QAction *RenommerleCannedSpeech1 = nullptr;
    QAction *CopierleCanned1 = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *left1 = nullptr;
    QAction *center1 = nullptr;
    QAction *right1 = nullptr;
    QAction *codebox1 = nullptr;
    QAction *email1 = nullptr;
    QAction *Indent1 = nullptr;
    QAction *Lista1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Spoiler1 = nullptr;
    QAction *sub1 = nullptr;
    QAction *sup1 = nullptr;
    QAction *php1 = nullptr;

    QMenu *PopupMenu3 = nullptr;
    QActionGroup *DialectGroup = nullptr;
    QAction *BBcode1 = nullptr;
    QAction *CCM1 = nullptr;
    QAction *SLT1 = nullptr;
    QAction *IDN1 = nullptr;
    QAction *AceBoard1 = nullptr;
    QAction *Muxxu1 = nullptr;

    TForm2 *Form2 = nullptr;

    // Application state.
    QString StoreRoot;       // always ends with "/"
    QString CurrentForum;    // empty when none
    QString CurrentCanned;   // empty when none
    bool SearchPromptShown = true;
    int DisplayScale = 0;    // percent; 0 until start-up has read it
    int EditorFontSize = 0;  // points
    QString ForumDialect = QStringLiteral("BBcode");
    QString ValidateCaption;
    QString CancelCaption;
    std::unique_ptr<IniFile> ConfigIni;
    std::unique_ptr<IniFile> LangIni;
    QColor LastChosenColor = Qt::black;
    SizeLimits CannedLimits;
    SizeLimits EditorLimits;

    // --- app: start-up, settings and geometry (src/app) ---
    void FormCreate();
    void FormClose();
    void FormResize();
    void Button5Click();
    QString readSetting(const QString &key, const QString &defaultValue = {}) const;
    int readSettingInteger(const QString &key, int defaultValue) const;
    bool settingExists(const QString &key) const;
    void writeSetting(const QString &key, const QString &value);
    void writeSettingInteger(const QString &key, int value);
    // Where the preview page is written; removed with its content at close.
    QString previewFolder();

    // --- store: layout, scanning and store commands (src/store) ---
    void SetUpStoreRoot();
    void ScanDirectory(const QString &folder);
    void Scan(const QString &folder);
    bool SaveEditorToFile(const QString &name);
    bool LoadEditorFromFile(const QString &name);
    bool FillSubcatList(const QString &title);
    void UpdateSubcatControls();
    bool EnableSubcatControls();
    bool DisableSubcatControls();
    QString forumFilePath(const QString &name) const;
    bool forumChosen() const;
    QString selectedCannedName() const;
    // The selector's entry whose text the editor shows. A pick in the selector
    // names only the new entry, and the text shown must first go back to the
    // file of the old one. Every refill of the selector clears it; a refill
    // shows the first entry.
    QPersistentModelIndex ShownSubcat;

    void AjouterunCannedSpeech1Click();
    void SupprimerleCannedSpeech1Click();
    void RenommerleCannedSpeech1Click();
    bool DeleteCannedFiles();
    bool RenameCannedFiles(const QString &newName);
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
    bool HasForbiddenChars() const;

    // --- editor: list, editor, search and stepping (src/editor) ---
    // The editor's text with CR LF line ends, as it is written to files.
    QString editorText() const;
    void setEditorText(const QString &text);
    void SelectCanned(int position);
    void CannedClick();
    void CannedMouseDown(Qt::MouseButton button, const QPoint &position, const QPoint &globalPosition);
    void CannedDblClick();
    void Canned2KeyDown(QKeyEvent *event);
    void Canned2Enter();
    void BBCodeEnter();
    void Button1Click();
    void CopierleCanned1Click();
    void copyWholeText();

    enum class SearchDirection { FromTop, Backwards, Forwards };
    int FindCanned(const QString &text, SearchDirection direction) const;
    void RechercheChange();
    void RechercheClick();
    void RechercheKeyDown(QKeyEvent *event);
    void SuivantClick();
    void PrecedentClick();

    // --- bbcode: dialects and tag commands (src/bbcode) ---
    void ApplyDialect(int index);
    int dialectIndex() const;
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

    // --- render: preview and phpBB commands (src/render) ---
    void PClick();
    void Button6Click();

    // --- i18n: language file and confirmation (src/i18n) ---
    QString LocalText(const QString &key) const;
    void ApplyUITexts();
    void Langue2Change();
    int MessageDlgF(const QString &msg, const QString &caption, DialogType type,
                    const QList<ModalResult> &buttons, int helpContext = 0);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createMenus();
    void connectEvents();
    void layOutListAndSplitter();
    void setCannedWidth(int width);
    void scaleBy(int percent);

    ProgramPaths m_paths;
    std::unique_ptr<Dialogs> m_dialogs;
    Anchors *m_anchors = nullptr;
    int m_cannedWidth = 0;
    bool m_startedUp = false;
    bool m_closed = false;
    // Whether the last settings write was refused; see writeSetting.
    bool m_settingsWriteFailing = false;
    std::unique_ptr<QTemporaryDir> m_previewFolder;
};
