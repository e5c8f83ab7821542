/*
 * Switches, adds, renames and deletes forums, each being a folder under StoreRoot and an entry of
 * the selector. Switching saves the open text, empties the editor and lists, then scans the new
 * folder. The other commands change the disk first and the selector only on success. CurrentForum
 * and the `Langue` setting follow a switch or a rename, since paths are built from CurrentForum.
 */
#include "app/Unit1.h"

#include "platform/Controls.h"
#include "platform/SortedItems.h"
#include "platform/WorkingSet.h"
#include "store/FolderTree.h"
#include "store/NewEntries.h"
#include "store/NoReplaceRename.h"
#include "store/ShownText.h"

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
        // Comes before any clearing: if the save throws, the editor still holds the text and
        // nothing of the old forum is lost from view.
        shown::saveText(*this);
    } catch (...) {
        // The forum left stays current: the selector names it again.
        Forum->setCurrentIndex(Forum->findText(CurrentForum, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        throw;
    }
    CurrentCanned.clear();
    SubcatList->clear();
    DisableSubcatControls();
    Canned2->clear();
    Canned->clear();
    // Changed only now, so the save above ran while this still named the forum being left.
    CurrentForum = Forum->currentText();
    writeSetting(QStringLiteral("Langue"), CurrentForum);
    BBCode->setEnabled(true);
    Scan(StoreRoot + CurrentForum);
    TrimWorkingSet();
}

void TForm1::Ajouter2Click()
{
    const TitleAnswer answer = AskTitle(LocalText(QStringLiteral("NewC")), QString());
    if (answer.validated) {
        const QString name = answer.text;
        // The folder is made only in the last test of this chain, so a listed or forbidden name
        // never reaches the disk.
        if (sorteditems::indexOf(Forum, name) >= 0) {
            dialogs().showMessage(this, LocalText(QStringLiteral("ImpossibleAjouter")));
        } else if (HasForbiddenChars()) {
            dialogs().showMessage(this, LocalText(QStringLiteral("Caract\u00e8resInterdits")));
        } else if (const int error = store::createFolder(StoreRoot + name); error != 0) {
            // The number is joined to the word directly: error 13 shows as `Erreur13`.
            dialogs().showMessage(this, QStringLiteral("Erreur") + QString::number(error));
        } else {
            sorteditems::add(Forum, name);
        }
    }
    // Whatever happened, the user can choose a forum right away.
    shown::openList(Forum);
}

void TForm1::Modifier2Click()
{
    if (Forum->currentText().isEmpty())
        return;
    const TitleAnswer answer = AskTitle(LocalText(QStringLiteral("RenC")), Forum->currentText());
    if (!answer.validated)
        return;
    const QString name = answer.text;
    if (HasForbiddenChars()) {
        dialogs().showMessage(this, LocalText(QStringLiteral("Caract\u00e8resInterdits")));
        return;
    }
    // A refusal returns here with the selector, CurrentForum and the setting still naming the old
    // folder.
    if (!store::renameNoReplace(StoreRoot + CurrentForum, StoreRoot + name)) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ImpossibleModifier")));
        return;
    }
    // Removed by current index, which must happen before the new name is added, as a sorted
    // insertion may shift the entries.
    Forum->removeItem(Forum->currentIndex());
    Forum->setCurrentIndex(sorteditems::add(Forum, name));
    CurrentForum = name;
    writeSetting(QStringLiteral("Langue"), name);
}

void TForm1::Supprimer2Click()
{
    if (Forum->currentText().isEmpty())
        return;
    if (MessageDlgF(LocalText(QStringLiteral("SupprimerForumC")), QStringLiteral("Confirmation"),
                    DialogType::Confirmation, {mrYes, mrNo}) != mrYes)
        return;
    const QString name = Forum->currentText();
    // The deletion goes on past entries it cannot remove, so false can mean a partly emptied
    // folder; the forum then stays in the selector.
    if (!DeleteFolderTree(StoreRoot + name)) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ImpossibleSupprimer")));
        return;
    }
    Forum->removeItem(sorteditems::indexOf(Forum, name));
    // Removing the current entry can make the selector pick another one; -1 leaves no forum
    // chosen, matching the emptied lists below.
    Forum->setCurrentIndex(-1);
    Canned2->clear();
    Canned->clear();
    CurrentCanned.clear();
    SubcatList->clear();
    DisableSubcatControls();
    BBCode->setEnabled(false);
}
