#include "app/Unit1.h"

#include "platform/Controls.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

QString TForm1::LocalText(const QString &key) const
{
    if (!LangIni || Langue2->currentIndex() < 0)
        return {};
    return LangIni->readString(Langue2->currentText(), key);
}

void TForm1::ApplyUITexts()
{
    const auto text = [this](const char *key) { return LocalText(QLatin1String(key)); };
    AjouterunCannedSpeech1->setText(text("Ajouter"));
    SupprimerleCannedSpeech1->setText(text("Supprimer"));
    RenommerleCannedSpeech1->setText(text("Modifier"));
    Couleur->setText(text("Couleur"));
    Taille->setText(text("Taille"));
    List2->setText(text("Liste"));
    Code->setText(text("Code"));
    CopierleCanned1->setText(text("CopierPressePapier"));
    Quote->setText(text("Citation"));
    ForumsEtLangues->setTitle(u' ' + text("ForumsEtLangues") + u' ');
    Recherche->setText(text("Recherche"));
    Ajouter2->setText(text("AjouterForum"));
    Modifier2->setText(text("ModifierForum"));
    Supprimer2->setText(text("SupprimerForum"));
    ValidateCaption = text("Valider");
    CancelCaption = text("Annuler");
    subcatinc->setToolTip(text("SubCatInc"));
    Button3->setToolTip(text("AddSubCanned"));
    Button4->setToolTip(text("RenSubCanned"));
    Button2->setToolTip(text("DelSubCanned"));
    Button1->setText(text("CopyBtn"));
    P->setText(text("Previsu"));
}

void TForm1::Langue2Change()
{
    ApplyUITexts();
    SearchPromptShown = true;
    writeSetting(QStringLiteral("Langue2"), Langue2->currentIndex() < 0 ? QString() : Langue2->currentText());
}
