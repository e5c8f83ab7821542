#pragma once

#include "WordCheck.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThreadPool>

// The misspelled words of many texts, each once: a forum's proofreading.
// Reports only; it writes nothing.
namespace spellingreport {

// Where a text of a forum lies: its canned speech and, for a subcategory's
// file, the subcategory.
struct CannedPlace {
    QString title;
    QString subcat;
    bool inSubcat = false;  // tells a subcategory named "" from the main file

    friend bool operator==(const CannedPlace &, const CannedPlace &) = default;
};

struct Text {
    QString id;  // in a forum: the file's name, "title.txt" or "title.subcat"
    QString text;
    CannedPlace place = {};  // in a forum
};

struct Entry {
    QString word;
    int count = 0;
    QStringList texts;  // the ids of the texts that hold it, in their order
};

struct Report {
    QList<Entry> words;  // the most frequent first, then in word order, whatever the case
    QStringList unreadable;  // files of a forum that could not be read
    QHash<QString, CannedPlace> places;  // of each text checked, by its id
};

// Checks `texts` in a worker thread of `pool`. The future's progress counts
// the texts checked; cancelling it stops the check at the next text.
QFuture<Report> start(QThreadPool &pool, QList<Text> texts, WordCheck check);

// The same for every canned speech and subcategory of the forum folder,
// read in the worker thread as the editor decodes them.
QFuture<Report> startForum(QThreadPool &pool, QString forumFolder, WordCheck check);

// The texts of a forum folder; those that cannot be read go to `unreadable`.
QList<Text> forumTexts(const QString &forumFolder, QStringList &unreadable);

} // namespace spellingreport
