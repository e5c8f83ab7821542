/*
 * Carries out the commands on the subcategories of the open canned speech: choosing one, stepping
 * to the next, adding and deleting. CommandRules is asked before anything is touched, and except
 * for a deletion the open text is written back first; a failed write throws out of leaveOpenText
 * and ends the command there. Once a file has been added or deleted, UpdateSubcatControls fills
 * the list again from the store and opens its first entry.
 */
#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/FileIO.h"
#include "store/CommandRules.h"
#include "store/NameCheck.h"
#include "store/NameRefusal.h"
#include "store/NewEntries.h"
#include "store/StoreLayout.h"
#include "store/SubcatNaming.h"

#include <QFile>
#include <QGuiApplication>
#include <QListWidget>

#include <optional>

namespace {

// The first subcategory takes over the text of the canned speech. It appears
// only with that text: a file that cannot be written is taken away again.
std::optional<OpenText::Outcome> addFirstSubcat(TForm1 &form)
{
    const QString name = store::firstSubcatName(form.openText().title());
    const QString path = form.store().cannedFile(form.openText().title(), name);
    if (store::createEmptyFile(path) != 0) {
        form.dialogs().showMessage(&form, form.LocalText(uitext::ImpossibleAjouter));
        return std::nullopt;
    }
    // An exception takes the empty file away. A failure recorded in the Outcome is no exception:
    // it goes back to Button3Click, where afterWriteBack reports it and stops the command.
    try {
        return form.openText().fillNewSubcat(name);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

// Refused stands for a forbidden character alone, after which the caller refreshes and opens the
// list. A cancelled question, another refusal or a file that cannot be created gives Nothing, and
// the command just ends.
enum class NamedAdd { Added, Refused, Nothing };

NamedAdd addNamedSubcat(TForm1 &form)
{
    const TForm1::TitleAnswer answer = form.AskTitle(form.LocalText(uitext::NewC), QString());
    if (!answer.validated)
        return NamedAdd::Nothing;
    const QString name = answer.text;
    const QString title = form.openText().title();
    const store::NameAnswer verdict = form.nameCheck().newSubcat(title, name);
    if (verdict != store::NameAnswer::Free) {
        // Some verdicts may have no message; the name is then turned down silently.
        if (const auto message = store::refusedNameMessage(store::NameRequest::NewSubcat, verdict,
                                                           std::bind_front(&TForm1::LocalText, &form)))
            form.dialogs().showMessage(&form, *message);
        return verdict == store::NameAnswer::ForbiddenCharacter ? NamedAdd::Refused : NamedAdd::Nothing;
    }
    if (store::createEmptyFile(form.store().cannedFile(title, name)) != 0) {
        form.dialogs().showMessage(&form, form.LocalText(uitext::ImpossibleAjouter));
        return NamedAdd::Nothing;
    }
    return NamedAdd::Added;
}

} // namespace

void TForm1::switchSubcat(int row)
{
    // Noted before anything can throw: the list may already show the new row while the editor
    // still holds the old text, and the catch puts the two in step again.
    const int shownRow = m_lists.exactRow(StoreLists::Kind::Subcats, openText().subcat());
    try {
        // ForACommand leaves the list filled, so the row still points at the same name afterwards;
        // ForAnotherForum would clear it.
        leaveOpenText(Leaving::ForACommand);
        showFile(openText().title(), m_lists.names(StoreLists::Kind::Subcats).at(row));
    } catch (...) {
        SubcatList->setCurrentIndex(shownRow);
        throw;
    }
    SubcatList->setCurrentIndex(row);
}

void TForm1::SubcatListDropDown()
{
    if (commandRules().subcatChoice())
        leaveOpenText(Leaving::ForACommand);
}

void TForm1::SubcatListClick()
{
    if (commandRules().subcatChoice())
        switchSubcat(SubcatList->currentIndex());
}

// Writes the text back without changing what the editor shows; the switch itself is made by
// SubcatListClick.
void TForm1::SubcatListChange()
{
    if (commandRules().subcatChoice())
        leaveOpenText(Leaving::ForACommand);
}

void TForm1::subcatincClick()
{
    // Steps round the list: with three entries, row 2 leads to (2 + 1) % 3 = 0. The rule must
    // refuse an empty list, since a remainder by 0 is undefined.
    if (commandRules().subcatChoice())
        switchSubcat((m_lists.exactRow(StoreLists::Kind::Subcats, openText().subcat()) + 1) % int(m_lists.names(StoreLists::Kind::Subcats).size()));
}

void TForm1::Button3Click()
{
    if (!commandRules().subcatAdd())
        return;
    // The choice between the two ways goes by what is on disk now, so no
    // subcategory file is overwritten.
    leaveOpenText(Leaving::ForACommand);
    if (store().subcats(openText().title()).isEmpty()) {
        if (const std::optional<OpenText::Outcome> outcome = addFirstSubcat(*this)) {
            // Throws if the text could not be written, so the list is then neither filled again
            // nor opened.
            afterWriteBack(*outcome);
            UpdateSubcatControls();
            openList(SubcatList);
        }
        return;
    }
    // Subcategories exist but the main text is shown: the first of them is opened before a name is
    // asked for.
    if (!openText().showsSubcat())
        UpdateSubcatControls();
    switch (addNamedSubcat(*this)) {
    case NamedAdd::Added:
        UpdateSubcatControls();
        openList(SubcatList);
        break;
    case NamedAdd::Refused:
        // The subcategory shown stays shown; the list shows what is on disk.
        refreshFromDisk();
        openList(SubcatList);
        break;
    case NamedAdd::Nothing:
        break;
    }
}

void TForm1::Button2Click()
{
    if (!commandRules().subcatDelete())
        return;
    // Taken before the question, so the file deleted is the one shown when the command was given.
    const QString file = openText().shownPath();
    MessageRequest request;
    request.text = QStringLiteral("Confirmation");
    request.title = QGuiApplication::applicationDisplayName();
    request.type = DialogType::Warning;
    request.buttons = {mrOk, mrCancel};
    if (dialogs().messageBox(this, request) != mrOk)
        return;
    // A file that stays keeps its text in the editor; the refresh would
    // replace that text by the first subcategory's.
    const bool removed = QFile::remove(file);
    fileio::syncFolderOf(file);
    // A file that was already gone also fails to be removed, but counts as deleted and the command
    // goes on.
    if (!removed && fileio::exists(file))
        return;
    // If this was the last subcategory, its text stays in the editor and becomes the main file's
    // at the next write-back; a read-only text gives way to the main file instead.
    UpdateSubcatControls();
}
