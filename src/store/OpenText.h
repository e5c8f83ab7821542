#pragma once

#include "Fingerprint.h"

#include "platform/TextCodec.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The canned speech whose text the editor shows, and the only road from the
// editor to its files. It knows which file the text came from (the main file
// "title.txt" or a subcategory "title.name"), the encoding it was read in,
// and what each file of the canned speech held when it was last read or
// written here, so that a write never replaces a change made elsewhere:
//  - nothing is written for a text that was not edited;
//  - a file is written only when its bytes change;
//  - a file changed elsewhere since it was read keeps its version beside it,
//    as a conflict copy, before the editor's text goes to the file;
//  - a file deleted elsewhere is written again only with an edited text.
class OpenText
{
public:
    // The word that names conflict copies, in the user's language.
    using ConflictWord = std::function<QString()>;
    explicit OpenText(ConflictWord conflictWord);

    bool isOpen() const { return m_open; }
    QString forum() const { return m_forum; }
    QString title() const { return m_title; }
    // Empty while the main file is shown.
    QString subcat() const { return m_subcat; }
    bool showsSubcat() const { return !m_subcat.isEmpty(); }
    // The text as it was loaded or last written; the editor holds an edit
    // when its text differs from this.
    QString loadedText() const { return m_loadedText; }
    QString shownPath() const;
    QString mainPath() const;

    // Reads a file of a canned speech and makes it the open one; gives its
    // text. Opening another file of the same canned speech keeps what is
    // known of its other files. A file that cannot be read throws FileError
    // and leaves everything as it was.
    QString open(const QString &forumFolder, const QString &forum, const QString &title, const QString &subcat = {});
    // Makes another file of the open canned speech the shown one without
    // loading it: the editor keeps its text, which then counts as an edit of
    // that file unless it is the same.
    void adopt(const QString &subcat);

    // What a write-back did besides writing: the conflict copies it made, as
    // names the user sees ("title (conflit ...)" or "title.name (conflit ...)").
    struct Outcome {
        QStringList conflictCopies;
        QStringList conflictedFiles;
        // Paths of the files that took the editor's text.
        QStringList written;
    };
    // Writes an edited text to the shown file. Throws FileError when a write
    // fails; the text is then still the open one's.
    Outcome save(const QString &text, bool edited);
    // Before the canned speech is left: writes an edited text to the shown
    // file and, while a subcategory is shown, a copy of it to the main file.
    Outcome saveBeforeLeaving(const QString &text, bool edited);
    // Closes without writing anything: the files are gone or the text is
    // given up.
    void forget();
    // The forum, the canned speech or the shown subcategory was renamed on
    // disk: the same files under new names.
    void relocate(const QString &forumFolder, const QString &forum, const QString &title, const QString &subcat);

    // The shown file's new text when it changed elsewhere and the editor
    // holds no edit; it then becomes the loaded text. Nothing otherwise.
    std::optional<QString> reloadIfChanged(bool edited);

private:
    struct Known {
        Fingerprint fingerprint;
        textcodec::Encoding encoding = textcodec::Encoding::Windows1252;
    };
    void write(const QString &path, const QString &text, Outcome &outcome);
    void keepConflictCopy(const QString &path, const QByteArray &bytes, Outcome &outcome);
    // A file of a canned speech: its main file for an empty `subcat`.
    static QString fileOf(const QString &forumFolder, const QString &title, const QString &subcat);
    QString pathOf(const QString &subcat) const;

    ConflictWord m_conflictWord;
    bool m_open = false;
    QString m_forumFolder;
    QString m_forum;
    QString m_title;
    QString m_subcat;
    QString m_loadedText;
    // Since the canned speech was opened, a text of it was written.
    bool m_written = false;
    QHash<QString, Known> m_known;
};
