#include "app/Unit1.h"

#include "find/FindResult.h"
#include "find/FindWindow.h"
#include "find/ResultContext.h"
#include "find/StoreIndex.h"

#include "platform/Controls.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

void TForm1::ChercherTextes1Click()
{
    if (!m_findWindow) {
        m_findWindow = new FindWindow(*m_findIndex, [this](const UiTextKey &key) { return LocalText(key); }, this);
        connect(m_findWindow, &FindWindow::resultChosen, this,
                [this](const FindResult &result) { guarded([&] { openFoundResult(result); }); });
    }
    // A file written in place elsewhere tells no folder watch; its new time
    // and size show it here.
    for (const QString &forum : store().forums())
        m_findIndex->updateFolder(store().forumFolder(forum));
    m_findWindow->popUp();
}

void TForm1::openFoundResult(const FindResult &result)
{
    if (result.forum != store().currentForum()) {
        const int forumRow = Forum->exactRow(result.forum);
        if (forumRow < 0)
            return;
        Forum->setCurrentIndex(forumRow);
        ForumChange();
    }
    int row = rowOfTitle(result.title);
    if (row < 0 || Canned->item(row)->text() != result.title) {
        refreshFromDisk();
        row = rowOfTitle(result.title);
        if (row < 0)
            return;
    }
    Canned->setCurrentRow(row);
    SelectCanned(row);
    if (result.inSubcat && openText().subcat() != result.subcat) {
        const int subcatRow = SubcatList->exactRow(result.subcat);
        if (subcatRow < 0)
            return;
        switchSubcat(subcatRow);
    }
    // The hit is found again in the text as the editor now shows it: the
    // text left may have been written back, the file changed since its row
    // was drawn. The raw text counts positions as the editor does.
    const TextHit hit = firstHit(Canned2->document()->toRawText(), result.query);
    if (hit.found()) {
        QTextCursor cursor = Canned2->textCursor();
        cursor.setPosition(int(hit.start));
        cursor.setPosition(int(hit.start + hit.length), QTextCursor::KeepAnchor);
        Canned2->setTextCursor(cursor);
        Canned2->ensureCursorVisible();
    }
    activateWindow();
    Canned2->setFocus();
}
