#include "StoreReading.h"

#include "TextFolding.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "store/StoreLayout.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storereading {
namespace {

FileStamp stampFrom(const struct stat &info)
{
    return {qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            quint64(info.st_ino)};
}

// A forum folder held open while its files are read: each file is then found
// by its own name alone. System calls are most of the cost of a reading.
class OpenFolder
{
public:
    explicit OpenFolder(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~OpenFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    FileStamp stamp(const QByteArray &name) const
    {
        struct stat info {};
        return ::fstatat(m_fd, name.constData(), &info, 0) == 0 ? stampFrom(info) : FileStamp();
    }

    // The bytes of a regular file no larger than the editor opens, with the
    // stamp of what was read; none when it cannot be read. Never waits on a
    // named pipe.
    std::optional<QByteArray> read(const QByteArray &name, FileStamp &stamp) const
    {
        const int fd = ::openat(m_fd, name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return std::nullopt;
        std::optional<QByteArray> bytes;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= textfile::kLargestText) {
            stamp = stampFrom(info);
            bytes = readAll(fd, qsizetype(info.st_size));
        }
        ::close(fd);
        return bytes;
    }

private:
    static std::optional<QByteArray> readAll(int fd, qsizetype size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        qsizetype done = 0;
        while (done < size) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(size - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return std::nullopt;
            if (got == 0)
                break;
            done += got;
        }
        // A file that shrank meanwhile is read as it now ends; its stamp
        // no longer matches, so the next look at the folder reads it again.
        bytes.truncate(done);
        return bytes;
    }

    int m_fd;
};

// One file to read, and what came of it.
struct FileReading {
    DocumentName name;
    std::optional<FileStamp> knownStamp;
    std::optional<IndexedFile> file;  // none when it could not be read

    void run(const OpenFolder &folder)
    {
        const QByteArray fileName = QFile::encodeName(name.fileName());
        if (knownStamp && *knownStamp == folder.stamp(fileName)) {
            file = IndexedFile{name, *knownStamp, std::nullopt};
            return;
        }
        FileStamp stamp;
        const std::optional<QByteArray> bytes = folder.read(fileName, stamp);
        if (!bytes)
            return;
        // Decoded as the editor decodes; line ends do not matter once folded.
        const textcodec::DecodedText text =
            textcodec::decode(std::string_view(bytes->constData(), size_t(bytes->size())));
        file = IndexedFile{name, stamp, textfold::fold(QString::fromStdString(text.utf8))};
    }
};

} // namespace

FileStamp stampOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? stampFrom(info) : FileStamp();
}

IndexUpdate read(const QString &root, const IndexScope &scope, const KnownStamps &known,
                 const std::atomic<bool> &stop, QThreadPool &pool)
{
    IndexUpdate update{scope, {}, {}};
    const QStringList forums =
        scope.kind == IndexScope::Kind::Store ? store::forumFolders(root) : QStringList{scope.forum};
    for (const QString &forum : forums) {
        std::vector<FileReading> readings;
        const auto toRead = [&](const QString &title, const QString &extension) {
            DocumentName name{forum, title, extension};
            const auto knownStamp = known.isEmpty() ? known.constEnd() : known.constFind(name.path());
            readings.push_back({std::move(name),
                                knownStamp == known.constEnd() ? std::nullopt : std::optional(*knownStamp),
                                std::nullopt});
        };
        for (const store::CannedEntry &canned : store::cannedEntries(root + forum)) {
            if (scope.kind == IndexScope::Kind::Canned && canned.title != scope.title)
                continue;
            toRead(canned.title, store::kMainExtension);
            for (const QString &subcat : canned.subcats)
                toRead(canned.title, subcat);
        }
        // Every core reads: most of the time goes to waiting on the system.
        const OpenFolder folder(root + forum);
        QtConcurrent::blockingMap(&pool, readings, [&](FileReading &reading) {
            if (!stop.load(std::memory_order_relaxed))
                reading.run(folder);
        });
        if (stop.load(std::memory_order_relaxed))
            return update;
        for (FileReading &reading : readings) {
            if (reading.file)
                update.files.push_back(std::move(*reading.file));
            else
                update.unreadable.push_back(std::move(reading.name));
        }
    }
    // The listing comes sorted by names already, most often in list order.
    const auto listOrder = [](const IndexedFile &a, const IndexedFile &b) { return compareListed(a.name, b.name) < 0; };
    if (!std::is_sorted(update.files.begin(), update.files.end(), listOrder))
        std::sort(update.files.begin(), update.files.end(), listOrder);
    return update;
}

} // namespace storereading
