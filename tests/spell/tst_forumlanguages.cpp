/*
 * Runs ForumLanguages and languageChoices() on real files in a temporary folder. Each test opens
 * an IniFile on that folder's settings and gives it to a ForumLanguages with two section names:
 * the first holds the choices made by hand, the second the guesses. Where a test needs
 * dictionaries, addDictionary() must put their files in place before a Dictionaries is built on
 * the folder.
 */
#include "platform/IniFile.h"
#include "spell/ForumLanguages.h"
#include "spell/LanguageChoices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The spelling language of each forum in the settings file, and the
// dictionaries offered for it.
class ForumLanguagesTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test and each row of its data; the new folder replaces and
    // deletes the old one, so no row finds the settings or dictionaries of the one before.
    void init();
    void keysTheFileCanHold_data();
    void keysTheFileCanHold();
    void choiceElseGuessElseTheInterfaceLanguage();
    void aGuessReadsAsItWasWritten_data();
    void aGuessReadsAsItWasWritten();
    void renamedKeepsDeletedDrops();
    void defaultFallsBackToAnotherCountry_data();
    void defaultFallsBackToAnotherCountry();
    void linkedDictionariesAreOneChoice();

private:
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("configuration.ini")); }
    // A dictionary id in the folder `folder` of the test's folder; linked to
    // the files of `target` when one is given.
    QString addDictionary(const QString &folder, const QString &id, const QString &target = {});

    std::unique_ptr<QTemporaryDir> m_dir;
};

void ForumLanguagesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Gives back the path of the folder, which is what Dictionaries takes. `target` comes without
// extension, since both files of the pair are linked: with /x/fr as target, fr_BE.aff points to
// /x/fr.aff and fr_BE.dic to /x/fr.dic.
QString ForumLanguagesTest::addDictionary(const QString &folder, const QString &id, const QString &target)
{
    const QDir dir(m_dir->filePath(folder));
    // Neither opening nor linking a file creates its folder, so this comes first; a folder already
    // there is no error.
    dir.mkpath(QStringLiteral("."));
    for (const QString &extension : {QStringLiteral(".aff"), QStringLiteral(".dic")}) {
        const QString path = dir.filePath(id + extension);
        if (!target.isEmpty()) {
            QFile::link(target + extension, path);
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("SET UTF-8\n");
    }
    return dir.path();
}

void ForumLanguagesTest::keysTheFileCanHold_data()
{
    QTest::addColumn<QString>("forum");
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << "Forum CCM" << "Forum CCM";
    QTest::newRow("accents") << u"Réponses"_qs << u"Réponses"_qs;
    // An equals sign inside a name would end the key too early, so it is written as its
    // hexadecimal code, 3D.
    QTest::newRow("equals sign") << "a=b" << "a%3Db";
    QTest::newRow("comment and section marks") << ";x[y]" << "%3Bx%5By]";
    // Escaping the escape sign keeps names apart: were it left alone, this name and 100= would
    // share the key 100%3D.
    QTest::newRow("percent sign") << "100%3D" << "100%253D";
    QTest::newRow("blanks at the ends") << " a b " << "%20a b%20";
    QTest::newRow("wide blank") << u"a\u3000"_qs << "a%u3000";
    QTest::newRow("control") << "a\tb" << "a%09b";
}

void ForumLanguagesTest::keysTheFileCanHold()
{
    QFETCH(QString, forum);
    QFETCH(QString, key);
    QCOMPARE(ForumLanguages::keyOf(forum), key);

    // Written and read back through the file, next to forums it could be
    // taken for.
    IniFile settings(settingsPath());
    ForumLanguages languages(settings, QStringLiteral("Orthographe"), QStringLiteral("OrthographeDevinee"));
    // Several rows start with this name: cut at the equals sign or trimmed of its wide blank, the
    // other forum would fall on the same key and overwrite en_GB.
    languages.choose(QStringLiteral("a"), QStringLiteral("en_GB"));
    languages.choose(forum, QStringLiteral("es_ES"));
    QCOMPARE(languages.chosen(forum), std::optional<QString>(QStringLiteral("es_ES")));
    QCOMPARE(languages.chosen(QStringLiteral("a")), std::optional<QString>(QStringLiteral("en_GB")));
    // Read past ForumLanguages, to show that the entry sits under the escaped key in the section
    // of choices.
    QCOMPARE(settings.readString(QStringLiteral("Orthographe"), key), QStringLiteral("es_ES"));
}

void ForumLanguagesTest::choiceElseGuessElseTheInterfaceLanguage()
{
    using Source = ForumLanguage::Source;
    const Dictionaries dictionaries({addDictionary(QStringLiteral("d"), QStringLiteral("fr_FR")),
                                     addDictionary(QStringLiteral("d"), QStringLiteral("es_ES"))});
    IniFile settings(settingsPath());
    ForumLanguages languages(settings, QStringLiteral("Orthographe"), QStringLiteral("OrthographeDevinee"));
    const QString espagnol = QStringLiteral("Espagnol");
    QCOMPARE(languages.chosen(QStringLiteral("F")), std::nullopt);
    // Empty, a forum follows the interface language; holding texts, it
    // waits for its guess.
    QCOMPARE(languages.languageOf(QStringLiteral("F"), false, u"Français"_qs, dictionaries),
             (ForumLanguage{u"fr_FR"_qs, Source::Interface}));
    QCOMPARE(languages.languageOf(QStringLiteral("F"), false, espagnol, dictionaries),
             (ForumLanguage{u"es_ES"_qs, Source::Interface}));
    // The second argument says that the forum holds texts. With neither choice nor guess the id is
    // then empty, although Spanish is installed.
    QCOMPARE(languages.languageOf(QStringLiteral("F"), true, espagnol, dictionaries),
             (ForumLanguage{QString(), Source::Awaited}));
    QVERIFY(languages.needsGuess(QStringLiteral("F")));
    // Nothing is written for a forum never chosen nor guessed.
    QVERIFY(!QFile::exists(settingsPath()));

    // Guessed, it keeps its language whatever the interface's.
    languages.setGuess(QStringLiteral("F"), {u"fr_FR"_qs, 3});
    QCOMPARE(languages.guess(QStringLiteral("F")), (LanguageGuessMade{u"fr_FR"_qs, 3}));
    QCOMPARE(languages.languageOf(QStringLiteral("F"), true, espagnol, dictionaries),
             (ForumLanguage{u"fr_FR"_qs, Source::Guessed}));
    // Guessed from few texts, it is guessed again; from enough, no more.
    QVERIFY(languages.needsGuess(QStringLiteral("F")));
    // The bound is included: a guess made from exactly kSettledTexts texts is settled.
    languages.setGuess(QStringLiteral("F"), {u"fr_FR"_qs, ForumLanguages::kSettledTexts});
    QVERIFY(!languages.needsGuess(QStringLiteral("F")));

    // A choice by hand wins over the guess, and is never guessed over.
    languages.setGuess(QStringLiteral("G"), {u"es_ES"_qs, 1});
    // An empty id is a choice like another: chosen() gives a value that holds an empty string, and
    // languageOf() returns it as Chosen without going back to the guess es_ES.
    languages.choose(QStringLiteral("G"), QString());
    QCOMPARE(languages.chosen(QStringLiteral("G")), std::optional<QString>(QString()));
    QCOMPARE(languages.languageOf(QStringLiteral("G"), true, espagnol, dictionaries),
             (ForumLanguage{QString(), Source::Chosen}));
    QVERIFY(!languages.needsGuess(QStringLiteral("G")));
    // A choice no longer installed stays the forum's.
    languages.choose(QStringLiteral("G"), QStringLiteral("de_DE"));
    // Only fr_FR and es_ES are installed here, and the answer is still de_DE, not the guess nor
    // the interface's es_ES.
    QCOMPARE(languages.languageOf(QStringLiteral("G"), true, espagnol, dictionaries).id, QStringLiteral("de_DE"));
}

void ForumLanguagesTest::aGuessReadsAsItWasWritten_data()
{
    // A stored guess is an id, a slash and a count of texts. A value that lacks one of them, or
    // whose count is no number or below zero, gives no guess at all rather than half of one.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("texts");
    // 3 texts are too few to settle a guess, so needsGuess() holds for this row as for the
    // malformed ones.
    QTest::newRow("as written") << "fr_FR/3" << "fr_FR" << 3;
    QTest::newRow("no count") << "fr_FR" << "<none>" << 0;
    QTest::newRow("no id") << "/3" << "<none>" << 0;
    QTest::newRow("not a number") << "fr_FR/trois" << "<none>" << 0;
    QTest::newRow("negative") << "fr_FR/-1" << "<none>" << 0;
}

void ForumLanguagesTest::aGuessReadsAsItWasWritten()
{
    QFETCH(QString, value);
    QFETCH(QString, id);
    QFETCH(int, texts);
    IniFile settings(settingsPath());
    settings.writeString(QStringLiteral("OrthographeDevinee"), QStringLiteral("F"), value);
    ForumLanguages languages(settings, QStringLiteral("Orthographe"), QStringLiteral("OrthographeDevinee"));
    const std::optional<LanguageGuessMade> guess = languages.guess(QStringLiteral("F"));
    QCOMPARE(guess ? guess->id : u"<none>"_qs, id);
    QCOMPARE(guess ? guess->texts : 0, texts);
    // A hand-edited value that reads as no guess is guessed again.
    QCOMPARE(languages.needsGuess(QStringLiteral("F")), true);
}

void ForumLanguagesTest::renamedKeepsDeletedDrops()
{
    IniFile settings(settingsPath());
    ForumLanguages languages(settings, QStringLiteral("Orthographe"), QStringLiteral("OrthographeDevinee"));
    languages.choose(QStringLiteral("Old"), QStringLiteral("en_US"));
    languages.choose(QStringLiteral("Other"), QStringLiteral("fr_FR"));

    languages.setGuess(QStringLiteral("Old"), {u"fr_FR"_qs, 2});

    // Choice and guess move together and nothing is left under the old name. The new name holds an
    // equals sign, so its key has to be escaped here as in choose(): New%3D1.
    languages.renamed(QStringLiteral("Old"), QStringLiteral("New=1"));
    QCOMPARE(languages.chosen(QStringLiteral("Old")), std::nullopt);
    QCOMPARE(languages.guess(QStringLiteral("Old")), std::nullopt);
    QCOMPARE(languages.chosen(QStringLiteral("New=1")), std::optional<QString>(QStringLiteral("en_US")));
    QCOMPARE(languages.guess(QStringLiteral("New=1")), (LanguageGuessMade{u"fr_FR"_qs, 2}));
    // Renamed in case only: the file's keys ignore case.
    languages.renamed(QStringLiteral("New=1"), QStringLiteral("NEW=1"));
    QCOMPARE(languages.chosen(QStringLiteral("NEW=1")), std::optional<QString>(QStringLiteral("en_US")));

    languages.removed(QStringLiteral("NEW=1"));
    QCOMPARE(languages.chosen(QStringLiteral("NEW=1")), std::nullopt);
    QCOMPARE(languages.guess(QStringLiteral("NEW=1")), std::nullopt);
    QCOMPARE(languages.chosen(QStringLiteral("Other")), std::optional<QString>(QStringLiteral("fr_FR")));
    // A forum never chosen, renamed, writes nothing.
    const QByteArray before = [&] {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Bytes are compared, so even an empty entry for Still would show. The file exists by now, as
    // the choices above were written to it.
    languages.renamed(QStringLiteral("Never"), QStringLiteral("Still"));
    QFile after(settingsPath());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void ForumLanguagesTest::defaultFallsBackToAnotherCountry_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("expected");
    // French asks for fr_FR first, so neither fr nor fr_BE is taken although both are there.
    QTest::newRow("its own") << QStringList{"fr", "fr_BE", "fr_FR"} << u"Français"_qs << "fr_FR";
    QTest::newRow("another country") << QStringList{"en_GB"} << "English" << "en_GB";
    QTest::newRow("the language alone") << QStringList{"es"} << "Espagnol" << "es";
    // Not installed, en_US is given all the same, and not the German that is there.
    QTest::newRow("none: the forum says what to install") << QStringList{"de_DE"} << "English" << "en_US";
    QTest::newRow("a language of the user's own") << QStringList{"fr_FR"} << "Deutsch" << "";
}

void ForumLanguagesTest::defaultFallsBackToAnotherCountry()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, uiLanguage);
    QFETCH(QString, expected);
    QString folder;
    // Each call gives the same folder, so the last path stands for them all; a row with nothing
    // installed would leave it empty.
    for (const QString &id : installed)
        folder = addDictionary(QStringLiteral("d"), id);
    QCOMPARE(ForumLanguages::defaultFor(uiLanguage, Dictionaries({folder})), expected);
}

