#include "Unit1.h"

#include <QMenu>
#include <QPlainTextEdit>

// The editor's context menu: the standard editing entries, where the user
// expects them, with the commands of the text at the pointer.
void TForm1::Canned2ContextMenu(const QPoint &position)
{
    QMenu *menu = Canned2->createStandardContextMenu(position);
    menu->setObjectName(QStringLiteral("Canned2Menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addSpellingEntries(menu, position);
    addFieldEntries(menu);
    menu->popup(Canned2->viewport()->mapToGlobal(position));
}
