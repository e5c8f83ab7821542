#include "FindStore.h"

#include <QtTest>

#include <sys/stat.h>

FindStore::~FindStore()
{
    // The tests' time limit is the bound: a test leaves no thread behind.
    m_work.finish(std::chrono::minutes(2));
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
