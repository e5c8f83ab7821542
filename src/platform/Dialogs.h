#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

class QWidget;
class QDialog;

// The modal results a message box gives back, by their classic values.
enum ModalResult {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrHelp = 11,
};

enum class DialogType { Warning, Error, Information, Confirmation, Custom };

// A message box to show: its text, title, icon and buttons (left to right).
// `buttonCaptions` replaces the standard words of the buttons it names.
struct MessageRequest {
    QString text;
    QString title;
    DialogType type = DialogType::Information;
    QList<ModalResult> buttons;
    QMap<ModalResult, QString> buttonCaptions;
    // The system's own words for a failure the text tells in the user's
    // language, shown on demand.
    QString details;
};

// Every modal interaction of the main window goes through this seam, so tests
// can answer the dialogs and see what was shown.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The plain notice: the text and an OK button, under the program's title.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // A message box with chosen buttons; gives the modal result of the answer
    // (mrCancel when the box is closed from its title bar).
    virtual int messageBox(QWidget *parent, const MessageRequest &request) = 0;
    // The error box of a failed command; `details`, when given, shown on
    // demand.
    virtual void showError(QWidget *parent, const QString &text, const QString &details = {}) = 0;
    // Shows the title prompt modally; the prompt records how it was closed.
    virtual void execTitlePrompt(QDialog *prompt) = 0;
    // Shows a dialog of the window modally; true when it was accepted.
    virtual bool execDialog(QDialog *dialog) = 0;
    // The colour chooser, opening on `initial`; false when cancelled.
    virtual bool chooseColor(QWidget *parent, const QColor &initial, QColor *chosen) = 0;
    // Opens a file with the desktop's default program; does not wait.
    virtual void openFile(const QString &path) = 0;
};

// The seam the program uses: real Qt dialogs.
class QtDialogs : public Dialogs
{
public:
    void showMessage(QWidget *parent, const QString &text) override;
    int messageBox(QWidget *parent, const MessageRequest &request) override;
    void showError(QWidget *parent, const QString &text, const QString &details = {}) override;
    void execTitlePrompt(QDialog *prompt) override;
    bool execDialog(QDialog *dialog) override;
    bool chooseColor(QWidget *parent, const QColor &initial, QColor *chosen) override;
    void openFile(const QString &path) override;
};
