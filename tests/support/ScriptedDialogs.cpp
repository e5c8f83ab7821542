#include "ScriptedDialogs.h"

#include "prompt/Unit2.h"

#include <QLineEdit>

void ScriptedDialogs::showMessage(QWidget *, const QString &text)
{
    shown.append({ShownDialog::Message, QString(), text, {mrOk}, {}, DialogType::Information});
}

int ScriptedDialogs::messageBox(QWidget *, const MessageRequest &request)
{
    shown.append({ShownDialog::MessageBox, request.title, request.text, request.buttons, request.buttonCaptions,
                  request.type});
    return messageBoxAnswers.isEmpty() ? int(mrCancel) : messageBoxAnswers.dequeue();
}

void ScriptedDialogs::showError(QWidget *, const QString &text)
{
    shown.append({ShownDialog::Error, QString(), text, {mrOk}, {}, DialogType::Error});
}

void ScriptedDialogs::execTitlePrompt(QDialog *dialog)
{
    auto *prompt = static_cast<TForm2 *>(dialog);
    shown.append({ShownDialog::TitlePrompt, prompt->windowTitle(), prompt->Titre->text(), {}, {}, DialogType::Custom});
    if (promptAnswers.isEmpty()) {
        prompt->Validated = false;
        return;
    }
    const PromptAnswer answer = promptAnswers.dequeue();
    prompt->Titre->setText(answer.text);
    prompt->Validated = answer.validated && !answer.text.isEmpty();
}

bool ScriptedDialogs::chooseColor(QWidget *, const QColor &initial, QColor *chosen)
{
    shown.append({ShownDialog::Color, QString(), initial.name(), {}, {}, DialogType::Custom});
    const std::optional<QColor> answer = colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
    if (!answer)
        return false;
    *chosen = *answer;
    return true;
}

void ScriptedDialogs::openFile(const QString &path)
{
    openedFiles.append(path);
}

QStringList ScriptedDialogs::texts(ShownDialog::Kind kind) const
{
    QStringList result;
    for (const ShownDialog &dialog : shown)
        if (dialog.kind == kind)
            result.append(dialog.text);
    return result;
}
