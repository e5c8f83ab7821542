/*
 * Switches the window to another forum, and adds or deletes forums on disk. Each command keeps
 * three things in step: the forum folders, the forum names in `m_lists`, and the store's current
 * forum with the titles scanned from it. The disk is changed first and the lists after it, so a
 * refused or failed operation leaves the lists as they were. Text open in the editor is dealt with
 * before its forum is left.
 */
#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/WorkingSet.h"
#include "store/FolderTree.h"
#include "store/NameCheck.h"
#include "store/NameRefusal.h"
#include "store/NewEntries.h"
#include "store/StoreLayout.h"

#include <QListWidget>
#include <QPlainTextEdit>

void TForm1::ForumChange()
{
    // With no forum named, the current forum and the open text stay as they are; only the controls
    // are refreshed.
    if (Forum->currentText().isEmpty()) {
        updateControlStates();
        TrimWorkingSet();
        return;
    }
    try {
        leaveOpenText(Leaving::ForAnotherForum);
    } catch (...) {
        // The forum left stays current: the selector names it again.
        Forum->setCurrentIndex(m_lists.exactRow(StoreLists::Kind::Forums, store().currentForum()));
        // Rethrown so that nothing below runs: the titles and the current forum still belong to
        // the forum whose text could not be left.
        throw;
    }
    // Cleared before the current forum changes, so the old titles never stand under the new
    // forum's name.
    m_lists.clear(StoreLists::Kind::Titles);
    store().setCurrentForum(Forum->currentText());
    Scan(store().currentFolder());
    // The list first: what follows is not waited for.
    m_services.rememberForum(store().currentForum());
    m_services.sweepLeftovers({store().currentFolder()});
    followStore();
    forumShown();
    TrimWorkingSet();
}

void TForm1::Ajouter2Click()
{
    const TitleAnswer answer = AskTitle(LocalText(uitext::NewC), QString());
    if (answer.validated) {
        const QString name = answer.text;
        const store::NameAnswer verdict = nameCheck().newForum(name);
        if (verdict != store::NameAnswer::Free) {
            if (const auto message = store::refusedNameMessage(store::NameRequest::NewForum, verdict,
                                                               std::bind_front(&TForm1::LocalText, this)))
                dialogs().showMessage(this, *message);
        } else if (const int error = store::createFolder(store().forumFolder(name)); error != 0) {
            // The number follows the word directly: error 13 reads "Erreur13".
            dialogs().showMessage(this, QStringLiteral("Erreur") + QString::number(error));
        } else {
            // The new forum is only listed, not made current; choosing it goes through the
            // selector opened below.
            m_lists.add(StoreLists::Kind::Forums, name);
        }
    }
    // Whatever happened, the user can choose a forum right away.
    openList(Forum);
}

void TForm1::Supprimer2Click()
{
    if (Forum->currentText().isEmpty())
        return;
    // Exactly the forum shown, which the question names.
    const QString name = Forum->currentText();
    if (MessageDlgF(LocalText(uitext::SupprimerForumC) + QStringLiteral("\n\n") + name,
                    QStringLiteral("Confirmation"), DialogType::Confirmation, {mrYes, mrNo}) != mrYes)
        return;
    // When the deletion fails, the forum stays listed and current, and the open text is kept.
    if (!DeleteFolderTree(store().forumFolder(name))) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleSupprimer));
        return;
    }
    forgetForumLanguage(name);
    m_lists.remove(StoreLists::Kind::Forums, m_lists.exactRow(StoreLists::Kind::Forums, name));
    Forum->setCurrentIndex(-1);
    store().setCurrentForum({});
    m_lists.clear(StoreLists::Kind::Titles);
    // Deletions are for good: the text goes with its files.
    dropOpenText();
    followStore();
}
