#include "ForumTexts.h"

#include "CannedFile.h"
#include "ForumListing.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {
namespace {

bool readAll(int fd, size_t size, std::string &bytes)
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
    // A file that shrank meanwhile is read as it now ends; its stamp no
    // longer matches, so the next look at the folder reads it again.
    bytes.resize(done);
    return true;
}

} // namespace

QList<CannedFile> forumFiles(const QString &forumFolder, const QString &forum)
{
    // The listing kept for the window's lists, so the reading of every forum
    // in the background leaves each forum listed for its first switch.
    const std::shared_ptr<const ForumEntries> listed = listedForum(forumFolder);
    qsizetype count = listed->titles.size();
    for (const QStringList &subcats : listed->subcats)
        count += subcats.size();
    QList<CannedFile> files;
    files.reserve(count);
    for (const QString &title : listed->titles) {
        files.append(CannedFile(forum, title));
        for (const QString &subcat : listed->subcats.value(title))
            files.append(CannedFile::ofSubcat(forum, title, subcat));
    }
    return files;
}

ForumFolder::ForumFolder(const QString &forumFolder)
    : m_fd(::open(QFile::encodeName(forumFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

ForumFolder::~ForumFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileStamp ForumFolder::stamp(const QString &fileName) const
{
    struct stat info {};
    return ::fstatat(m_fd, QFile::encodeName(fileName).constData(), &info, 0) == 0 ? fileio::stampFrom(info) : FileStamp();
}

std::optional<FileStamp> ForumFolder::readBytes(const QString &fileName, std::string &bytes) const
{
    const int fd = ::openat(m_fd, QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    // The size is that of the file opened, so a file swapped for a larger
    // one after a look at its name is not read.
    std::optional<FileStamp> stamp;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= textfile::kLargestText
        && readAll(fd, size_t(info.st_size), bytes))
        stamp = fileio::stampFrom(info);
    ::close(fd);
    return stamp;
}

std::optional<textfile::FileText> ForumFolder::read(const QString &fileName) const
{
    std::string bytes;
    if (!readBytes(fileName, bytes))
        return std::nullopt;
    return textfile::decode(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

void readForum(const QString &forumFolder,
               const std::function<void(const CannedFile &file, const textfile::FileText &text)> &take,
               const std::function<void(const CannedFile &file)> &unreadable)
{
    const ForumFolder folder(forumFolder);
    for (const CannedFile &file : forumFiles(forumFolder)) {
        if (const std::optional<textfile::FileText> text = folder.read(file.fileName()))
            take(file, *text);
        else if (unreadable)
            unreadable(file);
    }
}

void forEachText(const QString &forumFolder, const std::function<void(const QString &text)> &take)
{
    readForum(forumFolder, [&](const CannedFile &, const textfile::FileText &text) { take(text.text); }, {});
}

} // namespace store
