/*
 * Drives the title prompt with real key presses, clicks and window activations, and checks the
 * answer AskTitle gives back. Tests that show the real prompt build a RealWindow, whose ask()
 * schedules the user's actions and then blocks in AskTitle until the prompt closes. The actions
 * therefore run inside the prompt's own event loop; what they record in local variables is
 * compared once ask() has returned. The forbidden-character test shows no real prompt: it queues
 * its answer and passes the returned text to the name check.
 */
#include "ProgramFolder.h"

#include "platform/Controls.h"
#include "platform/IniFile.h"
#include "prompt/Unit2.h"
#include "store/NameCheck.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include <functional>

// The title prompt on the real widgets, shown by the real dialog seam.
class TitlePromptTest : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void buttons_data();
    void buttons();
    void closeBoxAfterAValidatedShowing();
    void showsCaptionInitialTextAndButtonWords();
    void buttonWordsFollowTheLanguage();
    void reactivationPutsTheCaretAtTheEnd();
    void wideEnoughForItsWords_data();
    void wideEnoughForItsWords();
    void forbiddenCharacters_data();
    void forbiddenCharacters();

private:
    // A main window with the real dialogs, on a folder that asks nothing at start.
    struct RealWindow {
        // Declared before the window so that it is destroyed after it: members go in reverse
        // order, and the window works on this folder until its end.
        TestProgramFolder folder;
        TestWindow form;

        RealWindow()
        {
            folder.makeFolder(QStringLiteral("Canneds/Forum1"));
            // Written before the window opens, so that it starts in French:
            // buttonWordsFollowTheLanguage counts on "fr Valider" before it changes the language.
            folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
            form = openWindowWithRealDialogs(folder);
            form->show();
        }
        TForm2 *prompt() const { return ui(form).Form2; }

        // Asks through the prompt while `whileOpen` acts on it; a prompt still
        // open afterwards is cancelled, and `leftOpen` says so.
        TForm1::TitleAnswer ask(const QString &initial, const std::function<void()> &whileOpen,
                                bool *leftOpen = nullptr, const QString &caption = QStringLiteral("Nom"))
        {
            // Carries the result out of the timer's lambda, since a check that fails in there
            // would leave the lambda but not ask().
            bool active = false;
            // Must be armed before AskTitle, which blocks: a zero timer fires once an event loop
            // runs, here the prompt's. The lambda holds locals by reference, so it has to run
            // before ask() returns.
            QTimer::singleShot(0, form.get(), [&] {
                // The user acts once the prompt has become the active window.
                active = QTest::qWaitForWindowActive(prompt());
                if (active)
                    whileOpen();
                // Read before the cancel below, which closes the prompt and would make this false
                // in each case.
                if (leftOpen)
                    *leftOpen = prompt()->isVisible();
                // A prompt that refused Enter or a click is still open here, and without this
                // AskTitle would not return and the test would hang.
                if (prompt()->isVisible())
                    prompt()->Annuler->click();
            });
            const TForm1::TitleAnswer answer = form->AskTitle(caption, initial);
            // Without activation the user's actions were skipped. qFail records the failure but
            // does not leave the function, so the caller still gets the cancelled answer and runs
            // its own checks.
            if (!active)
                QTest::qFail("the prompt did not become the active window", __FILE__, __LINE__);
            return answer;
        }
    };
};