void ForumLanguagesTest::linkedDictionariesAreOneChoice()
{
    const QString system = addDictionary(QStringLiteral("system"), QStringLiteral("fr"));
    for (const QString &id : {QStringLiteral("fr_BE"), QStringLiteral("fr_CA"), QStringLiteral("fr_FR")})
        addDictionary(QStringLiteral("system"), id, system + QStringLiteral("/fr"));
    addDictionary(QStringLiteral("system"), QStringLiteral("es_ES"));
    addDictionary(QStringLiteral("system"), QStringLiteral("es_MX"), system + QStringLiteral("/es_ES"));
    // Same bytes as en_GB but separate files: they must stay two choices, since grouping goes by
    // links and not by content.
    addDictionary(QStringLiteral("system"), QStringLiteral("en_US"));
    addDictionary(QStringLiteral("system"), QStringLiteral("en_GB"));
    const Dictionaries dictionaries({system});

    const auto shown = [](const QList<LanguageChoice> &choices) {
        QStringList ids;
        for (const LanguageChoice &choice : choices)
            ids << choice.id + u' ' + choice.name;
        return ids;
    };
    // Eight dictionaries make four choices. With no forum id given, the French group goes under
    // fr_FR, a link, and not under fr, the file it points to.
    const QList<LanguageChoice> choices = languageChoices(dictionaries, QString());
    QCOMPARE(shown(choices), (QStringList{u"en_US American English (United States)"_qs, u"en_GB British English (United Kingdom)"_qs,
                                          u"es_ES Español de España"_qs, u"fr_FR Français (France)"_qs}));
    QCOMPARE(choices.last().ids, (QStringList{"fr", "fr_BE", "fr_CA", "fr_FR"}));
    // The forum's own id names its group, so that it shows as chosen.
    const QList<LanguageChoice> forCanada = languageChoices(dictionaries, QStringLiteral("fr_CA"));
    // fr_CA takes the place of fr_FR as the group's id, and fr_FR is still found in it.
    QCOMPARE(forCanada.last().id, QStringLiteral("fr_CA"));
    QVERIFY(forCanada.last().holds(QStringLiteral("fr_FR")));
}

QTEST_APPLESS_MAIN(ForumLanguagesTest)
#include "tst_forumlanguages.moc"
