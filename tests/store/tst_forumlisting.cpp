#include "store/ForumListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/time.h>

// A forum's listing kept between questions, checked by the folder's stamp.
class ForumListingTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void aChangeMadeElsewhereShowsAtTheNextQuestion_data();
    void aChangeMadeElsewhereShowsAtTheNextQuestion();
    void aListingTakenJustAfterAChangeIsTakenAgain();
    void aFolderThatGoesListsNothing();

private:
    void write(const QString &name) const;
    // The folder's modification time set `seconds` from now.
    void setFolderTime(qint64 seconds) const;
    QStringList subcatsOfBonjour() const { return store::listedForum(m_forum)->subcats.value(u"Bonjour"_qs); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_forum;
    timeval m_now{};
};

void ForumListingTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_forum = m_dir->filePath(u"Forum"_qs);
    QVERIFY(QDir().mkpath(m_forum));
    for (const QString &name : {u"Bonjour.txt"_qs, u"Bonjour.Court"_qs, u"Merci.txt"_qs})
        write(name);
    ::gettimeofday(&m_now, nullptr);
}

void ForumListingTest::write(const QString &name) const
{
    QFile file(m_forum + u'/' + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void ForumListingTest::setFolderTime(qint64 seconds) const
{
    timeval times[2] = {m_now, m_now};
    times[0].tv_sec += seconds;
    times[1].tv_sec += seconds;
    QCOMPARE(::utimes(QFile::encodeName(m_forum).constData(), times), 0);
}

void ForumListingTest::aChangeMadeElsewhereShowsAtTheNextQuestion_data()
{
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("subcats");
    QTest::newRow("a subcategory added") << "Bonjour.Long" << "" << QStringList{u"Bonjour"_qs, u"Merci"_qs}
                                         << QStringList{u"Court"_qs, u"Long"_qs};
    QTest::newRow("a subcategory removed") << "" << "Bonjour.Court" << QStringList{u"Bonjour"_qs, u"Merci"_qs}
                                           << QStringList{};
    QTest::newRow("a canned speech added") << "Aide.txt" << "" << QStringList{u"Aide"_qs, u"Bonjour"_qs, u"Merci"_qs}
                                           << QStringList{u"Court"_qs};
}

void ForumListingTest::aChangeMadeElsewhereShowsAtTheNextQuestion()
{
    QFETCH(QString, added);
    QFETCH(QString, removed);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, subcats);
    // Still for an hour: the listing is kept.
    setFolderTime(-3600);
    QCOMPARE(subcatsOfBonjour(), QStringList{u"Court"_qs});

    if (!added.isEmpty())
        write(added);
    if (!removed.isEmpty())
        QVERIFY(QFile::remove(m_forum + u'/' + removed));
    // As the change sets it, but still in the past.
    setFolderTime(-3500);
    QCOMPARE(store::listedForum(m_forum)->titles, titles);
    QCOMPARE(subcatsOfBonjour(), subcats);
    // Given with its final slash, the same folder.
    QCOMPARE(store::listedForum(m_forum + u'/')->titles, titles);
}

// Two changes within the time resolution of the file system leave the same
// time; the first listing is not kept, so the second change shows.
void ForumListingTest::aListingTakenJustAfterAChangeIsTakenAgain()
{
    // Later than any clock reading during the test: always "just changed".
    setFolderTime(3600);
    QCOMPARE(subcatsOfBonjour(), QStringList{u"Court"_qs});
    write(u"Bonjour.Long"_qs);
    setFolderTime(3600);
    QCOMPARE(subcatsOfBonjour(), (QStringList{u"Court"_qs, u"Long"_qs}));
}

void ForumListingTest::aFolderThatGoesListsNothing()
{
    setFolderTime(-3600);
    QCOMPARE(store::listedForum(m_forum)->titles.size(), 2);
    QVERIFY(QDir(m_forum).removeRecursively());
    QVERIFY(store::listedForum(m_forum)->titles.isEmpty());
    QVERIFY(store::listedForum(m_forum)->subcats.isEmpty());
}

QTEST_GUILESS_MAIN(ForumListingTest)
#include "tst_forumlisting.moc"
