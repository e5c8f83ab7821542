/*
 * Checks which files and folders the program settles on, and that preparing them writes nothing
 * into the installed prefix. Each row names the files that exist, the XDG variables and the four
 * paths expected, all relative to a temporary root. The test builds that tree, resolves the paths
 * from an environment of its own, makes the folders, and then compares the paths, the prefix
 * before and after, and the permissions of what was made. In the read-only row the restriction
 * covers resolving and making, and is lifted before the comparisons.
 */
#include "FolderSnapshot.h"
#include "ReadOnlyFolder.h"
#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <unistd.h>

namespace {

// Marks a variable to be left out of the environment. An empty string can't serve for that, as a
// variable that is set but empty is a case of its own.
const QString kUnset = QStringLiteral("<unset>");
// Used as the user and as the group when the home folder is handed over.
constexpr uid_t kNobody = 65534;

} // namespace

// Where the program keeps its files, decided from the folder of the program
// and the environment, in a fixture with a prefix and a home folder:
//   prefix/bin/                          the program's folder
//   prefix/share/tessaloquin/langues.ini the installed language file
//   home/                                the user's home, empty
class ProgramPathsTest : public QObject
{
    Q_OBJECT
private slots:
    void resolvesAndMakesOnlyTheUserFolders_data();
    void resolvesAndMakesOnlyTheUserFolders();
};

void ProgramPathsTest::resolvesAndMakesOnlyTheUserFolders_data()
{
    // Files to create besides the installed language file, which the test adds to every row.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QString>("xdgStateHome");
    QTest::addColumn<bool>("readOnlyPrefix");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("languageFile");
    QTest::addColumn<QString>("defaultStore");
    QTest::addColumn<QString>("stateFolder");

    const QString portableSettings = QStringLiteral("prefix/bin/configuration.ini");
    const QString portableLanguage = QStringLiteral("prefix/bin/langues.ini");
    const QString portableStore = QStringLiteral("prefix/bin/Canneds/");
    const QString homeSettings = QStringLiteral("home/.config/tessaloquin/configuration.ini");
    const QString homeLanguage = QStringLiteral("home/.config/tessaloquin/langues.ini");
    const QString homeStore = QStringLiteral("home/.local/share/tessaloquin/Canneds/");
    const QString portableState = QStringLiteral("prefix/bin/");
    const QString homeState = QStringLiteral("home/.local/state/tessaloquin/");
    const QString installedLanguage = QStringLiteral("prefix/share/tessaloquin/langues.ini");
    // The temporary root is not known while the table is built, so {root} holds its place until
    // the test sets the variables.
    const QString config = QStringLiteral("{root}/config");
    const QString data = QStringLiteral("{root}/data");
    const QString state = QStringLiteral("{root}/state");

    // One of the two files beside the program is enough to keep everything there: the language
    // path points into the program's folder although no such file exists in this row.
    QTest::newRow("portable: settings beside the program")
        << QStringList{portableSettings} << kUnset << kUnset << kUnset << false
        << portableSettings << portableLanguage << portableStore << portableState;
    QTest::newRow("portable: language file beside the program")
        << QStringList{portableLanguage} << kUnset << kUnset << kUnset << false
        << portableSettings << portableLanguage << portableStore << portableState;
    // The files beside the program win over the environment, so none of the three folders named by
    // the variables is used.
    QTest::newRow("portable: XDG variables set")
        << QStringList{portableLanguage} << config << data << state << false
        << portableSettings << portableLanguage << portableStore << portableState;
    QTest::newRow("installed: XDG variables unset")
        << QStringList{} << kUnset << kUnset << kUnset << false
        << homeSettings << installedLanguage << homeStore << homeState;
    // Only the user's files move with the variables. The language file is still the installed one,
    // because there is none under config.
    QTest::newRow("installed: XDG variables set")
        << QStringList{} << config << data << state << false
        << "config/tessaloquin/configuration.ini" << installedLanguage << "data/tessaloquin/Canneds/"
        << "state/tessaloquin/";
    QTest::newRow("installed: XDG variables empty")
        << QStringList{} << "" << "" << "" << false
        << homeSettings << installedLanguage << homeStore << homeState;
    QTest::newRow("installed: relative XDG variables are ignored")
        << QStringList{} << "config" << "data" << "state" << false
        << homeSettings << installedLanguage << homeStore << homeState;
    QTest::newRow("installed: the user's own language file")
        << QStringList{homeLanguage} << kUnset << kUnset << kUnset << false
        << homeSettings << homeLanguage << homeStore << homeState;
    // Both places hold a language file, and the one under XDG_CONFIG_HOME is taken. Data and
    // state, whose variables are unset, stay under home.
    QTest::newRow("installed: the user's own language file under XDG_CONFIG_HOME")
        << QStringList{homeLanguage, QStringLiteral("config/tessaloquin/langues.ini")} << config << kUnset << kUnset << false
        << "config/tessaloquin/configuration.ini" << "config/tessaloquin/langues.ini" << homeStore << homeState;
    // The same paths as with a writable prefix: being able to write there does not influence the
    // choice.
    QTest::newRow("installed: read-only prefix")
        << QStringList{} << kUnset << kUnset << kUnset << true
        << homeSettings << installedLanguage << homeStore << homeState;
}

