/*
 * Opens the program's confirmation box from a real main window, acts on it while it is up, and
 * checks its words, its place and the number it answers. Each test builds a RealWindow and calls
 * ask(), which queues a callback and then makes the blocking call. The callback runs inside that
 * call, so what it sees is copied into locals of the test and compared once ask() has returned.
 * Buttons are found by caption, and keys go to the control that has the focus. The box must become
 * the active window, so the tests need a desktop that can activate one.
 */
#include "ProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

// The confirmation box with localized Yes and No words, on the real box.
class ConfirmationTest : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void titleTextAndWords();
    void blankYesStillAnswersYes();
    void otherButtonsKeepTheirWords();
    void centredOnTheScreen();
    void allAndYesToAllAreTwoButtons_data();
    void allAndYesToAllAreTwoButtons();
};

namespace {

// A main window with the real dialogs, on a folder that asks nothing at start.
struct RealWindow {
    // Declared before form so that it is destroyed after it: the window goes while its folder is
    // still there.
    TestProgramFolder folder;
    TestWindow form;

    explicit RealWindow(const QByteArray &languageFile = TestProgramFolder::defaultLanguageFile())
        : folder(languageFile)
    {
        // The forum folder and the settings that name it have to exist before the window is opened
        // below.
        folder.makeFolder(QStringLiteral("Canneds/Forum1"));
        folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
        form = openWindowWithRealDialogs(folder);
        form->show();
    }

    // Asks with `buttons` while `whileOpen` acts on the box once it is the
    // active window; a box left open is closed, and `leftOpen` says so.
    int ask(const QList<ModalResult> &buttons, const std::function<void(QMessageBox *)> &whileOpen,
            bool *leftOpen = nullptr)
    {
        // A zero timer fires when an event loop next turns, which here is the loop of the box
        // opened below; called directly, the lambda would find no box. Its captures by reference
        // hold because ask() is still waiting in MessageDlgF when it runs.
        QTimer::singleShot(0, form.get(), [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !QTest::qWaitForWindowActive(box)) {
                // qFail records the failure but does not leave the function. The box is closed by
                // hand, or the modal call would go on waiting.
                QTest::qFail("the box did not become the active window", __FILE__, __LINE__);
                if (box)
                    box->close();
                return;
            }
            whileOpen(box);
            // Read before the closing below, which would hide that the action had not ended the
            // box.
            if (leftOpen)
                *leftOpen = box->isVisible();
            if (box->isVisible())
                box->close();
        });
        return form->MessageDlgF(QStringLiteral("fr SupprimerCanned"), QStringLiteral("Confirmation"),
                                 DialogType::Confirmation, buttons, 0);
    }
};

// Where a key the user presses goes: the focused control of the box.
QWidget *keyTarget(QMessageBox *box)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : box;
}

// Compares the whole caption, any '&' included, and gives the first match, or null if there is
// none. An empty caption finds a button without words, as blankYesStillAnswersYes() needs.
QAbstractButton *buttonCaptioned(QMessageBox *box, const QString &caption)
{
    for (QAbstractButton *button : box->buttons())
        if (button->text() == caption)
            return button;
    return nullptr;
}

} // namespace

void ConfirmationTest::answers_data()
{
    // A key's name, "close", or else the caption of a button: answers() clicks whatever word it
    // does not know as an action.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << "Enter" << 6;
    // Qt gives the keypad's key its own code, Key_Enter, apart from the Key_Return of the main
    // keyboard.
    QTest::newRow("keypad Enter") << "keypad Enter" << 6;
    QTest::newRow("Escape") << "Escape" << 7;
    QTest::newRow("Yes clicked") << "fr Oui" << 6;
    QTest::newRow("No clicked") << "fr Non" << 7;
    // Not the same as Escape: Escape answers No, 7, while the title bar gives 2, the number Cancel
    // gives in otherButtonsKeepTheirWords().
    QTest::newRow("closed from the title bar") << "close" << 2;
}

void ConfirmationTest::answers()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    RealWindow window;
    // Starts true so that a callback that never reached the box fails the check below.
    bool leftOpen = true;

    const int answer = window.ask({mrYes, mrNo}, [&](QMessageBox *box) {
        if (action == QLatin1String("Enter"))
            QTest::keyClick(keyTarget(box), Qt::Key_Return);
        else if (action == QLatin1String("keypad Enter"))
            QTest::keyClick(keyTarget(box), Qt::Key_Enter, Qt::KeypadModifier);
        else if (action == QLatin1String("Escape"))
            QTest::keyClick(keyTarget(box), Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            box->close();
        else
            QTest::mouseClick(buttonCaptioned(box, action), Qt::LeftButton);
    }, &leftOpen);

    // ask() closes a box the action left open, and that gives a number too; checking this first
    // tells such a box from a wrong answer.
    QVERIFY(!leftOpen);
    QCOMPARE(answer, result);
}

void ConfirmationTest::titleTextAndWords()
{
    RealWindow window;
    QString title, text;
    QStringList words;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    window.ask({mrYes, mrNo}, [&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (const QAbstractButton *button : box->buttons())
            words << button->text();
    });

    QCOMPARE(title, QStringLiteral("Confirmation"));
    QCOMPARE(text, QStringLiteral("fr SupprimerCanned"));
    QCOMPARE(icon, QMessageBox::Question);
    // The order of the buttons follows the platform's layout, so the words are compared sorted.
    words.sort();
    QCOMPARE(words, (QStringList{"fr Non", "fr Oui"}));
}

