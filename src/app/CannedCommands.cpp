#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/SortedItems.h"
#include "store/CannedFiles.h"
#include "store/NameRules.h"
#include "store/NewEntries.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <cerrno>

namespace {

// A main file that is already on disk (made since the scan) is taken as it
// is, never emptied.
bool makeMainFile(const QString &path)
{
    const int error = store::createEmptyFile(path);
    return error == 0 || (error == EEXIST && QFileInfo(path).isFile());
}

// A command on the selected row must not carry the open text into another
// canned speech's files.
bool selectedRowIsOpen(const TForm1 &form)
{
    return !form.openText().isOpen() || form.openText().title() == form.selectedCannedName();
}

} // namespace

bool TForm1::DeleteCannedFiles()
{
    return store::deleteCannedFiles(store().currentFolder(), selectedCannedName());
}

bool TForm1::RenameCannedFiles(const QString &newName)
{
    return store::renameCannedFiles(store().currentFolder(), selectedCannedName(), newName);
}

void TForm1::AjouterunCannedSpeech1Click()
{
    if (!forumChosen()) {
        dialogs().showMessage(this, LocalText(uitext::ChoisirForum));
        return;
    }
    const TitleAnswer answer = AskTitle(LocalText(uitext::NewC), QString());
    if (!answer.validated)
        return;
    const QString title = answer.text;
    // A file of that very name made since the scan is taken as it is below.
    if (sorteditems::indexOf(Canned, title) >= 0 || store().titleTaken(title, title))
        return;
    if (HasForbiddenChars()) {
        dialogs().showMessage(this, LocalText(uitext::CaracteresInterdits));
        return;
    }
    if (!store().fileNameFits(title + QStringLiteral(".txt"))) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
        return;
    }
    // The text being edited reaches its file before anything changes.
    saveOpenText();
    if (!makeMainFile(store().filePath(title + QStringLiteral(".txt")))) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
        return;
    }
    const int row = sorteditems::add(Canned, title);
    Canned->setCurrentRow(row);
    SelectCanned(row);
    Canned2->setFocus();
}

void TForm1::SupprimerleCannedSpeech1Click()
{
    if (Canned->currentRow() < 0 || !forumChosen() || !selectedRowIsOpen(*this)) {
        dialogs().showMessage(this, LocalText(uitext::ChoisirForum));
        return;
    }
    // Exactly the canned speech shown, which the question names.
    if (MessageDlgF(LocalText(uitext::SupprimerCanned) + QStringLiteral("\n\n") + selectedCannedName(),
                    QStringLiteral("Confirmation"), DialogType::Confirmation, {mrYes, mrNo}) != mrYes)
        return;
    if (!DeleteCannedFiles()) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleSupprimer));
        refreshFromDisk();
        return;
    }
    delete Canned->takeItem(Canned->currentRow());
    Canned->setCurrentRow(-1);
    // Deletions are for good: the text goes with its files.
    openText().forget();
    Canned2->clear();
    SubcatList->clear();
    updateControlStates();
    followStore();
}

void TForm1::RenommerleCannedSpeech1Click()
{
    if (Canned->currentRow() < 0 || !forumChosen() || !selectedRowIsOpen(*this))
        return;
    const int row = Canned->currentRow();
    const QString oldTitle = selectedCannedName();
    const TitleAnswer answer = AskTitle(LocalText(uitext::RenC), oldTitle);
    if (!answer.validated)
        return;
    const QString title = answer.text;
    if (HasForbiddenChars()) {
        dialogs().showMessage(this, LocalText(uitext::CaracteresInterdits));
        return;
    }
    // Its own name in another case is a rename like any other.
    if (title == oldTitle || store().titleTaken(title, oldTitle)
        || store::nameTaken(sorteditems::texts(Canned), title, oldTitle)) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleModifier));
        return;
    }
    saveOpenText();
    if (!RenameCannedFiles(title)) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleModifier));
        return;
    }
    delete Canned->takeItem(row);
    Canned->setCurrentRow(sorteditems::add(Canned, title));
    if (openText().isOpen()) {
        openText().relocate(store().currentFolder(), store().currentForum(), title, openText().subcat());
        UpdateSubcatControls();
    }
    updateControlStates();
    followStore();
}
