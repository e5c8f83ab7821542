/*
 * Runs the picker on real services over a folder of its own, with scripted dialogs in place of the
 * ones a user would answer. Setup::copy() does one whole pick: it waits for the index, shows the
 * popup, types the words and presses Ctrl+Enter. The answer for a text's fields has to be queued
 * before that call, since the question comes up within it. The tests then look at the clipboard,
 * the signal, the notice and the dialogs the script has kept.
 */
#include "AccessibilityEvents.h"
#include "ProgramFolder.h"

#include "pick/Picker.h"
#include "pick/PickerPopup.h"
#include "find/StoreIndex.h"
#include "services/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// The picker over the services alone: a text only copied shows that it was,
// and the values of its fields are its own.
class PickerTest : public QObject
{
    Q_OBJECT
private slots:
    void aCopyShowsAndIsTold();
    void fieldValuesStayWithTheirText();

private:
    struct Setup {
        // Members are destroyed from the last to the first: the picker goes before the dialogs and
        // services it was built on, and the folder goes last.
        TestProgramFolder folder{languageFile()};
        std::unique_ptr<Services> services;
        ScriptedDialogs dialogs;
        std::unique_ptr<Picker> picker;

        Setup()
        {
            // The texts are written before openStore(), so they are there when the store is read.
            folder.write(QStringLiteral("Canneds/Support/Regles.txt"), "Lisez les r\xe8gles, {{pseudo}}.");
            folder.write(QStringLiteral("Canneds/Support/Merci.txt"), "Merci {{pseudo}} !");
            services = std::make_unique<Services>(programpaths::portable(folder.path()));
            services->texts().setLanguage(u"Fran\u00e7ais"_qs);
            services->openStore();
            picker = std::make_unique<Picker>(*services, dialogs);
        }
        // Shows the picker and picks the text found by `words` with Ctrl+Enter.
        bool copy(const QString &words);
    };
    static QByteArray languageFile()
    {
        QByteArray file = TestProgramFolder::defaultLanguageFile();
        // Put just ahead of the next section's header, the line becomes the last one of the
        // section before it.
        return file.replace("[Espagnol]", "CopieFaite=fr Copi\xe9\r\n[Espagnol]");
    }
    static QLabel *notice();
};

bool PickerTest::Setup::copy(const QString &words)
{
    StoreIndex &index = services->findIndex();
    // Being ready is not enough: a reading still under way could leave one of the texts out of the
    // search. After ten seconds the pick is given up.
    if (!QTest::qWaitFor([&] { return index.isReady() && !index.isReading(); }, 10000))
        return false;
    picker->show(0, QString());
    PickerPopup *popup = nullptr;
    // Only a visible popup counts, so that keys are not typed into a hidden one.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *shown = qobject_cast<PickerPopup *>(widget); shown && shown->isVisible())
            popup = shown;
    if (!popup)
        return false;
    QTest::keyClicks(popup->searchField, words);
    QTest::keyClick(popup->searchField, Qt::Key_Return, Qt::ControlModifier);
    // A popup still open means that Ctrl+Enter picked nothing.
    return !popup->isVisible();
}

// Looks the label up by its object name among the top-level widgets; null if there is none or it
// is no label.
QLabel *PickerTest::notice()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"PickNotice"_qs)
            return qobject_cast<QLabel *>(widget);
    return nullptr;
}

void PickerTest::aCopyShowsAndIsTold()
{
    // Made first, so that it is already listening when the notice comes up.
    const AccessibilityEvents heard;
    Setup setup;
    QSignalSpy finished(setup.picker.get(), &Picker::finished);
    setup.dialogs.fieldsAnswers.enqueue(QStringList{QStringLiteral("Marc")});
    QVERIFY(setup.copy(QStringLiteral("regles")));

    QCOMPARE(QApplication::clipboard()->text(), u"Lisez les r\u00e8gles, Marc."_qs);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toBool(), true);
    QLabel *shown = notice();
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), u"fr Copi\u00e9"_qs);
    const QStringList told = heard.namesTold(shown);
    QVERIFY(!told.isEmpty());
    // Only the last name told is compared, since the label may have been announced before it had
    // this text.
    QCOMPARE(told.last(), u"fr Copi\u00e9"_qs);
}

void PickerTest::fieldValuesStayWithTheirText()
{
    Setup setup;
    setup.dialogs.fieldsAnswers.enqueue(QStringList{QStringLiteral("Marc")});
    QVERIFY(setup.copy(QStringLiteral("regles")));
    setup.dialogs.fieldsAnswers.enqueue(QStringList{QStringLiteral("Lea")});
    QVERIFY(setup.copy(QStringLiteral("merci")));
    // An empty answer leaves the offered value as it is: the field comes up with the Marc of the
    // first pick. The clipboard held Lea's text in between, so finding Marc there again shows that
    // this third pick wrote it.
    setup.dialogs.fieldsAnswers.enqueue(QStringList{});
    QVERIFY(setup.copy(QStringLiteral("regles")));

    const QList<ShownDialog> &shown = setup.dialogs.shown;
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].fields, QStringList{u"pseudo="_qs});
    // The field has the same name in both texts, yet Marc is not offered here.
    QCOMPARE(shown[1].fields, QStringList{u"pseudo="_qs});
    QCOMPARE(shown[2].fields, QStringList{u"pseudo=Marc"_qs});
    QCOMPARE(QApplication::clipboard()->text(), u"Lisez les r\u00e8gles, Marc."_qs);
}

QTEST_MAIN(PickerTest)
#include "tst_picker.moc"
