/*
 * Keeps the text in the editor in step with its file, which other programs may change meanwhile.
 * Opening, adopting and reloading read the file and record its fingerprint and encoding by path in
 * m_known, while m_loadedText holds the text the editor is compared with. Saves pass through
 * writeBack(), write() and writeFile(), which checks the disk against that record and keeps a
 * foreign version as a conflict copy before replacing it. Paths come from the folder, title and
 * subcategory now open, so those fields and m_known must change together.
 */
#include "OpenText.h"

#include "CannedFile.h"
#include "ConflictCopies.h"
#include "NewEntries.h"
#include "NewFile.h"
#include "RescueFile.h"

#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QFileInfo>

#include <cerrno>
#include <utility>

namespace {

// The bytes last read or written here, or a version already kept as a
// conflict copy: nothing on disk that a write would lose.
bool isKnownVersion(const Fingerprint &disk, const Fingerprint &known, const Fingerprint &kept)
{
    return disk.sameContent(known) || (kept.exists && disk.sameContent(kept));
}

} // namespace

OpenText::Known OpenText::Known::of(const DiskFile &file, const textfile::FileText &text)
{
    return {file.fingerprint, text.encoding, {}, text.unknownEncoding};
}

OpenText::OpenText(ConflictWord conflictWord, ShownText shownText, fileio::SaveSeams saveSeams, QObject *parent)
    : QObject(parent), m_conflictWord(std::move(conflictWord)), m_shownText(std::move(shownText)),
      m_saveSeams(std::move(saveSeams))
{
}

bool OpenText::isModified() const
{
    // The flag alone does not decide: text typed and then undone equals m_loadedText again and
    // needs no save.
    return m_open && m_modified && !isReadOnly() && m_shownText() != m_loadedText;
}

bool OpenText::isReadOnly() const
{
    return m_open && m_known.value(shownPath()).unknownEncoding;
}

bool OpenText::takeReadOnlyNotice()
{
    return std::exchange(m_readOnlyNotice, false);
}

void OpenText::markAsModified()
{
    if (m_open && !m_modified && !isReadOnly()) {
        m_modified = true;
        emit modified();
    }
}

void OpenText::markAsClean()
{
    if (m_modified) {
        m_modified = false;
        emit clean();
    }
}


QString OpenText::pathOf(const QString &subcat) const
{
    return store::CannedFile(m_forum, m_title, subcat).pathIn(m_forumFolder);
}

QString OpenText::shownPath() const
{
    return pathOf(m_subcat);
}

QString OpenText::mainPath() const
{
    return pathOf({});
}

QString OpenText::open(const QString &forumFolder, const QString &forum, const QString &title, const QString &subcat)
{
    // Subcategories of one canned speech share m_known and m_edited, so moving between them keeps
    // what saveBeforeLeaving() needs to know about the main file.
    const bool sameCanned = m_open && forumFolder == m_forumFolder && title == m_title;
    const QString path = store::CannedFile(forum, title, subcat).pathIn(forumFolder);
    textfile::checkSize(path);
    const DiskFile file = fingerprint::read(path);
    // A missing file throws before any member changes, so the text open until then stays open with
    // its state whole.
    if (!file.fingerprint.exists)
        throw FileError::fromErrno(path, ENOENT);
    const textfile::FileText decoded = textfile::decode(file.bytes);
    // Must be worked out before the fields below change, since shownPath() is built from them.
    // Opening the same file again then raises no second read-only notice.
    const bool shownBefore = m_open && path == shownPath();

    if (!sameCanned) {
        m_known.clear();
        m_edited.clear();
        m_lastFailedFile.clear();
    }
    m_open = true;
    m_forumFolder = forumFolder;
    m_forum = forum;
    m_title = title;
    m_subcat = subcat;
    m_known.insert(path, Known::of(file, decoded));
    m_loadedText = decoded.text;
    m_readOnlyNotice = decoded.unknownEncoding && !shownBefore;
    markAsClean();
    emit opened();
    return decoded.text;
}

// Makes another subcategory's file the one shown while the editor keeps its text. The file only
// becomes the new base of comparison: if it holds "a" and the editor "ab", the text is modified; a
// missing file counts as empty text.
void OpenText::adopt(const QString &subcat)
{
    const DiskFile file = fingerprint::read(pathOf(subcat));
    const textfile::FileText decoded = file.fingerprint.exists ? textfile::decode(file.bytes) : textfile::FileText{};
    m_loadedText = decoded.text;
    m_known.insert(pathOf(subcat), Known::of(file, decoded));
    m_subcat = subcat;
    if (m_shownText() != m_loadedText)
        markAsModified();
    else
        markAsClean();
    emit opened();
}

