/*
 * Converts between the parts of a canned speech's file (forum, title, subcategory) and its names
 * and paths. A path from disk goes through placeInStore, which splits it into forum and file name,
 * then fromFileName, which cuts the name at its last dot; fileName joins the parts again and the
 * path methods put folders before it. The subcategory flag is kept apart from the subcategory's
 * name, so "title." and "title.txt" stay two different files, in comparisons and hashes too.
 */
#include "CannedFile.h"

#include <QDir>
#include <QHashFunctions>
#include <QStringList>

namespace store {
namespace {

// The extension of a canned speech's main file.
constexpr QLatin1String kMainExtension("txt");

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

// The flag is read from the member, as the parameter has been moved from: m_subcat must stay
// declared before m_isSubcat.
CannedFile::CannedFile(QString forum, QString title, QString subcat)
    : m_forum(std::move(forum)), m_title(std::move(title)), m_subcat(std::move(subcat)), m_isSubcat(!m_subcat.isEmpty())
{
}

CannedFile CannedFile::ofSubcat(QString forum, QString title, QString subcat)
{
    CannedFile file(std::move(forum), std::move(title), std::move(subcat));
    // The constructor leaves the flag false for an empty name, which would turn "title." into
    // "title.txt".
    file.m_isSubcat = true;
    return file;
}

std::optional<CannedFile> CannedFile::fromFileName(QString forum, const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    const QString extension = fileName.mid(dot + 1);
    if (extension == kMainExtension)
        return CannedFile(std::move(forum), fileName.left(dot));
    return ofSubcat(std::move(forum), fileName.left(dot), extension);
}

std::optional<CannedFile> CannedFile::fromPath(const QString &root, const QString &path)
{
    const std::optional<StorePlace> place = placeInStore(root, path);
    if (!place || place->fileName.isEmpty())
        return std::nullopt;
    return fromFileName(place->forum, place->fileName);
}

QString CannedFile::fileName() const
{
    return m_title + u'.' + (m_isSubcat ? m_subcat : QString(kMainExtension));
}

QString CannedFile::relativePath() const
{
    return m_forum + u'/' + fileName();
}

QString CannedFile::path(const QString &root) const
{
    return withSlash(root) + relativePath();
}

QString CannedFile::pathIn(const QString &forumFolder) const
{
    return forumFolder + u'/' + fileName();
}

QString CannedFile::shownName() const
{
    return m_isSubcat ? m_title + u'.' + m_subcat : m_title;
}

size_t qHash(const CannedFile &file, size_t seed) noexcept
{
    return qHashMulti(seed, file.forum(), file.title(), file.subcat(), file.isSubcat());
}

std::optional<StorePlace> placeInStore(const QString &root, const QString &path)
{
    const QString cleanRoot = QDir::cleanPath(root);
    const QString clean = QDir::cleanPath(path);
    if (clean == cleanRoot)
        return StorePlace{};
    // The final slash keeps "/store2/a" from counting as a place in "/store".
    const QString prefix = withSlash(cleanRoot);
    if (!clean.startsWith(prefix))
        return std::nullopt;
    // "forum/a.txt" gives two parts and "forum" one; "forum/sub/a.txt" gives three and is refused.
    const QStringList parts = clean.mid(prefix.size()).split(u'/');
    if (parts.size() > 2)
        return std::nullopt;
    return StorePlace{parts.first(), parts.size() == 2 ? parts.last() : QString()};
}

} // namespace store
