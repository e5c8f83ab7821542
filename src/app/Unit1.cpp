/*
 * Builds the main window, places its controls, and takes it through showing, resizing and closing.
 * The constructor makes the controls early, because the highlighter is attached to the editor's
 * document, and runs start-up last, inside the error boundary. The bounds given at creation belong
 * to the designed client area; from then on the anchors hold the toolbar and the lower groups,
 * while layOutListAndSplitter works out the list and its bar from m_cannedWidth and CannedLimits.
 * Closing runs FormClose first, and m_life records that it went through.
 */
#include "Unit1.h"

#include "editor/EditorHighlighter.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/PassingNotice.h"
#include "prompt/Unit2.h"
#include "store/StoreWatcher.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The designed client area, and the smallest one: the designed outer minimum
// (735 x 446) less the frame the design was drawn with.
constexpr QSize kDesignClientSize(736, 414);
constexpr QSize kMinimumClientSize(719, 407);
constexpr int kDesignPointSize = 8;

// The parent owns the control, so nobody here deletes it. The position counts from the parent's
// corner: Forum, at (8, 15) in a group at (352, 315), appears at (360, 330) in the window.
template <typename Control>
Control *place(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, QRect bounds)
{
    auto *control = place<QPushButton>(parent, name, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    control->setText(caption);
    control->setAutoDefault(false);
    return control;
}

// `style` is one of QFont's on/off setters, so a single helper serves the bold, italic, underlined
// and struck-out buttons.
QPushButton *styledButton(QWidget *parent, const char *name, const QString &caption, QRect bounds,
                          void (QFont::*style)(bool))
{
    QPushButton *control = button(parent, name, caption, bounds);
    // font() gives a copy; the button changes only once setFont hands it back.
    QFont font = control->font();
    (font.*style)(true);
    control->setFont(font);
    return control;
}

} // namespace

