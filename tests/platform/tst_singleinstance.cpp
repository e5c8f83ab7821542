/*
 * Checks that one program folder has at most one running copy, and what that copy does with
 * requests and signals. Some tests start the built program as child processes and learn what it
 * did from its configuration.ini, its exit status and its error output. The others claim the
 * folder inside the test process, send bytes to the claimed socket and count the signals that come
 * out. init() gives each test, and each data row, a new folder, and cleanup() must end the
 * children started in the old one.
 */
#include "platform/LocalRequests.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

// Starts the real program, as a user would, in a program folder of its own.
class SingleInstanceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartActivatesFirstAndEnds();
    void copyThatCrashedDoesNotBlockAStart();
    void terminationSignalClosesLikeTheCloseBox_data();
    void terminationSignalClosesLikeTheCloseBox();
    void onlyTheActivationRequestActivates_data();
    void onlyTheActivationRequestActivates();
    void aPickRequestCarriesItsToken_data();
    void aPickRequestCarriesItsToken();
    void thePickerCommandFindsTheRunningCopy();
    void fileSizeLimitFailsTheSaveInsteadOfEndingTheProgram();

private:
    void writeInitialSettings() const;
    QProcess *start();
    QByteArray settings() const;
    bool waitForSettings() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    // Owns the processes: start() adds them and cleanup() deletes them, so a test that stops early
    // at a failed check leaves none behind.
    QList<QProcess *> m_processes;
};

void SingleInstanceTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    const QString build = qEnvironmentVariable("TESSALOQUIN_BINARY_DIR");
    QVERIFY(QFile::copy(build + QStringLiteral("/tessaloquin"), m_folder->filePath(QStringLiteral("tessaloquin"))));
    QVERIFY(QFile::copy(build + QStringLiteral("/langues.ini"), m_folder->filePath(QStringLiteral("langues.ini"))));
    // start() runs this copy directly, so its owner must be allowed to execute it.
    QFile::setPermissions(m_folder->filePath(QStringLiteral("tessaloquin")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A remembered forum, so that start-up asks nothing.
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("Canneds/Forum")));
    writeInitialSettings();
}

