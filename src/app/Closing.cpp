/*
 * Writes the open text back before the window goes, or keeps it in a rescue file when that write
 * fails. keepTextBeforeClosing returns whether closing may go on, and m_life decides whether the
 * user is asked or merely told. closeUnattended sets m_life before it calls close(), so that a
 * failed write then asks no question.
 */
#include "Unit1.h"

#include "i18n/FailureText.h"
#include "i18n/UiTextKeys.h"

#include <QApplication>

bool TForm1::keepTextBeforeClosing()
{
    const OpenText::Outcome outcome = m_openText.save();
    QStringList lines = writeBackLines(outcome);
    if (!outcome.failed()) {
        if (!lines.isEmpty())
            tell(lines.join(u'\n'));
        return true;
    }

    // Worked out before anything is written, so that the question can name the file.
    const QString announced = m_openText.nextRescuePath(m_services.paths().dataFolder());
    const FailureText failure = failureText(m_services.texts(), *outcome.failure);
    if (m_life != Life::EndingUnattended) {
        lines.append(LocalText(uitext::FermerSecours).arg(failure.text, announced));
        MessageRequest question;
        question.text = lines.join(u'\n');
        question.details = failure.detail;
        question.title = windowTitle();
        question.type = DialogType::Warning;
        question.buttons = {mrYes, mrNo, mrCancel};
        question.buttonCaptions = {{mrYes, LocalText(uitext::Oui)},
                                   {mrNo, LocalText(uitext::Non)},
                                   {mrCancel, LocalText(uitext::Annuler)}};
        switch (dialogs().messageBox(this, question)) {
        case mrYes:
            break;
        // No gives the unsaved text up: closing goes on with no rescue file.
        case mrNo:
            return true;
        // Cancel and any other answer keep the window open.
        default:
            return false;
        }
    } else {
        lines.append(LocalText(uitext::EcritureRefusee).arg(failure.text));
        tell(lines.join(u'\n'), DialogType::Information, failure.detail);
    }

    try {
        const QString rescued = m_openText.keepInRescueFile(editorText(), m_services.paths().dataFolder());
        // The question named the file; another one is named again.
        if (m_life == Life::EndingUnattended || rescued != announced)
            tell(LocalText(uitext::TexteSecours).arg(rescued));
        return true;
    } catch (const FileError &error) {
        const FailureText rescueFailure = failureText(m_services.texts(), error);
        tell(LocalText(uitext::SecoursImpossible).arg(rescueFailure.text), DialogType::Error, rescueFailure.detail);
        // The session ends whatever happens; otherwise the user decides.
        return m_life == Life::EndingUnattended;
    }
}

void TForm1::closeUnattended()
{
    // A queued call may arrive after the window has closed.
    if (m_life == Life::Closed)
        return;
    m_life = Life::EndingUnattended;
    // A box left open would hold the end of the session: closed, it answers
    // as Escape does, and the window closes once it has gone.
    QWidget *box = QApplication::activeModalWidget();
    if (box && box != this && box->close()) {
        // Queued, because the box's own event loop has to unwind first. The next pass looks for a
        // modal box again, so nested boxes go one by one.
        QMetaObject::invokeMethod(this, &TForm1::closeUnattended, Qt::QueuedConnection);
        return;
    }
    close();
}
