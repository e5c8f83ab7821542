#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>

// Another program's window for the paste tests: a line edit ("line") or a
// multi-line editor ("lines"), titled as asked, that writes its text to a
// file at every change, so the test sees what arrived.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString file = arguments[3];
    const auto write = [file](const QString &text) {
        QSaveFile out(file);
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
            qCritical("could not write %s", qPrintable(file));
    };
    std::unique_ptr<QWidget> editor;
    if (arguments[1] == QLatin1String("line")) {
        auto *line = new QLineEdit;
        QObject::connect(line, &QLineEdit::textChanged, write);
        editor.reset(line);
    } else {
        auto *lines = new QPlainTextEdit;
        QObject::connect(lines, &QPlainTextEdit::textChanged, [lines, write] { write(lines->toPlainText()); });
        editor.reset(lines);
    }
    editor->setWindowTitle(arguments[2]);
    editor->show();
    return application.exec();
}
