#include "Unit1.h"

#include "editor/WindowKeys.h"
#include "i18n/UiTextKeys.h"
#include "platform/ColumnMenu.h"
#include "platform/Controls.h"
#include "platform/FocusEscape.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A control as a screen reader names and describes it. Without a name key the
// control is named by its caption, which says what it does.
struct Described {
    QWidget *control;
    const UiTextKey *name;
    const UiTextKey *description;
};

} // namespace

void TForm1::applyAccessibleNames()
{
    const auto text = [this](const UiTextKey *key) { return key ? LocalText(*key) : QString(); };
    const QList<Described> described = {
        {Canned, &uitext::NomListeCanned, &uitext::AideListeCanned},
        {Canned2, &uitext::NomTexteCanned, &uitext::AideTexteCanned},
        {Button1, nullptr, &uitext::AideCopier},
        {SubcatList, &uitext::NomSousCategories, &uitext::AideSousCategories},
        {subcatinc, &uitext::SubCatInc, &uitext::AideSousCategories},
        {Button3, &uitext::AddSubCanned, &uitext::AideSousCategories},
        {Button4, &uitext::RenSubCanned, &uitext::AideSousCategories},
        {Button2, &uitext::DelSubCanned, &uitext::AideSousCategories},
        {Button6, nullptr, &uitext::AidePhpbb},
        {P, nullptr, &uitext::AidePrevisu},
        {Button5, &uitext::NomAPropos, &uitext::AideAPropos},
        {b, &uitext::NomGras, &uitext::AideBalise},
        {i, &uitext::NomItalique, &uitext::AideBalise},
        {u, &uitext::NomSouligne, &uitext::AideBalise},
        {Couleur, nullptr, &uitext::AideBalise},
        {List2, nullptr, &uitext::AideBalise},
        {Crochet, &uitext::NomPuce, &uitext::AideBalise},
        {Img, nullptr, &uitext::AideBalise},
        {Button7, nullptr, &uitext::AideDialecte},
        {Quote, nullptr, &uitext::AideBalise},
        {Button8, &uitext::NomBarre, &uitext::AideBalise},
        {URL, &uitext::NomLien, &uitext::AideBalise},
        {Code, nullptr, &uitext::AideBalise},
        {Taille, nullptr, &uitext::AideBalise},
        {List, &uitext::NomAutresBalises, &uitext::AideAutresBalises},
        {Precedent, &uitext::NomPrecedent, &uitext::AideRecherche},
        {Recherche, &uitext::Recherche, &uitext::AideRecherche},
        {Suivant, &uitext::NomSuivant, &uitext::AideRecherche},
        {Forum, &uitext::NomForum, &uitext::AideForums},
        {Ajouter2, nullptr, &uitext::AideForums},
        {Modifier2, nullptr, &uitext::AideForums},
        {Supprimer2, nullptr, &uitext::AideForums},
        {Langue2, &uitext::NomLangue, &uitext::AideLangue},
        {PopupMenu1, &uitext::NomAutresBalises, nullptr},
    };
    for (const Described &entry : described) {
        entry.control->setAccessibleName(text(entry.name));
        entry.control->setAccessibleDescription(text(entry.description));
    }
    // The lists that drop down from the selectors are read on their own.
    for (DropDownList *selector : {SubcatList, Forum, Langue2})
        selector->view()->setAccessibleName(selector->accessibleName());

    // Buttons that show a symbol say what they do when the pointer rests on
    // them; the four of the subcategories have their own hints.
    for (QPushButton *button : {b, i, u, Crochet, Button8, List, Precedent, Suivant, Button5})
        button->setToolTip(button->accessibleName());
    // Those with a key of the window show it.
    for (const auto &[key, button] : keyedTagButtons())
        button->setToolTip(windowkeys::withKey(button->accessibleName(), key));
    Button1->setToolTip(windowkeys::withKey(Button1->text(), windowkeys::Key::CopyWholeText));
}

void TForm1::setUpKeyboardOrder()
{
    // Tab goes through the window as a reader scans it: the list, the editor,
    // the row above the editor, the tag toolbar, the search, the forums.
    const QList<QWidget *> order = {
        Canned, Canned2, Button1, SubcatList, subcatinc, Button3, Button4, Button2, Button6, P, Button5,
        b, i, u, Couleur, List2, Crochet, Img, Button7, Quote, Button8, URL, Code, Taille, List,
        Precedent, Recherche, Suivant, Forum, Ajouter2, Modifier2, Supprimer2, Langue2,
    };
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
    // Tab leaves the editor as it leaves any control: a tab typed by
    // mistake would be written into the stored text.
    Canned2->setTabChangesFocus(true);
    focusescape::leaveWithCtrlTab(Canned2);
    for (QWidget *typedInto : {static_cast<QWidget *>(Canned2), static_cast<QWidget *>(Recherche)})
        windowkeys::giveWayToWindowKeys(typedInto);
}