void TitlePromptTest::keys_data()
{
    // staysOpen is compared with ask()'s leftOpen, read before it cancels. A row with staysOpen
    // true therefore expects validated false, while text is what the edit held at that moment.
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("text");

    QTestEventList enter;
    enter.addKeyClicks(QStringLiteral("abc"));
    enter.addKeyClick(Qt::Key_Return);
    QTest::newRow("Enter") << QString() << enter << false << true << "abc";

    // The modifier must not stop Return from validating, and the initial text comes back
    // untouched.
    QTestEventList ctrlEnter;
    ctrlEnter.addKeyClick(Qt::Key_Return, Qt::ControlModifier);
    QTest::newRow("Ctrl+Enter") << "Forum" << ctrlEnter << false << true << "Forum";

    // Key_Enter is the keypad's key and Key_Return the main one. They are different codes, so
    // handling one does not cover the other.
    QTestEventList keypadEnter;
    keypadEnter.addKeyClick(Qt::Key_Enter, Qt::KeypadModifier);
    QTest::newRow("keypad Enter") << "x" << keypadEnter << false << true << "x";

    QTestEventList emptyEnter;
    emptyEnter.addKeyClick(Qt::Key_Return);
    QTest::newRow("Enter on an empty text") << QString() << emptyEnter << true << false << "";

    // One Backspace empties "a" because the caret starts at the end; with the caret in front, the
    // text would remain and Return would validate it.
    QTestEventList erasedEnter;
    erasedEnter.addKeyClick(Qt::Key_Backspace);
    erasedEnter.addKeyClick(Qt::Key_Return);
    QTest::newRow("Enter once the text is erased") << "a" << erasedEnter << true << false << "";

    // Blank is not the same as empty: two spaces validate and come back as two spaces, untrimmed.
    QTestEventList spaces;
    spaces.addKeyClicks(QStringLiteral("  "));
    spaces.addKeyClick(Qt::Key_Return);
    QTest::newRow("two spaces") << QString() << spaces << false << true << "  ";

    // A cancelled prompt still returns the typed "abc", so callers must look at validated and not
    // at whether the text is empty.
    QTestEventList escape;
    escape.addKeyClicks(QStringLiteral("abc"));
    escape.addKeyClick(Qt::Key_Escape);
    QTest::newRow("Escape") << QString() << escape << false << false << "abc";

    // Home puts the caret in front first. If Ctrl+A selected nothing, typing would give "newold
    // name" instead of "new". No Return is sent, so the prompt is still open when ask() cancels
    // it.
    QTestEventList selectAll;
    selectAll.addKeyClick(Qt::Key_Home);
    selectAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    selectAll.addKeyClicks(QStringLiteral("new"));
    QTest::newRow("Ctrl+A selects all, does not validate") << "old name" << selectAll << true << false << "new";

    QTestEventList typedOver;
    typedOver.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    typedOver.addKeyClicks(QStringLiteral("Mon nom"));
    typedOver.addKeyClick(Qt::Key_Return);
    QTest::newRow("Ctrl+A then typed over") << "old" << typedOver << false << true << "Mon nom";
}

void TitlePromptTest::keys()
{
    QFETCH(QString, initial);
    QFETCH(QTestEventList, keys);
    QFETCH(bool, staysOpen);
    QFETCH(bool, validated);
    QFETCH(QString, text);
    RealWindow window;
    bool leftOpen = false;

    // The keys go to the edit itself, where the user's focus is, and leftOpen tells a prompt
    // closed by the keys from one closed by ask().
    const TForm1::TitleAnswer answer =
        window.ask(initial, [&] { keys.simulate(window.prompt()->Titre); }, &leftOpen);

    QCOMPARE(leftOpen, staysOpen);
    QCOMPARE(answer.validated, validated);
    QCOMPARE(answer.text, text);
    // The form is still reachable after the answer: closing hides it and does not destroy it.
    QVERIFY(window.prompt()->isHidden());
}

void TitlePromptTest::buttons_data()
{
    QTest::addColumn<QString>("initial");
    // Holds the button's object name, which findChild looks up, and not the word shown on it,
    // which changes with the language.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("validated");
    QTest::newRow("Valider") << "nom" << "Valider" << false << true;
    QTest::newRow("Valider on an empty text") << "" << "Valider" << true << false;
    QTest::newRow("Annuler") << "nom" << "Annuler" << false << false;
}

void TitlePromptTest::buttons()
{
    QFETCH(QString, initial);
    QFETCH(QString, button);
    QFETCH(bool, staysOpen);
    QFETCH(bool, validated);
    RealWindow window;
    bool leftOpen = false;

    const TForm1::TitleAnswer answer = window.ask(
        initial, [&] { QTest::mouseClick(window.prompt()->findChild<QPushButton *>(button), Qt::LeftButton); },
        &leftOpen);

    QCOMPARE(leftOpen, staysOpen);
    QCOMPARE(answer.validated, validated);
    // Clicks do not alter the text, so the initial text comes back whether the prompt was
    // validated or cancelled.
    QCOMPARE(answer.text, initial);
}

void TitlePromptTest::closeBoxAfterAValidatedShowing()
{
    RealWindow window;
    // Validated on purpose: if the prompt kept that result for its next showing, the second answer
    // below would wrongly come back validated.
    QVERIFY(window.ask(QStringLiteral("a"), [&] { QTest::keyClick(window.prompt()->Titre, Qt::Key_Return); }).validated);

    // Sends the close event that the title bar's close box sends, without going through the
    // Annuler button.
    const TForm1::TitleAnswer answer = window.ask(QStringLiteral("b"), [&] { window.prompt()->close(); });

    QVERIFY(!answer.validated);
    QCOMPARE(answer.text, QStringLiteral("b"));
}