// Runs the writes of one save and turns a FileError into the outcome, so a failure does not leave
// by exception. Writes after the failing one are not made.
template <typename Writes>
OpenText::Outcome OpenText::writeBack(Writes &&writes)
{
    Outcome outcome;
    if (!m_open)
        return outcome;
    try {
        writes(outcome);
    } catch (const FileError &error) {
        outcome.failure = error;
    }
    if (outcome.failed()) {
        // Compared before m_lastFailedFile is replaced. Two failures in a row on one file give
        // false, then true; a write of it that succeeds in between makes the next failure count as
        // new.
        outcome.failureRepeated = !m_lastFailedFile.isEmpty() && outcome.failedFile == m_lastFailedFile;
        m_lastFailedFile = outcome.failedFile;
    }
    // Written, or the same as its file.
    if (!isModified())
        markAsClean();
    return outcome;
}

void OpenText::writeShown(const QString &text, Outcome &outcome)
{
    // Edited, even should the write fail.
    m_edited.insert(m_subcat);
    write(shownPath(), text, outcome);
    // Reached only when the write did not throw, so after a failure the text still differs from
    // m_loadedText and stays modified.
    m_loadedText = text;
}

OpenText::Outcome OpenText::save()
{
    return writeBack([&](Outcome &outcome) {
        if (isModified())
            writeShown(m_shownText(), outcome);
    });
}

// Saves the shown text and, when a subcategory is shown, may also give the main file that same
// text. If the first write fails, the main file is not attempted.
OpenText::Outcome OpenText::saveBeforeLeaving()
{
    return writeBack([&](Outcome &outcome) {
        const QString text = m_shownText();
        if (isModified())
            writeShown(text, outcome);
        // Nothing is copied until some text of this canned speech was edited. After an edit in
        // subcategory A, leaving an unedited B still copies B's text to the main file, but only if
        // that file holds a version known here. An edited subcategory is copied regardless, and
        // writeFile() then keeps a foreign main version as a conflict copy.
        if (showsSubcat() && !isReadOnly() && !m_edited.isEmpty()
            && (m_edited.contains(m_subcat) || mainFileUntouched()))
            write(mainPath(), text, outcome);
    });
}

// A FileError goes to the caller here, as writeBack() is not used. The shown subcategory and its
// modified state stay as they are.
OpenText::Outcome OpenText::fillNewSubcat(const QString &subcat)
{
    const QString path = pathOf(subcat);
    const DiskFile file = fingerprint::read(path);
    // Recording what the file holds now keeps writeFile() from taking it for a change made
    // elsewhere and making a conflict copy of it.
    m_known.insert(path, Known::of(file, textfile::decode(file.bytes)));
    Outcome outcome;
    write(path, m_shownText(), outcome);
    return outcome;
}

bool OpenText::mainFileUntouched() const
{
    const auto known = m_known.constFind(mainPath());
    // A main file neither opened nor written since this canned speech was opened has no record and
    // gives false.
    return known != m_known.cend()
           && isKnownVersion(fingerprint::read(mainPath()).fingerprint, known->fingerprint, known->kept);
}

QString OpenText::keepInRescueFile(const QString &text, const QString &folder) const
{
    return rescue::write(folder, m_forum, m_title, m_subcat, text);
}

QString OpenText::nextRescuePath(const QString &folder) const
{
    return rescue::nextPath(folder, m_forum, m_title, m_subcat);
}

void OpenText::forget()
{
    const bool wasOpen = m_open;
    m_open = false;
    m_modified = false;
    m_forumFolder.clear();
    m_forum.clear();
    m_title.clear();
    m_subcat.clear();
    m_loadedText.clear();
    m_readOnlyNotice = false;
    m_edited.clear();
    m_lastFailedFile.clear();
    m_known.clear();
    // Sent last, so a receiver finds every field already cleared.
    if (wasOpen)
        emit closed();
}

// Follows a rename or move without reading any file: m_loadedText and the modified flag stay, so
// unsaved typing survives.
void OpenText::relocate(const QString &forumFolder, const QString &forum, const QString &title, const QString &subcat)
{
    // Both records are taken under the old paths, before the fields that build those paths change.
    // When the main file is shown, they are the same record.
    const Known main = m_known.value(mainPath());
    const Known shown = m_known.value(shownPath());
    if (m_edited.remove(m_subcat))
        m_edited.insert(subcat);
    m_forumFolder = forumFolder;
    m_forum = forum;
    m_title = title;
    m_subcat = subcat;
    m_known.clear();
    m_known.insert(mainPath(), main);
    m_known.insert(shownPath(), shown);
    emit opened();
}

