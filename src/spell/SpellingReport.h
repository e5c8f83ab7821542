#pragma once

#include "WordCheck.h"
#include "store/CannedFile.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThreadPool>

// The misspelled words of many texts, each once: a forum's proofreading.
// Reports only; it writes nothing.
namespace spellingreport {

// Where a text of a forum lies: its file, without the forum, as a report
// covers one forum folder.
using CannedPlace = store::CannedFile;

struct Text {
    QString id;  // in a forum: the file's name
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
// read in the worker thread by the store's reader, as the editor opens them.
QFuture<Report> startForum(QThreadPool &pool, QString forumFolder, WordCheck check);

// The texts of a forum folder; the files the editor would not open go to
// `unreadable`, by name.
QList<Text> forumTexts(const QString &forumFolder, QStringList &unreadable);

} // namespace spellingreport