void TitlePromptTest::showsCaptionInitialTextAndButtonWords()
{
    RealWindow window;
    setPromptCaptions(window.form, QStringLiteral("OK !"), QStringLiteral("Non merci"));
    QString title, text, validate, cancel;
    // Both start at values the checks below refuse, so the test cannot pass if the lambda is not
    // run.
    int caret = -1;
    bool selection = true;
    QPoint promptCentre;
    // Compared with the reading made after activation, to show that the words are already there
    // when the prompt appears.
    QString validateWhenShown;
    // Runs as soon as the prompt shows, before the window system activates it.
    QTimer::singleShot(0, window.form.get(), [&] { validateWhenShown = window.prompt()->Valider->text(); });

    window.ask(QStringLiteral("Un nom"), [&] {
        TForm2 *prompt = window.prompt();
        title = prompt->windowTitle();
        text = prompt->Titre->text();
        validate = prompt->Valider->text();
        cancel = prompt->Annuler->text();
        caret = prompt->Titre->cursorPosition();
        selection = prompt->Titre->hasSelectedText();
        promptCentre = prompt->geometry().center();
        // On failure this leaves the lambda only; ask() still cancels the prompt and the failure
        // stays recorded.
        QVERIFY(prompt->Titre->hasFocus());
    });

    QCOMPARE(title, QStringLiteral("Nom"));
    QCOMPARE(text, QStringLiteral("Un nom"));
    QCOMPARE(validateWhenShown, QStringLiteral("OK !"));
    QCOMPARE(validate, QStringLiteral("OK !"));
    QCOMPARE(cancel, QStringLiteral("Non merci"));
    // "Un nom" has six characters, so position 6 is after the last one.
    QCOMPARE(caret, 6);
    QVERIFY(!selection);
    // Centres are whole pixels, so a distance of 2 leaves room for one pixel of rounding on each
    // axis.
    QVERIFY((promptCentre - window.form->geometry().center()).manhattanLength() <= 2);
}

void TitlePromptTest::buttonWordsFollowTheLanguage()
{
    RealWindow window;
    QString validate, cancel;
    const auto readWords = [&] {
        validate = window.prompt()->Valider->text();
        cancel = window.prompt()->Annuler->text();
    };
    window.ask(QString(), readWords);
    QCOMPARE(validate, QStringLiteral("fr Valider"));
    QCOMPARE(cancel, QStringLiteral("fr Annuler"));

    // The handler is called directly on the next line, so the test does not depend on the index
    // change alone to apply the language.
    ui(window.form).Langue2->setCurrentIndex(ui(window.form).Langue2->findText(QStringLiteral("Espagnol")));
    window.form->Langue2Change();
    bool validated = false;
    window.ask(QStringLiteral("x"), [&] {
        readWords();
        QTest::keyClick(window.prompt()->Titre, Qt::Key_Return);
        // Read from the prompt itself, straight after Return and before AskTitle has handed back
        // its answer.
        validated = window.prompt()->Validated;
    });

    QCOMPARE(validate, QStringLiteral("es Valider"));
    QCOMPARE(cancel, QString());  // missing from the language: empty, and the prompt still works
    QVERIFY(validated);
}

void TitlePromptTest::reactivationPutsTheCaretAtTheEnd()
{
    RealWindow window;
    int caret = -1;
    QString validate;

    window.ask(QStringLiteral("abcdef"), [&] {
        TForm2 *prompt = window.prompt();
        // Selects "bc" and leaves the caret at 3, so a caret at 6 with no selection can only come
        // from the reactivation.
        prompt->Titre->setSelection(1, 2);
        prompt->setCaptions(QStringLiteral("changed"), QString());
        // The user switches to another program and back.
        QApplication::setActiveWindow(nullptr);
        // Activation changes arrive as events, so the state is polled while the event loop runs. A
        // timeout leaves the lambda with caret still at -1, which the check at the end also
        // refuses.
        QTRY_VERIFY(!prompt->isActiveWindow());
        QApplication::setActiveWindow(prompt);
        QTRY_VERIFY(prompt->isActiveWindow());
        caret = prompt->Titre->cursorPosition();
        QVERIFY(!prompt->Titre->hasSelectedText());
        validate = prompt->Valider->text();
    });

    QCOMPARE(caret, 6);
    // Words set while the prompt is open must survive the reactivation.
    QCOMPARE(validate, QStringLiteral("changed"));
}

void TitlePromptTest::wideEnoughForItsWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("captionKey");
    QTest::addColumn<QString>("text");
    const QString longTitle = u"R\u00e9ponse type aux nouveaux membres du forum"_qs;
    // Three languages by three titles make nine rows. The names are UTF-8 bytes because of the
    // cedilla, hence fromUtf8 below.
    for (const char *language : {"Fran\u00e7ais", "Espagnol", "English"}) {
        const QString name = QString::fromUtf8(language);
        QTest::newRow(qPrintable(name + u", new name"_qs)) << name << u"NewC"_qs << QString();
        QTest::newRow(qPrintable(name + u", rename"_qs)) << name << u"RenC"_qs << longTitle;
        QTest::newRow(qPrintable(name + u", field name"_qs)) << name << u"NomChamp"_qs << QString();
    }
    // Wider than any screen: the prompt stays on it.
    QTest::newRow("a text wider than the screen") << u"English"_qs << u"RenC"_qs << QString(400, u'W');
}