std::optional<QString> OpenText::reloadIfChanged()
{
    // Unsaved typing wins over the disk; the next save then finds the foreign version and keeps it
    // as a conflict copy.
    if (!m_open || isModified())
        return std::nullopt;
    const Known known = m_known.value(shownPath());
    const DiskFile file = fingerprint::read(shownPath());
    if (!file.fingerprint.exists || file.fingerprint.sameContent(known.fingerprint))
        return std::nullopt;
    // Taken before the new record goes into m_known, where isReadOnly() looks: the new bytes may
    // have a known encoding when the old ones had none, or the reverse.
    const bool wasReadOnly = isReadOnly();
    const textfile::FileText decoded = textfile::decode(file.bytes);
    m_loadedText = decoded.text;
    m_known.insert(shownPath(), Known::of(file, decoded));
    markAsClean();
    if (isReadOnly() != wasReadOnly)
        emit readOnlyChanged();
    return m_loadedText;
}

void OpenText::write(const QString &path, const QString &text, Outcome &outcome)
{
    try {
        writeFile(path, text, outcome);
    } catch (const FileError &) {
        // Names the file being saved, even when what failed was the conflict copy made for it.
        outcome.failedFile = path;
        throw;
    }
    // Refused again after this, it is told again.
    if (path == m_lastFailedFile)
        m_lastFailedFile.clear();
}

void OpenText::writeFile(const QString &path, const QString &text, Outcome &outcome)
{
    const auto found = m_known.constFind(path);
    const Known known = found != m_known.cend() ? found.value() : Known{};
    // Bytes of no known encoding are left as they are: a text has no right
    // way into them.
    if (known.unknownEncoding)
        return;
    const QByteArray bytes = textfile::encode(text, known.encoding);
    remakeForumFolder(outcome);
    const DiskFile disk = fingerprint::read(path);
    if (disk.fingerprint.exists && disk.bytes == bytes) {
        // The disk already holds these bytes, so only the record is renewed; nothing is written
        // and written() is not sent.
        m_known.insert(path, {disk.fingerprint, known.encoding, {}, false});
        return;
    }
    // Changed elsewhere (or made elsewhere since this program found none):
    // that version is kept, once, before the file takes the editor's text,
    // and so is one written elsewhere while the write runs.
    if (disk.fingerprint.exists && !isKnownVersion(disk.fingerprint, known.fingerprint, known.kept)) {
        keepConflictCopy(path, disk.bytes, outcome);
        // Recorded before the write, which may still fail. A retry then finds the same foreign
        // version, matches it with the kept one and makes no second copy.
        m_known.insert(path, {known.fingerprint, known.encoding, disk.fingerprint, false});
    }
    // Bytes equal to the new text or to what was read above need no copy; any others arrived after
    // that read.
    const fileio::ChangeGuard guard{
        [&](const QByteArray &replaced) { return replaced == bytes || fingerprint::holds(disk.fingerprint, replaced); },
        [&](const QByteArray &replaced) { keepConflictCopy(path, replaced, outcome); }};
    fileio::writeAtomically(path, bytes, guard, m_saveSeams);
    m_known.insert(path, {fingerprint::ofWritten(path, bytes), known.encoding, {}, false});
    emit written(path, text);
}

void OpenText::remakeForumFolder(Outcome &outcome) const
{
    // Deleted elsewhere, as a sync tool does when the forum is deleted on
    // another machine: the folder comes back with the text, and the sync tool
    // carries it back.
    if (!QFileInfo::exists(m_forumFolder) && store::createFolder(m_forumFolder) == 0)
        outcome.folderRemade = true;
}

void OpenText::keepConflictCopy(const QString &path, const QByteArray &bytes, Outcome &outcome)
{
    // Drops the folder and one "/": with folder "/a/Forum" (8 characters), "/a/Forum/x" gives "x".
    const QString fileName = path.mid(m_forumFolder.size() + 1);
    const store::CannedFile copy = store::reserveConflictCopy(
        m_forumFolder, m_title, store::CannedFile::fromFileName(m_forum, fileName)->subcat(),
        store::conflictStamp(m_conflictWord(), QDateTime::currentDateTime()));
    const QString copyPath = copy.pathIn(m_forumFolder);
    // When this throws, the first call in writeFile() ends before the original is replaced, so the
    // foreign version is still on disk, and no copy is reported.
    store::fillReservedFile(copyPath, bytes);
    outcome.conflictCopies.append(copy.shownName());
    outcome.conflictedFiles.append(fileName);
    emit conflictCopyKept(copyPath);
}
