/*
 * Builds a form from the prompts and hands back what was typed. The constructor makes one edit per
 * prompt and appends it to m_edits in the same order; values() reads that list back, so answers
 * match prompts by position alone. askInDialog() wraps this in a callable that makes a fresh
 * dialog for each question and reads its values only once it was accepted.
 */
#include "FieldsDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace fields {
namespace {

constexpr int kEditWidth = 260;

int scaled(int value, int percent)
{
    // Rounds to the nearest pixel: 260 at 33 percent is 85.8 and gives 86, where a plain cast
    // would give 85.
    return int(std::lround(value * percent / 100.0));
}

} // namespace

FieldsDialog::FieldsDialog(const QList<FieldPrompt> &prompts, int notAskedCount, const FieldsDialogTexts &texts,
                           int scalePercent, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FieldsDialog"));
    setWindowTitle(texts.title);
    // A scale of 0 (unreadable setting) draws at the design size, as the window does.
    const int percent = scalePercent > 0 ? scalePercent : 100;
    QFont scaledFont = font();
    scaledFont.setPointSizeF(scaledFont.pointSizeF() * percent / 100.0);
    setFont(scaledFont);

    auto *form = new QWidget;
    auto *rows = new QFormLayout(form);
    for (const FieldPrompt &prompt : prompts) {
        auto *edit = new QLineEdit(prompt.initialValue);
        edit->setMinimumWidth(scaled(kEditWidth, percent));
        rows->addRow(prompt.name, edit);
        m_edits.append(edit);
    }
    // Thirty fields may not fit the screen: they scroll, and the edit that
    // Tab reaches is scrolled into view.
    auto *scroll = new QScrollArea;
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The area itself would otherwise be a Tab stop without anything to type in.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    // Placed below the scroll area, not in it, so the notice stays in view however far the edits
    // scroll.
    if (notAskedCount > 0) {
        auto *more = new QLabel(texts.moreFields.arg(notAskedCount));
        more->setObjectName(QStringLiteral("MoreFields"));
        more->setWordWrap(true);
        layout->addWidget(more);
    }
    auto *validate = new QPushButton(texts.validate);
    auto *cancel = new QPushButton(texts.cancel);
    validate->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(validate);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(validate, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after the layouts are in place, because setTabOrder() needs both widgets in the same
    // window and they get their parent from the layouts. It links widgets two by two, hence one
    // list: the edits, then the two buttons.
    QList<QWidget *> tabOrder(m_edits.begin(), m_edits.end());
    tabOrder << validate << cancel;
    for (qsizetype k = 1; k < tabOrder.size(); ++k)
        setTabOrder(tabOrder[k - 1], tabOrder[k]);
}

QStringList FieldsDialog::values() const
{
    QStringList values;
    for (const QLineEdit *edit : m_edits)
        values.append(edit->text());
    return values;
}

void FieldsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_edits.isEmpty())
        return;
    // Done at each showing, once the base class has handled the event; typing then replaces the
    // offered value.
    m_edits.first()->setFocus();
    m_edits.first()->selectAll();
}

AskValues askInDialog(const FieldsDialogTexts &texts, int scalePercent, QWidget *parent, RunDialog run)
{
    if (!run)
        run = [](QDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
    // The callable holds copies of `texts` and `run` and may outlive this call, but `parent` is a
    // bare pointer that must still exist whenever a dialog is asked for.
    return [=](const QList<FieldPrompt> &prompts, int notAskedCount) -> std::optional<QStringList> {
        FieldsDialog dialog(prompts, notAskedCount, texts, scalePercent, parent);
        if (!run(dialog))
            return std::nullopt;
        return dialog.values();
    };
}

} // namespace fields
