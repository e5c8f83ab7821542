#include "app/Unit1.h"

#include "fields/ForumFieldNames.h"
#include "find/StoreIndex.h"
#include "platform/Controls.h"
#include "platform/NameOrder.h"
#include "platform/SortedItems.h"
#include "store/CannedFile.h"
#include "store/StoreWatcher.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

// What a change on disk does to the window: the find index reads it again, and
// the lists and the open text follow it once no command runs.

namespace {

// Refills a list with `names` when they differ from what it shows, keeping
// the entry `current` selected and the view where it was. Nothing is
// reported to the handlers: a refresh is not a choice of the user's.
void refill(DropDownList *list, const QStringList &names, const QString &current)
{
    if (sorteditems::texts(list) != names) {
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItems(names);
    }
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(current.isNull() ? -1 : list->exactRow(current));
}

void refill(QListWidget *list, const QStringList &names, const QString &current)
{
    if (sorteditems::texts(list) == names)
        return;
    const QSignalBlocker blocker(list);
    const int scrolled = list->verticalScrollBar()->value();
    list->clear();
    sorteditems::addAll(list, names);
    const QList<QListWidgetItem *> found = list->findItems(current, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    list->setCurrentRow(current.isNull() || found.isEmpty() ? -1 : list->row(found.first()));
    list->verticalScrollBar()->setValue(scrolled);
}

// `names` with `kept` added in its place when it is not among them.
QStringList including(QStringList names, const QString &kept)
{
    if (!names.contains(kept)) {
        names.append(kept);
        NameOrder().sort(names);
    }
    return names;
}

} // namespace

void TForm1::storeChanged(const QStringList &paths)
{
    // The watch is on the store's root, its forum folders and the open
    // files.
    for (const QString &path : paths) {
        const std::optional<store::StorePlace> place = store::placeInStore(store().root(), path);
        if (!place)
            continue;
        if (place->fileName.isEmpty())
            m_findIndex->updateFolder(path);
        else
            m_findIndex->updateFile(path);
        if (!place->forum.isEmpty())
            m_forumFieldNames->forget(store().forumFolder(place->forum));
    }
    scheduleRefresh();
}

void TForm1::scheduleRefresh()
{
    // A command that is running (or waiting for an answer in a dialog) goes
    // on with the lists it started with; the refresh follows it.
    if (m_commandDepth > 0) {
        m_refreshPending = true;
        return;
    }
    m_refreshPending = false;
    guarded([this] { refreshFromDisk(); });
}

void TForm1::stopFollowingStore()
{
    disconnect(m_watcher, &StoreWatcher::changed, this, &TForm1::storeChanged);
    m_refreshPending = false;
}

void TForm1::followStore()
{
    followForumLanguage();
    // What the user is looking at matters most: the open files and the
    // current forum are followed whatever the system's watches allow. Then
    // the root (forums that come or go) and every other forum, as the find
    // index covers them all; the selector lists them as the last refresh
    // found them.
    QStringList checked;
    if (openText().isOpen()) {
        checked.append(openText().shownPath());
        if (openText().showsSubcat())
            checked.append(openText().mainPath());
    }
    if (!store().currentForum().isEmpty())
        checked.append(store().currentFolder());
    QStringList others{store().root()};
    for (const QString &forum : sorteditems::texts(Forum))
        if (forum != store().currentForum())
            others.append(store().forumFolder(forum));
    m_watcher->follow(checked, others);
}

void TForm1::refreshFromDisk()
{
    // An edited text is never given up: its forum, its row and its
    // subcategory stay listed even when their files have gone elsewhere, and
    // the next write-back makes them again.
    const bool keepOpen = openText().isModified();

    QStringList forums = store().forums();
    if (keepOpen)
        forums = including(forums, store().currentForum());
    if (!store().currentForum().isEmpty() && !forums.contains(store().currentForum())) {
        store().setCurrentForum({});
        Canned->clear();
        dropOpenText();
    }
    refill(Forum, forums, store().currentForum().isEmpty() ? QString() : store().currentForum());

    if (!store().currentForum().isEmpty()) {
        QStringList titles = store().titles();
        if (keepOpen)
            titles = including(titles, openText().title());
        if (openText().isOpen() && !titles.contains(openText().title()))
            dropOpenText();
        const QString selected = Canned->currentRow() >= 0 ? selectedCannedName() : QString();
        refill(Canned, titles, selected);
    }

    if (openText().isOpen()) {
        try {
            followOpenText();
        } catch (const FileError &) {
            // A file caught half-written by a sync tool, or unreadable for a
            // moment: the editor keeps what it shows; the next change brings
            // another refresh, and a box for each would only be in the way.
        }
    }
    updateControlStates();
    followStore();
}

void TForm1::followOpenText()
{
    const bool edited = openText().isModified();
    QStringList subcats = store().subcats(openText().title());
    if (edited && openText().showsSubcat() && !subcats.contains(openText().subcat()))
        subcats.append(openText().subcat());
    const bool shownGone = openText().showsSubcat() && !subcats.contains(openText().subcat());
    const bool subcatsAppeared = !openText().showsSubcat() && !subcats.isEmpty();
    if (!edited && (shownGone || subcatsAppeared)) {
        // Unedited, the text follows the disk as a new selection would
        // show it: the first subcategory, or the main file when none is
        // left.
        if (subcats.isEmpty())
            showFile(openText().title());
        else
            showFile(openText().title(), subcats.first());
    }
    refill(SubcatList, openText().showsSubcat() ? subcats : QStringList(), openText().subcat());
    if (const std::optional<QString> text = openText().reloadIfChanged()) {
        const int position = Canned2->textCursor().position();
        const int scrolled = Canned2->verticalScrollBar()->value();
        loadEditorText(*text);
        QTextCursor cursor = Canned2->textCursor();
        cursor.setPosition(qMin(position, Canned2->document()->characterCount() - 1));
        Canned2->setTextCursor(cursor);
        Canned2->verticalScrollBar()->setValue(scrolled);
    }
}
