#pragma once

#include "fields/FieldNames.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

namespace fields {

// The fields that each forum's texts use, for the menu that inserts fields.
// A forum's texts are read once, in a worker thread, the first time its
// names are asked for: a forum may hold thousands of files, and the menu
// must open at once. Until the reading ends the names known are those of the
// texts the program wrote meanwhile. A reading is not waited for when this
// goes: it holds only its reader.
class ForumFieldNames : public QObject
{
    Q_OBJECT
public:
    // Gives every text of one forum to `take`; runs in a worker thread.
    using TakeText = std::function<void(const QString &text)>;
    using ReadTexts = std::function<void(const TakeText &take)>;

    // Reads on `readers`, which outlives this; one thread is all it needs.
    explicit ForumFieldNames(QThreadPool &readers, QObject *parent = nullptr);

    // The names known for the forum at `forumFolder` and
    // those of `openText`, the text being edited, built-ins left out, sorted
    // without regard to case. Starts reading the forum's texts with `read`
    // unless they were read or are being read.
    QStringList names(const QString &forumFolder, const ReadTexts &read, const QString &openText = {});
    // A text the program wrote in the forum: its fields are known at once.
    void addText(const QString &forumFolder, const QString &text);
    // The forum's texts changed elsewhere: they are read again when its
    // names are next asked for.
    void forget(const QString &forumFolder);

signals:
    // The reading of a forum's texts ended: names() gives all of them.
    // `forumFolder` is the folder's clean path.
    void namesRead(const QString &forumFolder);

private:
    struct Known {
        UsedFieldNames names;
        bool read = false;
        bool reading = false;
        // Written while a reading ran, which may have found the files as
        // they were before.
        QStringList writtenMeanwhile;
        // Tells a reading that a forget() made stale.
        int generation = 0;
    };

    void tookReading(const QString &forumFolder, int generation, const UsedFieldNames &names);

    QHash<QString, Known> m_forums;
    int m_generations = 0;
    QThreadPool &m_readers;
};

} // namespace fields
