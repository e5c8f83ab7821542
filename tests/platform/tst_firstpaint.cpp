/*
 * Checks that FirstPaint runs work at once when nothing is held and, after hold(), keeps it until
 * the watched window has painted. The work kept then runs in the order it was given, except work
 * whose context object is gone.
 */
#include "platform/FirstPaint.h"

#include <QWidget>
#include <QtTest>

#include <memory>

class FirstPaintTest : public QObject
{
    Q_OBJECT
private slots:
    void workRunsAtOnceWhenNothingIsHeld();
    void heldWorkWaitsForTheWindowsFirstPaint();
    void workOfAContextThatWentNeverRuns();
};

void FirstPaintTest::workRunsAtOnceWhenNothingIsHeld()
{
    FirstPaint firstPaint;
    QWidget window;
    firstPaint.watch(&window);
    int runs = 0;
    firstPaint.then(this, [&runs] { ++runs; });
    // The window is never shown and no events are processed, so the work ran inside then() itself.
    QCOMPARE(runs, 1);
}

void FirstPaintTest::heldWorkWaitsForTheWindowsFirstPaint()
{
    FirstPaint firstPaint;
    firstPaint.hold();
    QWidget window;
    window.resize(200, 100);
    firstPaint.watch(&window);
    QStringList ran;
    firstPaint.then(this, [&ran] { ran << QStringLiteral("first"); });
    firstPaint.then(this, [&ran] { ran << QStringLiteral("second"); });
    // Events alone must not release the work: the window is not shown yet, so it has not painted.
    QCoreApplication::processEvents();
    QVERIFY(ran.isEmpty());

    window.show();
    QTRY_COMPARE(ran, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    // Later paints run nothing again; work given now runs at once.
    window.repaint();
    QCoreApplication::processEvents();
    firstPaint.then(this, [&ran] { ran << QStringLiteral("later"); });
    // Compared without going back to the event loop, so the last piece ran inside then().
    QCOMPARE(ran, QStringList({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("later")}));
}

void FirstPaintTest::workOfAContextThatWentNeverRuns()
{
    FirstPaint firstPaint;
    firstPaint.hold();
    QWidget window;
    firstPaint.watch(&window);
    auto gone = std::make_unique<QObject>();
    bool goneRan = false;
    bool keptRan = false;
    firstPaint.then(gone.get(), [&goneRan] { goneRan = true; });
    firstPaint.then(this, [&keptRan] { keptRan = true; });
    // The context goes while its work is still held, before any paint.
    gone.reset();
    window.show();
    // The kept work was given second, so once it has run, the turn of the other has passed and
    // goneRan is final.
    QTRY_VERIFY(keptRan);
    QVERIFY(!goneRan);
}

QTEST_MAIN(FirstPaintTest)
#include "tst_firstpaint.moc"
