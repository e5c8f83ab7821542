#include "ConflictCopies.h"

#include "CannedFiles.h"
#include "NameCheck.h"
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
// the name it marks. Without a dot, so that the copy of a subcategory keeps
// its place beside the files of its canned speech.
QString usableInNames(QString word)
{
    word.removeIf([](QChar c) { return isForbiddenChar(c) || c == u'.' || c.unicode() < 32; });
    word.truncate(40);
    return word.isEmpty() ? QStringLiteral("conflict") : word;
}

// The copy's name for `number`; empty when not one character of the name
// it marks fits.
CannedFile nameFor(const QString &forumFolder, const QString &title, const QString &subcat, const QString &stamp,
                   int number)
{
    const QString mark =
        QStringLiteral(" (") + stamp + (number > 1 ? u' ' + QString::number(number) : QString()) + u')';
    if (!subcat.isEmpty()) {
        const QString start = longestFittingStart(forumFolder, title + u'.', subcat, mark);
        if (!start.isEmpty())
            return CannedFile({}, title, start + mark);
    }
    const QString start = longestFittingStart(forumFolder, {}, title, CannedFile({}, mark).fileName());
    return start.isEmpty() ? CannedFile() : CannedFile({}, start + mark);
}

bool taken(const QString &forumFolder, const CannedFile &copy)
{
    return copy.isSubcat() ? nameTaken(ownSubcatNames(forumFolder, copy.title()), copy.subcat())
                           : nameTaken(cannedTitles(forumFolder), copy.title());
}

} // namespace

QString conflictStamp(const QString &word, const QDateTime &when)
{
    return usableInNames(word) + u' ' + when.toString(QStringLiteral("yyyy-MM-dd HH'h'mm"));
}

CannedFile reserveConflictCopy(const QString &forumFolder, const QString &title, const QString &subcat,
                               const QString &stamp)
{
    for (int number = 1;; ++number) {
        const CannedFile copy = nameFor(forumFolder, title, subcat, stamp, number);
        if (copy.title().isEmpty())
            throw FileError::fromErrno(CannedFile({}, title, subcat).pathIn(forumFolder), ENAMETOOLONG);
        const QString path = copy.pathIn(forumFolder);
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
