/*
 * Fills the window's captions and tooltips from the section of the language file named after the
 * entry chosen in Langue2. A change of that entry runs ApplyUITexts(), which gets each text
 * through LocalText(), hands the request on to the search window when there is one, and leaves the
 * choice to be written to the settings last.
 */
#include "app/Unit1.h"

#include "app/SettingKeys.h"
#include "find/FindWindow.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

QString TForm1::LocalText(const UiTextKey &key) const
{
    // Tested in this order so that a null LangIni or an empty choice ends the test before any
    // lookup is made.
    const bool inFile = LangIni && Langue2->currentIndex() >= 0 && LangIni->valueExists(Langue2->currentText(), key.key());
    if (!inFile)
        return key.fallback ? QString::fromUtf8(key.fallback) : QString();
    return LangIni->readString(Langue2->currentText(), key.key());
}

void TForm1::ApplyUITexts()
{
    const auto text = [this](const UiTextKey &key) { return LocalText(key); };
    AjouterunCannedSpeech1->setText(text(uitext::Ajouter));
    SupprimerleCannedSpeech1->setText(text(uitext::Supprimer));
    RenommerleCannedSpeech1->setText(text(uitext::Modifier));
    Couleur->setText(text(uitext::Couleur));
    Taille->setText(text(uitext::Taille));
    List2->setText(text(uitext::Liste));
    Code->setText(text(uitext::Code));
    CopierleCanned1->setText(text(uitext::CopierPressePapier));
    Quote->setText(text(uitext::Citation));
    ForumsEtLangues->setTitle(u' ' + text(uitext::ForumsEtLangues) + u' ');
    Recherche->setText(text(uitext::Recherche));
    Ajouter2->setText(text(uitext::AjouterForum));
    Modifier2->setText(text(uitext::ModifierForum));
    Supprimer2->setText(text(uitext::SupprimerForum));
    // Only stored here: no control receives these two texts in this method.
    ValidateCaption = text(uitext::Valider);
    CancelCaption = text(uitext::Annuler);
    subcatinc->setToolTip(text(uitext::SubCatInc));
    Button3->setToolTip(text(uitext::AddSubCanned));
    Button4->setToolTip(text(uitext::RenSubCanned));
    Button2->setToolTip(text(uitext::DelSubCanned));
    Button1->setText(text(uitext::CopyBtn));
    P->setText(text(uitext::Previsu));
    ChercherTextes1->setText(text(uitext::ChercherTextes));
    if (m_findWindow)
        m_findWindow->ApplyUITexts();
}

void TForm1::Langue2Change()
{
    ApplyUITexts();
    SearchPromptShown = true;
    // With no entry chosen the index is negative, and an empty name is stored.
    writeSetting(setting::Language, Langue2->currentIndex() < 0 ? QString() : Langue2->currentText());
}
