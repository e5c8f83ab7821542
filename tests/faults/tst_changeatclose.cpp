#include "FileSizeLimit.h"
#include "SmallStore.h"

#include "find/FindWindow.h"
#include "platform/Controls.h"
#include "store/StoreWatcher.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// What closing finds, and so which box it shows.
enum class AtClose {
    // The write-back makes the forum again: "forum made again".
    ForumDeleted,
    // The open text was changed elsewhere: the conflict notice.
    TextChangedElsewhere,
    // The write-back is refused: the rescue question.
    WriteRefused,
    // Nothing was edited, and the settings file refuses the geometry: its
    // error box.
    SettingsRefused,
};

// Files of the store and the settings file are all larger than this; the
// file that appears meanwhile is not.
constexpr rlim_t kRoomLeft = 64;
const QString kTyped = QStringLiteral("typed before closing ") + QString(4096, u'-');
const QString kAide = QStringLiteral("Canneds/Forum1/Aide.txt");
const QString kAppeared = QStringLiteral("Canneds/Forum1/Nouveau.txt");

bool listed(const TestWindow &window, const QString &title)
{
    return !ui(window).Canned->findItems(title, Qt::MatchExactly).isEmpty();
}

} // namespace

// A change in the store told while closing waits at a box (the program's own
// write-back is one): once closing is decided, the window shows nothing more
// of the disk and ends cleanly; a close that goes back to the text shows the
// change it held back.
class ChangeAtCloseTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closesWhileABoxWaits_data();
    void closesWhileABoxWaits();
    void changeToldOnceClosed_data();
    void changeToldOnceClosed();
    void cancelledCloseShowsTheChange_data();
    void cancelledCloseShowsTheChange();

private:
    // A file appears in the forum while every box is shown, and the watcher
    // tells it with the open text's file, as it tells a write-back. With
    // `roomAgain`, the full disk then has room again.
    void changeWhileBoxesWait(bool roomAgain = false);
    void tellChange() const
    {
        emit m_window->storeWatcher().changed(
            {m_folder->filePath(kAppeared), m_folder->filePath(kAide), m_folder->filePath(QStringLiteral("Canneds/Forum1"))});
    }
    void edit() const
    {
        clickCanned(m_window, QStringLiteral("Aide"));
        m_window->setEditorText(kTyped);
    }

    std::unique_ptr<TestProgramFolder> m_folder;
    TestWindow m_window;
    std::optional<FileSizeLimit> m_fullDisk;
};

void ChangeAtCloseTest::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_window = openSmallStore(*m_folder);
}

void ChangeAtCloseTest::cleanup()
{
    m_fullDisk.reset();
    m_window = {};
    m_folder.reset();
}

void ChangeAtCloseTest::changeWhileBoxesWait(bool roomAgain)
{
    m_window.dialogs->whileShown = [this, roomAgain](const ShownDialog &) {
        m_folder->write(kAppeared, "Nouveau");
        tellChange();
        if (roomAgain)
            m_fullDisk.reset();
    };
}

