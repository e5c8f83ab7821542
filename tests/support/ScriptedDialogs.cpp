/*
 * Plays the user in front of the program's dialogs. A dialog call is first recorded, which also
 * runs the whileShown hook, and only then takes its answer from the queue for its kind. A hook can
 * therefore still queue the answer to the very dialog it is told about. Answers are consumed in
 * order, so a test must queue them in the order the dialogs will open.
 */
#include "ScriptedDialogs.h"

#include "fields/FieldsDialog.h"
#include "platform/ShortcutDialog.h"
#include "prompt/Unit2.h"

#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

void ScriptedDialogs::showMessage(QWidget *, const QString &text)
{
    record({ShownDialog::Message, QString(), text, {mrOk}, {}, DialogType::Information, {}, {}});
}

int ScriptedDialogs::messageBox(QWidget *, const MessageRequest &request)
{
    record({ShownDialog::MessageBox, request.title, request.text, request.buttons, request.buttonCaptions,
           request.type, {}, request.details});
    // With nothing queued the result is mrCancel, even if the request offers no such button.
    return messageBoxAnswers.isEmpty() ? int(mrCancel) : messageBoxAnswers.dequeue();
}

void ScriptedDialogs::showError(QWidget *, const QString &text, const QString &details)
{
    record({ShownDialog::Error, QString(), text, {mrOk}, {}, DialogType::Error, {}, details});
}

void ScriptedDialogs::execTitlePrompt(QDialog *dialog)
{
    auto *prompt = static_cast<TForm2 *>(dialog);
    record({ShownDialog::TitlePrompt, prompt->windowTitle(), prompt->Titre->text(), {}, {}, DialogType::Custom, {}, {}});
    if (promptAnswers.isEmpty()) {
        prompt->Validated = false;
        return;
    }
    const PromptAnswer answer = promptAnswers.dequeue();
    prompt->Titre->setText(answer.text);
    // An empty text is never validated: the answer {"", true} empties Titre and still leaves
    // Validated false.
    prompt->Validated = answer.validated && !answer.text.isEmpty();
}

bool ScriptedDialogs::execDialog(QDialog *dialog)
{
    if (auto *shortcut = qobject_cast<ShortcutDialog *>(dialog))
        return answerShortcut(shortcut);
    auto *fieldsDialog = qobject_cast<fields::FieldsDialog *>(dialog);
    // A dialog of an unknown type stops the test run here instead of being silently cancelled.
    if (!fieldsDialog)
        qFatal("no script answers the dialog %s", qPrintable(dialog->objectName()));
    ShownDialog shownDialog{ShownDialog::Fields, dialog->windowTitle(), QString(), {}, {}, DialogType::Custom, {}, {}};
    if (const auto *more = dialog->findChild<QLabel *>(QStringLiteral("MoreFields")))
        shownDialog.text = more->text();
    for (QLineEdit *edit : fieldsDialog->edits()) {
        const auto *rows = qobject_cast<QFormLayout *>(edit->parentWidget()->layout());
        // The field's name comes from the form layout's label. An edit showing Bob beside the
        // label Name is recorded as "Name=Bob", and one without a label as "=Bob".
        const auto *label = rows ? qobject_cast<QLabel *>(rows->labelForField(edit)) : nullptr;
        shownDialog.fields.append((label ? label->text() : QString()) + u'=' + edit->text());
    }
    record(shownDialog);
    // An empty queue and a queued nullopt both cancel, whereas a queued empty list accepts the
    // dialog with its fields unchanged.
    const std::optional<QStringList> answer = fieldsAnswers.isEmpty() ? std::nullopt : fieldsAnswers.dequeue();
    if (!answer)
        return false;
    // The shorter side ends the loop: two values for three edits leave the third as shown, and
    // surplus values are dropped.
    for (qsizetype k = 0; k < answer->size() && k < fieldsDialog->edits().size(); ++k)
        fieldsDialog->edits()[k]->setText(answer->at(k));
    return true;
}

bool ScriptedDialogs::answerShortcut(ShortcutDialog *dialog)
{
    record({ShownDialog::Shortcut, dialog->windowTitle(), QKeySequence(dialog->chosen()).toString(QKeySequence::PortableText),
            {}, {}, DialogType::Custom, {}, {}});
    const std::optional<QKeyCombination> answer = shortcutAnswers.isEmpty() ? std::nullopt : shortcutAnswers.dequeue();
    if (!answer)
        return false;
    dialog->setChosen(*answer);
    return true;
}

bool ScriptedDialogs::chooseColor(QWidget *, const QColor &initial, QColor *chosen)
{
    record({ShownDialog::Color, QString(), initial.name(), {}, {}, DialogType::Custom, {}, {}});
    const std::optional<QColor> answer = colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
    // On cancel the caller's colour is left untouched.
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

void ScriptedDialogs::record(const ShownDialog &dialog)
{
    // Appended before the hook runs, so the hook finds this dialog in shown, and dialogs opened
    // from within the hook come after it.
    shown.append(dialog);
    if (whileShown)
        whileShown(dialog);
}
