/*
 * Puts the interface texts of the chosen language on the window's controls and handles a change of
 * language. The language is held by the services, so it must be set there before the captions are
 * fetched again. The user's choice goes through the full sequence of captions, setting and forum
 * language, while `showLanguage` only sets the services and the selector and leaves the captions
 * to its caller.
 */
#include "app/Unit1.h"

#include "find/FindWindow.h"
#include "spell/SpellingReportWindow.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "prompt/Unit2.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

QString TForm1::LocalText(const UiTextKey &key) const
{
    return m_services.text(key);
}

void TForm1::ApplyUITexts()
{
    AjouterunCannedSpeech1->setText(LocalText(uitext::Ajouter));
    SupprimerleCannedSpeech1->setText(LocalText(uitext::Supprimer));
    RenommerleCannedSpeech1->setText(LocalText(uitext::Modifier));
    Couleur->setText(LocalText(uitext::Couleur));
    Taille->setText(LocalText(uitext::Taille));
    List2->setText(LocalText(uitext::Liste));
    Code->setText(LocalText(uitext::Code));
    CopierleCanned1->setText(LocalText(uitext::CopierPressePapier));
    Quote->setText(LocalText(uitext::Citation));
    ForumsEtLangues->setTitle(u' ' + LocalText(uitext::ForumsEtLangues) + u' ');
    // This replaces whatever was typed in the search box; `RechercheClick` compares the box with
    // this same text to know that it holds the prompt.
    Recherche->setText(LocalText(uitext::Recherche));
    Ajouter2->setText(LocalText(uitext::AjouterForum));
    Modifier2->setText(LocalText(uitext::ModifierForum));
    Supprimer2->setText(LocalText(uitext::SupprimerForum));
    Form2->setCaptions(LocalText(uitext::Valider), LocalText(uitext::Annuler));
    subcatinc->setToolTip(LocalText(uitext::SubCatInc));
    Button3->setToolTip(LocalText(uitext::AddSubCanned));
    Button4->setToolTip(LocalText(uitext::RenSubCanned));
    Button2->setToolTip(LocalText(uitext::DelSubCanned));
    Button1->setText(LocalText(uitext::CopyBtn));
    P->setText(LocalText(uitext::Previsu));
    ChercherTextes1->setText(LocalText(uitext::ChercherTextes));
    showPickShortcut();
    applyAccessibleNames();
    // The find and spelling windows may not exist yet, so each is updated only when it does.
    if (m_findWindow)
        m_findWindow->ApplyUITexts();
    VerifierOrthographe1->setText(LocalText(uitext::VerifierOrthographe));
    if (m_spellingReport)
        m_spellingReport->ApplyUITexts();
}

void TForm1::Langue2Change()
{
    // The user's choice in the selector.
    m_services.setLanguage(Langue2->currentIndex() < 0 ? QString() : Langue2->currentText());
    ApplyUITexts();
    // The prompt has just been put back in the box, so the next click may clear it again.
    SearchPromptShown = true;
    // The language written is the one the services report, not the selector's text.
    settings().write(setting::Language, m_services.texts().language());
    followForumLanguage();
}

void TForm1::showLanguage(const QString &language)
{
    // In any case of its letters.
    const int row = Langue2->findText(language, Qt::MatchFixedString);
    // The list's own spelling is used: "français" selects "Français". A language not listed gives
    // row -1, which sets an empty language and leaves the selector without a choice.
    m_services.setLanguage(row < 0 ? QString() : Langue2->itemText(row));
    Langue2->setCurrentIndex(row);
}
