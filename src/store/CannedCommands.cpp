/*
 * Adds, deletes and renames canned speeches in the current forum, keeping the list, the editor,
 * the subcategory controls and the files in step. Each handler checks its conditions first, then
 * changes the disk, and touches the list only once the disk has followed, so a refusal leaves the
 * rows as they were. Adding and renaming also save the editor's text before any file is made or
 * moved.
 */
#include "app/Unit1.h"

#include "platform/Controls.h"
#include "platform/SortedItems.h"
#include "store/CannedFiles.h"
#include "store/NewEntries.h"
#include "store/ShownText.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <cerrno>

namespace {

// Another row than `row` holds `name`, ignoring case.
bool anotherRowHolds(const QListWidget *list, int row, const QString &name)
{
    for (int other = 0; other < list->count(); ++other)
        if (other != row && list->item(other)->text().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A main file that is already on disk (made since the scan) is taken as it
// is, never emptied.
bool makeMainFile(const QString &path)
{
    // EEXIST also comes back when a folder holds the name, so only a regular file found there
    // counts as success.
    const int error = store::createEmptyFile(path);
    return error == 0 || (error == EEXIST && QFileInfo(path).isFile());
}

} // namespace

bool TForm1::DeleteCannedFiles()
{
    return store::deleteCannedFiles(StoreRoot + CurrentForum, selectedCannedName());
}

bool TForm1::RenameCannedFiles(const QString &newName)
{
    // The old title comes from the selection, so this has to run while the old row is still in the
    // list and selected.
    return store::renameCannedFiles(StoreRoot + CurrentForum, selectedCannedName(), newName);
}

void TForm1::AjouterunCannedSpeech1Click()
{
    if (!forumChosen()) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ChoisirForum")));
        return;
    }
    const TitleAnswer answer = AskTitle(LocalText(QStringLiteral("NewC")), QString());
    if (!answer.validated)
        return;
    const QString title = answer.text;
    // A title already in the list ends the command without a message.
    if (sorteditems::indexOf(Canned, title) >= 0)
        return;
    if (HasForbiddenChars()) {
        dialogs().showMessage(this, LocalText(QStringLiteral("Caract\u00e8resInterdits")));
        return;
    }
    // The text being edited reaches its file before anything changes.
    shown::saveText(*this);
    if (!makeMainFile(forumFilePath(title + QStringLiteral(".txt")))) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ImpossibleAjouter")));
        return;
    }
    // The list is sorted, so the new row can land anywhere; the index given back is the one to
    // select.
    const int row = sorteditems::add(Canned, title);
    Canned->setCurrentRow(row);
    SelectCanned(row);
    Canned2->setFocus();
}

void TForm1::SupprimerleCannedSpeech1Click()
{
    // The editor is emptied after the deletion, so the text it shows must be that of the row about
    // to go.
    if (Canned->currentRow() < 0 || !forumChosen() || !shown::belongsToSelectedRow(*this)) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ChoisirForum")));
        return;
    }
    if (MessageDlgF(LocalText(QStringLiteral("SupprimerCanned")), QStringLiteral("Confirmation"),
                    DialogType::Confirmation, {mrYes, mrNo}) != mrYes)
        return;
    // False means the main file stayed, yet subcategory files may already be gone, as they are
    // deleted first. The row is therefore kept, and only the subcategories that vanished are
    // dropped from view.
    if (!DeleteCannedFiles()) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ImpossibleSupprimer")));
        shown::dropVanishedSubcats(*this);
        return;
    }
    // takeItem hands the item over to the caller, which has to free it.
    delete Canned->takeItem(Canned->currentRow());
    // Taking out the current row can make the list select a neighbour, whose text is not in the
    // editor; -1 leaves nothing selected.
    Canned->setCurrentRow(-1);
    Canned2->clear();
    Canned2->setEnabled(false);
    SubcatList->clear();
    DisableSubcatControls();
    CurrentCanned.clear();
}

void TForm1::RenommerleCannedSpeech1Click()
{
    if (Canned->currentRow() < 0 || !forumChosen() || !shown::belongsToSelectedRow(*this))
        return;
    const int row = Canned->currentRow();
    const TitleAnswer answer = AskTitle(LocalText(QStringLiteral("RenC")), selectedCannedName());
    if (!answer.validated)
        return;
    const QString title = answer.text;
    if (HasForbiddenChars()) {
        dialogs().showMessage(this, LocalText(QStringLiteral("Caract\u00e8resInterdits")));
        return;
    }
    // Its own name in another case is a rename like any other.
    if (title == selectedCannedName() || anotherRowHolds(Canned, row, title)) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ImpossibleModifier")));
        return;
    }
    // Saved while the files still bear the old title, so that the rename carries the latest text
    // along.
    shown::saveText(*this);
    if (!RenameCannedFiles(title)) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ImpossibleModifier")));
        return;
    }
    // The old row goes before the new one is added, because `row` was taken earlier: with the old
    // title at row 4, adding a title that sorts at row 1 would push the old one to row 5.
    delete Canned->takeItem(row);
    Canned->setCurrentRow(sorteditems::add(Canned, title));
    // Empty means no canned speech is open, so there is no open title to bring up to date.
    if (!CurrentCanned.isEmpty()) {
        CurrentCanned = title;
        UpdateSubcatControls();
    }
    Canned2->setEnabled(true);
    BBCode->setEnabled(true);
}
