#include "NameLimits.h"

#include <QFile>
#include <QTextBoundaryFinder>

#include <climits>
#include <unistd.h>

namespace store {
namespace {

qsizetype bytesOf(const QString &text)
{
    return QFile::encodeName(text).size();
}

// How many bytes a name may take in `folder`.
qsizetype roomForName(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    const long nameMax = ::pathconf(native.constData(), _PC_NAME_MAX);
    const long pathMax = ::pathconf(native.constData(), _PC_PATH_MAX);
    // The path limit counts the terminating zero byte.
    const qsizetype pathRoom = (pathMax > 0 ? pathMax : PATH_MAX) - 1 - (native.size() + 1);
    return std::min<qsizetype>(nameMax > 0 ? nameMax : NAME_MAX, pathRoom);
}

} // namespace

bool nameFits(const QString &folder, const QString &name)
{
    return bytesOf(name) <= roomForName(folder);
}

QString longestFittingStart(const QString &folder, const QString &lead, const QString &cut, const QString &tail)
{
    const qsizetype room = roomForName(folder) - bytesOf(lead) - bytesOf(tail);
    // Between two characters as the reader sees them: an accent stays with
    // its letter and an emoji whole.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, cut);
    qsizetype end = 0;
    for (qsizetype next = boundaries.toNextBoundary(); next > 0; next = boundaries.toNextBoundary()) {
        if (bytesOf(cut.left(next)) > room)
            break;
        end = next;
    }
    return cut.left(end);
}

} // namespace store
