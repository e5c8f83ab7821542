#include "Dialogs.h"

#include "Mnemonic.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

QMessageBox::StandardButton standardButton(ModalResult result)
{
    switch (result) {
    case mrOk: return QMessageBox::Ok;
    case mrCancel: return QMessageBox::Cancel;
    case mrAbort: return QMessageBox::Abort;
    case mrRetry: return QMessageBox::Retry;
    case mrIgnore: return QMessageBox::Ignore;
    case mrYes: return QMessageBox::Yes;
    case mrNo: return QMessageBox::No;
    case mrNoToAll: return QMessageBox::NoToAll;
    case mrYesToAll: return QMessageBox::YesToAll;
    case mrHelp: return QMessageBox::Help;
    case mrAll:
    case mrNone: break;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon iconOf(DialogType type)
{
    switch (type) {
    case DialogType::Warning: return QMessageBox::Warning;
    case DialogType::Error: return QMessageBox::Critical;
    case DialogType::Information: return QMessageBox::Information;
    case DialogType::Confirmation: return QMessageBox::Question;
    case DialogType::Custom: break;
    }
    return QMessageBox::NoIcon;
}

// Qt has no standard All button. Its key is L, as Qt's Yes to All takes A.
QPushButton *addButton(QMessageBox &box, ModalResult result)
{
    if (result == mrAll)
        return box.addButton(QStringLiteral("A&ll"), QMessageBox::AcceptRole);
    return box.addButton(standardButton(result));
}

// A message box centred on the screen of its parent rather than over the
// parent, that tells a close from its title bar apart from its buttons.
class ResultBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool closedFromTitleBar = false;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box has its size only now, and the dialog has just placed it over
        // its parent. A box shown again after being minimized stays put.
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
        const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    void closeEvent(QCloseEvent *event) override
    {
        closedFromTitleBar = true;
        event->accept();
        done(QDialog::Rejected);
    }
};

// A screen reader announces the box with its text.
void describe(QMessageBox &box)
{
    box.setAccessibleDescription(box.text());
}

QString programTitle()
{
    const QString name = QGuiApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Tessaloquin") : name;
}

} // namespace

void QtDialogs::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok, parent);
    describe(box);
    box.exec();
}

int QtDialogs::messageBox(QWidget *parent, const MessageRequest &request)
{
    // A change of Qt's translation not yet delivered would reach the box
    // once it runs, and put Qt's words back over the captions given.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ResultBox box(iconOf(request.type), request.title, request.text, QMessageBox::NoButton, parent);
    if (!request.details.isEmpty())
        box.setDetailedText(request.details);
    QMap<QAbstractButton *, ModalResult> results;
    for (const ModalResult result : request.buttons) {
        QPushButton *button = addButton(box, result);
        if (request.buttonCaptions.contains(result)) {
            const QString standardWord = withoutMnemonic(button->text());
            button->setText(request.buttonCaptions.value(result));
            // A blank caption still leaves the button a name to be read by.
            if (button->text().isEmpty())
                button->setAccessibleName(standardWord);
        }
        results.insert(button, result);
    }
    const auto buttonFor = [&](ModalResult result) { return results.key(result, nullptr); };
    if (auto *ok = buttonFor(mrOk))
        box.setDefaultButton(qobject_cast<QPushButton *>(ok));
    else if (auto *yes = buttonFor(mrYes))
        box.setDefaultButton(qobject_cast<QPushButton *>(yes));
    if (auto *cancel = buttonFor(mrCancel))
        box.setEscapeButton(cancel);
    else if (auto *no = buttonFor(mrNo))
        box.setEscapeButton(no);
    else if (auto *ok = buttonFor(mrOk))
        box.setEscapeButton(ok);

    describe(box);
    box.exec();
    if (box.closedFromTitleBar)
        return mrCancel;
    return results.value(box.clickedButton(), mrCancel);
}

void QtDialogs::showError(QWidget *parent, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Critical, programTitle(), text, QMessageBox::Ok, parent);
    if (!details.isEmpty())
        box.setDetailedText(details);
    describe(box);
    box.exec();
}

void QtDialogs::execTitlePrompt(QDialog *prompt)
{
    prompt->exec();
}

bool QtDialogs::execDialog(QDialog *dialog)
{
    return dialog->exec() == QDialog::Accepted;
}

bool QtDialogs::chooseColor(QWidget *parent, const QColor &initial, QColor *chosen)
{
    // Qt's own dialog speaks the interface language; the desktop's would not.
    const QColor color = QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid())
        return false;
    *chosen = color;
    return true;
}

void QtDialogs::openFile(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
