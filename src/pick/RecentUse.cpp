#include "RecentUse.h"

#include "platform/FileError.h"
#include "platform/FileIO.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <optional>

namespace {

const QString kFileName = QStringLiteral("recent-picks.json");
const QString kLockName = QStringLiteral("recent-picks.lock");
constexpr int kFormat = 1;
// Another writer holds the lock for the time of one small write at most.
constexpr int kLockWaitMs = 5000;

const QString kFormatKey = QStringLiteral("format");
const QString kEntriesKey = QStringLiteral("recent");
const QString kForumKey = QStringLiteral("forum");
const QString kTitleKey = QStringLiteral("title");
const QString kSubcatKey = QStringLiteral("subcat");

std::optional<store::CannedFile> entryOf(const QJsonValue &value)
{
    const QJsonObject entry = value.toObject();
    const QString forum = entry.value(kForumKey).toString();
    const QString title = entry.value(kTitleKey).toString();
    if (forum.isEmpty() || title.isEmpty())
        return std::nullopt;
    const QJsonValue subcat = entry.value(kSubcatKey);
    if (subcat.isUndefined())
        return store::CannedFile(forum, title);
    if (!subcat.isString())
        return std::nullopt;
    return store::CannedFile::ofSubcat(forum, title, subcat.toString());
}

// The entries of `bytes`; none when anything in them is not as written here.
std::vector<store::CannedFile> parse(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject root = document.object();
    if (root.value(kFormatKey).toInt() != kFormat || !root.value(kEntriesKey).isArray())
        return {};
    std::vector<store::CannedFile> entries;
    for (const QJsonValue &value : root.value(kEntriesKey).toArray()) {
        const std::optional<store::CannedFile> entry = entryOf(value);
        if (!entry)
            return {};
        entries.push_back(*entry);
    }
    return entries;
}

QByteArray serialize(const std::vector<store::CannedFile> &entries)
{
    QJsonArray list;
    for (const store::CannedFile &file : entries) {
        QJsonObject entry{{kForumKey, file.forum()}, {kTitleKey, file.title()}};
        if (file.isSubcat())
            entry.insert(kSubcatKey, file.subcat());
        list.append(entry);
    }
    return QJsonDocument(QJsonObject{{kFormatKey, kFormat}, {kEntriesKey, list}}).toJson(QJsonDocument::Compact);
}

} // namespace

RecentUse::RecentUse(const QString &stateFolder, fileio::SaveSeams seams)
    : m_path(stateFolder + kFileName), m_seams(std::move(seams))
{
}

std::vector<store::CannedFile> RecentUse::entries() const
{
    if (!fileio::exists(m_path))
        return {};
    try {
        return parse(fileio::readAll(m_path));
    } catch (const FileError &) {
        return {};
    }
}

void RecentUse::markUsed(const store::CannedFile &file)
{
    QLockFile lock(QFileInfo(m_path).path() + u'/' + kLockName);
    // Without the lock (a folder that refuses it, a writer stuck), the write
    // still goes: at worst another writer's last entry is lost. It is let go
    // when `lock` goes, a failed write included.
    lock.tryLock(kLockWaitMs);
    std::vector<store::CannedFile> merged = entries();
    std::erase(merged, file);
    merged.insert(merged.begin(), file);
    if (qsizetype(merged.size()) > kLimit)
        merged.resize(size_t(kLimit));
    fileio::writeAtomically(m_path, serialize(merged), {}, m_seams);
}
