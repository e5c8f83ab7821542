#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/FileIO.h"
#include "platform/TextFile.h"
#include "store/NewEntries.h"
#include "store/NoReplaceRename.h"
#include "store/SubcatNaming.h"

#include <QFile>
#include <QGuiApplication>
#include <QListWidget>

namespace {

// The buttons refresh the selector from the selected row's name, which must
// then be the canned speech whose text the editor holds.
bool subcatButtonsApply(const TForm1 &form)
{
    return form.openText().showsSubcat() && form.openText().title() == form.selectedCannedName();
}

bool listHolds(const QAbstractItemModel *list, const QString &name, Qt::CaseSensitivity sensitivity)
{
    Qt::MatchFlags flags = Qt::MatchFixedString;
    if (sensitivity == Qt::CaseSensitive)
        flags |= Qt::MatchCaseSensitive;
    return list->rowCount() > 0 && !list->match(list->index(0, 0), Qt::DisplayRole, name, 1, flags).isEmpty();
}

// The first subcategory takes over the text of the canned speech. It appears
// only with that text: a file that cannot be written is taken away again.
bool addFirstSubcat(TForm1 &form)
{
    const QString title = form.openText().title();
    const QString path = form.store().filePath(title + u'.' + store::firstSubcatName(title));
    if (store::createEmptyFile(path) != 0) {
        form.dialogs().showMessage(&form, form.LocalText(uitext::ImpossibleAjouter));
        return false;
    }
    try {
        textfile::save(path, form.editorText());
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    return true;
}

enum class NamedAdd { Added, Refused, Nothing };

NamedAdd addNamedSubcat(TForm1 &form, const QAbstractItemModel *canneds, const QAbstractItemModel *subcats)
{
    const TForm1::TitleAnswer answer = form.AskTitle(form.LocalText(uitext::NewC), QString());
    if (!answer.validated)
        return NamedAdd::Nothing;
    const QString name = answer.text;
    const QString title = form.openText().title();
    const auto tell = [&form](const UiTextKey &key) { form.dialogs().showMessage(&form, form.LocalText(key)); };
    if (listHolds(canneds, name, Qt::CaseSensitive))
        tell(uitext::NomPris);
    if (listHolds(canneds, name, Qt::CaseInsensitive))
        return NamedAdd::Nothing;
    if (listHolds(subcats, name, Qt::CaseInsensitive) || form.store().subcatTaken(title, name)) {
        tell(uitext::NomPris);
        return NamedAdd::Nothing;
    }
    if (form.HasForbiddenChars() || !store::isSubcatName(name)) {
        tell(uitext::CaracteresInterdits);
        return NamedAdd::Refused;
    }
    if (store::createEmptyFile(form.store().filePath(title + u'.' + name)) != 0) {
        tell(uitext::ImpossibleAjouter);
        return NamedAdd::Nothing;
    }
    return NamedAdd::Added;
}

} // namespace

void TForm1::switchSubcat(int row)
{
    const int shownRow = SubcatList->exactRow(openText().subcat());
    try {
        saveOpenText();
        showFile(openText().title(), SubcatList->itemText(row));
    } catch (...) {
        SubcatList->setCurrentIndex(shownRow);
        throw;
    }
    SubcatList->setCurrentIndex(row);
}

void TForm1::SubcatListDropDown()
{
    if (openText().showsSubcat())
        saveOpenText();
}

void TForm1::SubcatListClick()
{
    if (openText().showsSubcat())
        switchSubcat(SubcatList->currentIndex());
}

void TForm1::SubcatListChange()
{
    if (openText().showsSubcat())
        saveOpenText();
}

void TForm1::subcatincClick()
{
    if (openText().showsSubcat())
        switchSubcat((SubcatList->exactRow(openText().subcat()) + 1) % SubcatList->count());
}

void TForm1::Button3Click()
{
    if (!openText().isOpen() || !forumChosen() || openText().title() != selectedCannedName())
        return;
    // The choice between the two ways goes by what is on disk now, so no
    // subcategory file is overwritten.
    saveOpenText();
    if (store().subcats(openText().title()).isEmpty()) {
        if (addFirstSubcat(*this)) {
            UpdateSubcatControls();
            openList(SubcatList);
        }
        return;
    }
    if (!openText().showsSubcat())
        UpdateSubcatControls();
    switch (addNamedSubcat(*this, Canned->model(), SubcatList->model())) {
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
    if (!subcatButtonsApply(*this))
        return;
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
    if (!removed && fileio::exists(file))
        return;
    UpdateSubcatControls();
}

void TForm1::Button4Click()
{
    if (!subcatButtonsApply(*this) || !forumChosen())
        return;
    const QString title = openText().title();
    const QString oldName = openText().subcat();
    const TitleAnswer answer = AskTitle(LocalText(uitext::RenC), oldName);
    if (!answer.validated)
        return;
    const QString newName = answer.text;
    const bool listed = listHolds(SubcatList->model(), newName, Qt::CaseSensitive);
    if (listed)
        dialogs().showMessage(this, LocalText(uitext::NomPris));
    if (listHolds(Canned->model(), newName, Qt::CaseInsensitive))
        return;
    // Another subcategory's name in another case is taken too; its own name
    // in another case is a rename like any other.
    if (!listed && store().subcatTaken(title, newName, oldName)) {
        dialogs().showMessage(this, LocalText(uitext::NomPris));
        return;
    }
    const bool refused = HasForbiddenChars() || !store::isSubcatName(newName);
    if (refused)
        dialogs().showMessage(this, LocalText(uitext::CaracteresInterdits));
    try {
        // Written back first, as the refresh shows the first subcategory.
        saveOpenText();
        if (!refused && !store().fileNameFits(title + u'.' + newName)) {
            dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
            return;
        }
        // A taken name leaves both files as they are.
        if (!refused && store::renameNoReplace(store().filePath(title + u'.' + oldName),
                                               store().filePath(title + u'.' + newName)))
            openText().relocate(store().currentFolder(), store().currentForum(), title, newName);
        UpdateSubcatControls();
    } catch (const FileError &) {
        dialogs().showMessage(this, LocalText(uitext::ImpossibleAjouter));
        return;
    }
    openList(SubcatList);
}
