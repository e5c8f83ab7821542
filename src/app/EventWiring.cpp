/*
 * Builds the window's three menus and ties the signals of the controls, the menus and the open
 * text to the methods of TForm1. createMenus has to run before connectEvents, which connects the
 * actions it makes, and the controls must exist by then too. Button and menu handlers go through
 * guarded, while the links from m_openText to the editor and the find index are direct. The edited
 * state travels both ways between the editor's document and m_openText.
 */
#include "Unit1.h"

#include "editor/WindowKeys.h"
#include "platform/ColumnMenu.h"
#include "platform/Controls.h"
#include "fields/ForumFieldNames.h"
#include "find/StoreIndex.h"
#include "services/ForumLanguageGuesser.h"
#include "platform/EventHooks.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

QAction *menuEntry(QWidget *menu, const char *name, const QString &caption)
{
    // The menu is the action's parent, so the action lives as long as the menu and needs no delete
    // of its own.
    auto *action = new QAction(caption, menu);
    action->setObjectName(QLatin1String(name));
    menu->addAction(action);
    return action;
}

} // namespace

void TForm1::createMenus()
{
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    AjouterunCannedSpeech1 = menuEntry(PopupMenu2, "AjouterunCannedSpeech1", QStringLiteral("Ajouter un Canned Speech"));
    SupprimerleCannedSpeech1 = menuEntry(PopupMenu2, "SupprimerleCannedSpeech1", QStringLiteral("Supprimer le Canned Speech"));
    RenommerleCannedSpeech1 = menuEntry(PopupMenu2, "RenommerleCannedSpeech1", QStringLiteral("Renommer le Canned Speech"));
    CopierleCanned1 = menuEntry(PopupMenu2, "CopierleCanned1", QStringLiteral("(Presse-papier) Copier le Canned"));
    PopupMenu2->addSeparator();
    // This entry and the next start without a caption, unlike their neighbours; the text has to be
    // set before the menu is of use.
    ChercherTextes1 = menuEntry(PopupMenu2, "ChercherTextes1", QString());
    VerifierOrthographe1 = menuEntry(PopupMenu2, "VerifierOrthographe1", QString());
    AjouterunCannedSpeech1->setShortcut(windowkeys::sequence(windowkeys::Key::AddCanned));
    CopierleCanned1->setShortcut(windowkeys::sequence(windowkeys::Key::CopyWholeText));
    ChercherTextes1->setShortcut(windowkeys::sequence(windowkeys::Key::FindTexts));
    // Also the window's own, so that their keys work wherever the focus is.
    addActions({AjouterunCannedSpeech1, CopierleCanned1, ChercherTextes1});

    PopupMenu1 = new ColumnMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    left1 = menuEntry(PopupMenu1, "left1", QStringLiteral("[left]"));
    center1 = menuEntry(PopupMenu1, "center1", QStringLiteral("[center]"));
    right1 = menuEntry(PopupMenu1, "right1", QStringLiteral("[right]"));
    codebox1 = menuEntry(PopupMenu1, "codebox1", QStringLiteral("[codebox]"));
    email1 = menuEntry(PopupMenu1, "email1", QStringLiteral("[email]"));
    Indent1 = menuEntry(PopupMenu1, "Indent1", QStringLiteral("[indent]"));
    Lista1 = menuEntry(PopupMenu1, "Lista1", QStringLiteral("[list=a]"));
    N1 = menuEntry(PopupMenu1, "N1", QStringLiteral("[list=1]"));
    Spoiler1 = menuEntry(PopupMenu1, "Spoiler1", QStringLiteral("[spoiler]"));
    sub1 = menuEntry(PopupMenu1, "sub1", QStringLiteral("[sub]"));
    sup1 = menuEntry(PopupMenu1, "sup1", QStringLiteral("[sup]"));
    php1 = menuEntry(PopupMenu1, "php1", QStringLiteral("[php]"));
    // Splits the twelve entries evenly: left1 to Indent1 make the first six, Lista1 to php1 the
    // other six. An entry added above Lista1 lengthens the first column.
    PopupMenu1->startColumnAt(Lista1);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    DialectGroup = new QActionGroup(this);
    DialectGroup->setExclusive(true);
    // ApplyDialect finds the entry to check with actions().at(int(dialect)), so these entries must
    // stand in the order of the Dialect values. A separator or another entry put among them would
    // shift the index and check the wrong one.
    BBcode1 = menuEntry(PopupMenu3, "BBcode1", QStringLiteral("BBcode"));
    CCM1 = menuEntry(PopupMenu3, "CCM1", QStringLiteral("CCM"));
    SLT1 = menuEntry(PopupMenu3, "SLT1", QStringLiteral("SLT"));
    IDN1 = menuEntry(PopupMenu3, "IDN1", QStringLiteral("IDN"));
    AceBoard1 = menuEntry(PopupMenu3, "AceBoard1", QStringLiteral("AceBoard"));
    Muxxu1 = menuEntry(PopupMenu3, "Muxxu1", QStringLiteral("Muxxu"));
    // Without being checkable an entry would ignore the setChecked of ApplyDialect; the exclusive
    // group then unchecks the previous dialect by itself.
    for (QAction *entry : PopupMenu3->actions()) {
        entry->setCheckable(true);
        DialectGroup->addAction(entry);
    }
}

