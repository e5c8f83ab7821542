// A Qt program on a Wayland compositor, driven line by line on its standard
// input by the Wayland focus and paste test: a decoy window that holds the
// focus, and a line edit to activate and paste into. It prints what its
// line edit receives.
#include "platform/WaylandPaster.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const auto say = [&out](const QString &line) { out << line << Qt::endl; };

    QWidget decoy;
    decoy.setWindowTitle(QStringLiteral("decoy"));
    decoy.resize(300, 100);
    QLineEdit target;
    target.setWindowTitle(QStringLiteral("probe"));
    target.resize(300, 40);
    QObject::connect(&target, &QLineEdit::textChanged, [&say](const QString &text) { say(QStringLiteral("text ") + text); });

    const auto run = [&](const QString &line) {
        const QString command = line.section(u' ', 0, 0);
        if (command == u"decoy") {
            decoy.show();
        } else if (command == u"show") {
            target.show();
        } else if (command == u"activate") {
            // Shown anew, as a picker is each time it opens.
            target.hide();
            activateWithToken(&target, line.section(u' ', 1));
        } else if (command == u"paste") {
            const bool pasted = WaylandPaster().paste(std::nullopt, 0) == Paster::Outcome::Pasted;
            say(pasted ? QStringLiteral("pasted") : QStringLiteral("not pasted"));
        } else if (command == u"quit") {
            application.quit();
        }
    };
    QByteArray pending;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t size = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (size <= 0) {
            commands.setEnabled(false);
            application.quit();
            return;
        }
        pending.append(chunk, size);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            run(QString::fromUtf8(pending.left(end)).trimmed());
    });
    return application.exec();
}
