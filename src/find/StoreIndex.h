#pragma once

#include "TextIndex.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

// The find index of the store, kept up to date. Files are read in a worker
// thread, one reading at a time, so the window never waits for the disk; the
// same thread makes the index anew with what it read, and this object's
// thread only swaps it in. A reading works on copies of all it uses: it is
// stopped, not waited for, when this goes or `closing` is requested.
class StoreIndex : public QObject
{
    Q_OBJECT
public:
    // Reads on `readers`, several files at a time; the pool outlives this.
    explicit StoreIndex(QThreadPool &readers, std::stop_token closing = {}, QObject *parent = nullptr);
    ~StoreIndex() override;

    // Reads the whole store at `storeRoot` anew.
    void rebuild(const QString &storeRoot);
    // A folder changed: the store root (forums came or went) or a forum
    // folder. Lists it again and reads the files that are new or changed.
    void updateFolder(const QString &folderPath);
    // A file of a forum was added, changed or removed: reads again the canned
    // speech it belongs to, with its subcategories.
    void updateFile(const QString &path);
    // The program wrote `text` (as the editor holds it) to the file at
    // `path`: the index takes it at once, without reading the file.
    void updateText(const QString &path, const QString &text);

    // True once the whole store has been read.
    bool isReady() const { return m_ready; }
    bool isReading() const { return m_running || !m_waiting.empty(); }
    // The files the reading under way has listed so far.
    qsizetype filesBeingRead() const { return m_running ? m_listed->load(std::memory_order_relaxed) : 0; }
    qsizetype unreadableFiles() const { return m_index->unreadableCount(); }
    // With a trailing "/".
    QString storeRoot() const { return m_root; }
    SearchResults search(const FindQuery &query, qsizetype limit) const { return m_index->search(query, limit); }
    // The index as it is now, for a search in another thread: it never
    // changes, the next change makes another.
    std::shared_ptr<const TextIndex> snapshot() const { return m_index; }

signals:
    // The index took in new texts: a search may give other results.
    void changed();

private:
    struct Reading {
        IndexScope scope;
        bool fresh = false;  // stamps known from earlier readings do not count
    };
    // A text the program wrote.
    struct WrittenText {
        QString path;
        DocumentName name;
        std::string folded;
        FileStamp stamp;
    };

    std::optional<store::StorePlace> locate(const QString &path) const;
    void schedule(const Reading &reading);
    void startNext();
    void takeReading();
    void stopReading();

    std::shared_ptr<const TextIndex> m_index;
    QString m_root;
    bool m_ready = false;
    std::deque<Reading> m_waiting;
    bool m_running = false;
    IndexScope m_runningScope;
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::shared_ptr<std::atomic<qsizetype>> m_listed = std::make_shared<std::atomic<qsizetype>>(0);
    // Texts the program wrote while a reading ran: the reading started from
    // the index without them, and may have found the files as they were.
    std::vector<WrittenText> m_writtenWhileReading;
    QThreadPool &m_readers;
    // The index made anew; none when the reading was stopped.
    QFutureWatcher<std::shared_ptr<const TextIndex>> m_reading;
    // Last: it may stop the reading as soon as it is made.
    std::stop_callback<std::function<void()>> m_stopWhenClosing;
};
