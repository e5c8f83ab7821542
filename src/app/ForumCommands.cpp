#include "app/Unit1.h"

#include "app/SettingKeys.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/SortedItems.h"
#include "platform/WorkingSet.h"
#include "store/FolderTree.h"
#include "store/NewEntries.h"
#include "store/NoReplaceRename.h"
#include "store/StoreLayout.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>

void TForm1::ForumChange()
{
    if (Forum->currentText().isEmpty()) {
        BBCode->setEnabled(false);
        TrimWorkingSet();
        return;
    }
    try {
        closeOpenText();
    } catch (...) {
        // The forum left stays current: the selector names it again.
        Forum->setCurrentIndex(Forum->exactRow(store().currentForum()));
        throw;
    }
    Canned->clear();
    store().setCurrentForum(Forum->currentText());
    writeSetting(setting::Forum, store().currentForum());
    Scan(store().currentFolder());
    updateControlStates();
    followStore();
    TrimWorkingSet();
}

void TForm1::Ajouter2Click()
{
    const TitleAnswer answer = AskTitle(LocalText(uitext::NewC), QString());
    if (answer.validated) {
        const QString name = answer.text;
        // A folder of that very name made since the scan is reported below.
        if (sorteditems::indexOf(Forum, name) >= 0 || store().forumTaken(name, name)) {
            dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
        } else if (HasForbiddenChars() || store::isHiddenName(name)) {
            dialogs().showMessage(this, LocalText(uitext::CaracteresInterdits));
        } else if (!store().forumNameFits(name)) {
            dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
        } else if (const int error = store::createFolder(store().forumFolder(name)); error != 0) {
            dialogs().showMessage(this, QStringLiteral("Erreur") + QString::number(error));
        } else {
            sorteditems::add(Forum, name);
        }
    }
    // Whatever happened, the user can choose a forum right away.
    openList(Forum);
}

void TForm1::Modifier2Click()
{
    if (Forum->currentText().isEmpty())
        return;
    const QString oldName = store().currentForum();
    const TitleAnswer answer = AskTitle(LocalText(uitext::RenC), Forum->currentText());
    if (!answer.validated)
        return;
    const QString name = answer.text;
    if (HasForbiddenChars() || store::isHiddenName(name)) {
        dialogs().showMessage(this, LocalText(uitext::CaracteresInterdits));
        return;
    }
    // Its own name in another case is a rename like any other.
    if (store().forumTaken(name, oldName) || !store().forumNameFits(name)
        || !store::renameNoReplace(store().forumFolder(oldName), store().forumFolder(name))) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleModifier));
        return;
    }
    Forum->removeItem(Forum->exactRow(oldName));
    Forum->setCurrentIndex(sorteditems::add(Forum, name));
    store().setCurrentForum(name);
    if (openText().isOpen())
        openText().relocate(store().currentFolder(), name, openText().title(), openText().subcat());
    followStore();
    writeSetting(setting::Forum, name);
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
    Forum->removeItem(Forum->exactRow(name));
    Forum->setCurrentIndex(-1);
    // Deletions are for good: the text goes with its files.
    openText().forget();
    store().setCurrentForum({});
    Canned2->clear();
    Canned->clear();
    SubcatList->clear();
    updateControlStates();
    followStore();
}
