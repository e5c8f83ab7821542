#pragma once

#include "CannedFile.h"
#include "platform/FileStamp.h"
#include "platform/TextFile.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <string>

// The one reader of a forum's texts for whatever gathers from all of them
// (the find index, the spelling report, the field names). It lists the files
// as the window's lists show them and takes each as the editor opens it: a
// regular file no larger than textfile::kLargestText, decoded by
// textfile::decode. A file of no known encoding is read like any other, as
// the editor shows it (read-only there); any other file the editor would
// refuse is unreadable. Plain functions, safe to run in a worker thread.
namespace store {

using fileio::FileStamp;
using fileio::stampOf;

// Every file of the canned speeches of `forumFolder`, in the window's order:
// each main file, then its subcategories' files; named in `forum`.
QList<CannedFile> forumFiles(const QString &forumFolder, const QString &forum = {});

// A forum folder held open while its files are read: each file is then found
// by its own name alone, as system calls are most of the cost of reading a
// whole store. Its files may be read from many threads at once.
class ForumFolder
{
public:
    explicit ForumFolder(const QString &forumFolder);
    ~ForumFolder();
    ForumFolder(const ForumFolder &) = delete;
    ForumFolder &operator=(const ForumFolder &) = delete;

    FileStamp stamp(const QString &fileName) const;
    // Puts in `bytes` the bytes of a file the editor would open, and gives
    // the stamp of what was read; none when the editor would not open it.
    // Never waits on a named pipe.
    std::optional<FileStamp> readBytes(const QString &fileName, std::string &bytes) const;
    // The same, decoded as the editor decodes.
    std::optional<textfile::FileText> read(const QString &fileName) const;

private:
    int m_fd;
};

// Gives `take` every text of a forum folder that the editor would open, in
// the order of forumFiles(), and `unreadable` every other file of that list.
void readForum(const QString &forumFolder,
               const std::function<void(const CannedFile &file, const textfile::FileText &text)> &take,
               const std::function<void(const CannedFile &file)> &unreadable);

// The texts alone, for a caller that only gathers what they hold.
void forEachText(const QString &forumFolder, const std::function<void(const QString &text)> &take);

} // namespace store
