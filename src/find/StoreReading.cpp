#include "StoreReading.h"

#include "TextFolding.h"
#include "store/ForumTexts.h"
#include "store/StoreLayout.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <memory>
#include <numeric>

namespace storereading {
namespace {

// One file to read, and what came of it.
struct FileReading {
    DocumentName name;
    std::optional<FileStamp> knownStamp;
    std::optional<IndexedFile> file;  // none when it could not be read

    // `bytes`: room for the file's bytes, kept from one file to the next.
    void run(const store::ForumFolder &folder, std::string &bytes)
    {
        const QString fileName = name.fileName();
        if (knownStamp && *knownStamp == folder.stamp(fileName)) {
            file = IndexedFile{name, *knownStamp, std::nullopt};
            return;
        }
        const std::optional<FileStamp> stamp = folder.readBytes(fileName, bytes);
        if (!stamp)
            return;
        // Folded straight from the bytes, decoded as textfile::decode decodes
        // them; line ends do not matter once folded.
        file = IndexedFile{name, *stamp, FoldedText::of(name, textfold::foldFile(bytes))};
    }
};

// A forum folder's files, listed, then read.
struct ForumReading {
    QString forum;
    std::unique_ptr<store::ForumFolder> folder;
    std::vector<FileReading> files;

    void list(const QString &root, const IndexScope &scope, const KnownStamps &known)
    {
        const QList<DocumentName> listed = store::forumFiles(root + forum, forum);
        if (scope.kind != IndexScope::Kind::Canned)
            files.reserve(size_t(listed.size()));
        for (const DocumentName &name : listed) {
            if (scope.kind == IndexScope::Kind::Canned && name.title() != scope.title)
                continue;
            const auto knownStamp = known.isEmpty() ? known.constEnd() : known.constFind(name.relativePath());
            files.push_back({name, knownStamp == known.constEnd() ? std::nullopt : std::optional(*knownStamp),
                             std::nullopt});
        }
        folder = std::make_unique<store::ForumFolder>(root + forum);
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

IndexUpdate read(const QString &root, const IndexScope &scope, const KnownStamps &known,
                 const std::atomic<bool> &stop, QThreadPool &pool, std::atomic<qsizetype> *listed)
{
    IndexUpdate update{scope, {}, {}};
    const QStringList forumNames =
        scope.kind == IndexScope::Kind::Store ? store::forumFolders(root) : QStringList{scope.forum};
    std::vector<ForumReading> forums(size_t(forumNames.size()));
    for (size_t i = 0; i < forums.size(); ++i)
        forums[i].forum = forumNames[qsizetype(i)];
    // Every core lists and reads: most of the time goes to the system.
    QtConcurrent::blockingMap(&pool, forums, [&](ForumReading &forum) {
        if (stop.load(std::memory_order_relaxed))
            return;
        forum.list(root, scope, known);
        if (listed)
            listed->fetch_add(qsizetype(forum.files.size()), std::memory_order_relaxed);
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