void TForm1::connectEvents()
{
    // Every handler runs inside the error boundary.
    const auto on = [this](auto *sender, auto signal, void (TForm1::*handler)()) {
        // The slot takes no arguments, so a signal that carries some, such as the index of
        // activated or the flag of clicked, can still lead to a plain handler. With this as
        // context object, the connection ends with the window.
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };

    // The open text decides whether it was edited; the editor tells it of
    // edits, and the controls and the watched files follow what is open.
    connect(Canned2->document(), &QTextDocument::modificationChanged, &m_openText, [this](bool changed) {
        // This and the two connections below form a loop, which settles because the document emits
        // modificationChanged only when its state really changes: setting it to the state it
        // already has emits nothing.
        changed ? m_openText.markAsModified() : m_openText.markAsClean();
    });
    connect(&m_openText, &OpenText::modified, Canned2, [this] { Canned2->document()->setModified(true); });
    connect(&m_openText, &OpenText::clean, Canned2, [this] { Canned2->document()->setModified(false); });
    connect(&m_openText, &OpenText::readOnlyChanged, this, [this] { updateControlStates(); });
    for (auto signal : {&OpenText::opened, &OpenText::closed})
        connect(&m_openText, signal, this, [this] {
            // Opening or closing a text changes which files must be watched, as followStore puts
            // the shown file and its main file first in the list it hands to the watcher.
            updateControlStates();
            followStore();
        });
    connect(&m_openText, &OpenText::written, this,
            [this](const QString &path, const QString &text) {
                // The index gets the text just written along with its path, and the field names
                // are filed under the folder that holds the file, which is the folder
                // fillFieldMenu asks about.
                findIndex().updateText(path, text);
                m_services.fieldNames().addText(QFileInfo(path).path(), text);
            });
    connect(&m_openText, &OpenText::conflictCopyKept, this,
            [this](const QString &path) { findIndex().updateFile(path); });
    connect(&m_services.languageGuesser(), &ForumLanguageGuesser::guessed, this,
            [this](const QString &forum) { guarded([&] { languageGuessed(forum); }); });

    connect(Canned, &CannedListBox::mouseDown, this,
            [this](Qt::MouseButton button, const QPoint &position, const QPoint &globalPosition) {
                // The inner lambda refers to the signal's arguments, so guarded has to call it
                // before it returns; a deferred call would need copies. The same goes for the
                // other [&] lambdas here.
                guarded([&] { CannedMouseDown(button, position, globalPosition); });
            });
    on(Canned, &CannedListBox::userSelected, &TForm1::CannedClick);
    on(Canned, &CannedListBox::doubleClicked, &TForm1::CannedDblClick);
    eventhooks::onKeyPress(Canned2, [this](QKeyEvent *event) { guarded([&] { Canned2KeyDown(event); }); });
    eventhooks::onFocusIn(Canned2, [this] { guarded([this] { Canned2Enter(); }); });
    // The editor emits customContextMenuRequested only under this policy; otherwise it would show
    // its standard menu and Canned2ContextMenu would not run.
    Canned2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Canned2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { guarded([&] { Canned2ContextMenu(position); }); });
    // The search goes through nested children as well, but finds just the controls that exist now:
    // one added to BBCode later would not call BBCodeEnter on focus.
    for (QWidget *control : BBCode->findChildren<QWidget *>())
        eventhooks::onFocusIn(control, [this] { guarded([this] { BBCodeEnter(); }); });

    on(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    on(SubcatList, &DropDownList::dropDown, &TForm1::SubcatListDropDown);
    connect(SubcatList, &QComboBox::activated, this, [this] {
        // The order matters, and the second step depends on the first: SubcatListChange runs only
        // when guarded returns true for SubcatListClick.
        guarded([this] { SubcatListClick(); }) && guarded([this] { SubcatListChange(); });
    });
    on(subcatinc, &QPushButton::clicked, &TForm1::subcatincClick);
    on(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    on(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    on(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    on(Button6, &QPushButton::clicked, &TForm1::Button6Click);
    on(P, &QPushButton::clicked, &TForm1::PClick);
    on(Button5, &QPushButton::clicked, &TForm1::Button5Click);

    // The handler belongs to the button, not to its caption. ApplyDialect rewrites captions, so
    // that Couleur may read "Code" or "Spoil", and the click still arrives at CouleurClick.
    on(b, &QPushButton::clicked, &TForm1::bClick);
    on(i, &QPushButton::clicked, &TForm1::iClick);
    on(u, &QPushButton::clicked, &TForm1::uClick);
    on(Couleur, &QPushButton::clicked, &TForm1::CouleurClick);
    on(List2, &QPushButton::clicked, &TForm1::List2Click);
    on(Crochet, &QPushButton::clicked, &TForm1::CrochetClick);
    on(Img, &QPushButton::clicked, &TForm1::ImgClick);
    on(Button7, &QPushButton::clicked, &TForm1::Button7Click);
    on(Quote, &QPushButton::clicked, &TForm1::QuoteClick);
    on(Button8, &QPushButton::clicked, &TForm1::Button8Click);
    on(URL, &QPushButton::clicked, &TForm1::URLClick);
    on(Code, &QPushButton::clicked, &TForm1::CodeClick);
    on(Taille, &QPushButton::clicked, &TForm1::TailleClick);
    on(List, &QPushButton::clicked, &TForm1::ListClick);

    // activated comes from a choice of the user's, not from setCurrentIndex. Code that changes the
    // row must therefore call ForumChange itself, as openCanned does.
    on(Forum, &QComboBox::activated, &TForm1::ForumChange);
    on(Ajouter2, &QPushButton::clicked, &TForm1::Ajouter2Click);
    on(Modifier2, &QPushButton::clicked, &TForm1::Modifier2Click);
    on(Supprimer2, &QPushButton::clicked, &TForm1::Supprimer2Click);
    on(Langue2, &QComboBox::activated, &TForm1::Langue2Change);

    on(Precedent, &QPushButton::clicked, &TForm1::PrecedentClick);
    on(Suivant, &QPushButton::clicked, &TForm1::SuivantClick);
    // textChanged, unlike activated above, is also emitted when code sets the text, so filling
    // Recherche from the program runs RechercheChange too.
    on(Recherche, &QLineEdit::textChanged, &TForm1::RechercheChange);
    on(Recherche, &QLineEdit::returnPressed, &TForm1::RechercheEnter);
    eventhooks::onMouseClick(Recherche, [this] { guarded([this] { RechercheClick(); }); });
    eventhooks::onKeyPress(Recherche, [this](QKeyEvent *event) { guarded([&] { RechercheKeyDown(event); }); });

    // The splitter has two signals in use: moved has the layout done again through FormResize,
    // while dragged hands the width to setCannedWidth.
    on(ListSplitter, &SplitterBar::moved, &TForm1::FormResize);
    connect(ListSplitter, &SplitterBar::dragged, this, [this](int width) { setCannedWidth(width); });

    // triggered covers both the menu entry and its shortcut, so the two ways in share one handler.
    on(AjouterunCannedSpeech1, &QAction::triggered, &TForm1::AjouterunCannedSpeech1Click);
    on(SupprimerleCannedSpeech1, &QAction::triggered, &TForm1::SupprimerleCannedSpeech1Click);
    on(RenommerleCannedSpeech1, &QAction::triggered, &TForm1::RenommerleCannedSpeech1Click);
    on(CopierleCanned1, &QAction::triggered, &TForm1::CopierleCanned1Click);
    on(ChercherTextes1, &QAction::triggered, &TForm1::ChercherTextes1Click);
    on(VerifierOrthographe1, &QAction::triggered, &TForm1::VerifierOrthographe1Click);

    on(left1, &QAction::triggered, &TForm1::left1Click);
    on(center1, &QAction::triggered, &TForm1::center1Click);
    on(right1, &QAction::triggered, &TForm1::right1Click);
    on(codebox1, &QAction::triggered, &TForm1::codebox1Click);
    on(email1, &QAction::triggered, &TForm1::email1Click);
    on(Indent1, &QAction::triggered, &TForm1::Indent1Click);
    on(Lista1, &QAction::triggered, &TForm1::Lista1Click);
    on(N1, &QAction::triggered, &TForm1::N1Click);
    on(Spoiler1, &QAction::triggered, &TForm1::Spoiler1Click);
    on(sub1, &QAction::triggered, &TForm1::sub1Click);
    on(sup1, &QAction::triggered, &TForm1::sup1Click);
    on(php1, &QAction::triggered, &TForm1::php1Click);

    // ApplyDialect checks its entry with setChecked, which emits toggled but not triggered, so
    // applying a dialect does not call these handlers again.
    on(BBcode1, &QAction::triggered, &TForm1::BBcode1Click);
    on(CCM1, &QAction::triggered, &TForm1::CCM1Click);
    on(SLT1, &QAction::triggered, &TForm1::SLT1Click);
    on(IDN1, &QAction::triggered, &TForm1::IDN1Click);
    on(AceBoard1, &QAction::triggered, &TForm1::AceBoard1Click);
    on(Muxxu1, &QAction::triggered, &TForm1::Muxxu1Click);
}
