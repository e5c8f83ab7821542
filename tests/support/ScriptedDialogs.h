#pragma once

#include "platform/Dialogs.h"

#include <QQueue>
#include <QStringList>

#include <optional>

// What a scripted dialog was asked to show.
struct ShownDialog {
    enum Kind { Message, MessageBox, Error, TitlePrompt, Color };
    Kind kind;
    QString title;
    QString text;
    QList<ModalResult> buttons;
    QMap<ModalResult, QString> buttonCaptions;
    DialogType type = DialogType::Information;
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
    QStringList openedFiles;

    void showMessage(QWidget *parent, const QString &text) override;
    int messageBox(QWidget *parent, const MessageRequest &request) override;
    void showError(QWidget *parent, const QString &text) override;
    void execTitlePrompt(QDialog *prompt) override;
    bool chooseColor(QWidget *parent, const QColor &initial, QColor *chosen) override;
    void openFile(const QString &path) override;

    // Texts of the dialogs of one kind, in the order shown.
    QStringList texts(ShownDialog::Kind kind) const;
    void clear() { shown.clear(); }
};
