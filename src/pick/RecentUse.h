#pragma once

#include "platform/SaveSeams.h"
#include "store/CannedFile.h"

#include <QString>

#include <vector>

// The texts the user picked last, most recent first: the user's own, kept in
// their state folder and never in the store, which others share. The window
// and the companion command may both write the file, so each write reads it
// again under a lock and merges; a damaged file counts as empty and is
// replaced at the next write.
class RecentUse
{
public:
    // Entries kept; the oldest go first.
    static constexpr qsizetype kLimit = 300;

    // The file lies in `stateFolder` (with a trailing "/"). `seams` are for
    // tests alone.
    explicit RecentUse(const QString &stateFolder, fileio::SaveSeams seams = {});

    QString filePath() const { return m_path; }
    // As the file has them now; none when it is missing, unreadable or damaged.
    std::vector<store::CannedFile> entries() const;
    // Puts `file` first. Throws FileError when the file cannot be written;
    // the version on disk stays whole.
    void markUsed(const store::CannedFile &file);

private:
    QString m_path;
    fileio::SaveSeams m_seams;
};
