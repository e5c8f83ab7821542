/*
 * Sets up a program folder with known content and drives the window on it through its widgets. The
 * files are written before the window opens, so it starts on them. A step that cannot be carried
 * out ends the test program through qFatal.
 */
#include "SmallStore.h"

#include "platform/Controls.h"

#include <QtTest>

void writeSmallStore(const TestProgramFolder &folder)
{
    folder.write(QStringLiteral("Canneds/Forum1/Aide.txt"), "Aide");
    folder.write(QStringLiteral("Canneds/Forum1/Merci.txt"), "Merci");
    folder.write(QStringLiteral("Canneds/Forum2/Salut.txt"), "Salut");
    folder.writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")});
}

TestWindow openSmallStore(const TestProgramFolder &folder)
{
    writeSmallStore(folder);
    TestWindow window = openWindow(folder);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.form.get()))
        qFatal("the window did not show");
    return window;
}

void clickCanned(const TestWindow &window, const QString &title)
{
    const QList<QListWidgetItem *> items = ui(window).Canned->findItems(title, Qt::MatchExactly);
    if (items.size() != 1)
        qFatal("no canned speech %s in the list", qPrintable(title));
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport, not to
    // the list itself.
    const QPoint centre = ui(window).Canned->visualItemRect(items.first()).center();
    QTest::mouseClick(ui(window).Canned->viewport(), Qt::LeftButton, {}, centre);
}

void pickForum(const TestWindow &window, const QString &forum)
{
    const int index = ui(window).Forum->findText(forum, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("no forum %s in the selector", qPrintable(forum));
    ui(window).Forum->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which QComboBox keeps for a user's choice, so it is
    // emitted here.
    emit ui(window).Forum->activated(index);
}
