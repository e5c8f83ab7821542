/*
 * Copies the built program into a temporary folder, starts it as a separate process under a
 * made-up environment and reads the language it chose from its configuration.ini. The test and the
 * program share nothing but that file, the environment and signals. The order matters: folder,
 * language file and settings are laid out before the start, the choice is read once start-up has
 * finished, and the process is then ended and its exit checked.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The first start of the real program takes the desktop's language, when the
// language file has it, before the desktop folder's name.
class FirstLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void firstStartFollowsTheDesktop_data();
    void firstStartFollowsTheDesktop();
};

void FirstLanguageTest::firstStartFollowsTheDesktop_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("desktopFolder");
    QTest::addColumn<QString>("language");
    // The folder name differs from the locale's language here, so a choice made from the folder
    // would show up as a wrong result.
    QTest::newRow("en_US") << u"en_US.UTF-8"_qs << u"Bureau"_qs << u"English"_qs;
    QTest::newRow("es_ES") << u"es_ES.UTF-8"_qs << u"Bureau"_qs << u"Espagnol"_qs;
    // No language named: the desktop folder decides.
    QTest::newRow("C.UTF-8") << u"C.UTF-8"_qs << u"Escritorio"_qs << u"Espagnol"_qs;
}

void FirstLanguageTest::firstStartFollowsTheDesktop()
{
    QFETCH(QString, lang);
    QFETCH(QString, desktopFolder);
    QFETCH(QString, language);
    // Both paths come from the environment, which whoever runs the test must set; without them the
    // copies below fail.
    const QString build = qEnvironmentVariable("TESSALOQUIN_BINARY_DIR");
    const QString source = qEnvironmentVariable("TESSALOQUIN_SOURCE_DIR");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString program = work.filePath(QStringLiteral("Tessaloquin/"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("Canneds/Forum1")));
    QVERIFY(QFile::copy(build + QStringLiteral("/tessaloquin"), program + QStringLiteral("tessaloquin")));
    QVERIFY(QFile::copy(source + QStringLiteral("/data/langues.ini"), program + QStringLiteral("langues.ini")));
    // A forum remembered, so that no notice waits for an answer; no
    // interface language yet.
    IniFile(program + QStringLiteral("configuration.ini"))
        .writeString(QStringLiteral("Tessaloquin"), QStringLiteral("Langue"), QStringLiteral("Forum1"));
    const QString profile = work.filePath(QStringLiteral("profile"));
    QVERIFY(QDir().mkpath(profile + u'/' + desktopFolder));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These three take precedence over LANG, so a value inherited from the tester's session would
    // hide the row's.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    // The desktop folder made above lies under this profile. HOME and XDG_STATE_HOME also point
    // into the temporary folder, away from the user's own files.
    environment.insert(QStringLiteral("USERPROFILE"), profile);
    environment.insert(QStringLiteral("HOME"), work.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), work.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program + QStringLiteral("tessaloquin"), QStringList());
    QVERIFY(process.waitForStarted());

    const auto chosen = [&] {
        // A new IniFile is built at each call, as the other process writes the file in the
        // meantime.
        return IniFile(program + QStringLiteral("configuration.ini"))
            .readString(QStringLiteral("Tessaloquin"), QStringLiteral("Langue2"));
    };
    // The splitter's width is written at the end of start-up, after the language.
    const auto startedUp = [&] {
        return !IniFile(program + QStringLiteral("configuration.ini"))
                    .readString(QStringLiteral("Tessaloquin"), QStringLiteral("Splitter"))
                    .isEmpty();
    };
    // Waiting also ends when the process is gone, so that a crash at start-up fails at once
    // instead of after a minute; the state check that follows tells the two cases apart.
    QTRY_VERIFY_WITH_TIMEOUT(startedUp() || process.state() != QProcess::Running, 60000);
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(chosen(), language);

    ::kill(pid_t(process.processId()), SIGTERM);
    // A process that SIGTERM simply killed would be reported as CrashExit. Passing therefore needs
    // the program to catch the signal and leave with code 0.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// No GUI application is needed here, since the windows belong to the child process.
QTEST_GUILESS_MAIN(FirstLanguageTest)
#include "tst_firstlanguage.moc"
