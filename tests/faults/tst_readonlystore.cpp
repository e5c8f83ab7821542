#include "AsNobody.h"
#include "FolderSnapshot.h"
#include "SmallStore.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QListWidget>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// A store that the user may read but not write: the write-back is refused
// with the error box, the text stays in the editor, and nothing on disk
// changes. Root passes every permission check, so main() runs this test as
// the user nobody.
class ReadOnlyStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writeBackRefused_data();
    void writeBackRefused();

private:
    void setMode(const QString &relative, mode_t mode) const
    {
        QCOMPARE(::chmod(QFile::encodeName(m_folder->filePath(relative)).constData(), mode), 0);
    }
    QStringList errors() const { return m_window.dialogs->texts(ShownDialog::Error); }

    std::unique_ptr<TestProgramFolder> m_folder;
    TestWindow m_window;
};

void ReadOnlyStoreTest::initTestCase()
{
    QVERIFY2(::geteuid() != 0, "root passes every permission check");
}

void ReadOnlyStoreTest::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_window = openSmallStore(*m_folder);
}

void ReadOnlyStoreTest::cleanup()
{
    m_window = {};
    setMode(QStringLiteral("Canneds/Forum1"), 0755);
    m_folder.reset();
}

void ReadOnlyStoreTest::writeBackRefused_data()
{
    QTest::addColumn<QString>("readOnly");
    QTest::addColumn<QString>("probe");
    QTest::newRow("read-only canned file") << "Canneds/Forum1/Aide.txt" << "Canneds/Forum1/Aide.txt";
    QTest::newRow("read-only forum folder") << "Canneds/Forum1" << "Canneds/Forum1/New.txt";
}

void ReadOnlyStoreTest::writeBackRefused()
{
    QFETCH(QString, readOnly);
    QFETCH(QString, probe);

    clickCanned(m_window, QStringLiteral("Aide"));
    m_window->setEditorText(QStringLiteral("edits to keep"));
    setMode(readOnly, QFileInfo(m_folder->filePath(readOnly)).isDir() ? 0555 : 0444);
    QFile refused(m_folder->filePath(probe));
    QVERIFY(!refused.open(QIODevice::WriteOnly | QIODevice::Append));
    const FolderSnapshot before = takeSnapshot(m_folder->path());

    clickCanned(m_window, QStringLiteral("Merci"));
    QCOMPARE(errors().size(), 1);
    QVERIFY2(errors().first().contains(QStringLiteral("Forum1/Aide.txt")), qPrintable(errors().first()));
    QCOMPARE(m_window->openText().title(), QStringLiteral("Aide"));
    QCOMPARE(ui(m_window).Canned->currentItem()->text(), QStringLiteral("Aide"));
    QCOMPARE(m_window->editorText(), QStringLiteral("edits to keep"));

    // Closing writes the text back too: refused, it asks what to do with the
    // text; cancelled, the window stays open.
    QVERIFY(!m_window->close());
    QCOMPARE(errors().size(), 1);
    const QStringList questions = m_window.dialogs->texts(ShownDialog::MessageBox);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains(QStringLiteral("Forum1/Aide.txt")), qPrintable(questions.first()));
    QCOMPARE(m_window->editorText(), QStringLiteral("edits to keep"));
    QCOMPARE(takeSnapshot(m_folder->path()), before);

    // Writable again, the kept text reaches its file.
    setMode(readOnly, QFileInfo(m_folder->filePath(readOnly)).isDir() ? 0755 : 0644);
    QVERIFY(m_window->close());
    QCOMPARE(m_folder->read(QStringLiteral("Canneds/Forum1/Aide.txt")), QByteArray("edits to keep"));
}

int main(int argc, char *argv[])
{
    restartAsNobodyWhenRoot(argc, argv);
    QApplication app(argc, argv);
    ReadOnlyStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readonlystore.moc"