void ProgramPathsTest::resolvesAndMakesOnlyTheUserFolders()
{
    QFETCH(QStringList, files);
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, xdgStateHome);
    QFETCH(bool, readOnlyPrefix);
    QFETCH(QString, settingsFile);
    QFETCH(QString, languageFile);
    QFETCH(QString, defaultStore);
    QFETCH(QString, stateFolder);

    QTemporaryDir fixture;
    const QString root = fixture.path() + u'/';
    const QString prefix = root + QStringLiteral("prefix");
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/bin")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("home")));
    files << QStringLiteral("prefix/share/tessaloquin/langues.ini");
    for (const QString &file : std::as_const(files)) {
        QVERIFY(QDir().mkpath(QFileInfo(root + file).path()));
        QFile made(root + file);
        // Opening for writing creates the file, and it stays empty: for these paths its existence
        // is what counts.
        QVERIFY(made.open(QIODevice::WriteOnly));
    }

    // Starts out empty instead of as a copy of the process's environment, so XDG variables of
    // whoever runs the test can't change the result.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("home"));
    const auto setVariable = [&](const QString &name, QString value) {
        // The root already ends in a slash, so "{root}/config" becomes the root followed by
        // "config". Values without the mark, such as "config" or an empty string, go in unchanged.
        if (value != kUnset)
            environment.insert(name, value.replace(QStringLiteral("{root}/"), root));
    };
    setVariable(QStringLiteral("XDG_CONFIG_HOME"), xdgConfigHome);
    setVariable(QStringLiteral("XDG_DATA_HOME"), xdgDataHome);
    setVariable(QStringLiteral("XDG_STATE_HOME"), xdgStateHome);

    // Taken once the fixture is complete and before any path is resolved, so that every later
    // change in the prefix shows.
    const FolderSnapshot prefixBefore = takeSnapshot(prefix);
    // As the user nobody, to whom the prefix belongs no more than /usr does.
    std::optional<ReadOnlyFolder> readOnly;
    if (readOnlyPrefix) {
        ReadOnlyFolder::openToEveryone(root);
        // The folders are made below home, so nobody must own it. Changing the owner needs a
        // privileged user; without that the row fails here.
        QCOMPARE(::chown(QFile::encodeName(root + QStringLiteral("home")).constData(), kNobody, kNobody), 0);
        readOnly.emplace(prefix);
        // Proves that the restriction works. If writes still succeeded, the row would say nothing
        // about a read-only prefix.
        QVERIFY(readOnly->refusesWrites());
    }
    const ProgramPaths paths = programpaths::forExecutable(prefix + QStringLiteral("/bin/"), environment);
    const QStringList userFolders = {paths.settingsFolder(), paths.dataFolder(), paths.stateFolder};
    // Has to be noted before makeUserFolders(), since afterwards all of them exist and a new
    // folder can't be told from an old one.
    QList<bool> existedBefore;
    for (const QString &folder : userFolders)
        existedBefore << QFileInfo::exists(folder);
    programpaths::makeUserFolders(paths);
    // Ends the restriction before the checks, and before the temporary folder has to be removed.
    readOnly.reset();

    QCOMPARE(paths.settingsFile, root + settingsFile);
    QCOMPARE(paths.languageFile, root + languageFile);
    QCOMPARE(paths.defaultStore, root + defaultStore);
    QCOMPARE(paths.stateFolder, root + stateFolder);
    // Rescued texts go beside the default store: the program folder, or the
    // user's data folder.
    QCOMPARE(paths.dataFolder() + QStringLiteral("Canneds/"), root + defaultStore);
    // Holds for the portable rows as well: there the program's folder is already in place, and
    // nothing may be added to it.
    QCOMPARE(takeSnapshot(prefix), prefixBefore);
    // Ready for a first start, and private when made for the user.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther;
    for (qsizetype i = 0; i < userFolders.size(); ++i) {
        const QFileInfo folder(userFolders[i]);
        QVERIFY2(folder.isDir(), qPrintable(folder.filePath()));
        // A folder that was there before keeps the permissions it had, like the program's own
        // folder in the portable rows. For a new one no bit for group or others may be set: 0700
        // passes, 0755 does not.
        if (!existedBefore[i])
            QCOMPARE(folder.permissions() & others, QFile::Permissions());
    }
}

QTEST_GUILESS_MAIN(ProgramPathsTest)
#include "tst_programpaths.moc"
