/*
 * Keeps, for each forum folder, the field names its texts use, gathered by a background reading
 * and from texts added meanwhile. The worker fills a set of its own, and the watcher hands it to
 * tookReading() on this object's thread, so the table of forums needs no lock.
 */
#include "ForumFieldNames.h"

#include <QDir>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace fields {

ForumFieldNames::ForumFieldNames(QThreadPool &readers, QObject *parent)
    : QObject(parent), m_readers(readers)
{
}

QStringList ForumFieldNames::names(const QString &forumFolder, const ReadTexts &read, const QString &openText)
{
    Known &known = m_forums[QDir::cleanPath(forumFolder)];
    if (!known.read && !known.reading) {
        known.reading = true;
        // The count is shared by all forums and starts at 1, so the 0 set by forget() matches no
        // reading. If reading 4 is forgotten and 5 begins, the result of 4 is dropped.
        known.generation = ++m_generations;
        auto *watcher = new QFutureWatcher<UsedFieldNames>(this);
        connect(watcher, &QFutureWatcherBase::finished, this,
                [this, watcher, key = QDir::cleanPath(forumFolder), generation = known.generation] {
                    tookReading(key, generation, watcher->result());
                    watcher->deleteLater();
                });
        watcher->setFuture(QtConcurrent::run(&m_readers, [read] {
            UsedFieldNames names;
            read([&names](const QString &text) { names.addText(text); });
            return names;
        }));
    }
    if (openText.isEmpty())
        return known.names.names();
    // Works on a copy, so names from a text still being edited don't stay in the forum's set.
    UsedFieldNames withOpenText = known.names;
    withOpenText.addText(openText);
    return withOpenText.names();
}

void ForumFieldNames::addText(const QString &forumFolder, const QString &text)
{
    Known &known = m_forums[QDir::cleanPath(forumFolder)];
    known.names.addText(text);
    // Kept apart as well, because the finished reading replaces the whole set.
    if (known.reading)
        known.writtenMeanwhile.append(text);
}

void ForumFieldNames::forget(const QString &forumFolder)
{
    const auto known = m_forums.find(QDir::cleanPath(forumFolder));
    if (known == m_forums.end())
        return;
    // The names stay, so the menu still has them until a new reading replaces them.
    known->read = false;
    known->reading = false;
    known->writtenMeanwhile.clear();
    known->generation = 0;
}

void ForumFieldNames::tookReading(const QString &forumFolder, int generation, const UsedFieldNames &names)
{
    const auto known = m_forums.find(forumFolder);
    if (known == m_forums.end() || known->generation != generation)
        return;
    known->names = names;
    for (const QString &text : std::as_const(known->writtenMeanwhile))
        known->names.addText(text);
    known->writtenMeanwhile.clear();
    // Both flags are set before the signal, so a slot calling names() gets the full list and
    // starts no second reading.
    known->reading = false;
    known->read = true;
    emit namesRead(forumFolder);
}

} // namespace fields
