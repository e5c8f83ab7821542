#include "app/Unit1.h"

#include "platform/Controls.h"
#include "platform/FileIO.h"
#include "platform/TextFile.h"
#include "store/NewEntries.h"
#include "store/NoReplaceRename.h"
#include "store/ShownText.h"
#include "store/SubcatNaming.h"

#include <QFile>
#include <QGuiApplication>
#include <QListWidget>

namespace {

bool subcatShown(const TForm1 &form)
{
    return shown::subcatRow(form) >= 0;
}

// The buttons refresh the selector from the selected row's name, which must
// then be the canned speech whose text the editor holds.
bool subcatButtonsApply(const TForm1 &form)
{
    return subcatShown(form) && shown::belongsToSelectedRow(form);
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
// Both ways of adding give whether the selector is then to be refreshed and
// opened for the user to pick.
bool addFirstSubcat(TForm1 &form)
{
    const QString path = form.forumFilePath(form.CurrentCanned + u'.' + store::firstSubcatName(form.CurrentCanned));
    if (store::createEmptyFile(path) != 0) {
        form.dialogs().showMessage(&form, form.LocalText(QStringLiteral("ImpossibleAjouter")));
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

bool addNamedSubcat(TForm1 &form)
{
    const TForm1::TitleAnswer answer = form.AskTitle(form.LocalText(QStringLiteral("NewC")), QString());
    if (!answer.validated)
        return false;
    const QString name = answer.text;
    const auto tell = [&form](const char *key) { form.dialogs().showMessage(&form, form.LocalText(QString::fromUtf8(key))); };
    if (listHolds(form.Canned->model(), name, Qt::CaseSensitive))
        tell("NomPris");
    if (listHolds(form.Canned->model(), name, Qt::CaseInsensitive))
        return false;
    if (listHolds(form.SubcatList->model(), name, Qt::CaseInsensitive)) {
        tell("NomPris");
        return false;
    }
    if (form.HasForbiddenChars() || !store::isSubcatName(name)) {
        tell("Caract\u00e8resInterdits");
        return true;
    }
    if (store::createEmptyFile(form.forumFilePath(form.CurrentCanned + u'.' + name)) != 0) {
        tell("ImpossibleAjouter");
        return false;
    }
    return true;
}

} // namespace

void TForm1::SubcatListDropDown()
{
    if (subcatShown(*this))
        SaveEditorToFile(shown::subcatFile(*this));
}

void TForm1::SubcatListClick()
{
    if (subcatShown(*this))
        shown::switchSubcat(*this, SubcatList->currentIndex());
}

void TForm1::SubcatListChange()
{
    if (subcatShown(*this))
        SaveEditorToFile(shown::subcatFile(*this));
}

void TForm1::subcatincClick()
{
    if (subcatShown(*this))
        shown::switchSubcat(*this, (shown::subcatRow(*this) + 1) % SubcatList->count());
}

void TForm1::Button3Click()
{
    if (CurrentCanned.isEmpty() || !forumChosen() || !shown::belongsToSelectedRow(*this))
        return;
    // The refresh replaces the editor's text, and the choice between the two
    // ways goes by what is on disk now, so no subcategory file is overwritten.
    shown::saveText(*this);
    UpdateSubcatControls();
    if (SubcatList->isEnabled() ? addNamedSubcat(*this) : addFirstSubcat(*this)) {
        UpdateSubcatControls();
        shown::openList(SubcatList);
    }
}

void TForm1::Button2Click()
{
    if (!subcatButtonsApply(*this))
        return;
    const QString file = forumFilePath(shown::subcatFile(*this));
    MessageRequest request;
    request.text = QStringLiteral("Confirmation");
    request.title = QGuiApplication::applicationDisplayName();
    request.type = DialogType::Warning;
    request.buttons = {mrOk, mrCancel};
    if (dialogs().messageBox(this, request) != mrOk)
        return;
    // A file that stays keeps its text in the editor; the refresh would
    // replace that text by the first subcategory's.
    if (!QFile::remove(file) && fileio::exists(file))
        return;
    UpdateSubcatControls();
}

void TForm1::Button4Click()
{
    if (!subcatButtonsApply(*this) || !forumChosen())
        return;
    const QString oldName = SubcatList->itemText(shown::subcatRow(*this));
    const TitleAnswer answer = AskTitle(LocalText(QStringLiteral("RenC")), oldName);
    if (!answer.validated)
        return;
    const QString newName = answer.text;
    if (listHolds(SubcatList->model(), newName, Qt::CaseSensitive))
        dialogs().showMessage(this, LocalText(QStringLiteral("NomPris")));
    if (listHolds(Canned->model(), newName, Qt::CaseInsensitive))
        return;
    const bool refused = HasForbiddenChars() || !store::isSubcatName(newName);
    if (refused)
        dialogs().showMessage(this, LocalText(QStringLiteral("Caract\u00e8resInterdits")));
    try {
        // Written back first, as the refresh shows the first subcategory.
        SaveEditorToFile(CurrentCanned + u'.' + oldName);
        // A taken name leaves both files as they are.
        if (!refused)
            store::renameNoReplace(forumFilePath(CurrentCanned + u'.' + oldName),
                                   forumFilePath(CurrentCanned + u'.' + newName));
        UpdateSubcatControls();
    } catch (const FileError &) {
        dialogs().showMessage(this, LocalText(QStringLiteral("ImpossibleAjouter")));
        return;
    }
    shown::openList(SubcatList);
}
