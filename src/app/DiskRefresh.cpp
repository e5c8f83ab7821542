#include "app/Unit1.h"

#include "platform/Controls.h"
#include "platform/NameOrder.h"
#include "store/StoreWatcher.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

// What a change on disk does to the window: the lists and the open text
// follow it once no command runs.

namespace {

// Shows the entry at `row` (none when -1) without telling the handlers: a
// refresh is not a choice of the user's.
void showEntry(DropDownList *list, int row)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(row);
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

void TForm1::storeChanged()
{
    scheduleRefresh();
}

void TForm1::scheduleRefresh()
{
    // A command that is running (or waiting for an answer in a dialog) goes
    // on with the lists it started with; the refresh follows it.
    if (m_commands.busy()) {
        m_commands.holdRefresh();
        return;
    }
    m_commands.dropRefresh();
    guarded([this] { refreshFromDisk(); });
}

void TForm1::stopFollowingStore()
{
    disconnect(&storeWatcher(), &StoreWatcher::changed, this, &TForm1::storeChanged);
    m_commands.dropRefresh();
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
    for (const QString &forum : m_lists.names(StoreLists::Kind::Forums))
        if (forum != store().currentForum())
            others.append(store().forumFolder(forum));
    storeWatcher().follow(checked, others);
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
        m_lists.clear(StoreLists::Kind::Titles);
        dropOpenText();
    }
    m_lists.replace(StoreLists::Kind::Forums, forums);
    showEntry(Forum, store().currentForum().isEmpty() ? -1 : m_lists.exactRow(StoreLists::Kind::Forums, store().currentForum()));

    if (!store().currentForum().isEmpty()) {
        QStringList titles = store().titles();
        if (keepOpen)
            titles = including(titles, openText().title());
        if (openText().isOpen() && !titles.contains(openText().title()))
            dropOpenText();
        m_lists.replace(StoreLists::Kind::Titles, titles);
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
    m_lists.replace(StoreLists::Kind::Subcats, openText().showsSubcat() ? subcats : QStringList());
    showEntry(SubcatList, openText().subcat().isNull() ? -1 : m_lists.exactRow(StoreLists::Kind::Subcats, openText().subcat()));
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
