/*
 * Checks how Settings reads and writes configuration.ini: numbers, defaults, shortcuts, spelling
 * languages per forum, refused writes and writes from two threads. The file lives in a temporary
 * folder shared by the whole test object, and init removes it so that no test sees another's
 * settings. writeFile plays the part of an outside editor, and stored reads through a separate
 * IniFile, so that what is checked is the file and not something Settings remembers.
 */
#include "services/Settings.h"
#include "platform/IniFile.h"
#include "spell/Dictionaries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QKeySequence>
#include <QTest>

#include <thread>

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void numbersReadAsTheirKeysSay_data();
    void numbersReadAsTheirKeysSay();
    void aWriteKeepsWhatWasWrittenElsewhere();
    void aDefaultIsWrittenInItsFirstSpelling();
    void refusedWritesAreToldOnceUntilOneSucceeds();
    void writesFromTwoThreadsAreBothKept();
    void forumsKeepTheirSpellingLanguage();
    void aShortcutReadsAsOneCombination_data();
    void aShortcutReadsAsOneCombination();

private:
    void writeFile(const QByteArray &bytes);
    QString stored(const QString &key) const;

    QTemporaryDir m_dir;
    QString m_path;
};

// Qt Test calls this before each test function and again before each data row. Removing a file
// that is not there simply fails, which does no harm here.
void SettingsTest::init()
{
    m_path = m_dir.filePath(QStringLiteral("configuration.ini"));
    QFile::remove(m_path);
}

