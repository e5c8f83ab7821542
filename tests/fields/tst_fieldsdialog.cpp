/*
 * Drives the dialog that asks the user for field values, from simulated key presses to the values
 * it hands back. All the tests share the same constant prompts and French texts, and each builds
 * its own dialog, so nothing passes from one test to the next. The modal test goes through
 * askInDialog and a callback that runs the dialog, while the others construct the dialog directly.
 * The key tests depend on real keyboard focus, so they wait for the window before they type.
 */
#include "fields/FieldsDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace fields;

namespace {

// The %1 takes the number of fields left out: 7 gives "7 autres champs ne sont pas demandés."
const FieldsDialogTexts kTexts{QStringLiteral("Remplir les champs"),
                               QStringLiteral("%1 autres champs ne sont pas demandés."), QStringLiteral("Valider"),
                               QStringLiteral("Annuler")};

// Each prompt is a name and its initial value. The tests rely on this order when they index
// edits(), and the second prompt starts empty on purpose.
const QList<FieldPrompt> kPrompts{{QStringLiteral("pseudo"), QStringLiteral("membre")},
                                  {QStringLiteral("section"), QString()},
                                  {QStringLiteral("lien"), QStringLiteral("https://")}};

// Null when nothing has the focus or when the focused widget is not a line edit.
QLineEdit *focusedEdit()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

} // namespace

class FieldsDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void firstFieldFocusedAndSelectedThenTabEnter();
    void keysAnswerTheModalDialog_data();
    void keysAnswerTheModalDialog();
    void listsFieldsByNameAndTellsHowManyMore();
    void followsTheWindowScale();
};

void FieldsDialogTest::firstFieldFocusedAndSelectedThenTabEnter()
{
    FieldsDialog dialog(kPrompts, 0, kTexts, 100);
    dialog.show();
    // Focus is given only once the window is active; before that, focusWidget() could still be
    // null.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), kTexts.title);

    QCOMPARE(focusedEdit(), dialog.edits().at(0));
    QCOMPARE(focusedEdit()->selectedText(), QStringLiteral("membre"));
    // The initial value is selected, so typing replaces it: the result is "Alice", not
    // "membreAlice".
    QTest::keyClicks(focusedEdit(), QStringLiteral("Alice"));
    QTest::keyClick(focusedEdit(), Qt::Key_Tab);
    QCOMPARE(focusedEdit(), dialog.edits().at(1));
    // Braces typed into a value must come back unchanged in values().
    QTest::keyClicks(focusedEdit(), QStringLiteral("Regles {{x}}"));
    QTest::keyClick(focusedEdit(), Qt::Key_Tab);
    QCOMPARE(focusedEdit(), dialog.edits().at(2));
    QCOMPARE(focusedEdit()->selectedText(), QStringLiteral("https://"));
    QTest::keyClick(focusedEdit(), Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.values(), (QStringList{"Alice", "Regles {{x}}", "https://"}));
}

void FieldsDialogTest::keysAnswerTheModalDialog_data()
{
    QTest::addColumn<int>("key");
    // An empty optional means the dialog was cancelled, which differs from a list holding empty
    // strings.
    QTest::addColumn<std::optional<QStringList>>("answer");
    QTest::newRow("Enter") << int(Qt::Key_Enter) << std::optional<QStringList>(QStringList{"Bob", "", "https://"});
    QTest::newRow("Return") << int(Qt::Key_Return) << std::optional<QStringList>(QStringList{"Bob", "", "https://"});
    QTest::newRow("Escape") << int(Qt::Key_Escape) << std::optional<QStringList>();
}

void FieldsDialogTest::keysAnswerTheModalDialog()
{
    QFETCH(int, key);
    QFETCH(std::optional<QStringList>, answer);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool closedByTheKey = false;
    const AskValues ask = askInDialog(kTexts, 100, &window, [&](QDialog &dialog) {
        // The timer is queued before exec() blocks and fires inside the dialog's own event loop,
        // the only place where keys can be sent while the call is modal.
        QTimer::singleShot(0, &dialog, [&] {
            // The window is checked too, so that the keys cannot go to a line edit elsewhere.
            if (QTest::qWaitFor([&] { return focusedEdit() && focusedEdit()->window() == &dialog; })) {
                QTest::keyClicks(focusedEdit(), QStringLiteral("Bob"));
                QTest::keyClick(focusedEdit(), Qt::Key(key));
            }
            closedByTheKey = !dialog.isVisible();
            // A key that did not answer must not leave the test waiting.
            if (!closedByTheKey)
                dialog.reject();
        });
        return dialog.exec() == QDialog::Accepted;
    });
    QCOMPARE(ask(kPrompts, 0), answer);
    // Needed for Escape: the fallback reject() would give the same empty answer as a key that
    // worked.
    QVERIFY(closedByTheKey);
}

void FieldsDialogTest::listsFieldsByNameAndTellsHowManyMore()
{
    FieldsDialog dialog(kPrompts, 7, kTexts, 100);
    const auto *rows = dialog.findChild<QFormLayout *>();
    QVERIFY(rows);
    for (int k = 0; k < kPrompts.size(); ++k) {
        const auto *label = qobject_cast<QLabel *>(rows->labelForField(dialog.edits().at(k)));
        QVERIFY(label);
        QCOMPARE(label->text(), kPrompts[k].name);
        QCOMPARE(dialog.edits().at(k)->text(), kPrompts[k].initialValue);
    }
    const auto *more = dialog.findChild<QLabel *>(QStringLiteral("MoreFields"));
    QVERIFY(more);
    QCOMPARE(more->text(), QStringLiteral("7 autres champs ne sont pas demandés."));

    FieldsDialog allAsked(kPrompts, 0, kTexts, 100);
    // With 0 fields left out the label must not exist at all; a hidden one would still be found by
    // findChild.
    QVERIFY(!allAsked.findChild<QLabel *>(QStringLiteral("MoreFields")));
}

void FieldsDialogTest::followsTheWindowScale()
{
    FieldsDialog normal(kPrompts, 0, kTexts, 100);
    FieldsDialog larger(kPrompts, 0, kTexts, 150);
    // A scale of 0 must give the same font as 100.
    FieldsDialog unreadable(kPrompts, 0, kTexts, 0);
    QCOMPARE(larger.font().pointSizeF(), normal.font().pointSizeF() * 1.5);
    QCOMPARE(unreadable.font().pointSizeF(), normal.font().pointSizeF());
    // The scale is a percentage, so 150 gives 3/2 of the width, in whole pixels.
    QCOMPARE(larger.edits().first()->minimumWidth(), normal.edits().first()->minimumWidth() * 3 / 2);
    normal.adjustSize();
    larger.adjustSize();
    QVERIFY(larger.sizeHint().height() > normal.sizeHint().height());
}

QTEST_MAIN(FieldsDialogTest)
#include "tst_fieldsdialog.moc"
