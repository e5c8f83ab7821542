// tessaloquin-pick: Tessaloquin's quick picker, for the desktop's own keyboard
// settings. It asks the running program to show its picker, or shows one
// itself over the same store and settings.

#include "DesktopBackends.h"
#include "Picker.h"

#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramPaths.h"
#include "platform/SingleInstance.h"
#include "services/Services.h"
#include "Version.h"

#include <QApplication>
#include <QClipboard>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>

namespace {

// A clipboard's text lives in the program that set it: the command stays
// while it is the owner, and not forever.
constexpr int kLongestStayMs = 5 * 60 * 1000;

constexpr const char *kUsage =
    "usage: tessaloquin-pick\n"
    "Opens Tessaloquin's quick picker over the window you are typing in, and\n"
    "pastes the canned speech chosen there.\n";

void stayWhileOwningTheClipboard(QApplication &app)
{
    QClipboard *clipboard = QApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QApplication::quit();
    });
    QTimer::singleShot(kLongestStayMs, &app, &QApplication::quit);
}

} // namespace

int main(int argc, char *argv[])
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Read before Qt's platform plugin, which takes the token for itself.
    const QString token = environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    const QString startupId = environment.value(QStringLiteral("DESKTOP_STARTUP_ID"));
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (option == "--version") {
            std::puts("tessaloquin-pick " TESSALOQUIN_VERSION);
            return 0;
        }
        std::fprintf(stderr, "tessaloquin-pick: unknown option %s\n%s", argv[i], kUsage);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaloquin"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALOQUIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessaloquin.Tessaloquin"));
    // The popup closing must not end the command: the clipboard may be ours.
    QApplication::setQuitOnLastWindowClosed(false);

    const ProgramPaths paths = programpaths::forExecutable(programfolder::exeDir(), environment);
    if (SingleInstance::askToPick(paths.settingsFolder(), token.isEmpty() ? startupId : token))
        return 0;

    Services services(paths);
    QtDialogs dialogs;
    if (!services.texts().fileExists()) {
        dialogs.showMessage(nullptr, QStringLiteral("File \"langues.ini\" is missing in directory"));
        return 1;
    }
    services.setLanguage(services.settings().read(setting::Language));
    services.openStore();

    Picker picker(services, dialogs);
    QObject::connect(&picker, &Picker::finished, &app, [&app](bool copied) {
        if (copied)
            stayWhileOwningTheClipboard(app);
        else
            QApplication::quit();
    });
    picker.show(pick::startupTime(startupId), token);
    return app.exec();
}
