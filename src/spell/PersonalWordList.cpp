/*
 * Keeps the user's words as a set in memory and as lines of a file that may change on disk
 * meanwhile. The constructor fills the set, and add() merges in what the file holds now before it
 * appends one line. Reading and adding apply the same test, isStorable(), so a word that is added
 * can be read back.
 */
#include "PersonalWordList.h"

#include "WordSplitter.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QDir>

#include <algorithm>

namespace {

// A line that is no word (damaged bytes, a sentence) is passed over; the
// words around it still count.
QSet<QString> wordsOf(const QByteArray &bytes)
{
    QSet<QString> words;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        // Tested before decoding: fromUtf8() would turn damaged bytes into U+FFFD, which
        // isStorable() lets through as part of a word.
        if (!textcodec::isValidUtf8(std::string_view(line.data(), size_t(line.size()))))
            continue;
        const QString word = QString::fromUtf8(line);
        if (PersonalWordList::isStorable(word))
            words.insert(word);
    }
    return words;
}

// The file changed between our reading and our write: read it again.
struct ChangedMeanwhile {};

constexpr int kWriteAttempts = 3;

} // namespace

PersonalWordList::PersonalWordList(const QString &folder)
    : m_path(QDir(folder).filePath(fileName()))
{
    if (!fileio::exists(m_path))
        return;
    // A list that cannot be read now is not lost: add() reads the file again before it writes.
    try {
        m_words = wordsOf(fileio::readAll(m_path));
    } catch (const FileError &) {
    }
}

bool PersonalWordList::isStorable(QStringView word)
{
    if (word.isEmpty() || word.size() > spell::kLongestWord)
        return false;
    return std::none_of(word.begin(), word.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

bool PersonalWordList::add(const QString &word)
{
    if (!isStorable(word))
        return false;
    // Comes before the file is touched, as the reading and writing below may throw.
    m_words.insert(word);
    for (int attempt = 1;; ++attempt) {
        const QByteArray onDisk = fileio::exists(m_path) ? fileio::readAll(m_path) : QByteArray();
        const QSet<QString> saved = wordsOf(onDisk);
        m_words.unite(saved);
        // Already in the file: writing it again would only add a duplicate line.
        if (saved.contains(word))
            return true;
        QByteArray bytes = onDisk;
        // Without this, "chien" added after an unfinished last line "chat" would make "chatchien".
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes.append('\n');
        bytes.append(word.toUtf8()).append('\n');
        // The new bytes are built on onDisk. Should the file hold anything else by the time of
        // writing, the exception sends the loop back to read it, so another's additions are not
        // overwritten.
        const fileio::ChangeGuard guard{[&](const QByteArray &found) { return found == onDisk; },
                                        [](const QByteArray &) { throw ChangedMeanwhile(); }};
        try {
            fileio::writeAtomically(m_path, bytes, guard);
            return true;
        } catch (const ChangedMeanwhile &) {
            // The loop ends by a return or a throw: the third change in a row is reported as a
            // FileError.
            if (attempt == kWriteAttempts)
                throw FileError(m_path + QStringLiteral(": changed while it was written"));
        }
    }
}
