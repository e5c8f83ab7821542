#include "Unit2.h"

#include "platform/EventHooks.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include <algorithm>

namespace {

// The window as designed at 96 dots per inch, and its smallest size: the
// edit along the top, the two buttons side by side under it.
constexpr QSize kDesignSize(177, 56);
constexpr QSize kDesignEdit(169, 21);
constexpr QSize kDesignButton(83, 25);
constexpr int kMargin = 4;

} // namespace

TForm2::TForm2(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Tessaloquin"));

    Titre = new QLineEdit(this);
    Titre->setObjectName(QStringLiteral("Titre"));
    Titre->setText(QStringLiteral("Titre du Canned Speech"));
    Valider = new QPushButton(QStringLiteral("Valider"), this);
    Valider->setObjectName(QStringLiteral("Valider"));
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    fitToTexts();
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

void TForm2::setVisible(bool visible)
{
    // Sized before the dialog centres itself over its owner.
    if (visible) {
        // Made now, so that its frame is known to the sizing.
        create();
        showButtonWords();
        fitToTexts();
    }
    QDialog::setVisible(visible);
}

void TForm2::showButtonWords()
{
    Valider->setText(m_validateCaption);
    Annuler->setText(m_cancelCaption);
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
    showButtonWords();
    // The edit has no label: a screen reader names it by what is asked.
    Titre->setAccessibleName(windowTitle());
    Titre->setFocus();
    Titre->deselect();
    Titre->end(false);
}

void TForm2::fitToTexts()
{
    // Window managers draw the caption in a bold face of the desktop's font,
    // never smaller than the dialog's, beside an icon and three buttons:
    // room for eight lines' height is left for those and the margins.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    if (titleFont.pointSizeF() < font().pointSizeF())
        titleFont.setPointSizeF(font().pointSizeF());
    const QFontMetrics titleMetrics(titleFont);
    const int captionWidth = titleMetrics.horizontalAdvance(windowTitle()) + 8 * titleMetrics.height();
    QStyleOptionFrame frame;
    frame.initFrom(Titre);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, Titre);
    // One character more: the caret after the last one.
    const QSize textRoom(Titre->fontMetrics().horizontalAdvance(Titre->text() + u'x'), Titre->fontMetrics().height());
    const QSize edit = style()->sizeFromContents(QStyle::CT_LineEdit, &frame, textRoom, Titre).expandedTo(kDesignEdit);
    const QSize button =
        Valider->sizeHint().expandedTo(Annuler->sizeHint()).expandedTo(kDesignButton);

    int width = std::max({kDesignSize.width(), captionWidth, edit.width() + 2 * kMargin,
                          2 * button.width() + 3 * kMargin - 1});
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
        // The frame as far as the window system has told it: none before
        // the window manager first framed the window.
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        width = std::min(width, screen->availableGeometry().width() - frame.left() - frame.right());
    }
    const int buttonWidth = (width - 3 * kMargin + 1) / 2;
    const int editHeight = std::max(kDesignEdit.height(), edit.height());
    const int buttonTop = kMargin + editHeight + kMargin - 1;

    Titre->setGeometry(kMargin, kMargin, width - 2 * kMargin, editHeight);
    Valider->setGeometry(kMargin, buttonTop, buttonWidth, button.height());
    Annuler->setGeometry(2 * kMargin + buttonWidth, buttonTop, buttonWidth, button.height());
    setFixedSize(width, std::max(kDesignSize.height(), buttonTop + button.height() + kMargin - 1));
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