void SettingsTest::writeFile(const QByteArray &bytes)
{
    QFile file(m_path);
    // A failed QVERIFY leaves only this helper; the calling test goes on with whatever file there
    // is.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Looks only in the Tessaloquin section; the spelling sections are read directly by their own
// test.
QString SettingsTest::stored(const QString &key) const
{
    return IniFile(m_path).readString(QStringLiteral("Tessaloquin"), key);
}

void SettingsTest::numbersReadAsTheirKeysSay_data()
{
    QTest::addColumn<QByteArray>("line");
    // -1 can stand for nothing because it lies outside the accepted range itself.
    QTest::addColumn<int>("expected");  // -1 for nothing

    QTest::newRow("missing: the default") << QByteArray() << 100;
    QTest::newRow("in range") << QByteArray("Scale=150") << 150;
    // 0x64 is 100, which is also the default. The row still proves the parsing, since a value that
    // cannot be read gives nothing rather than the default.
    QTest::newRow("hexadecimal") << QByteArray("Scale=0x64") << 100;
    QTest::newRow("key in another case") << QByteArray("SCALE=200") << 200;
    QTest::newRow("below the range") << QByteArray("Scale=24") << -1;
    QTest::newRow("above the range") << QByteArray("Scale=401") << -1;
    QTest::newRow("not a number") << QByteArray("Scale=grand") << -1;
    // A key that is present but empty gives nothing, unlike the missing key of the first row,
    // which gives 100.
    QTest::newRow("empty") << QByteArray("Scale=") << -1;
}

void SettingsTest::numbersReadAsTheirKeysSay()
{
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    writeFile("[Tessaloquin]\r\n" + line + "\r\n");
    const std::optional<int> scale = Settings(m_path).read(setting::Scale);
    QCOMPARE(scale.value_or(-1), expected);
}

void SettingsTest::aWriteKeepsWhatWasWrittenElsewhere()
{
    Settings settings(m_path);
    // setting::Forum is stored under the key Langue, and setting::StoreFolder under Canneds.
    settings.write(setting::Forum, QStringLiteral("Support"));
    // Another program (or a sync tool) edits the file meanwhile.
    writeFile("[Tessaloquin]\r\nLangue=Support\r\nCanneds=/ailleurs/\r\n");
    // This write must start from the file as it is now. Working from what was known at the first
    // write would drop the Canneds line.
    settings.write(setting::Scale, 125);
    QCOMPARE(stored(QStringLiteral("Canneds")), QStringLiteral("/ailleurs/"));
    QCOMPARE(stored(QStringLiteral("Scale")), QStringLiteral("125"));
    QCOMPARE(settings.read(setting::StoreFolder), QStringLiteral("/ailleurs/"));
}

void SettingsTest::aDefaultIsWrittenInItsFirstSpelling()
{
    Settings settings(m_path);
    settings.writeDefaultWhenMissing(setting::FontSize);
    settings.writeDefaultWhenMissing(setting::Height);  // no default: nothing
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared: init removed any earlier one, so it holds just the section and
    // the one default, 8, under the key Fontsize.
    QCOMPARE(file.readAll(), QByteArray("[Tessaloquin]\r\nFontsize=8\r\n"));
    settings.write(setting::FontSize, 12);
    QCOMPARE(settings.read(setting::FontSize), 12);
}

void SettingsTest::refusedWritesAreToldOnceUntilOneSucceeds()
{
    // A settings file in a folder that is not there cannot be written, even
    // by root.
    const QString folder = m_dir.filePath(QStringLiteral("absent"));
    Settings settings(folder + QStringLiteral("/configuration.ini"));
    QStringList told;
    QList<FileError::Cause> causes;
    // Registered before the first write, so that the first refusal is already heard.
    settings.reportRefusalsTo([&](const FileError &error) {
        told.append(error.message());
        causes.append(error.cause());
    });

    settings.write(setting::Scale, 100);
    // Refused as well, but silent: a different key does not count as a new problem.
    settings.write(setting::Forum, QStringLiteral("Support"));
    QCOMPARE(told.size(), 1);
    QVERIFY(!told.first().isEmpty());
    QCOMPARE(causes.first(), FileError::Cause::FolderGone);

    QVERIFY(QDir().mkdir(folder));
    // This write succeeds and tells nothing, but it ends the silence, so the next refusal is told
    // again.
    settings.write(setting::Scale, 100);
    QCOMPARE(told.size(), 1);
    // Takes the settings file away with its folder, which brings back the first situation.
    QVERIFY(QDir(folder).removeRecursively());
    settings.write(setting::Scale, 100);
    QCOMPARE(told.size(), 2);
}

// Each write reads the file, changes one key and writes it whole: two at
// once must not undo each other.
void SettingsTest::writesFromTwoThreadsAreBothKept()
{
    // The scale goes up to 100 + 200 = 300. With more than 300 writes it would reach 401, which
    // reads as nothing, and the last check would fail.
    constexpr int kWrites = 200;
    Settings settings(m_path);
    // Both threads share the one Settings object. Without a lock around the whole read, change and
    // write, this thread could read Scale=150, the other write 151, and this one put 150 back
    // along with its own Forum.
    std::thread other([&] {
        for (int i = 1; i <= kWrites; ++i)
            settings.write(setting::Forum, QStringLiteral("Forum %1").arg(i));
    });
    for (int i = 1; i <= kWrites; ++i)
        settings.write(setting::Scale, 100 + i);
    // Must come before the checks: the other thread may still be writing, and a QCOMPARE that
    // returned early would destroy a running std::thread, which ends the program.
    other.join();
    QCOMPARE(stored(QStringLiteral("Langue")), QStringLiteral("Forum %1").arg(kWrites));
    QCOMPARE(settings.read(setting::Scale), std::optional<int>(100 + kWrites));
}

void SettingsTest::forumsKeepTheirSpellingLanguage()
{
    Settings settings(m_path);
    // No dictionary is available, yet the chosen es_ES must come back, and Français passed below
    // must not outweigh it.
    const Dictionaries none(QStringList{});
    settings.chooseSpellingLanguage(QStringLiteral("Support"), QStringLiteral("es_ES"));
    QCOMPARE(settings.spellingLanguage(QStringLiteral("Support"), true, QStringLiteral("Fran\u00e7ais"), none).id,
             QStringLiteral("es_ES"));
    // Kept next to the choice without replacing it: es_ES is still the answer after the rename.
    settings.guessSpellingLanguage(QStringLiteral("Support"), {QStringLiteral("fr_FR"), 2});
    // Moves both the choice and the guess to the new name, and leaves no entry for the old one in
    // Orthographe.
    settings.forumRenamed(QStringLiteral("Support"), QStringLiteral("Aide"));
    QCOMPARE(settings.spellingLanguage(QStringLiteral("Aide"), true, QString(), none).id, QStringLiteral("es_ES"));
    QCOMPARE(settings.spellingGuess(QStringLiteral("Aide")), (LanguageGuessMade{QStringLiteral("fr_FR"), 2}));
    QCOMPARE(IniFile(m_path).valueExists(QStringLiteral("Orthographe"), QStringLiteral("Support")), false);
    settings.forumRemoved(QStringLiteral("Aide"));
    QCOMPARE(IniFile(m_path).valueExists(QStringLiteral("Orthographe"), QStringLiteral("Aide")), false);
    // Removing a forum clears both sections; a later forum of the same name would otherwise
    // inherit its languages.
    QCOMPARE(IniFile(m_path).valueExists(QStringLiteral("OrthographeDevinee"), QStringLiteral("Aide")), false);
}

void SettingsTest::aShortcutReadsAsOneCombination_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing: the default") << QByteArray() << QStringLiteral("Ctrl+Alt+Space");
    QTest::newRow("another combination") << QByteArray("PickShortcut=Meta+F12") << QStringLiteral("Meta+F12");
    // A bad shortcut falls back to the default, whereas a bad Scale reads as nothing.
    QTest::newRow("not a key") << QByteArray("PickShortcut=Ctrl+Nimporte") << QStringLiteral("Ctrl+Alt+Space");
    // Qt accepts this as a sequence of two key presses, but the setting holds a single
    // combination.
    QTest::newRow("two combinations") << QByteArray("PickShortcut=Ctrl+K, Ctrl+P") << QStringLiteral("Ctrl+Alt+Space");
    QTest::newRow("empty") << QByteArray("PickShortcut=") << QStringLiteral("Ctrl+Alt+Space");
}

void SettingsTest::aShortcutReadsAsOneCombination()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    writeFile("[Tessaloquin]\r\n" + line + "\r\n");
    Settings settings(m_path);
    // Portable text keeps the same key names on every platform and in every language, so the rows
    // can spell them out.
    QCOMPARE(QKeySequence(settings.read(setting::PickShortcut)).toString(QKeySequence::PortableText), expected);
    // Whatever the row put in the file, even an unreadable value, the write replaces it with the
    // portable spelling.
    settings.write(setting::PickShortcut, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P));
    QCOMPARE(stored(QStringLiteral("PickShortcut")), QStringLiteral("Ctrl+Shift+P"));
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