void SingleInstanceTest::writeInitialSettings() const
{
    // Opening with WriteOnly empties the file first. Whatever a program wrote there is lost, the
    // "Profile=" that waitForSettings() looks for included.
    QFile file(m_folder->filePath(QStringLiteral("configuration.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Tessaloquin]\r\nLangue=Forum\r\n");
}

// Killing gives a program no chance to write its settings or close in order, which no longer
// matters here. For one that has already ended, both calls return at once.
void SingleInstanceTest::cleanup()
{
    for (QProcess *process : std::as_const(m_processes)) {
        process->kill();
        process->waitForFinished();
        delete process;
    }
    m_processes.clear();
}

QProcess *SingleInstanceTest::start()
{
    auto *process = new QProcess;
    m_processes.append(process);
    // Built on the test's own environment, so that the child keeps the library paths and the like;
    // only the display plugin is replaced, and no screen is needed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(m_folder->path());
    process->start(m_folder->filePath(QStringLiteral("tessaloquin")), {});
    // A program that fails to start is not reported here. The caller notices at its next wait,
    // which then fails.
    process->waitForStarted();
    return process;
}

QByteArray SingleInstanceTest::settings() const
{
    QFile file(m_folder->filePath(QStringLiteral("configuration.ini")));
    // A file that cannot be opened reads as empty, so a polling caller simply tries again.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings from writeInitialSettings() have no "Profile=", so finding it proves that a started
// copy has written the file. Returns as soon as it appears, or false after 10 seconds.
bool SingleInstanceTest::waitForSettings() const
{
    // The first start writes its settings while it starts up, then waits.
    return QTest::qWaitFor([this] { return settings().contains("Profile="); }, 10000);
}

void SingleInstanceTest::secondStartActivatesFirstAndEnds()
{
    QProcess *first = start();
    QVERIFY(waitForSettings());
    // "Profile=" may be seen before start-up has finished writing. The pause lets the file settle,
    // or a late write by the first copy would look like one by the second.
    QTest::qWait(300);
    const QByteArray before = settings();

    QProcess *second = start();
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    // The second copy must end without writing settings of its own over those of the first.
    QCOMPARE(settings(), before);
    QCOMPARE(first->state(), QProcess::Running);
}

void SingleInstanceTest::copyThatCrashedDoesNotBlockAStart()
{
    QProcess *crashed = start();
    QVERIFY(waitForSettings());
    // SIGKILL cannot be caught, so whatever the copy used to claim the folder is left as it was.
    crashed->kill();
    QVERIFY(crashed->waitForFinished());

    // Takes out the "Profile=" left by the killed copy. Without this the next wait would succeed
    // at once, before the new copy had done anything.
    writeInitialSettings();
    QProcess *next = start();
    QVERIFY(waitForSettings());
    QCOMPARE(next->state(), QProcess::Running);
}

void SingleInstanceTest::terminationSignalClosesLikeTheCloseBox_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void SingleInstanceTest::terminationSignalClosesLikeTheCloseBox()
{
    QFETCH(int, signalNumber);
    QProcess *program = start();
    QVERIFY(waitForSettings());
    // Makes the last check mean something: the entry is not there before the signal, so it can
    // only come from closing.
    QVERIFY(!settings().contains("Maximized="));
    ::kill(pid_t(program->processId()), signalNumber);
    QVERIFY(program->waitForFinished(10000));
    // A process ended by the signal's default action would be reported as CrashExit. NormalExit
    // shows that the program handled the signal and left by itself.
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    // Closing writes the window's state, which start-up never does.
    QVERIFY(settings().contains("Maximized=0"));
}

void SingleInstanceTest::onlyTheActivationRequestActivates_data()
{
    QTest::addColumn<QByteArray>("message");
    // Counts the signals due to the message alone; the true request sent after it adds one more.
    QTest::addColumn<int>("activations");
    QTest::newRow("the request") << QByteArray("activate\n") << 1;
    QTest::newRow("another word") << QByteArray("quit\n") << 0;
    QTest::newRow("without its line end") << QByteArray("activate") << 0;
    // The whole message must be the request: two in one message count as none, not as one or two.
    QTest::newRow("with more after it") << QByteArray("activate\nactivate\n") << 0;
    QTest::newRow("nothing") << QByteArray() << 0;
}

void SingleInstanceTest::onlyTheActivationRequestActivates()
{
    QFETCH(QByteArray, message);
    QFETCH(int, activations);
    SingleInstance instance(m_folder->path());
    QVERIFY(instance.claim());
    QSignalSpy activated(&instance, &SingleInstance::activationRequested);
    const auto send = [&](const QByteArray &bytes) {
        QVERIFY(localrequests::send(instance.socketPath(), bytes, 5000));
    };

    send(message);
    // A true request afterwards shows when the server has dealt with both.
    send("activate\n");
    // For "quit\n" this waits for 0 + 1 signals, for "activate\n" for 1 + 1.
    QTRY_COMPARE(activated.count(), activations + 1);
    // QTRY_COMPARE stops as soon as the count fits, so a surplus signal could still be on its way.
    // The pause gives it time to show.
    QTest::qWait(100);
    QCOMPARE(activated.count(), activations + 1);
}

void SingleInstanceTest::aPickRequestCarriesItsToken_data()
{
    QTest::addColumn<QByteArray>("message");
    // One entry for each signal expected from the message: a list with one empty string means a
    // pick without a token, an empty list means no pick at all.
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("no token") << QByteArray("pick\n") << QStringList{QString()};
    QTest::newRow("a token") << QByteArray("pick kwin-1234_ab.c:9\n") << QStringList{u"kwin-1234_ab.c:9"_qs};
    QTest::newRow("a blank in the token") << QByteArray("pick a b\n") << QStringList();
    QTest::newRow("a control character") << QByteArray("pick a\tb\n") << QStringList();
    QTest::newRow("two requests") << QByteArray("pick\npick\n") << QStringList();
    QTest::newRow("without its line end") << QByteArray("pick") << QStringList();
    // 5 + 600 + 1 = 606 bytes, well formed except for the length.
    QTest::newRow("too long") << QByteArray("pick ") + QByteArray(600, 'x') + "\n" << QStringList();
}

void SingleInstanceTest::aPickRequestCarriesItsToken()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, tokens);
    SingleInstance instance(m_folder->path());
    QVERIFY(instance.claim());
    QSignalSpy picked(&instance, &SingleInstance::pickRequested);
    QSignalSpy activated(&instance, &SingleInstance::activationRequested);
    QVERIFY(localrequests::send(instance.socketPath(), message, 5000));
    // A true request afterwards shows when the server has dealt with both.
    QVERIFY(SingleInstance::askToPick(m_folder->path(), u"last"_qs));
    QTRY_COMPARE(picked.count(), int(tokens.size()) + 1);
    QStringList received;
    for (const QList<QVariant> &arguments : picked)
        received.append(arguments.at(0).toString());
    // Compares order as well as content: the message's own token, if it gave one, must come before
    // "last".
    QCOMPARE(received, tokens + QStringList{u"last"_qs});
    QCOMPARE(activated.count(), 0);
}

void SingleInstanceTest::thePickerCommandFindsTheRunningCopy()
{
    // No copy has claimed the new folder yet, so there is nobody to ask and the call must say so.
    QVERIFY(!SingleInstance::askToPick(m_folder->path(), {}));
    SingleInstance instance(m_folder->path());
    QVERIFY(instance.claim());
    QSignalSpy picked(&instance, &SingleInstance::pickRequested);
    // Sent as it stands, the blank would make the server drop the request, as the "a blank in the
    // token" row shows.
    QVERIFY(SingleInstance::askToPick(m_folder->path(), u"bad token"_qs));
    QTRY_COMPARE(picked.count(), 1);
    // A token that could not be passed on is left out, not the request.
    QCOMPARE(picked.first().at(0).toString(), QString());
}

void SingleInstanceTest::fileSizeLimitFailsTheSaveInsteadOfEndingTheProgram()
{
    QProcess *program = start();
    QVERIFY(waitForSettings());
    QTest::qWait(300);
    const QByteArray before = settings();
    // A full disk from outside: the settings written at close no longer fit.
    const rlimit full{16, RLIM_INFINITY};
    // Beyond this limit the kernel sends SIGXFSZ, which ends a process by default; only if that is
    // ignored or handled does the write fail with an error. The settings written by init() already
    // take 29 bytes, so 16 cannot hold them.
    QCOMPARE(::prlimit(pid_t(program->processId()), RLIMIT_FSIZE, &full, nullptr), 0);

    ::kill(pid_t(program->processId()), SIGTERM);
    // The refused write goes to the session's log, as nobody is there to
    // answer a box, and the program ends as asked, not by the limit's signal.
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    // Standard error is a pipe to this test, and the limit applies to files only, so the message
    // still gets through.
    const QByteArray log = program->readAllStandardError();
    QVERIFY2(log.contains("configuration.ini") && log.contains("File too large"), log.constData());
    // The refused save must leave the earlier file whole, neither emptied nor cut at 16 bytes.
    QCOMPARE(settings(), before);
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
