#pragma once

#include "ProgramFolder.h"

#include "find/StoreIndex.h"
#include "platform/BackgroundWork.h"

// A store in a temporary program folder, with its find index and the
// program's pools for the index and its find windows, waited for when it goes.
class FindStore
{
public:
    ~FindStore();

    // `relative` is relative to the store root.
    QString path(const QString &relative) const { return m_folder.filePath(QStringLiteral("Canneds/") + relative); }
    void write(const QString &relative, const QByteArray &bytes) const;
    // A named pipe: a name in the store that no one can read as a file.
    void makePipe(const QString &relative) const;

    // Reads the whole store into the index.
    void build();
    // Waits until the index has taken in every reading asked for.
    void settle();

    StoreIndex &index() { return m_index; }
    QThreadPool &searching() { return m_work.searching(); }

private:
    TestProgramFolder m_folder;
    BackgroundWork m_work;
    StoreIndex m_index{m_work.findReading(), m_work.closing()};
};
