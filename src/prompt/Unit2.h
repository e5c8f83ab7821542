#pragma once

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QPushButton;

// The title prompt: one line of text, asked for every new name and for the
// values of the link and size tags. Created once, hidden between showings;
// its owner gives it the button words of the interface language.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner);

    void setCaptions(const QString &validate, const QString &cancel);
    QString validateCaption() const { return m_validateCaption; }
    QString cancelCaption() const { return m_cancelCaption; }

    QLineEdit *Titre = nullptr;
    QPushButton *Valider = nullptr;
    QPushButton *Annuler = nullptr;
    bool Validated = false;

    void FormActivate();
    void ValiderClick();
    void AnnulerClick();
    void TitreKeyDown(QKeyEvent *event);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Wide enough for the caption, the text and the button words, and no
    // wider than the screen.
    void fitToTexts();
    void showButtonWords();

    QString m_validateCaption;
    QString m_cancelCaption;
};
