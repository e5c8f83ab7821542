#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "render/PhpbbNormalization.h"

#include <QPlainTextEdit>

// The phpBB command: reports which tag forms phpBB would refuse and, once the
// user agrees, rewrites them in the editor.
void TForm1::Button6Click()
{
    guarded([this] {
        const std::string text = editorText().toStdString();
        if (text.empty())
            return;
        const render::PhpbbCounts counts = render::countPhpbbForms(text);
        const bool needed = counts.conversionNeeded();
        // A read-only text gets the report, without the offer to rewrite it.
        const bool offered = needed && !openText().isReadOnly();

        // The report's lines end in CR LF; a message box breaks lines at LF.
        QString report = QString::fromStdString(render::phpbbReport(counts));
        report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString advice = LocalText(needed ? uitext::NeedConv : uitext::NoNeedConv);

        MessageRequest request;
        request.text = report + QStringLiteral("\n---\n") + advice;
        request.type = needed ? DialogType::Warning : DialogType::Information;
        request.buttons = offered ? QList<ModalResult>{mrOk, mrCancel} : QList<ModalResult>{mrOk};
        const int answer = dialogs().messageBox(this, request);
        if (!offered || answer != mrOk)
            return;
        setEditorText(QString::fromStdString(render::normalizeForPhpbb(text, counts)));
    });
}
