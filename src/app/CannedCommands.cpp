#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "store/CannedFiles.h"
#include "store/CommandRules.h"
#include "store/NameCheck.h"
#include "store/NameRefusal.h"
#include "store/NewEntries.h"
#include "store/StoreLayout.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <cerrno>

namespace {

// A main file that is already on disk (made since the scan) is taken as it
// is, never emptied.
bool makeMainFile(const QString &path)
{
    // A folder of that name also gives EEXIST, but it isn't a file and so counts as a failure.
    const int error = store::createEmptyFile(path);
    return error == 0 || (error == EEXIST && QFileInfo(path).isFile());
}

} // namespace

// Acts on the current forum folder and the selected row, so the selection must still be in place
// when it is called.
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
    const store::NameAnswer verdict = nameCheck().newCanned(title);
    if (verdict != store::NameAnswer::Free) {
        if (const auto message =
                store::refusedNameMessage(store::NameRequest::NewCanned, verdict, std::bind_front(&TForm1::LocalText, this)))
            dialogs().showMessage(this, *message);
        return;
    }
    // The text being edited reaches its file before anything changes.
    leaveOpenText(Leaving::ForACommand);
    if (!makeMainFile(store().cannedFile(title))) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
        return;
    }
    const int row = m_lists.add(StoreLists::Kind::Titles, title);
    Canned->setCurrentRow(row);
    SelectCanned(row);
    Canned2->setFocus();
}

void TForm1::SupprimerleCannedSpeech1Click()
{
    if (!commandRules().selectedCannedChange()) {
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
    m_lists.remove(StoreLists::Kind::Titles, Canned->currentRow());
    Canned->setCurrentRow(-1);
    // Deletions are for good: the text goes with its files.
    dropOpenText();
}
