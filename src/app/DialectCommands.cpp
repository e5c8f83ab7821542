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

enum FontStyle { NoStyle = -1, Regular = 0, Bold = 1, Italic = 2, Underlined = 4, StruckOut = 8 };

// How a dialect shows a button. No caption: the dialect hides it. NoStyle:
// the button keeps the window's font; the others show their style in a font
// of their own, whose style the dialect replaces as a whole.
struct Look {
    const char *caption = nullptr;
    int style = NoStyle;
};

struct ButtonLooks {
    QPushButton *TForm1::*button;
    std::array<Look, kDialectCount> inDialect;
};

constexpr Look hidden{};

// Rows in the order the buttons are set; columns in the dialect menu's order.
const ButtonLooks kToolbar[] = {
    {&TForm1::b, {{{"b", Bold}, {"B", Bold}, {"b", Bold}, {"b", Bold}, {"G", Bold}, {"G", Bold}}}},
    {&TForm1::i, {{{"i", Italic}, {"I", Italic}, {"i", Italic}, {"i", Italic}, {"i", Italic}, {"I", Regular}}}},
    {&TForm1::u, {{{"u", Underlined}, {"S", Underlined}, {"u", Underlined}, {"u", Underlined}, {"u", Underlined}, hidden}}},
    {&TForm1::Couleur, {{{"Couleur"}, {"Code"}, {"Couleur"}, {"Couleur"}, {"Couleur"}, {"Spoil"}}}},
    {&TForm1::List2, {{{"Liste"}, hidden, {"Liste"}, {"Liste"}, {"Liste"}, {"Mod"}}}},
    {&TForm1::Crochet, {{{"[*]"}, hidden, {"[*]"}, {"[*]"}, {"[*]"}, hidden}}},
    {&TForm1::Img, {{{"Img"}, hidden, {"Img"}, {"Img"}, {"Img"}, hidden}}},
    {&TForm1::Button8, {{{"s", StruckOut}, hidden, {"s", StruckOut}, {"s", StruckOut}, {"s", StruckOut}, hidden}}},
    {&TForm1::Quote, {{{"Citation"}, hidden, {"Citation"}, {"Citation"}, {"Citation"}, {"Cite"}}}},
    {&TForm1::URL, {{{"URL"}, hidden, {"URL"}, {"URL"}, {"URL"}, {"Lien"}}}},
    {&TForm1::Code, {{{"Code"}, hidden, {"Code"}, {"Code"}, {"Code"}, hidden}}},
    {&TForm1::Taille, {{{"Taille"}, hidden, {"Taille"}, {"Taille"}, {"Taille"}, hidden}}},
};

void applyLook(QPushButton *button, const Look &look)
{
    button->setText(QLatin1String(look.caption));
    if (look.style == NoStyle)
        return;
    QFont font = button->font();
    font.setBold(look.style & Bold);
    font.setItalic(look.style & Italic);
    font.setUnderline(look.style & Underlined);
    font.setStrikeOut(look.style & StruckOut);
    button->setFont(font);
}

} // namespace

void TForm1::ApplyDialect(int index)
{
    const Dialect dialect = dialectAt(index);
    PopupMenu3->actions().at(int(dialect))->setChecked(true);
    ForumDialect = dialectName(dialect);
    Button7->setText(ForumDialect);
    BBCode->setTitle(ForumDialect);
    for (const ButtonLooks &row : kToolbar) {
        QPushButton *button = this->*row.button;
        const Look &look = row.inDialect[std::size_t(dialect)];
        const bool shown = look.caption != nullptr;
        // A hidden button keeps its BBcode look, ready for the next dialect.
        applyLook(button, shown ? look : row.inDialect[std::size_t(Dialect::BBcode)]);
        button->setVisible(shown);
    }
}

int TForm1::dialectIndex() const
{
    return PopupMenu3->actions().indexOf(DialectGroup->checkedAction());
}

void TForm1::Button7Click()
{
    PopupMenu3->popup(QCursor::pos());
}

void TForm1::BBcode1Click() { ApplyDialect(int(Dialect::BBcode)); }
void TForm1::CCM1Click() { ApplyDialect(int(Dialect::CCM)); }
void TForm1::SLT1Click() { ApplyDialect(int(Dialect::SLT)); }
void TForm1::IDN1Click() { ApplyDialect(int(Dialect::IDN)); }
void TForm1::AceBoard1Click() { ApplyDialect(int(Dialect::Aceboard)); }
void TForm1::Muxxu1Click() { ApplyDialect(int(Dialect::Muxxu)); }
