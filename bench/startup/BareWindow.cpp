// The least a Qt Widgets program can show that looks like Tessaloquin's
// window: a list and an editor at the program's size, centred as it centres
// its window. The start-up benchmark measures the program against it.
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(new QListWidget, 1);
    layout->addWidget(new QPlainTextEdit, 4);
    window.resize(736, 414);
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
