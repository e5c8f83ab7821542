/*
 * Checks the rectangle computed for a window that is centred on its owner and then moved or shrunk
 * to stay inside the screen.
 */
#include "platform/WindowPlacement.h"

#include <QtTest>

// Where a window opened from another goes: centred on it, inside the screen.
class WindowPlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void centredWithin_data();
    void centredWithin();
};

void WindowPlacementTest::centredWithin_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    // Across, 100 + (600 - 200) / 2 = 300; down, 100 + (400 - 100) / 2 = 250.
    QTest::newRow("in the middle") << QRect(100, 100, 600, 400) << QSize(200, 100) << QRect(300, 250, 200, 100);
    // Centring gives x = -250, which is moved to the screen's edge at 0.
    QTest::newRow("owner against the left edge, partly off")
        << QRect(-300, 100, 400, 400) << QSize(300, 200) << QRect(0, 200, 300, 200);
    // Centring gives 950, 650; the furthest that fits is 1000 - 300 = 700 and 750 - 200 = 550.
    QTest::newRow("owner in the bottom right corner")
        << QRect(900, 600, 400, 300) << QSize(300, 200) << QRect(700, 550, 300, 200);
    // Centring gives y = -50, moved to 0, while x stays at 1150 on that screen.
    QTest::newRow("owner on a second screen's top")
        << QRect(1100, -50, 400, 200) << QSize(300, 200) << QRect(1150, 0, 300, 200);
    QTest::newRow("larger than the screen: made to fit")
        << QRect(100, 100, 600, 400) << QSize(1500, 900) << QRect(0, 0, 1000, 750);
}

void WindowPlacementTest::centredWithin()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QRect, placed);
    const QRect screen(0, 0, 1000, 750);
    const QRect second(1000, 0, 800, 600);
    const bool onSecond = owner.left() >= second.left();
    QCOMPARE(windowplacement::centredWithin(owner, size, onSecond ? second : screen), placed);
}

QTEST_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
