#include "app/Unit1.h"

#include "platform/Controls.h"
#include "platform/SortedItems.h"
#include "platform/TextFile.h"
#include "store/CannedFiles.h"
#include "store/StoreLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

namespace {

// Lets the window repaint after a folder listing. Input waits in its queue
// until the command that runs the listing has finished.
void handlePendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void TForm1::SetUpStoreRoot()
{
    // The value is kept as written, so that a settings file that cannot be
    // written still gives the store its folder.
    QString root = readSetting(QStringLiteral("Canneds"));
    if (root.isEmpty()) {
        root = m_paths.defaultStore;
        writeSetting(QStringLiteral("Canneds"), root);
    }
    if (!root.endsWith(u'/')) {
        root += u'/';
        writeSetting(QStringLiteral("Canneds"), root);
    }
    StoreRoot = root;
    // One level only; a store that cannot be made shows no forum.
    QDir().mkdir(StoreRoot);
}

void TForm1::ScanDirectory(const QString &folder)
{
    const QString root = store::slach(folder);
    const QStringList names = store::forumFolders(root);
    for (const QString &name : names)
        sorteditems::add(Forum, name);
    if (!names.isEmpty())
        handlePendingEvents();
}

void TForm1::Scan(const QString &folder)
{
    const QStringList titles = store::cannedTitles(store::slach(folder));
    sorteditems::addAll(Canned, titles);
    if (!titles.isEmpty())
        handlePendingEvents();
}

QString TForm1::forumFilePath(const QString &name) const
{
    return StoreRoot + CurrentForum + u'/' + name;
}

bool TForm1::forumChosen() const
{
    return Forum->currentIndex() >= 0;
}

QString TForm1::selectedCannedName() const
{
    const QListWidgetItem *item = Canned->currentRow() >= 0 ? Canned->item(Canned->currentRow()) : nullptr;
    return item ? item->text() : QString();
}

bool TForm1::SaveEditorToFile(const QString &name)
{
    textfile::save(forumFilePath(name), editorText());
    return true;
}

bool TForm1::LoadEditorFromFile(const QString &name)
{
    // Read first: a file that cannot be read leaves the editor as it was.
    const QString text = textfile::load(forumFilePath(name));
    setEditorText(text);
    return true;
}

bool TForm1::FillSubcatList(const QString &title)
{
    SubcatList->clear();
    // Only names whose file is there: with canned speeches N and N.x, the
    // subcategories of N.x also match N's pattern but are not N's files.
    const QStringList names = store::ownSubcatNames(StoreRoot + CurrentForum, title);
    if (names.isEmpty())
        return false;
    SubcatList->addItems(names);
    handlePendingEvents();
    LoadEditorFromFile(selectedCannedName() + u'.' + names.first());
    SubcatList->setCurrentIndex(0);
    return true;
}

void TForm1::UpdateSubcatControls()
{
    // Disabled until the first subcategory is shown, so that a failed load
    // never leaves the editor's text bound to a subcategory's file.
    DisableSubcatControls();
    if (FillSubcatList(selectedCannedName()))
        EnableSubcatControls();
}

static void setSubcatControlsEnabled(TForm1 &form, bool enabled)
{
    form.SubcatList->setEnabled(enabled);
    form.subcatinc->setEnabled(enabled);
    form.Button2->setEnabled(enabled);
    form.Button4->setEnabled(enabled);
}

bool TForm1::EnableSubcatControls()
{
    setSubcatControlsEnabled(*this, true);
    return true;
}

bool TForm1::DisableSubcatControls()
{
    setSubcatControlsEnabled(*this, false);
    return true;
}
