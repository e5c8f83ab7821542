#include "Form1Driver.h"
#include "app/Unit1.h"
#include "platform/Controls.h"
#include "platform/ProgramPaths.h"
#include "platform/TerminationRequests.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

void say(const char *word)
{
    std::puts(word);
    std::fflush(stdout);
}

} // namespace

// The main window on a portable program folder, ending with the session as
// the program does, with an edit of one canned speech that it holds: for
// tst_endofsession. With "close", it then closes the window and waits at
// whatever is asked.
// Usage: tq_edit_until_ended PROGRAM_FOLDER TITLE TEXT [close]
int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 5)
        return 2;
    QApplication app(argc, argv);
    TerminationRequests termination;
    Services services(programpaths::portable(QString::fromLocal8Bit(argv[1])));
    TForm1 form(services);
    if (!form.startedUp())
        return 1;
    QObject::connect(&termination, &TerminationRequests::requested, &form, &TForm1::closeUnattended);
    termination.listen();
    form.showCentred();

    const int row = form.rowOfTitle(QString::fromLocal8Bit(argv[2]));
    if (row < 0)
        return 3;
    ui(form).Canned->setCurrentRow(row);
    form.SelectCanned(row);
    form.setEditorText(QString::fromLocal8Bit(argv[3]));
    if (argc == 5) {
        // Told from inside the box the close opens.
        QTimer::singleShot(200, [] { say("asking"); });
        QTimer::singleShot(0, &form, &QWidget::close);
    } else {
        say("editing");
    }
    return app.exec();
}
