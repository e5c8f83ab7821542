/*
 * Takes two child windows through three positions of the main window and checks where each lands.
 * Qt Test calls the data slot first, then the test slot once per row. The test builds a program
 * folder, moves the main window so that its centre falls at the row's share of the screen, opens
 * the child through the form's click handler and compares the two frames.
 */
#include "ProgramFolder.h"

#include "find/FindWindow.h"
#include "spell/SpellingReportWindow.h"

#include <QScreen>
#include <QWindow>
#include <QtTest>

// The find window and the spelling report open over the main window,
// centred on it and inside the screen, the main window their transient
// parent.
class ChildWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void openCentredOnTheMainWindow_data();
    void openCentredOnTheMainWindow();
};

namespace {

enum class Kind { Find, Report };

// Null when the find window is not there after the click, or when the report has not appeared
// within 20 seconds; the caller checks for it.
QWidget *open(TForm1 &form, Kind kind)
{
    if (kind == Kind::Find) {
        form.ChercherTextes1Click();
        return form.findChild<FindWindow *>();
    }
    form.VerifierOrthographe1Click();
    // It opens once the forum's language is known, guessed in the background.
    SpellingReportWindow *report = nullptr;
    // qWaitFor keeps the event loop running meanwhile, and the condition itself stores the pointer
    // it finds.
    QTest::qWaitFor([&] { return (report = form.findChild<SpellingReportWindow *>()) != nullptr; }, 20000);
    return report;
}

} // namespace

// addColumn and QFETCH need both types known to the meta-type system, and the macro has to stand
// outside a namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Qt::Edges)

void ChildWindowsTest::openCentredOnTheMainWindow_data()
{
    QTest::addColumn<Kind>("kind");
    // Where the main window's centre goes, as a share of the screen.
    QTest::addColumn<QPointF>("mainAt");
    // The screen's edges it is held against; centred on the main window
    // along the others.
    QTest::addColumn<Qt::Edges>("held");
    for (const auto &[name, kind] : {std::pair{"find window", Kind::Find}, std::pair{"spelling report", Kind::Report}}) {
        const QByteArray row(name);
        QTest::newRow(row + ", main window in the middle") << kind << QPointF(0.5, 0.5) << Qt::Edges();
        QTest::newRow(row + ", main window half off the left edge")
            << kind << QPointF(0.0, 0.5) << Qt::Edges(Qt::LeftEdge);
        // The centre lands one pixel past the last column and row, as a QRect's right is left +
        // width - 1: on a screen 1920 wide from 0, x is 1920 and the last column 1919.
        QTest::newRow(row + ", main window in the bottom right corner")
            << kind << QPointF(1.0, 1.0) << (Qt::RightEdge | Qt::BottomEdge);
    }
}

void ChildWindowsTest::openCentredOnTheMainWindow()
{
    QFETCH(Kind, kind);
    QFETCH(QPointF, mainAt);
    QFETCH(Qt::Edges, held);
    TestProgramFolder folder;
    folder.write(QStringLiteral("Canneds/Forum1/Aide.txt"), "Bonjour");
    folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
    TestWindow window = openWindow(folder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect screen = window->screen()->availableGeometry();
    QRect main = window->frameGeometry();
    main.moveCenter(QPoint(screen.left() + int(mainAt.x() * screen.width()),
                           screen.top() + int(mainAt.y() * screen.height())));
    window->move(main.topLeft());
    // A window manager may carry out the move later, so the position is polled until it holds.
    // Both move() and frameGeometry() count the frame.
    QTRY_COMPARE(window->frameGeometry().topLeft(), main.topLeft());

    QWidget *child = open(*window.get(), kind);
    QVERIFY(child);
    QVERIFY(QTest::qWaitForWindowExposed(child));
    const QRect placed = child->frameGeometry();
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(placed.x()).arg(placed.y())
                                                     .arg(placed.width()).arg(placed.height())));
    const bool horizontal = held & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = held & (Qt::TopEdge | Qt::BottomEdge);
    // QRect::center() drops the half pixel (a frame 100 wide from 0 has its centre at 49), so
    // frames centred alike may differ by one.
    if (!horizontal)
        QVERIFY(qAbs(placed.center().x() - main.center().x()) <= 1);
    if (!vertical)
        QVERIFY(qAbs(placed.center().y() - main.center().y()) <= 1);
    // Equality of two booleans checks both ways: a child held against an edge touches it exactly,
    // and one not held there stays off it.
    QCOMPARE(placed.left() == screen.left(), bool(held & Qt::LeftEdge));
    QCOMPARE(placed.right() == screen.right(), bool(held & Qt::RightEdge));
    QCOMPARE(placed.bottom() == screen.bottom(), bool(held & Qt::BottomEdge));
    QCOMPARE(child->windowHandle()->transientParent(), window->windowHandle());
}

QTEST_MAIN(ChildWindowsTest)
#include "tst_childwindows.moc"
