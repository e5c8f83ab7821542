#include "Unit1.h"

#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString exeDir = programfolder::exeDir();

    SingleInstance instance(exeDir);
    if (!instance.claim())
        return 0;

    QApplication::setApplicationName(QStringLiteral("Tessaloquin"));
    QApplication::setApplicationVersion(QStringLiteral("1.39.0.0"));

    TForm1 form(exeDir);
    if (!form.startedUp())
        return 1;
    QObject::connect(&instance, &SingleInstance::activationRequested, &form, &TForm1::activateFromAnotherStart);
    form.showCentred();
    return app.exec();
}
