/*
 * Builds paths from the root and the current forum and hands them to the store functions, so each
 * answer follows the latest setRoot and setCurrentForum.
 */
#include "Store.h"

#include "CannedFile.h"
#include "ForumListing.h"
#include "NameLimits.h"
#include "NameRules.h"
#include "StoreLayout.h"

QString Store::cannedFile(const QString &title, const QString &subcat) const
{
    return store::CannedFile(m_currentForum, title, subcat).path(m_root);
}

QStringList Store::forums() const
{
    return store::forumFolders(m_root);
}

QStringList Store::titles() const
{
    // With no forum chosen, currentFolder() is the root itself, which must not be listed as a
    // forum.
    return m_currentForum.isEmpty() ? QStringList() : store::listedForum(currentFolder())->titles;
}

QStringList Store::subcats(const QString &title) const
{
    return store::listedForum(currentFolder())->subcats.value(title);
}

bool Store::subcatTaken(const QString &title, const QString &name, const QString &self) const
{
    return store::nameTaken(subcats(title), name, self);
}

bool Store::fileNameFits(const QString &fileName) const
{
    return store::nameFits(currentFolder(), fileName);
}

bool Store::forumNameFits(const QString &name) const
{
    return store::nameFits(m_root, name);
}