void ChangeAtCloseTest::closesWhileABoxWaits_data()
{
    QTest::addColumn<AtClose>("atClose");
    QTest::addColumn<bool>("findWindowOpen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<ShownDialog::Kind>("box");
    QTest::addColumn<QString>("textFile");

    const QString rescueFile = QStringLiteral("Forum1 - Aide.txt");
    QTest::newRow("forum folder deleted under an edit")
        << AtClose::ForumDeleted << false << 0 << ShownDialog::Message << kAide;
    QTest::newRow("open text changed elsewhere")
        << AtClose::TextChangedElsewhere << false << 0 << ShownDialog::Message << kAide;
    QTest::newRow("find window open") << AtClose::TextChangedElsewhere << true << 0 << ShownDialog::Message << kAide;
    QTest::newRow("rescue question answered Oui")
        << AtClose::WriteRefused << false << int(mrYes) << ShownDialog::MessageBox << rescueFile;
    QTest::newRow("rescue question answered Non")
        << AtClose::WriteRefused << false << int(mrNo) << ShownDialog::MessageBox << QString();
    QTest::newRow("settings refused") << AtClose::SettingsRefused << false << 0 << ShownDialog::Error << QString();
}

void ChangeAtCloseTest::closesWhileABoxWaits()
{
    QFETCH(AtClose, atClose);
    QFETCH(bool, findWindowOpen);
    QFETCH(int, answer);
    QFETCH(ShownDialog::Kind, box);
    QFETCH(QString, textFile);

    if (findWindowOpen) {
        m_window->ChercherTextes1Click();
        QTest::keyClicks(m_window->findWindow()->searchField, QStringLiteral("Aide"));
    }
    if (atClose != AtClose::SettingsRefused)
        edit();
    switch (atClose) {
    case AtClose::ForumDeleted:
        m_folder->remove(QStringLiteral("Canneds/Forum1"));
        break;
    case AtClose::TextChangedElsewhere:
        m_folder->write(kAide, "ailleurs");
        break;
    case AtClose::WriteRefused:
    case AtClose::SettingsRefused:
        m_fullDisk.emplace(kRoomLeft);
        QVERIFY(m_fullDisk->refusesLargerFiles());
        break;
    }
    // Room for the rescue file.
    changeWhileBoxesWait(answer == mrYes);
    if (answer)
        m_window.dialogs->messageBoxAnswers.enqueue(answer);

    m_window->close();

    // The box was shown, and the change came while it waited.
    QVERIFY(!m_window.dialogs->shown.isEmpty());
    QCOMPARE(m_window.dialogs->shown.first().kind, box);
    QVERIFY(m_folder->exists(kAppeared));
    QVERIFY(!m_window->isVisible());
    // Closing was decided before the change was shown.
    QVERIFY(!listed(m_window, QStringLiteral("Nouveau")));
    if (!textFile.isEmpty())
        QCOMPARE(m_folder->read(textFile), kTyped.toLatin1());
    if (answer == mrNo)
        QCOMPARE(m_folder->read(kAide), QByteArray("Aide"));
    if (atClose == AtClose::TextChangedElsewhere) {
        const QStringList copies = QDir(m_folder->filePath(QStringLiteral("Canneds/Forum1")))
                                       .entryList({QStringLiteral("Aide (conflict *")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
    }
    // Closed, the window shows nothing the watcher tells from now on either.
    m_fullDisk.reset();
    tellChange();
    QVERIFY(!listed(m_window, QStringLiteral("Nouveau")));
}

void ChangeAtCloseTest::changeToldOnceClosed_data()
{
    QTest::addColumn<bool>("unattended");
    QTest::newRow("closed by its close box") << false;
    QTest::newRow("closed as the session ends") << true;
}

void ChangeAtCloseTest::changeToldOnceClosed()
{
    QFETCH(bool, unattended);

    edit();
    unattended ? m_window->closeUnattended() : void(m_window->close());
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_window.dialogs->shown.isEmpty());
    QCOMPARE(m_folder->read(kAide), kTyped.toLatin1());

    // The watcher tells the write-back, and a file that came meanwhile.
    m_folder->write(kAppeared, "Nouveau");
    tellChange();
    QVERIFY(!listed(m_window, QStringLiteral("Nouveau")));
}

void ChangeAtCloseTest::cancelledCloseShowsTheChange_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("rescue question answered Annuler") << int(mrCancel);
    QTest::newRow("rescue file refused") << int(mrYes);
}

void ChangeAtCloseTest::cancelledCloseShowsTheChange()
{
    QFETCH(int, answer);

    edit();
    m_fullDisk.emplace(kRoomLeft);
    QVERIFY(m_fullDisk->refusesLargerFiles());
    changeWhileBoxesWait();
    m_window.dialogs->messageBoxAnswers.enqueue(answer);

    QVERIFY(!m_window->close());

    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window.dialogs->texts(ShownDialog::MessageBox).size(), 1);
    QCOMPARE(m_window.dialogs->texts(ShownDialog::Error).size(), answer == mrYes ? 1 : 0);
    // The list shows the file that came while the question waited, and the
    // text is still in the editor, unwritten.
    QVERIFY(listed(m_window, QStringLiteral("Nouveau")));
    QCOMPARE(m_window->editorText(), kTyped);
    QCOMPARE(m_window->openText().title(), QStringLiteral("Aide"));
    QCOMPARE(m_folder->read(kAide), QByteArray("Aide"));

    // With room again, the same window closes with the text written.
    m_fullDisk.reset();
    m_window.dialogs->whileShown = nullptr;
    QVERIFY(m_window->close());
    QCOMPARE(m_folder->read(kAide), kTyped.toLatin1());
}

QTEST_MAIN(ChangeAtCloseTest)
#include "tst_changeatclose.moc"
