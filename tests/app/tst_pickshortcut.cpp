/*
 * Checks the quick picker's shortcut along its whole way: from the settings file to the menu
 * entry, and from the entry through the dialog back to the file and to the pickShortcutChanged
 * signal. The last test asks Services for texts while the window holds one open. The tests share a
 * program folder that init() makes anew, and the dialogs are answered from a queue, so an answer
 * must be queued before the entry is triggered.
 */
#include "ProgramFolder.h"

#include "platform/Controls.h"
#include "store/CannedFile.h"

#include <QAction>
#include <QKeySequence>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The entry's text for a shortcut, its keys named as Qt names them in the
// interface language.
QString entryText(const QString &portableKeys)
{
    // Built from the portable form, so that the expected text follows the same key names as the
    // window's, whatever the language in force.
    return QStringLiteral("Quick picker shortcut: %1\u2026")
        .arg(QKeySequence::fromString(portableKeys, QKeySequence::PortableText).toString(QKeySequence::NativeText));
}

} // namespace

// The quick picker's shortcut as the window shows and changes it, and the
// text the window gives another front end.
class PickShortcutTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void theEntryShowsTheShortcut_data();
    void theEntryShowsTheShortcut();
    void aNewShortcutIsWrittenAndTold();
    void cancellingChangesNothing();
    void anEditedTextIsGivenAsTheWindowHasIt();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

void PickShortcutTest::init()
{
    // Assigning a new folder drops the previous one, so settings written by one test do not reach
    // the next.
    m_folder = std::make_unique<TestProgramFolder>();
    m_folder->write(QStringLiteral("Canneds/Forum1/Bonjour.txt"), "Bonjour !");
    m_folder->write(QStringLiteral("Canneds/Forum1/Merci.txt"), "Merci.");
    m_folder->writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")});
}

void PickShortcutTest::theEntryShowsTheShortcut_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none: the default") << QString() << QStringLiteral("Ctrl+Alt+Space");
    QTest::newRow("one of the user's") << QStringLiteral("Meta+F12") << QStringLiteral("Meta+F12");
    // Modifiers without a key make no shortcut, so the stored value is passed over for the
    // default.
    QTest::newRow("a bad value: the default") << QStringLiteral("Ctrl+Alt+") << QStringLiteral("Ctrl+Alt+Space");
}

void PickShortcutTest::theEntryShowsTheShortcut()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QStringList settings{QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")};
    // A null string means no PickShortcut line at all, which is the state of a settings file that
    // has not had a shortcut chosen.
    if (!stored.isNull())
        settings.append(QStringLiteral("PickShortcut=") + stored);
    m_folder->writeSettings(settings);
    TestWindow window = openWindow(*m_folder);
    QCOMPARE(ui(window).PickShortcutEntry->text(), entryText(shown));
}

void PickShortcutTest::aNewShortcutIsWrittenAndTold()
{
    TestWindow window = openWindow(*m_folder);
    QSignalSpy told(window.services.get(), &Services::pickShortcutChanged);
    // Queued beforehand because trigger() returns with the dialog already answered; the checks
    // below follow without a wait.
    window.dialogs->shortcutAnswers.enqueue(QKeyCombination(Qt::MetaModifier, Qt::Key_F12));
    ui(window).PickShortcutEntry->trigger();

    // The dialog is offered the shortcut in force, here the default, and not the one about to be
    // chosen.
    QCOMPARE(window.dialogs->texts(ShownDialog::Shortcut), QStringList{QStringLiteral("Ctrl+Alt+Space")});
    QCOMPARE(m_folder->setting(QStringLiteral("PickShortcut")), QStringLiteral("Meta+F12"));
    QCOMPARE(told.count(), 1);
    QCOMPARE(ui(window).PickShortcutEntry->text(), entryText(QStringLiteral("Meta+F12")));
}

void PickShortcutTest::cancellingChangesNothing()
{
    TestWindow window = openWindow(*m_folder);
    QSignalSpy told(window.services.get(), &Services::pickShortcutChanged);
    // With no answer queued the dialog counts as cancelled. It is still shown once, but nothing is
    // written and no signal goes out.
    ui(window).PickShortcutEntry->trigger();
    QCOMPARE(window.dialogs->texts(ShownDialog::Shortcut).size(), 1);
    QVERIFY(m_folder->setting(QStringLiteral("PickShortcut")).isEmpty());
    QCOMPARE(told.count(), 0);
}

void PickShortcutTest::anEditedTextIsGivenAsTheWindowHasIt()
{
    TestWindow window = openWindow(*m_folder);
    const store::CannedFile bonjour(QStringLiteral("Forum1"), QStringLiteral("Bonjour"));
    const store::CannedFile merci(QStringLiteral("Forum1"), QStringLiteral("Merci"));
    // CannedClick() takes no row, so the current one is set first.
    ui(window).Canned->setCurrentRow(window->rowOfTitle(QStringLiteral("Bonjour")));
    window->CannedClick();
    // Open but not edited: the file's text.
    QCOMPARE(window.services->textOf(bonjour), QStringLiteral("Bonjour !"));

    window->setEditorText(QStringLiteral("Bonjour \u00e0 tous\r\nligne 2"));
    QCOMPARE(window.services->textOf(bonjour), QStringLiteral("Bonjour \u00e0 tous\r\nligne 2"));
    // Written back first, as leaving the text does, in the file's Windows-1252.
    QCOMPARE(QString::fromLatin1(m_folder->read(QStringLiteral("Canneds/Forum1/Bonjour.txt"))),
             QStringLiteral("Bonjour \u00e0 tous\r\nligne 2"));
    // Merci is not open in the editor, so its text is the file's. A name without a file gives
    // nullopt, which differs from an empty text.
    QCOMPARE(window.services->textOf(merci), QStringLiteral("Merci."));
    QCOMPARE(window.services->textOf(store::CannedFile(QStringLiteral("Forum1"), QStringLiteral("Parti"))), std::nullopt);
}

QTEST_MAIN(PickShortcutTest)
#include "tst_pickshortcut.moc"
