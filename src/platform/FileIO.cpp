#include "FileIO.h"

#include "FileError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileError FileError::fromErrno(const QString &path, int errorNumber)
{
    return FileError(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errorNumber)));
}

namespace fileio {
namespace {

// The file a save is written to before it is renamed over its target. Its
// name holds no dot, so no listing of the store can ever take a leftover of a
// killed save for a canned speech (".txt") or a subcategory ("title.name").
class TemporaryFile
{
public:
    explicit TemporaryFile(const QString &folder)
    {
        for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
            m_path = QFile::encodeName(folder + u'/' + temporaryName());
            // 0666 less the umask, as any new file of the user's.
            m_descriptor = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor < 0 && errno != EEXIST)
                break;
        }
        m_error = m_descriptor < 0 ? errno : 0;
    }
    ~TemporaryFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_renamed && m_descriptor >= 0)
            ::unlink(m_path.constData());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    int error() const { return m_error; }
    int descriptor() const { return m_descriptor; }

    bool write(const QByteArray &bytes)
    {
        errno = 0;
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(m_descriptor, data, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                if (errno == 0)
                    errno = ENOSPC;
                return false;
            }
            data += written;
            left -= written;
        }
        return true;
    }

    // A file that is replaced keeps its mode, as an edit in place would.
    bool keepPermissionsOf(const QByteArray &target)
    {
        struct stat info {};
        if (::stat(target.constData(), &info) != 0)
            return true;
        return ::fchmod(m_descriptor, info.st_mode & 07777) == 0;
    }

    bool renameTo(const QByteArray &target)
    {
        m_renamed = ::rename(m_path.constData(), target.constData()) == 0;
        return m_renamed;
    }

private:
    static QString temporaryName()
    {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QString name = QStringLiteral("~tessaloquin-");
        for (int i = 0; i < 10; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        return name;
    }

    QByteArray m_path;
    int m_descriptor = -1;
    int m_error = 0;
    bool m_renamed = false;
};

} // namespace

QByteArray readAll(const QString &path)
{
    // Opening a named pipe would block the program until someone writes it.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw FileError(path + QStringLiteral(": not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const int error = errno;
        throw FileError::fromErrno(path, error ? error : ENOENT);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path + QStringLiteral(": ") + file.errorString());
    return bytes;
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    const QByteArray nativePath = QFile::encodeName(path);
    if (::access(nativePath.constData(), F_OK) == 0 && ::access(nativePath.constData(), W_OK) != 0)
        throw FileError::fromErrno(path, errno);
    // The rename would fail too, with a reason that does not say why.
    if (QFileInfo(path).isDir())
        throw FileError::fromErrno(path, EISDIR);

    // A link keeps pointing at its file, which takes the new content.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    TemporaryFile file(QFileInfo(target).absolutePath());
    if (!file.isOpen())
        throw FileError::fromErrno(path, file.error());
    // A short write sets errno ("No space left on device"); the data must be
    // on disk before the rename makes it the file's content.
    const QByteArray nativeTarget = QFile::encodeName(target);
    if (!file.write(bytes) || ::fdatasync(file.descriptor()) != 0 || !file.keepPermissionsOf(nativeTarget)
        || !file.renameTo(nativeTarget))
        throw FileError::fromErrno(path, errno ? errno : EIO);
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

} // namespace fileio