void TitlePromptTest::wideEnoughForItsWords()
{
    QFETCH(QString, language);
    QFETCH(QString, captionKey);
    QFETCH(QString, text);
    // Reads the words from the source tree, so the run must set this environment variable.
    const IniFile words(qEnvironmentVariable("TESSALOQUIN_SOURCE_DIR") + QStringLiteral("/data/langues.ini"));
    const QString caption = words.readString(language, captionKey);
    // With an empty caption the width check below would measure the title bar's buttons alone.
    QVERIFY(!caption.isEmpty());
    RealWindow window;
    setPromptCaptions(window.form, words.readString(language, u"Valider"_qs),
                      words.readString(language, u"Annuler"_qs));
    QRect prompt, screen;
    int captionWidth = 0, textWidth = 0, textRoom = 0;
    QPoint centre;
    QList<int> buttonRoom, buttonNeed;
    window.ask(
        text,
        [&] {
            const TForm2 *shown = window.prompt();
            // The frame takes in the title bar and borders, which must also stay on the screen;
            // the centre further down uses the geometry without them.
            prompt = shown->frameGeometry();
            screen = shown->screen()->availableGeometry();
            centre = shown->geometry().center();
            // The caption, bold as window managers draw it, beside the title
            // bar's icon and its three buttons.
            QFont bold = QApplication::font();
            bold.setBold(true);
            captionWidth = QFontMetrics(bold).horizontalAdvance(caption)
                         + 4 * shown->style()->pixelMetric(QStyle::PM_TitleBarButtonSize);
            textWidth = shown->Titre->fontMetrics().horizontalAdvance(text);
            // Asks the style for the room left to the text inside the edit. initFrom fills the
            // general options only, so the frame's width has to be set by hand.
            QStyleOptionFrame frame;
            frame.initFrom(shown->Titre);
            frame.lineWidth = shown->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, shown->Titre);
            textRoom = shown->style()->subElementRect(QStyle::SE_LineEditContents, &frame, shown->Titre).width();
            for (const QPushButton *button : {shown->Valider, shown->Annuler}) {
                buttonRoom.append(button->width());
                buttonNeed.append(button->sizeHint().width());
            }
        },
        nullptr, caption);

    QVERIFY2(screen.contains(prompt), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(prompt.x()).arg(prompt.y()).arg(prompt.width()).arg(prompt.height())));
    QVERIFY2(prompt.width() >= captionWidth, qPrintable(caption));
    // Longer texts may scroll in the edit. At 10 pixels a letter, 400 W take 4000 pixels, more
    // than half of a 1920-pixel screen, so that row skips this check.
    if (textWidth < screen.width() / 2)
        // The edit's own margins, two pixels on each side, and the text.
        QVERIFY2(textRoom >= textWidth + 4, qPrintable(QStringLiteral("%1 < %2").arg(textRoom).arg(textWidth)));
    // Entry 0 is Valider and 1 is Annuler. Both lists are filled by now: had the lambda not run,
    // the empty screen rectangle would have failed the first check.
    for (int k = 0; k < 2; ++k)
        QVERIFY(buttonRoom[k] >= buttonNeed[k]);
    // Still over the middle of the window, unless the screen's edge is near.
    if (!text.startsWith(u'W'))
        QVERIFY((centre - window.form->geometry().center()).manhattanLength() <= 2);
}

void TitlePromptTest::forbiddenCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("forbidden");
    // The nine characters Windows refuses in file names, each between two letters, then one of
    // them alone.
    for (const char *name : {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "?"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char *name : {"a.b", "a b", "a-b", "  ", "[b]", "a'b;(c)"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    QTest::newRow("accents") << u"\u00e9t\u00e9 \u00c0"_qs << false;
}

void TitlePromptTest::forbiddenCharacters()
{
    QFETCH(QString, name);
    QFETCH(bool, forbidden);
    TestProgramFolder folder;
    TestWindow window = openWindow(folder);
    // Stands in for the user: the text and the validated flag that the next AskTitle returns, so
    // it must be queued before the call.
    window.dialogs->promptAnswers.enqueue({name, true});

    const TForm1::TitleAnswer answer = window->AskTitle(QStringLiteral("fr NewC"), QString());
    // The forbidden name comes back validated: refusing it is left to the name check that follows.
    QVERIFY(answer.validated);

    QCOMPARE(store::hasForbiddenChars(answer.text), forbidden);
}

// Makes a QApplication, which the widgets need. The include below is required because a Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TitlePromptTest)
#include "tst_titleprompt.moc"
