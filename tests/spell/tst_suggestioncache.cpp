/*
 * Checks when, where and how often SuggestionCache computes suggestions, with a counting function
 * given to it in place of a real computation. prepare() queues a job in the pool, isReady() tells
 * whether its result is kept, and suggestions() returns that result or works it out on the spot.
 * BusyPool blocks the pool's threads so that a queued job stays queued while a test asks for it.
 * In each test the pool comes first, then the counter, then the cache, so they are destroyed in
 * the reverse order.
 */
#include "spell/Dictionaries.h"
#include "spell/SpellChecker.h"
#include "spell/SuggestionCache.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

// The suggestions kept per dictionary and word, worked out in the
// background, and what asking for them does before they are ready.
class SuggestionCacheTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void preparedWordIsWorkedOutOnceInTheBackground();
    void eachDictionaryHasItsOwn();
    void queuedJobRunsOnTheAskingThreadOnce();
    void neverPreparedWordIsWorkedOutWhenAsked();
    void olderUnfinishedJobsGiveWayAndAreWorkedOutAgain();

private:
    std::shared_ptr<const SpellChecker> load(const QString &id);

    std::optional<DictionaryFiles> m_english;
};

namespace {

// A computation that counts its calls, says where it ran, and gives a
// result that names the dictionary and the word.
struct CountingCompute {
    // Guards the two fields below, as the function runs on pool threads and on the asking one.
    QMutex mutex;
    int calls = 0;
    QList<QThread *> threads;

    // The function points to this object, which must therefore outlive the cache that holds it.
    SuggestionCache::Compute function()
    {
        return [this](const SpellChecker &checker, const QString &word) {
            const QMutexLocker lock(&mutex);
            ++calls;
            threads.append(QThread::currentThread());
            return QStringList{checker.id() + u':' + word};
        };
    }
    int count()
    {
        const QMutexLocker lock(&mutex);
        return calls;
    }
};

// Holds every thread of `pool` until released, so that what is queued
// after it waits.
class BusyPool
{
public:
    explicit BusyPool(QThreadPool &pool)
        : m_pool(pool)
    {
        // One blocking job per thread; the constructor returns only when all of them run, so a job
        // queued later finds no free thread. The pool's size has to be set before and left alone,
        // since release() counts on it.
        for (int i = 0; i < pool.maxThreadCount(); ++i)
            pool.start([this] {
                m_running.release();
                m_gate.acquire();
            });
        m_running.acquire(pool.maxThreadCount());
    }
    ~BusyPool() { release(); }
    void release()
    {
        // Called by hand and again by the destructor: the flag keeps the gate from being opened
        // twice.
        if (!m_released)
            m_gate.release(m_pool.maxThreadCount());
        m_released = true;
    }

private:
    QThreadPool &m_pool;
    QSemaphore m_running;
    QSemaphore m_gate;
    bool m_released = false;
};

} // namespace

void SuggestionCacheTest::initTestCase()
{
    m_english = Dictionaries(Dictionaries::defaultFolders(QProcessEnvironment::systemEnvironment())).find(u"en_US"_qs);
    if (!m_english)
        QSKIP("no English dictionary installed");
}

// Each id loads the same files, those of en_US, so the tests need no British dictionary; only the
// id tells the checkers apart. initTestCase() must have found m_english.
std::shared_ptr<const SpellChecker> SuggestionCacheTest::load(const QString &id)
{
    DictionaryFiles files = *m_english;
    files.id = id;
    return SpellChecker::load(files);
}