// m_openText is given callbacks, not texts, so each call reads the language and the editor as they
// are at that moment. editorText() needs the editor, so the second one must not be called before
// createControls.
TForm1::TForm1(Services &services, std::unique_ptr<Dialogs> dialogs, QWidget *parent)
    : QWidget(parent), m_services(services), m_dialogs(std::move(dialogs)),
      m_openText([this] { return LocalText(uitext::Conflit); }, [this] { return editorText(); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tessaloquin"));
    // The system's UI font, at the size the window's geometry was drawn for.
    QFont uiFont = font();
    // The controls made below inherit this size, except the list and the editor, which set their
    // own font.
    uiFont.setPointSize(kDesignPointSize);
    setFont(uiFont);
    // Done before createControls, which uses coordinates of this size and reads height() for the
    // splitter bar.
    resize(kDesignClientSize);
    setMinimumSize(kMinimumClientSize);
    createControls();
    followShownLists();
    m_highlighter = new EditorHighlighter(Canned2->document(), m_services.spelling());
    createMenus();
    createLanguageGroupMenu();
    connectEvents();
    createTagKeys();
    setUpKeyboardOrder();
    updateControlStates();
    connect(&storeWatcher(), &StoreWatcher::changed, this, &TForm1::storeChanged);
    // A refused write in the background is told here, on the window's thread.
    m_services.settings().reportRefusalsTo([this](const FileError &error) { tellFailure(error); }, this);
    m_services.setOpenTextLookup([this](const store::CannedFile &file) { return editedTextOf(file); });
    // Before start-up, which gives it the button words of the language.
    Form2 = new TForm2(this);

    // The result is not used here: whether the window may show is read from m_life, through
    // startedUp().
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // Both callbacks hold `this`, and the services outlive the window, so they are withdrawn while
    // its members still exist.
    m_services.settings().reportRefusalsTo({});
    m_services.setOpenTextLookup({});
}

void TForm1::createControls()
{
    const QFont listFont(QStringLiteral("Tahoma"), 8);

    // Provisional bounds: layOutListAndSplitter moves the list to (0, 0) and gives it a width and
    // height within its limits.
    Canned = place<CannedListBox>(this, "Canned", 4, 4, 150, 310);
    Canned->setFont(listFont);
    Canned2 = place<QPlainTextEdit>(this, "Canned2", 160, 32, 569, 282);
    Canned2->setFont(listFont);
    // With the bar always there, the width the text wraps at does not jump when the text grows
    // past the visible height.
    Canned2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Canned2->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    Button1 = button(this, "Button1", QStringLiteral("Copier"), {208, 4, 41, 25});
    SubcatList = place<DropDownList>(this, "SubcatList", 256, 5, 145, 21);
    subcatinc = button(this, "subcatinc", QStringLiteral(">>"), {408, 4, 25, 25});
    Button3 = button(this, "Button3", QStringLiteral("+"), {440, 4, 25, 25});
    Button4 = button(this, "Button4", QStringLiteral("ab|"), {472, 4, 25, 25});
    Button2 = button(this, "Button2", QStringLiteral("-"), {504, 4, 25, 25});
    Button6 = button(this, "Button6", QStringLiteral("PhpBB"), {539, 4, 49, 25});
    P = button(this, "P", QStringLiteral("Prévisualiser"), {591, 4, 82, 25});
    Button5 = button(this, "Button5", QStringLiteral("?"), {679, 4, 49, 25});

    BBCode = place<QGroupBox>(this, "BBCode", 4, 315, 324, 70);
    BBCode->setTitle(QStringLiteral(" BBCode "));
    b = styledButton(BBCode, "b", QStringLiteral("b"), {6, 15, 25, 25}, &QFont::setBold);
    i = styledButton(BBCode, "i", QStringLiteral("i"), {30, 15, 25, 25}, &QFont::setItalic);
    u = styledButton(BBCode, "u", QStringLiteral("u"), {54, 15, 25, 25}, &QFont::setUnderline);
    Couleur = button(BBCode, "Couleur", QStringLiteral("Couleur"), {78, 15, 59, 25});
    List2 = button(BBCode, "List2", QStringLiteral("Liste"), {139, 15, 51, 25});
    Crochet = button(BBCode, "Crochet", QStringLiteral("[*]"), {192, 15, 25, 25});
    Img = button(BBCode, "Img", QStringLiteral("Img"), {216, 15, 35, 25});
    Button7 = button(BBCode, "Button7", QStringLiteral("BBcode"), {253, 15, 62, 25});
    Quote = button(BBCode, "Quote", QStringLiteral("Citation"), {6, 40, 59, 25});
    Button8 = styledButton(BBCode, "Button8", QStringLiteral("s"), {65, 40, 25, 25}, &QFont::setStrikeOut);
    URL = button(BBCode, "URL", QStringLiteral("URL"), {90, 40, 50, 25});
    Code = button(BBCode, "Code", QStringLiteral("Code"), {140, 40, 62, 25});
    Taille = button(BBCode, "Taille", QStringLiteral("Taille"), {203, 40, 55, 25});
    List = button(BBCode, "List", QStringLiteral("..."), {259, 40, 56, 25});

    ForumsEtLangues = place<QGroupBox>(this, "ForumsEtLangues", 352, 315, 377, 93);
    ForumsEtLangues->setTitle(QStringLiteral(" Forums et langues "));
    Forum = place<DropDownList>(ForumsEtLangues, "Forum", 8, 15, 361, 21);
    Ajouter2 = button(ForumsEtLangues, "Ajouter2", QStringLiteral("Ajouter un forum"), {8, 38, 113, 25});
    Modifier2 = button(ForumsEtLangues, "Modifier2", QStringLiteral("Renommer le forum"), {127, 38, 122, 25});
    Supprimer2 = button(ForumsEtLangues, "Supprimer2", QStringLiteral("Supprimer le forum"), {254, 38, 115, 25});
    Langue2 = place<DropDownList>(ForumsEtLangues, "Langue2", 8, 66, 361, 21);

    Precedent = button(this, "Precedent", QStringLiteral("<<"), {4, 388, 44, 21});
    Recherche = place<QLineEdit>(this, "Recherche", 51, 388, 230, 21);
    Recherche->setText(QStringLiteral("Recherche dans la liste"));
    Suivant = button(this, "Suivant", QStringLiteral(">>"), {284, 388, 44, 21});

    ListSplitter = place<SplitterBar>(this, "ListSplitter", 0, 0, 3, height());

    // Over the editor's top, under the "Copier" button.
    CopyNotice = new PassingNotice(
        [this](QSize size) {
            // Right-aligned with the button, whose place is read at each call. QRect::right() is
            // left + width - 1, hence the + 1: at the designed place that edge is 208 + 41 = 249,
            // so a notice 100 wide starts at 149, and one 300 wide at 0 instead of -51.
            return QPoint(qMax(0, Button1->geometry().right() + 1 - size.width()), Canned2->y() + 4);
        },
        this);
    CopyNotice->setObjectName(QStringLiteral("CopyNotice"));

    m_anchors = new Anchors(this);
    // The casts give the braced list a single element type, without which the loop does not
    // compile. Canned and ListSplitter are not anchored, as layOutListAndSplitter places them.
    for (QWidget *control : {static_cast<QWidget *>(Button1), static_cast<QWidget *>(SubcatList),
                             static_cast<QWidget *>(subcatinc), static_cast<QWidget *>(Button3),
                             static_cast<QWidget *>(Button4), static_cast<QWidget *>(Button2),
                             static_cast<QWidget *>(Button6), static_cast<QWidget *>(P),
                             static_cast<QWidget *>(Button5)})
        m_anchors->anchor(control, AnchorTop | AnchorRight);
    m_anchors->anchor(BBCode, AnchorLeft | AnchorBottom);
    m_anchors->anchor(ForumsEtLangues, AnchorRight | AnchorBottom);
    for (QWidget *control : {static_cast<QWidget *>(Precedent), static_cast<QWidget *>(Recherche),
                             static_cast<QWidget *>(Suivant)})
        m_anchors->anchor(control, AnchorLeft | AnchorBottom);
}

void TForm1::showCentred()
{
    // The available area leaves out panels and docks. With 1920 x 1040 from (0, 0), the centre is
    // (959, 519), that of a 736 x 414 window (367, 206), and the window goes to (592, 313).
    // Without a screen it is shown unmoved.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

void TForm1::activateFromAnotherStart()
{
    // Clears the minimized flag alone, so a window that was maximized comes back maximized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // What the user types next searches the list, over the box's last
    // search, and never goes into the text.
    Recherche->setFocus();
    Recherche->selectAll();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A close whose write-back was refused keeps the window and the text.
    if (m_life != Life::Closed && !guarded([this] { FormClose(); })) {
        event->ignore();
        return;
    }
    // Set only after FormClose has succeeded: a refused close can be tried again in full, and a
    // further close event after this one does not run FormClose twice.
    m_life = Life::Closed;
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Comes first, so FormResize finds the list and its bar already at their new bounds.
    layOutListAndSplitter();
    guarded([this] { FormResize(); });
}

void TForm1::setCannedWidth(int width)
{
    // The width is stored already held to the limits, so an excessive request is not remembered.
    m_cannedWidth = CannedLimits.width(width);
    layOutListAndSplitter();
}

// The limits are applied again here because they can change after the width was stored, and
// because m_cannedWidth is 0 until it is first set.
void TForm1::layOutListAndSplitter()
{
    // The list sits on the left edge and takes the client height, within its
    // limits; the splitter bar follows its right border.
    const int listWidth = CannedLimits.width(m_cannedWidth);
    const int listHeight = CannedLimits.height(height());
    Canned->setGeometry(0, 0, listWidth, listHeight);
    // A list 150 wide covers x 0 to 149, so the bar takes 150 to 152, with no gap or overlap.
    ListSplitter->setGeometry(listWidth, 0, 3, listHeight);
}
