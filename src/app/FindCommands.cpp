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
        m_findWindow = new FindWindow(
            findIndex(), m_services.work().searching(), [this](const UiTextKey &key) { return LocalText(key); }, this);
        connect(m_findWindow, &FindWindow::resultChosen, this,
                [this](const FindResult &result) { guarded([&] { openFoundResult(result); }); });
        connect(m_findWindow, &FindWindow::resultToCopy, this, [this](const FindResult &result) {
            guarded([&] { openFoundResult(result, FoundThen::CopyAndShow); });
        });
    }
    // A file written in place elsewhere tells no folder watch; its new time
    // and size show it here.
    for (const QString &forum : store().forums())
        findIndex().updateFolder(store().forumFolder(forum));
    m_findWindow->popUp();
}

void TForm1::openFoundResult(const FindResult &result, FoundThen then)
{
    if (!openCanned(result.file.forum(), result.file.title(), result.file.isSubcat(), result.file.subcat()))
        return;
    // Copied before the hit is selected: the copy leaves the caret at the start.
    if (then == FoundThen::CopyAndShow)
        copyWholeText();
    // The hit is found again in the text as the editor now shows it: the
    // text left may have been written back, the file changed since its row
    // was drawn. The raw text counts positions as the editor does.
    const TextHit hit = firstHit(Canned2->document()->toRawText(), result.query);
    showInEditor(hit.start, hit.length);
}

bool TForm1::openCanned(const QString &forum, const QString &title, bool inSubcat, const QString &subcat)
{
    if (forum != store().currentForum()) {
        const int forumRow = m_lists.exactRow(StoreLists::Kind::Forums, forum);
        if (forumRow < 0)
            return false;
        Forum->setCurrentIndex(forumRow);
        ForumChange();
    }
    int row = rowOfTitle(title);
    if (row < 0 || m_lists.names(StoreLists::Kind::Titles).at(row) != title) {
        refreshFromDisk();
        row = rowOfTitle(title);
        if (row < 0)
            return false;
    }
    Canned->setCurrentRow(row);
    SelectCanned(row);
    if (inSubcat && openText().subcat() != subcat) {
        const int subcatRow = m_lists.exactRow(StoreLists::Kind::Subcats, subcat);
        if (subcatRow < 0)
            return false;
        switchSubcat(subcatRow);
    }
    return true;
}

void TForm1::showInEditor(qsizetype start, qsizetype length)
{
    if (start >= 0) {
        QTextCursor cursor = Canned2->textCursor();
        cursor.setPosition(int(start));
        cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
        Canned2->setTextCursor(cursor);
        Canned2->ensureCursorVisible();
    }
    activateWindow();
    Canned2->setFocus();
}
