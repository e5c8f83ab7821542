#pragma once

#include <QString>
#include <QStringList>

// The store on disk as the window works with it: its root folder, the forum
// whose canned speeches are listed, and the listings and name rules that
// every command goes by. It reads the disk and knows nothing of controls.
class Store
{
public:
    // With a trailing "/".
    QString root() const { return m_root; }
    void setRoot(const QString &root) { m_root = root; }

    // Empty when no forum is chosen.
    QString currentForum() const { return m_currentForum; }
    void setCurrentForum(const QString &forum) { m_currentForum = forum; }

    QString forumFolder(const QString &forum) const { return m_root + forum; }
    QString currentFolder() const { return forumFolder(m_currentForum); }
    // A file of a canned speech of the current forum; see store::CannedFile.
    QString cannedFile(const QString &title, const QString &subcat = {}) const;

    QStringList forums() const;
    QStringList titles() const;
    QStringList subcats(const QString &title) const;

    // Whether a new or renamed subcategory of `title` would take the name of
    // another one, whatever the case of its letters; `self` is the one being
    // renamed.
    bool subcatTaken(const QString &title, const QString &name, const QString &self = {}) const;

    // Whether the file system takes a file of that name in the current
    // forum, and a forum of that name in the store.
    bool fileNameFits(const QString &fileName) const;
    bool forumNameFits(const QString &name) const;

private:
    QString m_root;
    QString m_currentForum;
};
