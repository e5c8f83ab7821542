/*
 * Keeps one key combination in a key field and lets the user accept or cancel it. Typing,
 * setChosen() and chosen() all go through that field, which is the only state. Cancelling does not
 * put the first combination back.
 */
#include "ShortcutDialog.h"

#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ShortcutDialog::ShortcutDialog(const Texts &texts, QKeyCombination current, QWidget *parent)
    : QDialog(parent), m_keys(new QKeySequenceEdit(QKeySequence(current), this))
{
    setObjectName(QStringLiteral("ShortcutDialog"));
    setWindowTitle(texts.title);
    m_keys->setObjectName(QStringLiteral("ShortcutKeys"));
    m_keys->setAccessibleName(texts.title);
    auto *explanation = new QLabel(texts.explanation, this);
    explanation->setWordWrap(true);
    explanation->setBuddy(m_keys);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(texts.accept);
    buttons->button(QDialogButtonBox::Cancel)->setText(texts.cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A second combination typed replaces the first: the shortcut is one.
    connect(m_keys, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence &keys) {
        // With Ctrl+A shown, typing Ctrl+B gives a count of 2 and keys[1] is kept. setChosen()
        // changes the sequence and so comes back here, now with a count of 1, which ends it.
        if (keys.count() > 1)
            setChosen(keys[keys.count() - 1]);
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_keys);
    layout->addWidget(buttons);
    m_keys->setFocus();
}

QKeyCombination ShortcutDialog::chosen() const
{
    const QKeySequence keys = m_keys->keySequence();
    // A cleared field has no keys[0] to read.
    return keys.isEmpty() ? QKeyCombination() : keys[0];
}

void ShortcutDialog::setChosen(QKeyCombination keys)
{
    m_keys->setKeySequence(QKeySequence(keys));
}
