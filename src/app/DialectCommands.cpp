#include "app/Unit1.h"

#include "bbcode/Dialect.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

#include <array>

namespace {

// Bits to be combined, apart from NoStyle: Bold | Italic is 3.
enum FontStyle { NoStyle = -1, Regular = 0, Bold = 1, Italic = 2, Underlined = 4, StruckOut = 8 };

// How a dialect shows a button. No caption: the dialect hides it. NoStyle:
// the button keeps the window's font; the others show their style in a font
// of their own, whose style the dialect replaces as a whole.
struct Look {
    const char *caption = nullptr;
    int style = NoStyle;
};

struct ButtonLooks {
    // A pointer to member, so the table can be constant and name no window; ApplyDialect turns it
    // into a real button with this->*.
    QPushButton *Form1Controls::*button;
    std::array<Look, kDialectCount> inDialect;
};

constexpr Look hidden{};

// Rows in the order the buttons are set; columns in the dialect menu's order.
const ButtonLooks kToolbar[] = {
    {&Form1Controls::b, {{{"b", Bold}, {"B", Bold}, {"b", Bold}, {"b", Bold}, {"G", Bold}, {"G", Bold}}}},
    {&Form1Controls::i, {{{"i", Italic}, {"I", Italic}, {"i", Italic}, {"i", Italic}, {"i", Italic}, {"I", Regular}}}},
    {&Form1Controls::u, {{{"u", Underlined}, {"S", Underlined}, {"u", Underlined}, {"u", Underlined}, {"u", Underlined}, hidden}}},
    {&Form1Controls::Couleur, {{{"Couleur"}, {"Code"}, {"Couleur"}, {"Couleur"}, {"Couleur"}, {"Spoil"}}}},
    {&Form1Controls::List2, {{{"Liste"}, hidden, {"Liste"}, {"Liste"}, {"Liste"}, {"Mod"}}}},
    {&Form1Controls::Crochet, {{{"[*]"}, hidden, {"[*]"}, {"[*]"}, {"[*]"}, hidden}}},
    {&Form1Controls::Img, {{{"Img"}, hidden, {"Img"}, {"Img"}, {"Img"}, hidden}}},
    {&Form1Controls::Button8, {{{"s", StruckOut}, hidden, {"s", StruckOut}, {"s", StruckOut}, {"s", StruckOut}, hidden}}},
    {&Form1Controls::Quote, {{{"Citation"}, hidden, {"Citation"}, {"Citation"}, {"Citation"}, {"Cite"}}}},
    {&Form1Controls::URL, {{{"URL"}, hidden, {"URL"}, {"URL"}, {"URL"}, {"Lien"}}}},
    {&Form1Controls::Code, {{{"Code"}, hidden, {"Code"}, {"Code"}, {"Code"}, hidden}}},
    {&Form1Controls::Taille, {{{"Taille"}, hidden, {"Taille"}, {"Taille"}, {"Taille"}, hidden}}},
};

// Regular (0) switches all four attributes off. NoStyle has to return early, since -1 has every
// bit set and would switch them all on.
void applyStyle(QPushButton *button, int style)
{
    if (style == NoStyle)
        return;
    QFont font = button->font();
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underlined);
    font.setStrikeOut(style & StruckOut);
    button->setFont(font);
}

} // namespace

void TForm1::ApplyDialect(Dialect dialect)
{
    ForumDialect = dialect;
    PopupMenu3->actions().at(int(dialect))->setChecked(true);
    Button7->setText(dialectName(dialect));
    BBCode->setTitle(dialectName(dialect));
    for (const ButtonLooks &row : kToolbar) {
        QPushButton *button = this->*row.button;
        const Look &look = row.inDialect[std::size_t(dialect)];
        const bool shown = look.caption != nullptr;
        // A hidden button keeps its BBcode look, ready for the next dialect.
        const Look &kept = shown ? look : row.inDialect[std::size_t(Dialect::BBcode)];
        button->setText(QLatin1String(kept.caption));
        applyStyle(button, kept.style);
        button->setVisible(shown);
    }
}

void TForm1::Button7Click()
{
    // popup() returns at once; the choice comes later through one of the handlers below.
    PopupMenu3->popup(QCursor::pos());
}

void TForm1::BBcode1Click() { ApplyDialect(Dialect::BBcode); }
void TForm1::CCM1Click() { ApplyDialect(Dialect::CCM); }
void TForm1::SLT1Click() { ApplyDialect(Dialect::SLT); }
void TForm1::IDN1Click() { ApplyDialect(Dialect::IDN); }
void TForm1::AceBoard1Click() { ApplyDialect(Dialect::Aceboard); }
void TForm1::Muxxu1Click() { ApplyDialect(Dialect::Muxxu); }
