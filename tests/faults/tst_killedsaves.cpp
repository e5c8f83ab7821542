#include "SavedTexts.h"

#include "platform/FileIO.h"
#include "platform/TextFile.h"
#include "store/StoreLayout.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <array>
#include <csignal>

// A program killed at any moment of a run of saves leaves every file with its
// old text or its new one, never a cut one, and no temporary file that the
// store would list.
class KilledSavesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyFileWholeAfterEachKill();

private:
    void checkLeftovers(const QTemporaryDir &forum, const QStringList &names);
    int m_leftovers = 0;
};

// A kill before the rename over the old file leaves the temporary file
// behind, whole or cut. Its name holds no dot, so no listing can take it for
// a canned speech ("title.txt") or a subcategory ("title.name").
void KilledSavesTest::checkLeftovers(const QTemporaryDir &forum, const QStringList &names)
{
    const QStringList entries = QDir(forum.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (names.contains(entry))
            continue;
        QVERIFY2(!entry.contains(u'.'), qPrintable(entry));
        ++m_leftovers;
    }
    for (const QString &name : names)
        QCOMPARE(store::subcatNames(forum.path(), name.chopped(4)), QStringList());
    for (const QString &entry : entries)
        if (!names.contains(entry))
            QFile::remove(forum.filePath(entry));
}

void KilledSavesTest::everyFileWholeAfterEachKill()
{
    constexpr int kRounds = 40;
    QTemporaryDir forum;
    QStringList names;
    QStringList titles;
    for (int file = 0; file < savedtexts::kFiles; ++file) {
        names.append(savedtexts::fileName(file));
        titles.append(names.last().chopped(4));
        fileio::writeAtomically(forum.filePath(names.last()),
                                textfile::encode(savedtexts::text(file, 0, 0), textcodec::Encoding::Windows1252));
    }

    const QString saveLoop = qEnvironmentVariable("TESSALOQUIN_BINARY_DIR") + QStringLiteral("/tests/faults/tq_save_loop");
    QRandomGenerator random(7);
    std::array<savedtexts::Origin, savedtexts::kFiles> last{};
    for (int round = 1; round <= kRounds; ++round) {
        QProcess saver;
        saver.start(saveLoop, {forum.path(), QString::number(round)});
        QVERIFY2(saver.waitForReadyRead(10000), qPrintable(saver.errorString()));
        QThread::msleep(random.bounded(1, 60));
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        QCOMPARE(store::cannedTitles(forum.path()), titles);
        checkLeftovers(forum, names);
        for (int file = 0; file < savedtexts::kFiles; ++file) {
            const QString content = textfile::load(forum.filePath(names[file]));
            const std::optional<savedtexts::Origin> origin = savedtexts::originOf(content);
            QVERIFY2(origin && origin->file == file, qPrintable(names[file]));
            QCOMPARE(content, savedtexts::text(origin->file, origin->round, origin->save));
            // Never older than the text seen after the kill before.
            QVERIFY(std::pair(origin->round, origin->save) >= std::pair(last[file].round, last[file].save));
            last[file] = *origin;
        }
        // The loop had saved before it was killed.
        QCOMPARE(last[0].round, round);
    }
    qInfo("%d kills left a temporary file behind", m_leftovers);
}

QTEST_GUILESS_MAIN(KilledSavesTest)
#include "tst_killedsaves.moc"
