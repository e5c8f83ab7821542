#include "app/Unit1.h"

#include "platform/Controls.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

void TForm1::SelectCanned(int position)
{
    const QString name = m_lists.names(StoreLists::Kind::Titles).at(position);
    try {
        leaveOpenText(Leaving::ForAnotherCanned);
        showFile(name);
    } catch (...) {
        // Whether the text shown could not be written back or the chosen one
        // could not be read, the text shown still belongs to the canned speech
        // that stays open, so the list shows that one again.
        Canned->setCurrentRow(openText().isOpen() ? rowOfTitle(openText().title()) : -1);
        throw;
    }
    UpdateSubcatControls();
}

void TForm1::CannedClick()
{
    if (Canned->currentRow() < 0) {
        updateControlStates();
        return;
    }
    SelectCanned(Canned->currentRow());
}

void TForm1::CannedMouseDown(Qt::MouseButton button, const QPoint &position, const QPoint &globalPosition)
{
    if (button == Qt::RightButton) {
        const QModelIndex index = Canned->indexAt(position);
        if (index.isValid()) {
            Canned->setCurrentRow(index.row());
            SelectCanned(index.row());
        }
        PopupMenu2->popup(globalPosition);
    } else if (button == Qt::LeftButton && openText().showsSubcat()) {
        leaveOpenText(Leaving::ForACommand);
    }
}

void TForm1::Button1Click()
{
    copyWholeText();
}

void TForm1::CannedDblClick()
{
    if (forumChosen())
        copyWholeText();
}

void TForm1::CopierleCanned1Click()
{
    if (forumChosen())
        copyWholeText();
}

void TForm1::Canned2KeyDown(QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return;
    if (event->key() == Qt::Key_A)
        Canned2->selectAll();
    else if (event->key() == Qt::Key_O && openText().isOpen())
        showFile(openText().title(), openText().subcat());
}

void TForm1::Canned2Enter()
{
    updateControlStates();
}

void TForm1::BBCodeEnter()
{
    Canned2Enter();
}
