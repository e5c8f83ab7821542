#include "i18n/UiTextKeys.h"
#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "SmallStore.h"

#include "platform/Controls.h"

#include <QListWidget>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

enum class Command { LeaveCannedSpeech, SwitchForum, CloseWindow };

} // namespace

// Writes that the disk refuses under the program: the error box (or, at
// close, the question) tells what failed, the text stays in the editor, and
// nothing on disk changes.
class StoreFaultsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fullDisk_data();
    void fullDisk();
    void unloadableCannedFile_data();
    void unloadableCannedFile();

private:
    void run(Command command) const;
    // Error boxes, and the question at a close that cannot write the text.
    QStringList errors() const
    {
        return m_window.dialogs->texts(ShownDialog::Error) + m_window.dialogs->texts(ShownDialog::MessageBox);
    }

    std::unique_ptr<TestProgramFolder> m_folder;
    TestWindow m_window;
};

void StoreFaultsTest::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_window = openSmallStore(*m_folder);
}

void StoreFaultsTest::cleanup()
{
    m_window = {};
    m_folder.reset();
}

void StoreFaultsTest::run(Command command) const
{
    switch (command) {
    case Command::LeaveCannedSpeech:
        clickCanned(m_window, QStringLiteral("Merci"));
        break;
    case Command::SwitchForum:
        pickForum(m_window, QStringLiteral("Forum2"));
        // The forum is written down after its list is shown.
        m_window.services->waitForSettingsWrites();
        break;
    case Command::CloseWindow:
        m_window->close();
        break;
    }
}

void StoreFaultsTest::fullDisk_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("withEdits");
    QTest::addColumn<QString>("refusedFile");
    QTest::addColumn<bool>("windowStays");

    const QString canned = QStringLiteral("Canneds/Forum1/Aide.txt");
    const QString settings = QStringLiteral("configuration.ini");
    QTest::newRow("write-back on leaving") << Command::LeaveCannedSpeech << true << canned << true;
    QTest::newRow("write-back on switching forum") << Command::SwitchForum << true << canned << true;
    QTest::newRow("write-back at close") << Command::CloseWindow << true << canned << true;
    QTest::newRow("settings write on switching forum") << Command::SwitchForum << false << settings << true;
    // Only the text holds the window: without settings it still closes.
    QTest::newRow("settings write at close") << Command::CloseWindow << false << settings << false;
}

void StoreFaultsTest::fullDisk()
{
    QFETCH(Command, command);
    QFETCH(bool, withEdits);
    QFETCH(QString, refusedFile);
    QFETCH(bool, windowStays);

    // Files of the store and the settings file are all larger than this.
    constexpr rlim_t kRoomLeft = 64;
    const QString edits(4096, u'e');
    if (withEdits) {
        clickCanned(m_window, QStringLiteral("Aide"));
        m_window->setEditorText(edits);
    }
    QVERIFY(m_folder->read(QStringLiteral("configuration.ini")).size() > qsizetype(kRoomLeft));
    const FolderSnapshot before = takeSnapshot(m_folder->path());
    {
        FileSizeLimit fullDisk(kRoomLeft);
        QVERIFY(fullDisk.refusesLargerFiles());
        run(command);
    }

    // A refusal in the background is told on the window's thread.
    QTRY_COMPARE(errors().size(), 1);
    QVERIFY2(errors().first().contains(refusedFile), qPrintable(errors().first()));
    // The old files are whole and no temporary file is left behind.
    QCOMPARE(takeSnapshot(m_folder->path()), before);
    QCOMPARE(m_window->isVisible(), windowStays);
    if (!windowStays)
        return;
    if (withEdits)
        QCOMPARE(m_window->editorText(), edits);

    // With room again, the same window writes everything out.
    QVERIFY(m_window->close());
    QCOMPARE(errors().size(), 1);
    QVERIFY(!m_folder->setting(QStringLiteral("Maximized")).isEmpty());
    if (withEdits)
        QCOMPARE(m_folder->read(QStringLiteral("Canneds/Forum1/Aide.txt")), edits.toLatin1());
}

void StoreFaultsTest::unloadableCannedFile_data()
{
    QTest::addColumn<bool>("namedPipe");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("detail");
    // The program's own limit is told as a cause, its numbers as the detail.
    QTest::newRow("50 MB of text") << false << QString::fromUtf8(uitext::EchecTropGros.fallback).arg(QString())
                                   << QStringLiteral("too large to open in the editor (50.0 MB");
    QTest::newRow("a named pipe") << true << QStringLiteral("not a regular file") << QString();
}

void StoreFaultsTest::unloadableCannedFile()
{
    QFETCH(bool, namedPipe);
    QFETCH(QString, reason);
    QFETCH(QString, detail);
    const QString path = m_folder->filePath(QStringLiteral("Canneds/Forum1/Odd.txt"));
    if (namedPipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
        const QByteArray line = "Une ligne parmi des milliers d'autres dans un canned speech sans fin.\r\n";
        m_folder->write(QStringLiteral("Canneds/Forum1/Odd.txt"), line.repeated((50 << 20) / line.size()));
    }
    // The list is read again so that it shows the new file.
    pickForum(m_window, QStringLiteral("Forum2"));
    pickForum(m_window, QStringLiteral("Forum1"));
    clickCanned(m_window, QStringLiteral("Aide"));
    m_window.services->waitForSettingsWrites();
    const FolderSnapshot before = takeSnapshot(m_folder->path());

    clickCanned(m_window, QStringLiteral("Odd"));

    QCOMPARE(errors().size(), 1);
    QVERIFY2(errors().first().startsWith(path + QStringLiteral(": ")) && errors().first().contains(reason),
             qPrintable(errors().first()));
    const QString shownDetail = m_window.dialogs->shown.last().details;
    QVERIFY2(detail.isEmpty() ? shownDetail.isEmpty() : shownDetail.startsWith(detail), qPrintable(shownDetail));
    QCOMPARE(m_window->openText().title(), QStringLiteral("Aide"));
    QCOMPARE(ui(m_window).Canned->currentItem()->text(), QStringLiteral("Aide"));
    QCOMPARE(m_window->editorText(), QStringLiteral("Aide"));
    QCOMPARE(takeSnapshot(m_folder->path()), before);

    // The window goes on working.
    clickCanned(m_window, QStringLiteral("Merci"));
    QCOMPARE(m_window->editorText(), QStringLiteral("Merci"));
    QCOMPARE(errors().size(), 1);
}

QTEST_MAIN(StoreFaultsTest)
#include "tst_storefaults.moc"
