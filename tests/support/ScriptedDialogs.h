#pragma once

#include "platform/Dialogs.h"

#include <QKeyCombination>

#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

class ShortcutDialog;

// What a scripted dialog was asked to show.
struct ShownDialog {
    enum Kind { Message, MessageBox, Error, TitlePrompt, Color, Fields, Shortcut };
    Kind kind;
    QString title;
    QString text;
    QList<ModalResult> buttons;
    QMap<ModalResult, QString> buttonCaptions;
    DialogType type = DialogType::Information;
    // The fields dialog: each field as "name=value shown".
    QStringList fields;
    // A box's detailed text.
    QString details;
};

// A dialog seam for tests: records every dialog and answers from queues.
// An empty queue answers as the Escape key would (cancel, not validated).
class ScriptedDialogs : public Dialogs
{
public:
    struct PromptAnswer {
        QString text;
        bool validated = true;
    };

    QList<ShownDialog> shown;
    QQueue<int> messageBoxAnswers;
    QQueue<PromptAnswer> promptAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
    // The fields dialog: the values typed into its line edits, in order
    // (fewer leave the others as shown), then accepted; none closes it as
    // Escape does.
    QQueue<std::optional<QStringList>> fieldsAnswers;
    // The shortcut dialog: the combination pressed, then accepted; none
    // closes it as Escape does.
    QQueue<std::optional<QKeyCombination>> shortcutAnswers;
    QStringList openedFiles;
    // Runs while each dialog is shown, before it is answered: what a real
    // box's own event loop would let happen meanwhile.
    std::function<void(const ShownDialog &)> whileShown;

    void showMessage(QWidget *parent, const QString &text) override;
    int messageBox(QWidget *parent, const MessageRequest &request) override;
    void showError(QWidget *parent, const QString &text, const QString &details = {}) override;
    void execTitlePrompt(QDialog *prompt) override;
    bool execDialog(QDialog *dialog) override;
    bool chooseColor(QWidget *parent, const QColor &initial, QColor *chosen) override;
    void openFile(const QString &path) override;

    // Texts of the dialogs of one kind, in the order shown.
    QStringList texts(ShownDialog::Kind kind) const;
    void clear() { shown.clear(); }

private:
    void record(const ShownDialog &dialog);
    bool answerShortcut(ShortcutDialog *dialog);
};
