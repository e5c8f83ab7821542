#pragma once

#include <QString>

#include <optional>

namespace store {

// One file of a canned speech, named after it in its forum's folder: the main
// file "title.txt", or "title.name" for its subcategory "name". A file name is
// taken apart at its last dot, so a title may hold dots and a subcategory's
// name may not; only a name ending exactly in ".txt" is a main file
// ("title.TXT" is the subcategory "TXT" of "title").
class CannedFile
{
public:
    CannedFile() = default;
    // The main file of `title` when `subcat` is empty, else that
    // subcategory's file.
    CannedFile(QString forum, QString title, QString subcat = {});
    // A subcategory's file, even one whose name is empty: "title." on disk.
    static CannedFile ofSubcat(QString forum, QString title, QString subcat);
    // The file named `fileName` in the folder of `forum`; none for a name
    // without a dot.
    static std::optional<CannedFile> fromFileName(QString forum, const QString &fileName);
    // The file at `path` in the store at `root`; none unless it lies directly
    // in a forum folder and its name has a dot.
    static std::optional<CannedFile> fromPath(const QString &root, const QString &path);

    // Empty for a file taken in a forum folder known only by its path.
    const QString &forum() const { return m_forum; }
    const QString &title() const { return m_title; }
    // Empty for the main file.
    const QString &subcat() const { return m_subcat; }
    bool isSubcat() const { return m_isSubcat; }

    QString fileName() const;
    // Relative to the store root: "forum/title.txt".
    QString relativePath() const;
    // In the store at `root`.
    QString path(const QString &root) const;
    // In `forumFolder`, the folder of its forum given without a final "/".
    QString pathIn(const QString &forumFolder) const;
    // As the user sees its name: "title", or "title.name" for a subcategory.
    QString shownName() const;

    friend bool operator==(const CannedFile &, const CannedFile &) = default;

private:
    QString m_forum;
    QString m_title;
    QString m_subcat;
    bool m_isSubcat = false;
};

// For a hash of files, such as the texts used last.
size_t qHash(const CannedFile &file, size_t seed = 0) noexcept;

// A folder or file of the store: no forum for the root itself, no file name
// for a forum folder.
struct StorePlace {
    QString forum;
    QString fileName;
};

// Where `path` lies in the store at `root`; none outside it or deeper than
// the files of a forum folder.
std::optional<StorePlace> placeInStore(const QString &root, const QString &path);

} // namespace store
