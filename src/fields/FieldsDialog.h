#pragma once

#include "fields/TextToCopy.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;

namespace fields {

// The dialog's words, in the interface language, given by the window.
struct FieldsDialogTexts {
    QString title;
    QString moreFields; // "%1" stands for the number of fields not asked
    QString validate;
    QString cancel;
};

// Asks the values of a text's fields before it is copied: one line edit per
// field, in the order of the text, the first one focused with its value
// selected. Enter accepts, Escape cancels. Drawn at the window's scale, in
// percent.
class FieldsDialog : public QDialog
{
    Q_OBJECT
public:
    FieldsDialog(const QList<FieldPrompt> &prompts, int notAskedCount, const FieldsDialogTexts &texts,
                 int scalePercent, QWidget *parent = nullptr);

    // The values in the order of the prompts.
    QStringList values() const;
    const QList<QLineEdit *> &edits() const { return m_edits; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<QLineEdit *> m_edits;
};

// Shows a dialog modally and tells whether it was accepted.
using RunDialog = std::function<bool(QDialog &dialog)>;

// The copy's way of asking: a FieldsDialog over `parent`, shown by `run`
// (QDialog::exec unless the caller shows its dialogs another way).
AskValues askInDialog(const FieldsDialogTexts &texts, int scalePercent, QWidget *parent, RunDialog run = {});

} // namespace fields
