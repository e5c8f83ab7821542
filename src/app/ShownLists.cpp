#include "app/Unit1.h"

#include "platform/Controls.h"

#include <QScrollBar>
#include <QSignalBlocker>

// The forum, canned-speech and subcategory lists shown as StoreLists has
// them. Nothing here is reported to the handlers: a list changed by a command
// or a refresh is not a choice of the user's.

namespace {

void insertEntry(DropDownList *list, int row, const QString &name)
{
    const int current = list->currentIndex();
    const QSignalBlocker blocker(list);
    list->insertItem(row, name);
    // Inserting into an empty list must not choose an entry by itself.
    list->setCurrentIndex(current < 0 ? -1 : (current >= row ? current + 1 : current));
}

// The entry shown stays shown when it is still listed.
void fill(DropDownList *list, const QStringList &names)
{
    const QString current = list->currentIndex() >= 0 ? list->currentText() : QString();
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(names);
    list->setCurrentIndex(current.isNull() ? -1 : list->exactRow(current));
}

// The selected entry stays selected when it is still listed, and the view
// stays where it was.
void fill(QListWidget *list, const QStringList &names)
{
    const QString current = list->currentItem() ? list->currentItem()->text() : QString();
    const QSignalBlocker blocker(list);
    const int scrolled = list->verticalScrollBar()->value();
    list->clear();
    list->addItems(names);
    list->setCurrentRow(current.isNull() ? -1 : int(names.indexOf(current)));
    list->verticalScrollBar()->setValue(scrolled);
}

} // namespace

void TForm1::followShownLists()
{
    connect(&m_lists, &StoreLists::added, this, &TForm1::showAdded);
    connect(&m_lists, &StoreLists::removed, this, &TForm1::showRemoved);
    connect(&m_lists, &StoreLists::replaced, this, &TForm1::showReplaced);
}

void TForm1::showAdded(StoreLists::Kind kind, int row)
{
    const QString &name = m_lists.names(kind).at(row);
    switch (kind) {
    case StoreLists::Kind::Forums:
        insertEntry(Forum, row, name);
        break;
    case StoreLists::Kind::Titles:
        Canned->insertItem(row, name);
        break;
    case StoreLists::Kind::Subcats:
        insertEntry(SubcatList, row, name);
        break;
    }
}

void TForm1::showRemoved(StoreLists::Kind kind, int row)
{
    switch (kind) {
    case StoreLists::Kind::Forums:
        Forum->removeItem(row);
        break;
    case StoreLists::Kind::Titles:
        delete Canned->takeItem(row);
        break;
    case StoreLists::Kind::Subcats:
        SubcatList->removeItem(row);
        break;
    }
}

void TForm1::showReplaced(StoreLists::Kind kind)
{
    const QStringList &names = m_lists.names(kind);
    switch (kind) {
    case StoreLists::Kind::Forums:
        fill(Forum, names);
        break;
    case StoreLists::Kind::Titles:
        fill(Canned, names);
        break;
    case StoreLists::Kind::Subcats:
        fill(SubcatList, names);
        break;
    }
}
