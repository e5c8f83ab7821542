#include "app/Unit1.h"

#include "app/SettingKeys.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/SortedItems.h"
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
    if (Forum->currentText().isEmpty()) {
        updateControlStates();
        TrimWorkingSet();
        return;
    }
    try {
        leaveOpenText(Leaving::ForAnotherForum);
    } catch (...) {
        // The forum left stays current: the selector names it again.
        Forum->setCurrentIndex(Forum->exactRow(store().currentForum()));
        throw;
    }
    Canned->clear();
    store().setCurrentForum(Forum->currentText());
    writeSetting(setting::Forum, store().currentForum());
    Scan(store().currentFolder());
    followStore();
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
            dialogs().showMessage(this, QStringLiteral("Erreur") + QString::number(error));
        } else {
            sorteditems::add(Forum, name);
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
    if (!DeleteFolderTree(store().forumFolder(name))) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleSupprimer));
        return;
    }
    forgetForumLanguage(name);
    Forum->removeItem(Forum->exactRow(name));
    Forum->setCurrentIndex(-1);
    store().setCurrentForum({});
    Canned->clear();
    // Deletions are for good: the text goes with its files.
    dropOpenText();
    followStore();
}
