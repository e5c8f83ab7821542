#include "app/Unit1.h"

#include "fields/FieldsDialog.h"
#include "i18n/UiTextKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QTextCursor>

void TForm1::copyWholeText()
{
    Canned2->selectAll();
    QString text = editorText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A text without fields goes to the clipboard as it is; Escape in the
    // fields dialog leaves the clipboard as it was.
    const std::optional<QString> copied =
        fields::textToCopy(text, m_services.fieldValues(), [this] { return builtInsNow(); }, askFieldValues());
    if (copied)
        QApplication::clipboard()->setText(*copied);
    QTextCursor cursor = Canned2->textCursor();
    cursor.movePosition(QTextCursor::Start);
    Canned2->setTextCursor(cursor);
    Canned2->ensureCursorVisible();
}

fields::AskValues TForm1::askFieldValues()
{
    const fields::FieldsDialogTexts texts{LocalText(uitext::ChampsTitre), LocalText(uitext::ChampsAutres),
                                          LocalText(uitext::Valider), LocalText(uitext::Annuler)};
    return fields::askInDialog(texts, DisplayScale, this,
                               [this](QDialog &dialog) { return dialogs().execDialog(&dialog); });
}

fields::BuiltInValues TForm1::builtInsNow() const
{
    return fields::builtInValues(fields::interfaceLocale(m_services.texts().language()), QDateTime::currentDateTime(),
                                 QApplication::clipboard()->text());
}
