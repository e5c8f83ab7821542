#include "OpenText.h"

#include "ConflictCopies.h"

#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/TextFile.h"

#include <QDateTime>

#include <cerrno>

OpenText::OpenText(ConflictWord conflictWord) : m_conflictWord(std::move(conflictWord)) {}

QString OpenText::fileOf(const QString &forumFolder, const QString &title, const QString &subcat)
{
    return forumFolder + u'/' + title + u'.' + (subcat.isEmpty() ? QStringLiteral("txt") : subcat);
}

QString OpenText::pathOf(const QString &subcat) const
{
    return fileOf(m_forumFolder, m_title, subcat);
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
    const bool sameCanned = m_open && forumFolder == m_forumFolder && title == m_title;
    const QString path = fileOf(forumFolder, title, subcat);
    textfile::checkSize(path);
    const DiskFile file = fingerprint::read(path);
    if (!file.fingerprint.exists)
        throw FileError::fromErrno(path, ENOENT);
    Known known{file.fingerprint, textcodec::Encoding::Windows1252};
    QString text = textfile::decode(file.bytes, &known.encoding);

    if (!sameCanned) {
        m_known.clear();
        m_written = false;
    }
    m_open = true;
    m_forumFolder = forumFolder;
    m_forum = forum;
    m_title = title;
    m_subcat = subcat;
    m_known.insert(path, known);
    m_loadedText = text;
    return text;
}

void OpenText::adopt(const QString &subcat)
{
    const DiskFile file = fingerprint::read(pathOf(subcat));
    Known known{file.fingerprint, textcodec::Encoding::Windows1252};
    m_loadedText = file.fingerprint.exists ? textfile::decode(file.bytes, &known.encoding) : QString();
    m_known.insert(pathOf(subcat), known);
    m_subcat = subcat;
}

OpenText::Outcome OpenText::save(const QString &text, bool edited)
{
    Outcome outcome;
    if (!m_open || !edited)
        return outcome;
    write(shownPath(), text, outcome);
    m_loadedText = text;
    m_written = true;
    return outcome;
}

OpenText::Outcome OpenText::saveBeforeLeaving(const QString &text, bool edited)
{
    Outcome outcome = save(text, edited);
    // The main file keeps a copy of the subcategory shown last, but only of
    // a text that was edited while the canned speech was open.
    if (m_open && showsSubcat() && m_written)
        write(mainPath(), text, outcome);
    return outcome;
}

void OpenText::forget()
{
    m_open = false;
    m_forumFolder.clear();
    m_forum.clear();
    m_title.clear();
    m_subcat.clear();
    m_loadedText.clear();
    m_written = false;
    m_known.clear();
}

void OpenText::relocate(const QString &forumFolder, const QString &forum, const QString &title, const QString &subcat)
{
    const Known main = m_known.value(mainPath());
    const Known shown = m_known.value(shownPath());
    m_forumFolder = forumFolder;
    m_forum = forum;
    m_title = title;
    m_subcat = subcat;
    m_known.clear();
    m_known.insert(mainPath(), main);
    m_known.insert(shownPath(), shown);
}

std::optional<QString> OpenText::reloadIfChanged(bool edited)
{
    if (!m_open || edited)
        return std::nullopt;
    const Known known = m_known.value(shownPath());
    const DiskFile file = fingerprint::read(shownPath());
    if (!file.fingerprint.exists || file.fingerprint.sameContent(known.fingerprint))
        return std::nullopt;
    Known now{file.fingerprint, known.encoding};
    m_loadedText = textfile::decode(file.bytes, &now.encoding);
    m_known.insert(shownPath(), now);
    return m_loadedText;
}

void OpenText::write(const QString &path, const QString &text, Outcome &outcome)
{
    const auto found = m_known.constFind(path);
    const Known known = found != m_known.cend() ? found.value() : Known{};
    const QByteArray bytes = textfile::encode(text, known.encoding);
    const DiskFile disk = fingerprint::read(path);
    if (disk.fingerprint.exists && disk.bytes == bytes) {
        m_known.insert(path, {disk.fingerprint, known.encoding});
        return;
    }
    // Changed elsewhere (or made elsewhere since this program found none):
    // that version is kept before the file takes the editor's text, and so
    // is one written elsewhere while the write runs.
    if (disk.fingerprint.exists && (found == m_known.cend() || !disk.fingerprint.sameContent(known.fingerprint)))
        keepConflictCopy(path, disk.bytes, outcome);
    const fileio::ChangeGuard guard{
        [&](const QByteArray &replaced) { return replaced == bytes || fingerprint::holds(disk.fingerprint, replaced); },
        [&](const QByteArray &replaced) { keepConflictCopy(path, replaced, outcome); }};
    fileio::writeAtomically(path, bytes, guard);
    m_known.insert(path, {fingerprint::ofWritten(path, bytes), known.encoding});
    outcome.written.append(path);
}

void OpenText::keepConflictCopy(const QString &path, const QByteArray &bytes, Outcome &outcome)
{
    const QString subcat = path == mainPath() ? QString() : path.mid(m_forumFolder.size() + 1 + m_title.size() + 1);
    const store::ConflictCopy copy = store::reserveConflictCopy(
        m_forumFolder, m_title, subcat, store::conflictStamp(m_conflictWord(), QDateTime::currentDateTime()));
    fileio::writeAtomically(m_forumFolder + u'/' + copy.fileName(), bytes);
    outcome.conflictCopies.append(copy.shownName());
    outcome.conflictedFiles.append(path.mid(m_forumFolder.size() + 1));
}
