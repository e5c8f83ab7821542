/*
 * Puts the whole editor text on the clipboard once its fields are filled in, asking for their
 * values in a dialog owned by the window.
 */
#include "app/Unit1.h"

#include "fields/FieldsDialog.h"
#include "i18n/UiTextKeys.h"
#include "platform/PassingNotice.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>

void TForm1::copyWholeText()
{
    Canned2->selectAll();
    // Escape in the fields dialog leaves the clipboard as it was.
    const std::optional<QString> copied =
        m_services.textToCopy(openText().shownFile(), editorText(), askFieldValues());
    if (copied) {
        QApplication::clipboard()->setText(*copied);
        CopyNotice->tell(LocalText(uitext::CopieFaite), PassingNotice::kConfirmation);
    }
    // Runs after a cancelled copy too: it drops the selection made above and leaves the caret at
    // the start, so a caller that wants something selected must select it afterwards.
    QTextCursor cursor = Canned2->textCursor();
    cursor.movePosition(QTextCursor::Start);
    Canned2->setTextCursor(cursor);
    Canned2->ensureCursorVisible();
}

fields::AskValues TForm1::askFieldValues()
{
    return fields::askInDialog(m_services.fieldsDialogTexts(), DisplayScale, this,
                               [this](QDialog &dialog) { return dialogs().execDialog(&dialog); });
}
