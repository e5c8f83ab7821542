#include "app/Unit1.h"

#include "platform/FileIO.h"
#include "platform/TextCodec.h"
#include "render/PreviewPage.h"
#include "render/WorkingText.h"

#include <QPlainTextEdit>

// The preview: the editor text as a web page, "test.html" in the program's
// own temporary folder, opened in the desktop's browser. The page declares
// ISO-8859-1, so it is written in Windows-1252 with numeric references for
// the characters that code page cannot hold.
void TForm1::PClick()
{
    guarded([this] {
        render::PreviewCaptions captions;
        // The blocks are headed as their buttons are captioned.
        captions.code = Code->text().toStdString();
        captions.quote = Quote->text().toStdString();
        std::string page;
        try {
            page = render::previewPage(editorText().toStdString(), captions);
        } catch (const render::PageTooLarge &refusal) {
            const QString reason =
                refusal.bound() == render::PageTooLarge::Bound::Size
                    ? QStringLiteral("The preview page would be larger than %1 MB: nested [url] or [email] tags "
                                     "copy their text at every level.")
                          .arg(refusal.limit() / (1024 * 1024))
                    : QStringLiteral("The preview page would take too long to make: tags nested in one another "
                                     "are converted again and again.");
            dialogs().showMessage(this, reason + QStringLiteral(" No page was made."));
            return;
        }
        const QString path = previewFolder() + QStringLiteral("test.html");
        fileio::writeAtomically(path, QByteArray::fromStdString(textcodec::toWindows1252WithReferences(page)));
        dialogs().openFile(path);
    });
}
