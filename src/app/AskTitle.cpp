#include "app/Unit1.h"

#include "prompt/Unit2.h"

#include <QLineEdit>

TForm1::TitleAnswer TForm1::AskTitle(const QString &caption, const QString &initialText)
{
    Form2->Validated = false;
    Form2->Titre->setText(initialText);
    Form2->setWindowTitle(caption);
    dialogs().execTitlePrompt(Form2);
    return {Form2->Validated, Form2->Titre->text()};
}
