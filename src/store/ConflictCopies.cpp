#include "ConflictCopies.h"

#include "CannedFiles.h"
#include "NameLimits.h"
#include "NameRules.h"
#include "NewEntries.h"
#include "StoreLayout.h"

#include "platform/FileError.h"

#include <cerrno>

namespace store {
namespace {

// The conflict word may come from a hand-edited language file; a name made
// from it must still be one entry of the forum folder, with room left for
// the name it marks.
QString usableInNames(QString word)
{
    static const QString unusable = QStringLiteral("/\\:*?\"<>|.");
    word.removeIf([](QChar c) { return unusable.contains(c) || c.unicode() < 32; });
    word.truncate(40);
    return word.isEmpty() ? QStringLiteral("conflict") : word;
}

// The copy's name for `number`; empty when not one character of the name
// it marks fits.
ConflictCopy nameFor(const QString &forumFolder, const QString &title, const QString &subcat, const QString &stamp,
                     int number)
{
    const QString mark =
        QStringLiteral(" (") + stamp + (number > 1 ? u' ' + QString::number(number) : QString()) + u')';
    if (!subcat.isEmpty()) {
        const QString start = longestFittingStart(forumFolder, title + u'.', subcat, mark);
        if (!start.isEmpty())
            return {title, start + mark};
    }
    const QString start = longestFittingStart(forumFolder, {}, title, cannedFileName(mark));
    return start.isEmpty() ? ConflictCopy{} : ConflictCopy{start + mark, {}};
}

bool taken(const QString &forumFolder, const ConflictCopy &copy)
{
    return copy.subcat.isEmpty() ? nameTaken(cannedTitles(forumFolder), copy.title)
                                 : nameTaken(ownSubcatNames(forumFolder, copy.title), copy.subcat);
}

} // namespace

QString conflictStamp(const QString &word, const QDateTime &when)
{
    return usableInNames(word) + u' ' + when.toString(QStringLiteral("yyyy-MM-dd HH'h'mm"));
}

QString ConflictCopy::fileName() const
{
    return cannedFileName(title, subcat);
}

QString ConflictCopy::shownName() const
{
    return subcat.isEmpty() ? title : title + u'.' + subcat;
}

ConflictCopy reserveConflictCopy(const QString &forumFolder, const QString &title, const QString &subcat,
                                 const QString &stamp)
{
    for (int number = 1;; ++number) {
        const ConflictCopy copy = nameFor(forumFolder, title, subcat, stamp, number);
        if (copy.title.isEmpty())
            throw FileError::fromErrno(forumFolder + u'/' + ConflictCopy{title, subcat}.fileName(), ENAMETOOLONG);
        const QString path = forumFolder + u'/' + copy.fileName();
        if (taken(forumFolder, copy))
            continue;
        // The empty file reserves the name, so no file is ever replaced.
        const int error = createEmptyFile(path);
        if (error == EEXIST)
            continue;
        if (error != 0)
            throw FileError::fromErrno(path, error);
        return copy;
    }
}

} // namespace store
