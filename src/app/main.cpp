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

#include <csignal>
#include <memory>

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

    // Caught from the start: a signal during start-up is acted on once the
    // window is there to close.
    TerminationRequests termination;
    Services services(paths);
    // What the user does not wait for (the find index's reading, the
    // picker) waits for the window to be painted.
    services.firstPaint().hold();
    TForm1 form(services);
    if (!form.startedUp())
        return 1;
    services.firstPaint().watch(&form);
    QObject::connect(&instance, &SingleInstance::activationRequested, &form, &TForm1::activateFromAnotherStart);
    // Ending by a signal or with the desktop session closes without a
    // question: nobody may be there to answer it.
    QObject::connect(&termination, &TerminationRequests::requested, &form, &TForm1::closeUnattended);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, &TForm1::closeUnattended);
    termination.listen();
    form.showCentred();

    // The quick picker: a front end of its own, on the same services, made
    // once the window is up (the desktop's answer to the shortcut takes its
    // time), or at once when a picker command asks first.
    QtDialogs pickerDialogs;
    std::unique_ptr<Picker> picker;
    const auto thePicker = [&]() -> Picker & {
        if (!picker) {
            picker = std::make_unique<Picker>(services, pickerDialogs);
            picker->followShortcut();
        }
        return *picker;
    };
    QObject::connect(&instance, &SingleInstance::pickRequested, &form, [&thePicker](const QString &token) {
        thePicker().show(pick::startupTime(token), token);
    });
    services.firstPaint().then(&form, [&thePicker] { thePicker(); });
    // Six images to decode: the window manager takes the icon as well once
    // the window shows.
    services.firstPaint().then(&form, [] {
        QIcon icon;
        for (const int size : {16, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/tessaloquin-%1.png").arg(size));
        QApplication::setWindowIcon(icon);
    });
    return app.exec();
}
