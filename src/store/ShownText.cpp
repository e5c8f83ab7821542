/*
 * Ties the editor's text to its file through CurrentCanned and ShownSubcat, which name what the
 * editor holds, not what the lists have selected. Saving builds the file name from them, so the
 * text goes back to where it came from even after the selector has moved. ShownSubcat must
 * therefore change only once the new text is loaded.
 */
#include "ShownText.h"

#include "app/Unit1.h"
#include "platform/Controls.h"
#include "platform/FileIO.h"

namespace shown {

bool belongsToSelectedRow(const TForm1 &form)
{
    return form.CurrentCanned.isEmpty() || form.CurrentCanned == form.selectedCannedName();
}

int subcatRow(const TForm1 &form)
{
    if (!form.SubcatList->isEnabled() || form.SubcatList->count() == 0)
        return -1;
    // An invalid index counts as row 0, the entry whose file FillSubcatList loads after refilling
    // the selector.
    return form.ShownSubcat.isValid() ? form.ShownSubcat.row() : 0;
}

QString subcatFile(const TForm1 &form)
{
    return form.CurrentCanned + u'.' + form.SubcatList->itemText(subcatRow(form));
}

void setSubcatRow(TForm1 &form, int row)
{
    const DropDownList *list = form.SubcatList;
    form.ShownSubcat = list->model()->index(row, list->modelColumn(), list->rootModelIndex());
}

void saveText(TForm1 &form)
{
    if (form.CurrentCanned.isEmpty())
        return;
    form.SaveEditorToFile(subcatRow(form) >= 0 ? subcatFile(form) : form.CurrentCanned + QStringLiteral(".txt"));
}

void switchSubcat(TForm1 &form, int row)
{
    const int shownRow = subcatRow(form);
    try {
        // Saving comes first because loading replaces the editor's text.
        form.SaveEditorToFile(subcatFile(form));
        form.LoadEditorFromFile(form.CurrentCanned + u'.' + form.SubcatList->itemText(row));
    } catch (...) {
        form.SubcatList->setCurrentIndex(shownRow);
        throw;
    }
    form.SubcatList->setCurrentIndex(row);
    setSubcatRow(form, row);
}

void dropVanishedSubcats(TForm1 &form)
{
    if (subcatRow(form) < 0)
        return;
    const auto vanished = [&form](int row) {
        return !fileio::exists(form.forumFilePath(form.CurrentCanned + u'.' + form.SubcatList->itemText(row)));
    };
    if (vanished(subcatRow(form))) {
        form.UpdateSubcatControls();
        return;
    }
    // Goes from the end, since a removal shifts the rows after it.
    for (int row = form.SubcatList->count() - 1; row >= 0; --row)
        if (vanished(row))
            form.SubcatList->removeItem(row);
}

void openList(DropDownList *list)
{
    if (!list->isDroppedDown())
        list->showPopup();
    list->setFocus();
}

} // namespace shown
