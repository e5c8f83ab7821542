#include "Unit2.h"

#include "platform/EventHooks.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TForm2::TForm2(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Tessaloquin"));
    setFixedSize(177, 56);

    Titre = new QLineEdit(this);
    Titre->setObjectName(QStringLiteral("Titre"));
    Titre->setGeometry(4, 4, 169, 21);
    Titre->setText(QStringLiteral("Titre du Canned Speech"));
    Valider = new QPushButton(QStringLiteral("Valider"), this);
    Valider->setObjectName(QStringLiteral("Valider"));
    Valider->setGeometry(4, 28, 83, 25);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    Annuler->setGeometry(91, 28, 83, 25);
    // Neither button answers Enter or Escape by itself: the edit's keys do.
    Valider->setAutoDefault(false);
    Annuler->setAutoDefault(false);
    setTabOrder(Titre, Valider);
    setTabOrder(Valider, Annuler);

    connect(Valider, &QPushButton::clicked, this, &TForm2::ValiderClick);
    connect(Annuler, &QPushButton::clicked, this, &TForm2::AnnulerClick);
    eventhooks::onKeyPress(Titre, [this](QKeyEvent *event) { TitreKeyDown(event); });
}

void TForm2::setCaptions(const QString &validate, const QString &cancel)
{
    m_validateCaption = validate;
    m_cancelCaption = cancel;
}

bool TForm2::event(QEvent *event)
{
    // The window system activates a window some time after it is shown: the
    // captions are set at the showing too, so the first paint already has them.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TForm2::FormActivate()
{
    Valider->setText(m_validateCaption);
    Annuler->setText(m_cancelCaption);
    // The edit has no label: a screen reader names it by what is asked.
    Titre->setAccessibleName(windowTitle());
    Titre->setFocus();
    Titre->deselect();
    Titre->end(false);
}

void TForm2::ValiderClick()
{
    if (Titre->text().isEmpty())
        return;
    Validated = true;
    accept();
}

void TForm2::AnnulerClick()
{
    Validated = false;
    reject();
}

void TForm2::TitreKeyDown(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_A)
        Titre->selectAll();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ValiderClick();
    else if (event->key() == Qt::Key_Escape)
        reject();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // Enter and Escape reach the window only from the edit, which handled them.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
