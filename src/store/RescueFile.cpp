#include "RescueFile.h"

#include "NameCheck.h"
#include "NewFile.h"

#include "platform/FileError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>

namespace rescue {
namespace {

// Beyond this many rescue files of one text, something else is wrong.
constexpr int kMostNumbers = 1000;

// One name in any folder of any system the data folder may be copied to,
// never hidden.
QString usableName(const QString &forum, const QString &title, const QString &subcat)
{
    QString name = forum + QStringLiteral(" - ") + title;
    if (!subcat.isEmpty())
        name += QStringLiteral(" - ") + subcat;
    for (QChar &c : name)
        if (store::isForbiddenChar(c) || c.unicode() < 32 || c.unicode() == 127)
            c = u'_';
    if (name.startsWith(u'.'))
        name[0] = u'_';
    return name;
}

// The name with its number and extension, the name cut short when the whole
// would pass the system's limit on the bytes of a file name.
QString numberedName(QString name, int number)
{
    const QString ending = (number > 1 ? u' ' + QString::number(number) : QString()) + QStringLiteral(".txt");
    while (!name.isEmpty() && QFile::encodeName(name + ending).size() > NAME_MAX)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return name + ending;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString nextPath(const QString &folder, const QString &forum, const QString &title, const QString &subcat)
{
    const QString name = usableName(forum, title, subcat);
    for (int number = 1; number < kMostNumbers; ++number) {
        const QString path = withSlash(folder) + numberedName(name, number);
        if (!QFile::exists(path))
            return path;
    }
    return withSlash(folder) + numberedName(name, kMostNumbers);
}

QString write(const QString &folder, const QString &forum, const QString &title, const QString &subcat,
              const QString &text)
{
    QDir().mkpath(folder);
    const QString name = usableName(forum, title, subcat);
    for (int number = 1; number <= kMostNumbers; ++number) {
        const QString path = withSlash(folder) + numberedName(name, number);
        if (store::writeNewFile(path, text.toUtf8()) == 0)
            return path;
    }
    throw FileError::fromErrno(withSlash(folder) + numberedName(name, kMostNumbers), EEXIST);
}

} // namespace rescue