void ConfirmationTest::blankYesStillAnswersYes()
{
    // Oui is present but blank. The text is turned into Latin-1, where the c with cedilla of the
    // section name is one byte.
    RealWindow window(u"[Fran\u00e7ais]\r\nOui=\r\nNon=fr Non\r\n"_qs.toLatin1());
    QStringList words;

    const int answer = window.ask({mrYes, mrNo}, [&](QMessageBox *box) {
        for (const QAbstractButton *button : box->buttons())
            words << button->text();
        // Clicks the button that has no caption, so the answer 6 cannot hang on the word.
        QTest::mouseClick(buttonCaptioned(box, QString()), Qt::LeftButton);
    });

    words.sort();
    QCOMPARE(words, (QStringList{"", "fr Non"}));
    QCOMPARE(answer, 6);
}

void ConfirmationTest::otherButtonsKeepTheirWords()
{
    RealWindow window;
    QStringList words;
    const int escaped = window.ask({mrOk, mrCancel}, [&](QMessageBox *box) {
        for (const QAbstractButton *button : box->buttons())
            words << button->text();
        QTest::keyClick(keyTarget(box), Qt::Key_Escape);
    });
    // A second box, for the other key. It adds nothing to words, so the count below stays at the
    // two buttons of the first.
    const int entered = window.ask({mrOk, mrCancel}, [&](QMessageBox *box) {
        QTest::keyClick(keyTarget(box), Qt::Key_Return);
    });

    QVERIFY(!words.contains(QStringLiteral("fr Oui")) && !words.contains(QStringLiteral("fr Non")));
    QCOMPARE(words.size(), 2);
    QCOMPARE(escaped, 2);
    QCOMPARE(entered, 1);
}

void ConfirmationTest::centredOnTheScreen()
{
    RealWindow window;
    // Put off the middle, so that a box centred on its parent window would not pass for one
    // centred on the screen; the check below makes sure the two centres differ.
    window.form->setGeometry(10, 40, 320, 240);
    const QRect screen = window.form->screen()->availableGeometry();
    QVERIFY(window.form->frameGeometry().center() != screen.center());
    QRect box;

    window.ask({mrYes, mrNo}, [&](QMessageBox *shown) { box = shown->frameGeometry(); });

    // Still a null rectangle, and so not valid, if the callback never ran.
    QVERIFY(box.isValid());
    QCOMPARE(box.center(), screen.center());
}

void ConfirmationTest::allAndYesToAllAreTwoButtons_data()
{
    // A button to click by its caption, as Qt words it before translation,
    // or to press with Alt and its letter in the interface language.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("result");
    QTest::newRow("All") << "A&ll" << false << int(mrAll);
    QTest::newRow("Yes to all") << "Yes to &All" << false << int(mrYesToAll);
    QTest::newRow("No to all") << "N&o to All" << false << int(mrNoToAll);
    QTest::newRow("All's key") << "A&ll" << true << int(mrAll);
    QTest::newRow("Yes to all's key") << "Yes to &All" << true << int(mrYesToAll);
}

void ConfirmationTest::allAndYesToAllAreTwoButtons()
{
    QFETCH(QString, caption);
    QFETCH(bool, byKey);
    QFETCH(int, result);
    RealWindow window;
    // An untranslated caption comes back as it was given, so the lookup works with or without a
    // translation loaded.
    QStringList words;
    // The standard buttons speak the interface language, French here.
    const QString shown = QCoreApplication::translate("QPlatformTheme", caption.toUtf8().constData());
    // The letter after '&' is the button's key: in "A&ll" the mark is at 1 and the letter is L. A
    // mark at the very end would name no letter, hence the check.
    const qsizetype mark = shown.indexOf(u'&');
    QVERIFY(mark >= 0 && mark + 1 < shown.size());
    // Qt's key codes for the Latin letters are their upper-case character codes.
    const auto altKey = Qt::Key(shown.at(mark + 1).toUpper().unicode());

    const int answer = window.ask({mrYes, mrNo, mrAll, mrNoToAll, mrYesToAll}, [&](QMessageBox *box) {
        for (const QAbstractButton *button : box->buttons())
            words << button->text();
        if (byKey) {
            // A button's key presses it for a moment before it answers.
            QTest::keyClick(keyTarget(box), altKey, Qt::AltModifier);
            // Waits inside the callback; returning at once would let ask() find the box open and
            // close it before the button answers.
            QTRY_VERIFY(!box->isVisible());
            return;
        }
        QAbstractButton *button = buttonCaptioned(box, shown);
        // A failed check leaves only this callback; ask() then closes the box and the test goes on
        // to its comparisons.
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    });

    QCOMPARE(words.size(), 5);
    // The set drops repeated captions, so five left means that no two buttons share one.
    QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), 5);
    QCOMPARE(answer, result);
}

QTEST_MAIN(ConfirmationTest)
#include "tst_confirmation.moc"
