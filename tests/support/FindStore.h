#pragma once

#include "ProgramFolder.h"

#include "find/StoreIndex.h"

// A store in a temporary program folder, with its find index and the pools
// the index and its find windows run on, waited for when it goes.
class FindStore
{
public:
    FindStore();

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
    QThreadPool &searching() { return m_searching; }

private:
    TestProgramFolder m_folder;
    QThreadPool m_readers;
    QThreadPool m_searching;
    StoreIndex m_index{m_readers};
};
