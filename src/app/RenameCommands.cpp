/*
 * Renames a forum, a canned speech or a subcategory through one shared path, `renameEntry`, which
 * the three click handlers call with the kind of entry. It finds the present name, asks for the
 * new one, checks it, and then renames on disk before it touches the lists. An open text is
 * relocated after the rename, so that later writes go to the new path. The kinds differ in when
 * the text is written back and in how a refused name ends.
 */
#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/FileError.h"
#include "store/CommandRules.h"
#include "store/NameCheck.h"
#include "store/NameRefusal.h"
#include "store/NoReplaceRename.h"

#include <QListWidget>

#include <optional>

using store::NameAnswer;

namespace {

// Whether the rename goes on after the name check: a refused subcategory
// name still writes the text back and shows the selector as the disk now
// has it.
bool goesOn(TForm1::NamedEntry kind, NameAnswer answer)
{
    // A free name goes on for every kind. A taken one stops a forum or a canned speech, but lets a
    // subcategory continue to its refresh.
    switch (answer) {
    case NameAnswer::Free:
        return true;
    case NameAnswer::ForbiddenCharacter:
    case NameAnswer::Taken:
    case NameAnswer::TooLong:
        return kind == TForm1::NamedEntry::Subcat;
    case NameAnswer::TakenInAnotherCase:
    case NameAnswer::NamesACannedSpeech:
    case NameAnswer::TakenAndNamesACannedSpeech:
        return false;
    }
    // Reached only by a value outside the enumeration, which is treated as a refusal.
    return false;
}

store::NameRequest renameRequest(TForm1::NamedEntry kind)
{
    switch (kind) {
    case TForm1::NamedEntry::Forum:
        return store::NameRequest::RenamedForum;
    case TForm1::NamedEntry::Canned:
        return store::NameRequest::RenamedCanned;
    case TForm1::NamedEntry::Subcat:
        break;
    }
    return store::NameRequest::RenamedSubcat;
}

} // namespace

// Gives the name to be changed, or nothing when the command does not apply at present;
// `renameEntry` then ends before asking anything.
std::optional<QString> TForm1::renamedEntry(NamedEntry kind) const
{
    const CommandRules rules = commandRules();
    switch (kind) {
    case NamedEntry::Forum:
        return forumChosen() ? std::optional(store().currentForum()) : std::nullopt;
    case NamedEntry::Canned:
        return rules.selectedCannedChange() ? std::optional(selectedCannedName()) : std::nullopt;
    case NamedEntry::Subcat:
        return rules.subcatRename() ? std::optional(openText().subcat()) : std::nullopt;
    }
    return std::nullopt;
}

void TForm1::renameEntry(NamedEntry kind)
{
    const std::optional<QString> renamed = renamedEntry(kind);
    if (!renamed)
        return;
    const QString oldName = *renamed;
    // The subcategory's file paths are built from this title, and a forum rename passes it on when
    // relocating the open text.
    const QString title = openText().title();
    const TitleAnswer answer = AskTitle(LocalText(uitext::RenC), oldName);
    if (!answer.validated)
        return;
    const QString name = answer.text;
    const store::NameCheck check = nameCheck();
    // A subcategory name is checked within its title, so that check alone needs the title too.
    const NameAnswer verdict = kind == NamedEntry::Forum    ? check.renamedForum(name, oldName)
                               : kind == NamedEntry::Canned ? check.renamedCanned(name, oldName)
                                                            : check.renamedSubcat(title, name, oldName);
    // The message comes before the decision to go on, so a refused subcategory name is told even
    // though its branch still runs.
    if (const auto message =
            store::refusedNameMessage(renameRequest(kind), verdict, std::bind_front(&TForm1::LocalText, this)))
        dialogs().showMessage(this, *message);
    if (!goesOn(kind, verdict))
        return;

    switch (kind) {
    case NamedEntry::Forum: {
        // The folder is renamed first; on failure the lists, the current forum and the open text
        // all keep the old name.
        if (!store::renameNoReplace(store().forumFolder(oldName), store().forumFolder(name))) {
            dialogs().showMessage(this, LocalText(uitext::ImpossibleModifier));
            return;
        }
        keepForumLanguage(oldName, name);
        // The exact row is looked up because two forums may differ only in the case of their
        // letters.
        m_lists.remove(StoreLists::Kind::Forums, m_lists.exactRow(StoreLists::Kind::Forums, oldName));
        Forum->setCurrentIndex(m_lists.add(StoreLists::Kind::Forums, name));
        store().setCurrentForum(name);
        // The current forum must already carry the new name here, since `currentFolder()` supplies
        // the open text's new place.
        if (openText().isOpen())
            openText().relocate(store().currentFolder(), name, title, openText().subcat());
        followStore();
        m_services.rememberForum(name);
        break;
    }
    case NamedEntry::Canned: {
        // The row is noted before the text is left and the files are renamed, and is used
        // afterwards to remove the old title.
        const int row = Canned->currentRow();
        leaveOpenText(Leaving::ForACommand);
        // The text has been written back by now, so the renamed files hold the latest edits.
        if (!RenameCannedFiles(name)) {
            dialogs().showMessage(this, LocalText(uitext::ImpossibleModifier));
            return;
        }
        m_lists.remove(StoreLists::Kind::Titles, row);
        // The new name may sort to another place, so the row that `add` returns is selected, not
        // the old one.
        Canned->setCurrentRow(m_lists.add(StoreLists::Kind::Titles, name));
        if (openText().isOpen()) {
            openText().relocate(store().currentFolder(), store().currentForum(), name, openText().subcat());
            UpdateSubcatControls();
        }
        break;
    }
    case NamedEntry::Subcat:
        try {
            // Written back first, as the refresh shows the first subcategory.
            leaveOpenText(Leaving::ForACommand);
            // A name that is too long ends here, after the write-back but without the refresh or
            // the opened list.
            if (verdict == NameAnswer::TooLong) {
                dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
                return;
            }
            // A taken name leaves both files as they are.
            if (verdict == NameAnswer::Free
                && store::renameNoReplace(store().cannedFile(title, oldName), store().cannedFile(title, name)))
                openText().relocate(store().currentFolder(), store().currentForum(), title, name);
            UpdateSubcatControls();
        } catch (const FileError &) {
            // A file error while writing back or refreshing ends the command with this message and
            // leaves the selector closed.
            dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
            return;
        }
        openList(SubcatList);
        break;
    }
}

store::NameCheck TForm1::nameCheck() const
{
    // Built anew for each request, from the names the lists hold at that moment.
    return store::NameCheck(store(), {m_lists.names(StoreLists::Kind::Forums), m_lists.names(StoreLists::Kind::Titles), m_lists.names(StoreLists::Kind::Subcats)});
}

void TForm1::Modifier2Click()
{
    renameEntry(NamedEntry::Forum);
}

void TForm1::RenommerleCannedSpeech1Click()
{
    renameEntry(NamedEntry::Canned);
}

void TForm1::Button4Click()
{
    renameEntry(NamedEntry::Subcat);
}
