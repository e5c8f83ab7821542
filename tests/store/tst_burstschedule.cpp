#include "store/BurstSchedule.h"

#include <QtTest>

#include <optional>

// When bursts of changes are told, on a clock of the test's own: each change
// seen restarts the wait, and the burst is told when the wait runs out.
class BurstScheduleTest : public QObject
{
    Q_OBJECT
private slots:
    void tellingTimes_data();
    void tellingTimes();
};

namespace {

// The times at which the bursts of changes seen at `changes` are told.
QList<qint64> tellingTimes(const QList<qint64> &changes)
{
    BurstSchedule schedule;
    QList<qint64> told;
    std::optional<qint64> due;
    for (const qint64 change : changes) {
        if (due && *due <= change) {
            told.append(*due);
            schedule.told();
        }
        due = change + schedule.delayAfterChange(change);
    }
    if (due)
        told.append(*due);
    return told;
}

QList<qint64> every(qint64 stepMs, qint64 fromMs, qint64 toMs)
{
    QList<qint64> times;
    for (qint64 t = fromMs; t <= toMs; t += stepMs)
        times.append(t);
    return times;
}

} // namespace

void BurstScheduleTest::tellingTimes_data()
{
    QTest::addColumn<QList<qint64>>("changes");
    QTest::addColumn<QList<qint64>>("told");
    QTest::newRow("one change") << QList<qint64>{0} << QList<qint64>{150};
    QTest::newRow("a short burst ends when quiet") << QList<qint64>{0, 50, 100} << QList<qint64>{250};
    QTest::newRow("two bursts apart") << QList<qint64>{0, 400, 450} << QList<qint64>{150, 600};
    // A sync tool writing every 100 ms for two seconds: told every 500 ms.
    QTest::newRow("steady stream every 100 ms") << every(100, 0, 2000) << QList<qint64>{500, 1000, 1500, 2000, 2150};
    QTest::newRow("stream just quicker than the quiet time")
        << every(149, 0, 1100) << QList<qint64>{500, 1096};
    QTest::newRow("stream starting late") << every(100, 10'000, 10'700) << QList<qint64>{10'500, 10'850};
    QTest::newRow("a change every millisecond") << every(1, 0, 1200) << QList<qint64>{500, 1000, 1350};
}

void BurstScheduleTest::tellingTimes()
{
    QFETCH(QList<qint64>, changes);
    QFETCH(QList<qint64>, told);
    const QList<qint64> actual = ::tellingTimes(changes);
    QCOMPARE(actual, told);
    // Whatever the stream, no change waits more than 500 ms to be told.
    for (const qint64 change : changes) {
        const auto next = std::lower_bound(actual.cbegin(), actual.cend(), change);
        QVERIFY(next != actual.cend());
        QVERIFY2(*next - change <= BurstSchedule::kLatestMs, qPrintable(QString::number(change)));
    }
}

QTEST_APPLESS_MAIN(BurstScheduleTest)
#include "tst_burstschedule.moc"
