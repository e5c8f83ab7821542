#pragma once

#include "CannedFile.h"
#include "Fingerprint.h"

#include "platform/FileError.h"
#include "platform/SaveSeams.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <QHash>
#include <QObject>
#include <QSet>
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
//  - a file deleted elsewhere is written again only with an edited text;
//  - a file of no known encoding (a zero byte without a UTF-16 mark) is
//    read-only: its text is never edited, written back nor carried to
//    another file, and no text is written to it.
// It decides whether the text was edited: the editor tells it of edits, and
// it tells whoever shows it when the text is opened, edited, written, closed,
// or versions are kept as conflict copies.
class OpenText : public QObject
{
    Q_OBJECT
public:
    // The word that names conflict copies, in the user's language.
    using ConflictWord = std::function<QString()>;
    // The text as the user now sees it, CR LF line ends.
    using ShownText = std::function<QString()>;
    // `saveSeams` let a test step into the writes of the shown text.
    OpenText(ConflictWord conflictWord, ShownText shownText, fileio::SaveSeams saveSeams = {},
             QObject *parent = nullptr);

    bool isOpen() const { return m_open; }
    QString forum() const { return m_forum; }
    QString title() const { return m_title; }
    // Empty while the main file is shown.
    QString subcat() const { return m_subcat; }
    bool showsSubcat() const { return !m_subcat.isEmpty(); }
    // The file shown, in its forum.
    store::CannedFile shownFile() const { return store::CannedFile(m_forum, m_title, m_subcat); }
    QString shownPath() const;
    QString mainPath() const;

    // Edited: the editor told of an edit since the text was loaded or last
    // written, and the shown text differs from that. A text whose line ends
    // alone differ from its file's was not edited, and is not written.
    bool isModified() const;
    // The shown file is of no known encoding: its text can be copied and
    // shown, never edited.
    bool isReadOnly() const;
    // True once after open() made a read-only file the shown one, when it was
    // not the shown one already (a refresh or a reload opens it again): the
    // user is told then, and only then.
    bool takeReadOnlyNotice();
    // The editor's text was edited; modified() follows when it now counts as
    // edited.
    void markAsModified();
    // The editor's edits were all undone; clean() follows when it counted as
    // edited.
    void markAsClean();

    // Reads a file of a canned speech and makes it the open one; gives its
    // text. Opening another file of the same canned speech keeps what is
    // known of its other files. A file that cannot be read throws FileError
    // and leaves everything as it was.
    QString open(const QString &forumFolder, const QString &forum, const QString &title, const QString &subcat = {});
    // Makes another file of the open canned speech the shown one without
    // loading it: the shown text stays, and counts as an edit of that file
    // unless it is the same. Not for a read-only text, which is never carried
    // to another file: that file is opened instead.
    void adopt(const QString &subcat);

    // What a write-back did, and what it could not do. A write-back never
    // throws: whatever was done before a write failed is here too, so every
    // conflict copy made is told.
    struct Outcome {
        // The copies made, as names the user sees ("title (conflit ...)" or
        // "title.name (conflit ...)"), and the files whose version they keep.
        QStringList conflictCopies;
        QStringList conflictedFiles;
        // The forum folder had gone (deleted elsewhere) and was made again to
        // hold the text.
        bool folderRemade = false;
        // The refused write, and the file of the canned speech it was for;
        // the editor's text is then still the open one's.
        std::optional<FileError> failure;
        QString failedFile;
        // The file was refused before and not written since: told then.
        bool failureRepeated = false;

        bool failed() const { return failure.has_value(); }
    };
    // Writes the shown text, when edited, to the shown file.
    Outcome save();
    // Before the canned speech is left: writes the shown text, when edited, to
    // the shown file and, while a subcategory is shown, a copy of it to the
    // main file.
    // The main file takes that copy only after an edit of the canned speech,
    // and then only when the subcategory being left was edited during this
    // visit or the main file still holds what was last read or written here:
    // an unedited subcategory never replaces a main file changed elsewhere.
    Outcome saveBeforeLeaving();
    // Gives the subcategory `subcat`, a new empty file of the open canned
    // speech, the shown text as its first version: not an edit of it, and
    // nothing else is written. Throws FileError when the write fails.
    Outcome fillNewSubcat(const QString &subcat);
    // Keeps a text that cannot reach its file in a new rescue file in
    // `folder`, named after the forum and the shown file; gives its path.
    // Throws FileError when that fails too.
    QString keepInRescueFile(const QString &text, const QString &folder) const;
    // The path keepInRescueFile would take now.
    QString nextRescuePath(const QString &folder) const;
    // Closes without writing anything: the files are gone or the text is
    // given up.
    void forget();
    // The forum, the canned speech or the shown subcategory was renamed on
    // disk: the same files under new names.
    void relocate(const QString &forumFolder, const QString &forum, const QString &title, const QString &subcat);

    // The shown file's new text when it changed elsewhere and the text was
    // not edited; it then becomes the loaded text. Nothing otherwise.
    std::optional<QString> reloadIfChanged();

signals:
    // A file became the shown one: opened, adopted, or the same files under
    // new names.
    void opened();
    void modified();
    // Not edited any more: written, reloaded, or its edits undone.
    void clean();
    // `path` took `text`.
    void written(const QString &path, const QString &text);
    // A version found on disk was kept beside its file, at `path`.
    void conflictCopyKept(const QString &path);
    // The shown file, changed elsewhere and read again, became read-only or
    // stopped being so.
    void readOnlyChanged();
    // Nothing is open any more.
    void closed();

private:
    struct Known {
        Fingerprint fingerprint;
        textcodec::Encoding encoding = textcodec::Encoding::Windows1252;
        // A version found on disk and kept as a conflict copy: found again,
        // it is not copied again.
        Fingerprint kept;
        bool unknownEncoding = false;

        static Known of(const DiskFile &file, const textfile::FileText &text);
    };
    void write(const QString &path, const QString &text, Outcome &outcome);
    void writeFile(const QString &path, const QString &text, Outcome &outcome);
    void writeShown(const QString &text, Outcome &outcome);
    // Runs writes into `outcome`, a refused one recorded as its failure.
    template <typename Writes> Outcome writeBack(Writes &&writes);
    bool mainFileUntouched() const;
    void remakeForumFolder(Outcome &outcome) const;
    void keepConflictCopy(const QString &path, const QByteArray &bytes, Outcome &outcome);
    QString pathOf(const QString &subcat) const;

    ConflictWord m_conflictWord;
    ShownText m_shownText;
    fileio::SaveSeams m_saveSeams;
    bool m_open = false;
    // The editor told of an edit since the text was loaded or written.
    bool m_modified = false;
    QString m_forumFolder;
    QString m_forum;
    QString m_title;
    QString m_subcat;
    // The text as it was loaded or last written; the editor holds an edit
    // when its text differs from this.
    QString m_loadedText;
    bool m_readOnlyNotice = false;
    // The files of the canned speech (by subcategory, "" for the main file)
    // whose text was edited since it was opened: this visit.
    QSet<QString> m_edited;
    // The file last refused, until it is written, so that it is told once.
    QString m_lastFailedFile;
    QHash<QString, Known> m_known;
};