void SuggestionCacheTest::preparedWordIsWorkedOutOnceInTheBackground()
{
    const auto checker = load(u"en_US"_qs);
    QVERIFY(checker);
    QThreadPool pool;
    CountingCompute counting;
    SuggestionCache cache(pool, counting.function());
    cache.prepare(checker, u"recieve"_qs);
    cache.prepare(checker, u"recieve"_qs);
    QVERIFY(pool.waitForDone(60'000));
    QVERIFY(cache.isReady(u"en_US"_qs, u"recieve"_qs));
    QCOMPARE(counting.count(), 1);
    QVERIFY(counting.threads.value(0) != QThread::currentThread());

    QCOMPARE(cache.suggestions(checker, u"recieve"_qs), QStringList{u"en_US:recieve"_qs});
    QCOMPARE(cache.suggestions(checker, u"recieve"_qs), QStringList{u"en_US:recieve"_qs});
    QCOMPARE(counting.count(), 1);
}

void SuggestionCacheTest::eachDictionaryHasItsOwn()
{
    const auto american = load(u"en_US"_qs);
    const auto british = load(u"en_GB"_qs);
    QVERIFY(american && british);
    QThreadPool pool;
    CountingCompute counting;
    SuggestionCache cache(pool, counting.function());
    cache.prepare(american, u"colour"_qs);
    QVERIFY(pool.waitForDone(60'000));
    QVERIFY(!cache.isReady(u"en_GB"_qs, u"colour"_qs));
    // The American result for the same word is not handed out: the id is part of what is looked
    // up.
    QCOMPARE(cache.suggestions(british, u"colour"_qs), QStringList{u"en_GB:colour"_qs});
    QCOMPARE(cache.suggestions(american, u"colour"_qs), QStringList{u"en_US:colour"_qs});
    QCOMPARE(counting.count(), 2);
}

void SuggestionCacheTest::queuedJobRunsOnTheAskingThreadOnce()
{
    const auto checker = load(u"en_US"_qs);
    QVERIFY(checker);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    CountingCompute counting;
    SuggestionCache cache(pool, counting.function());
    // Declared last, so it lets the threads go before the pool's destructor waits for them, also
    // when a check fails and returns early.
    BusyPool busy(pool);
    cache.prepare(checker, u"teh"_qs);
    QVERIFY(!cache.isReady(u"en_US"_qs, u"teh"_qs));

    // The pool's only thread is held: without running the queued job
    // itself, this would never return.
    QCOMPARE(cache.suggestions(checker, u"teh"_qs), QStringList{u"en_US:teh"_qs});
    QCOMPARE(counting.count(), 1);
    QCOMPARE(counting.threads.value(0), QThread::currentThread());
    busy.release();
    QVERIFY(pool.waitForDone(60'000));
    // With its thread free again the pool must not compute the word a second time.
    QCOMPARE(counting.count(), 1);
    QVERIFY(cache.isReady(u"en_US"_qs, u"teh"_qs));
}

void SuggestionCacheTest::neverPreparedWordIsWorkedOutWhenAsked()
{
    const auto checker = load(u"en_US"_qs);
    QVERIFY(checker);
    QThreadPool pool;
    CountingCompute counting;
    SuggestionCache cache(pool, counting.function());
    QCOMPARE(cache.suggestions(checker, u"wrod"_qs), QStringList{u"en_US:wrod"_qs});
    QVERIFY(cache.isReady(u"en_US"_qs, u"wrod"_qs));
    QCOMPARE(cache.suggestions(checker, u"wrod"_qs), QStringList{u"en_US:wrod"_qs});
    QVERIFY(pool.waitForDone(60'000));
    QCOMPARE(counting.count(), 1);
}

void SuggestionCacheTest::olderUnfinishedJobsGiveWayAndAreWorkedOutAgain()
{
    const auto checker = load(u"en_US"_qs);
    QVERIFY(checker);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    CountingCompute counting;
    SuggestionCache cache(pool, counting.function());
    QStringList words;
    {
        // The scope's end lets the pool go, after all 40 words are queued.
        BusyPool busy(pool);
        for (int i = 0; i < 40; ++i) {
            words << u"wrod"_qs + QString::number(i);
            cache.prepare(checker, words.last());
        }
    }
    QVERIFY(pool.waitForDone(60'000));
    // The newest ones were worked out, the oldest gave way.
    QVERIFY(cache.isReady(u"en_US"_qs, words.last()));
    QVERIFY(!cache.isReady(u"en_US"_qs, words.first()));
    const int worked = counting.count();
    // How many give way is left open; the test needs only 40 to be more than the cache holds
    // unfinished.
    QVERIFY2(worked < words.size(), qPrintable(QString::number(worked)));
    QCOMPARE(cache.suggestions(checker, words.first()), QStringList{u"en_US:"_qs + words.first()});
    // A word that gave way is not lost: asking computes it, once.
    QCOMPARE(counting.count(), worked + 1);
}

QTEST_GUILESS_MAIN(SuggestionCacheTest)
#include "tst_suggestioncache.moc"
