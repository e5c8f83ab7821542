#pragma once

#include <QString>
#include <QStringList>

class Store;

// The one check of a typed name for a forum, a canned speech or a
// subcategory, new or renamed. Each kind is checked against its own lists,
// with its own comparison and in its own order, as its commands have always
// told the user; the commands only turn the answer into their message.
namespace store {

enum class NameAnswer {
    Free,
    // A character file names may not hold on some system the store is used
    // on; for a forum, a hidden name; for a subcategory, a dot.
    ForbiddenCharacter,
    Taken,
    TakenInAnotherCase,
    // The name of a file or folder too long for the file system.
    TooLong,
    // A subcategory named as a canned speech of the forum.
    NamesACannedSpeech,
    // A subcategory renamed to a name listed among its canned speech's
    // subcategories that also names a canned speech of the forum.
    TakenAndNamesACannedSpeech,
};

// What the window lists: a list may still show an entry whose files have
// just gone, and a new entry does not take its name either.
struct ListedNames {
    QStringList forums;
    QStringList titles;
    QStringList subcats;
};

class NameCheck
{
public:
    NameCheck(const Store &store, ListedNames listed);

    NameAnswer newForum(const QString &name) const;
    NameAnswer renamedForum(const QString &name, const QString &self) const;
    NameAnswer newCanned(const QString &title) const;
    NameAnswer renamedCanned(const QString &title, const QString &self) const;
    // A subcategory of the canned speech `title`.
    NameAnswer newSubcat(const QString &title, const QString &name) const;
    NameAnswer renamedSubcat(const QString &title, const QString &name, const QString &self) const;

private:
    const Store &m_store;
    ListedNames m_listed;
};

// A character that file names may not hold on some system the store is used
// on: / \ : * ? " < > |. Every name the program makes or takes keeps clear of
// them.
bool isForbiddenChar(QChar c);
bool hasForbiddenChars(const QString &name);

} // namespace store
