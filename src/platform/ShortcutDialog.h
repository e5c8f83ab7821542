#pragma once

#include <QDialog>
#include <QKeyCombination>

class QKeySequenceEdit;

// Asks for one key combination: the keys pressed replace the one shown.
class ShortcutDialog : public QDialog
{
    Q_OBJECT
public:
    struct Texts {
        QString title;
        QString explanation;
        QString accept;
        QString cancel;
    };

    ShortcutDialog(const Texts &texts, QKeyCombination current, QWidget *parent = nullptr);

    QKeyCombination chosen() const;
    void setChosen(QKeyCombination keys);

private:
    QKeySequenceEdit *m_keys;
};
