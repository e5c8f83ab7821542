/*
 * Builds a message box request with Yes and No captioned in the interface language, and returns
 * the button chosen. Other buttons get no caption here.
 */
#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"

int TForm1::MessageDlgF(const QString &msg, const QString &caption, DialogType type,
                        const QList<ModalResult> &buttons, int /*helpContext: no help system here*/)
{
    MessageRequest request;
    request.text = msg;
    request.title = caption;
    request.type = type;
    request.buttons = buttons;
    request.buttonCaptions.insert(mrYes, LocalText(uitext::Oui));
    request.buttonCaptions.insert(mrNo, LocalText(uitext::Non));
    return dialogs().messageBox(this, request);
}
