#include "FindStore.h"

#include <QtTest>

#include <sys/stat.h>

FindStore::FindStore()
{
    // One search at a time, as the program runs them.
    m_searching.setMaxThreadCount(1);
}

void FindStore::write(const QString &relative, const QByteArray &bytes) const
{
    m_folder.write(QStringLiteral("Canneds/") + relative, bytes);
}

void FindStore::makePipe(const QString &relative) const
{
    QCOMPARE(::mkfifo(QFile::encodeName(path(relative)).constData(), 0644), 0);
}

void FindStore::build()
{
    m_index.rebuild(m_folder.filePath(QStringLiteral("Canneds")));
    settle();
    QVERIFY(m_index.isReady());
}

void FindStore::settle()
{
    QTRY_VERIFY(!m_index.isReading());
}
