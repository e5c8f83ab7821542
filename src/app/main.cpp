#include "Unit1.h"

#include "pick/DesktopBackends.h"
#include "pick/Picker.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramPaths.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationRequests.h"
#include "Version.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <csignal>

int main(int argc, char *argv[])
{
    // A write past the file size limit then fails with EFBIG and is reported
    // like a full disk, instead of ending the program with the user's edits.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    const ProgramPaths paths =
        programpaths::forExecutable(programfolder::exeDir(), QProcessEnvironment::systemEnvironment());
    // Made before the single-instance claim, whose name follows the settings
    // folder as it is on disk.
    programpaths::makeUserFolders(paths);

    SingleInstance instance(paths.settingsFolder());
    if (!instance.claim())
        return 0;

    QApplication::setApplicationName(QStringLiteral("Tessaloquin"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALOQUIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessaloquin.Tessaloquin"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tessaloquin-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    // Caught from the start: a signal during start-up is acted on once the
    // window is there to close.
    TerminationRequests termination;
    Services services(paths);
    TForm1 form(services);
    if (!form.startedUp())
        return 1;
    QObject::connect(&instance, &SingleInstance::activationRequested, &form, &TForm1::activateFromAnotherStart);
    // Ending by a signal or with the desktop session closes without a
    // question: nobody may be there to answer it.
    QObject::connect(&termination, &TerminationRequests::requested, &form, &TForm1::closeUnattended);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, &TForm1::closeUnattended);
    termination.listen();
    form.showCentred();

    // The quick picker: a front end of its own, on the same services.
    QtDialogs pickerDialogs;
    Picker picker(services, pickerDialogs);
    QObject::connect(&instance, &SingleInstance::pickRequested, &picker,
                     [&picker](const QString &token) { picker.show(pick::startupTime(token), token); });
    // Once the window is up: the desktop's answer takes its time.
    QTimer::singleShot(0, &picker, &Picker::followShortcut);
    return app.exec();
}
