#include "ForumTexts.h"

#include "CannedFile.h"
#include "StoreLayout.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"

namespace store {
namespace {

void takeFile(const QString &path, const std::function<void(const QString &text)> &take)
{
    QString text;
    try {
        text = textfile::load(path);
    } catch (const FileError &) {
        return;
    }
    take(text);
}

} // namespace

void forEachText(const QString &forumFolder, const std::function<void(const QString &text)> &take)
{
    for (const CannedEntry &canned : cannedEntries(forumFolder)) {
        takeFile(CannedFile({}, canned.title).pathIn(forumFolder), take);
        for (const QString &subcat : canned.subcats)
            takeFile(CannedFile::ofSubcat({}, canned.title, subcat).pathIn(forumFolder), take);
    }
}

} // namespace store
