/*
 * Holds the index as an unchanging object behind a shared pointer and replaces it whole. Changes
 * on disk become readings that wait in a queue; startNext() runs one at a time in the pool, and
 * takeReading() swaps its index in and starts the next. A text the program wrote goes straight
 * into the index when it can take it, and is remembered during a reading, whose result starts from
 * an older index.
 */
#include "StoreIndex.h"

#include "TextFolding.h"
#include "store/ForumTexts.h"
#include "store/StoreLayout.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

StoreIndex::StoreIndex(QThreadPool &readers, std::stop_token closing, QObject *parent)
    : QObject(parent), m_index(std::make_shared<const TextIndex>()), m_readers(readers),
      m_stopWhenClosing(std::move(closing), [this] { stopReading(); })
{
    connect(&m_reading, &QFutureWatcher<std::shared_ptr<const TextIndex>>::finished, this,
            &StoreIndex::takeReading);
}

StoreIndex::~StoreIndex()
{
    stopReading();
}

void StoreIndex::stopReading()
{
    // Emptied too, or takeReading() would start the next waiting reading after the stopped one.
    m_waiting.clear();
    if (m_running)
        m_stop->store(true);
}

void StoreIndex::rebuild(const QString &storeRoot)
{
    m_root = store::slach(storeRoot);
    // Readings of the former root are dropped; the new one starts once the stopped one has ended.
    stopReading();
    schedule({IndexScope::wholeStore(), true});
}

void StoreIndex::updateFolder(const QString &folderPath)
{
    const std::optional<store::StorePlace> place = locate(folderPath);
    if (!place || !place->fileName.isEmpty())
        return;
    schedule({place->forum.isEmpty() ? IndexScope::wholeStore() : IndexScope::forumFolder(place->forum)});
}

void StoreIndex::updateFile(const QString &path)
{
    const std::optional<store::StorePlace> place = locate(path);
    if (!place || place->fileName.isEmpty())
        return;
    // Read whatever the stamps say: a file written twice within one tick of
    // the file system's clock keeps its stamp when its size stays.
    if (const std::optional<DocumentName> name = DocumentName::fromFileName(place->forum, place->fileName))
        schedule({IndexScope::canned(name->forum(), name->title()), true});
}

void StoreIndex::updateText(const QString &path, const QString &text)
{
    const std::optional<store::StorePlace> place = locate(path);
    if (!place || place->fileName.isEmpty())
        return;
    const std::optional<DocumentName> name = DocumentName::fromFileName(place->forum, place->fileName);
    if (!name)
        return;
    // The stamp is that of the file as written, so a later reading that goes by stamps can leave
    // it alone.
    WrittenText written{path, *name, textfold::fold(text), store::stampOf(path)};
    std::optional<TextIndex> next = m_index->withText(written.name, written.folded, written.stamp);
    if (m_running)
        m_writtenWhileReading.push_back(std::move(written));
    if (next) {
        m_index = std::make_shared<const TextIndex>(std::move(*next));
        emit changed();
    } else {
        schedule({IndexScope::canned(name->forum(), name->title()), true});
    }
}

std::optional<store::StorePlace> StoreIndex::locate(const QString &path) const
{
    // Before the first rebuild() there is no root, and updates are ignored.
    return m_root.isEmpty() ? std::nullopt : store::placeInStore(m_root, path);
}

void StoreIndex::schedule(const Reading &reading)
{
    const auto covers = [](const Reading &a, const Reading &b) {
        // A reading that trusts stamps cannot stand in for a fresh one: with a plain reading of a
        // forum waiting, a fresh one of a canned speech there is still queued.
        return a.scope.covers(b.scope) && (a.fresh || !b.fresh);
    };
    // The running reading is not compared, since it may already have passed the file that changed.
    for (const Reading &waiting : m_waiting)
        if (covers(waiting, reading))
            return;
    std::erase_if(m_waiting, [&](const Reading &waiting) { return covers(reading, waiting); });
    m_waiting.push_back(reading);
    startNext();
}

void StoreIndex::startNext()
{
    if (m_running || m_waiting.empty())
        return;
    const Reading reading = m_waiting.front();
    m_waiting.pop_front();
    m_running = true;
    m_runningScope = reading.scope;
    // Earlier written texts are already in `m_index`, which this reading starts from.
    m_writtenWhileReading.clear();
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_listed = std::make_shared<std::atomic<qsizetype>>(0);
    // The stamps of a whole store take a while to gather: not on this thread.
    m_reading.setFuture(QtConcurrent::run(
        &m_readers, [root = m_root, reading, stop = m_stop, listed = m_listed, base = m_index, pool = &m_readers] {
            const storereading::KnownStamps known =
                reading.fresh ? storereading::KnownStamps() : base->stamps(reading.scope);
            IndexUpdate update = storereading::read(root, reading.scope, known, *stop, *pool, listed.get());
            // A stopped reading may have listed only some files, so nothing is made of it. The
            // update goes into the same `base` that gave the stamps, because files left unread
            // keep what that index holds.
            return stop->load() ? nullptr : std::make_shared<const TextIndex>(base->updated(std::move(update)));
        }));
}

void StoreIndex::takeReading()
{
    m_running = false;
    // Asked again here: the stop may have come after the reading's own last look at the flag.
    std::shared_ptr<const TextIndex> next = m_stop->load() ? nullptr : m_reading.future().takeResult();
    const bool stopped = !next;
    // Taken out first, because updateFile() below can start a reading, which clears the member.
    const std::vector<WrittenText> written = std::exchange(m_writtenWhileReading, {});
    if (!stopped) {
        for (const WrittenText &text : written)
            if (std::optional<TextIndex> withText = next->withText(text.name, text.folded, text.stamp))
                next = std::make_shared<const TextIndex>(std::move(*withText));
        // The index replaced may hold the whole store: given back to the
        // system by a reading thread, not this one.
        m_readers.start([replaced = std::exchange(m_index, std::move(next))] {});
        // Must come before the next reading starts and overwrites the scope. Once true it stays
        // so.
        m_ready = m_ready || m_runningScope.kind == IndexScope::Kind::Store;
    }
    // Read again even after a stop, to settle what the disk holds; a waiting fresh reading of the
    // whole store makes these needless, and schedule() then drops them.
    for (const WrittenText &text : written)
        updateFile(text.path);
    startNext();
    if (!stopped)
        emit changed();
}
