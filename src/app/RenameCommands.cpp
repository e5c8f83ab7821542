#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/FileError.h"
#include "store/CommandRules.h"
#include "store/NameCheck.h"
#include "store/NoReplaceRename.h"

#include <QListWidget>

#include <optional>

using store::NameAnswer;

namespace {

// What the user is told of a refused name, and whether the rename goes on
// all the same: a refused subcategory name still writes the text back and
// shows the selector as the disk now has it.
struct Refusal {
    std::optional<UiTextKey> message;
    bool goesOn = false;
};

Refusal refusalOf(TForm1::NamedEntry kind, NameAnswer answer)
{
    using Kind = TForm1::NamedEntry;
    switch (answer) {
    case NameAnswer::Free:
        return {std::nullopt, true};
    case NameAnswer::ForbiddenCharacter:
        return {uitext::CaracteresInterdits, kind == Kind::Subcat};
    case NameAnswer::Taken:
        return {kind == Kind::Subcat ? uitext::NomPris : uitext::ImpossibleModifier, kind == Kind::Subcat};
    case NameAnswer::TakenInAnotherCase:
        return {kind == Kind::Subcat ? uitext::NomPris : uitext::ImpossibleModifier, false};
    case NameAnswer::TooLong:
        // A subcategory's is told once its text is written back.
        return {kind == Kind::Subcat ? std::nullopt : std::optional(uitext::ImpossibleModifier), kind == Kind::Subcat};
    case NameAnswer::NamesACannedSpeech:
        return {};
    case NameAnswer::TakenAndNamesACannedSpeech:
        return {uitext::NomPris, false};
    }
    return {};
}

} // namespace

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
    const QString title = openText().title();
    const TitleAnswer answer = AskTitle(LocalText(uitext::RenC), oldName);
    if (!answer.validated)
        return;
    const QString name = answer.text;
    const store::NameCheck check = nameCheck();
    const NameAnswer verdict = kind == NamedEntry::Forum    ? check.renamedForum(name, oldName)
                               : kind == NamedEntry::Canned ? check.renamedCanned(name, oldName)
                                                            : check.renamedSubcat(title, name, oldName);
    const Refusal refusal = refusalOf(kind, verdict);
    if (refusal.message)
        dialogs().showMessage(this, LocalText(*refusal.message));
    if (!refusal.goesOn)
        return;

    switch (kind) {
    case NamedEntry::Forum: {
        if (!store::renameNoReplace(store().forumFolder(oldName), store().forumFolder(name))) {
            dialogs().showMessage(this, LocalText(uitext::ImpossibleModifier));
            return;
        }
        keepForumLanguage(oldName, name);
        m_lists.remove(StoreLists::Kind::Forums, m_lists.exactRow(StoreLists::Kind::Forums, oldName));
        Forum->setCurrentIndex(m_lists.add(StoreLists::Kind::Forums, name));
        store().setCurrentForum(name);
        if (openText().isOpen())
            openText().relocate(store().currentFolder(), name, title, openText().subcat());
        followStore();
        settings().write(setting::Forum, name);
        break;
    }
    case NamedEntry::Canned: {
        const int row = Canned->currentRow();
        leaveOpenText(Leaving::ForACommand);
        if (!RenameCannedFiles(name)) {
            dialogs().showMessage(this, LocalText(uitext::ImpossibleModifier));
            return;
        }
        m_lists.remove(StoreLists::Kind::Titles, row);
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
            dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
            return;
        }
        openList(SubcatList);
        break;
    }
}

store::NameCheck TForm1::nameCheck() const
{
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
