#include "StoreReading.h"

#include "TextFolding.h"
#include "platform/TextFile.h"
#include "store/StoreLayout.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <memory>
#include <numeric>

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

    // Reads into `bytes` a regular file no larger than the editor opens, and
    // gives the stamp of what was read; none when it cannot be read. Never
    // waits on a named pipe.
    std::optional<FileStamp> read(const QByteArray &name, std::string &bytes) const
    {
        const int fd = ::openat(m_fd, name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return std::nullopt;
        std::optional<FileStamp> stamp;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= textfile::kLargestText
            && readAll(fd, size_t(info.st_size), bytes))
            stamp = stampFrom(info);
        ::close(fd);
        return stamp;
    }

private:
    static bool readAll(int fd, size_t size, std::string &bytes)
    {
        bytes.resize(size);
        size_t done = 0;
        while (done < size) {
            const ssize_t got = ::read(fd, bytes.data() + done, size - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return false;
            if (got == 0)
                break;
            done += size_t(got);
        }
        // A file that shrank meanwhile is read as it now ends; its stamp
        // no longer matches, so the next look at the folder reads it again.
        bytes.resize(done);
        return true;
    }

    int m_fd;
};

// One file to read, and what came of it.
struct FileReading {
    DocumentName name;
    std::optional<FileStamp> knownStamp;
    std::optional<IndexedFile> file;  // none when it could not be read

    // `bytes`: room for the file's bytes, kept from one file to the next.
    void run(const OpenFolder &folder, std::string &bytes)
    {
        const QByteArray fileName = QFile::encodeName(name.fileName());
        if (knownStamp && *knownStamp == folder.stamp(fileName)) {
            file = IndexedFile{name, *knownStamp, std::nullopt};
            return;
        }
        const std::optional<FileStamp> stamp = folder.read(fileName, bytes);
        if (!stamp)
            return;
        // Decoded as the editor decodes; line ends do not matter once folded.
        file = IndexedFile{name, *stamp, FoldedText::of(name, textfold::foldFile(bytes))};
    }
};

// A forum folder's files, listed, then read.
struct ForumReading {
    QString forum;
    std::unique_ptr<OpenFolder> folder;
    std::vector<FileReading> files;

    void list(const QString &root, const IndexScope &scope, const KnownStamps &known)
    {
        const auto toRead = [&](DocumentName name) {
            const auto knownStamp = known.isEmpty() ? known.constEnd() : known.constFind(name.relativePath());
            files.push_back({std::move(name),
                             knownStamp == known.constEnd() ? std::nullopt : std::optional(*knownStamp),
                             std::nullopt});
        };
        const QList<store::CannedEntry> entries = store::cannedEntries(root + forum);
        if (scope.kind != IndexScope::Kind::Canned)
            files.reserve(std::accumulate(entries.begin(), entries.end(), size_t(0),
                                          [](size_t sum, const store::CannedEntry &canned) {
                                              return sum + 1 + size_t(canned.subcats.size());
                                          }));
        for (const store::CannedEntry &canned : entries) {
            if (scope.kind == IndexScope::Kind::Canned && canned.title != scope.title)
                continue;
            toRead(DocumentName(forum, canned.title));
            for (const QString &subcat : canned.subcats)
                toRead(DocumentName::ofSubcat(forum, canned.title, subcat));
        }
        folder = std::make_unique<OpenFolder>(root + forum);
    }
};

// Files read one after the other by one thread: enough of them that handing
// them out costs little beside reading them.
struct FileRun {
    const ForumReading *forum;
    FileReading *begin;
    FileReading *end;
};
constexpr qsizetype kFilesPerRun = 64;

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
    const QStringList forumNames =
        scope.kind == IndexScope::Kind::Store ? store::forumFolders(root) : QStringList{scope.forum};
    std::vector<ForumReading> forums(size_t(forumNames.size()));
    for (size_t i = 0; i < forums.size(); ++i)
        forums[i].forum = forumNames[qsizetype(i)];
    // Every core lists and reads: most of the time goes to the system.
    QtConcurrent::blockingMap(&pool, forums, [&](ForumReading &forum) {
        if (!stop.load(std::memory_order_relaxed))
            forum.list(root, scope, known);
    });
    std::vector<FileRun> runs;
    for (ForumReading &forum : forums)
        for (qsizetype at = 0; at < qsizetype(forum.files.size()); at += kFilesPerRun)
            runs.push_back({&forum, forum.files.data() + at,
                            forum.files.data() + std::min(at + kFilesPerRun, qsizetype(forum.files.size()))});
    QtConcurrent::blockingMap(&pool, runs, [&](const FileRun &run) {
        std::string bytes;
        for (FileReading *reading = run.begin; reading != run.end && !stop.load(std::memory_order_relaxed); ++reading)
            reading->run(*run.forum->folder, bytes);
    });
    if (stop.load(std::memory_order_relaxed))
        return update;
    update.files.reserve(std::accumulate(forums.begin(), forums.end(), size_t(0),
                                         [](size_t sum, const ForumReading &forum) { return sum + forum.files.size(); }));
    for (ForumReading &forum : forums) {
        for (FileReading &reading : forum.files) {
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
