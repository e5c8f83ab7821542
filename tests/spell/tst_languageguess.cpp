/*
 * Guesses languages with real hunspell dictionaries and checks which one wins. initTestCase()
 * lists the choices once into m_choices, and the later tests rely on both that list and its order.
 * A test writes texts to a temporary folder, has sampleForum() draw words from them and gives
 * these to guessLanguage(), which weighs the choices against each other.
 */
#include "spell/LanguageGuess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The language of a forum's texts, guessed with the dictionaries installed on
// the system (hunspell-fr, -es, -en-us, -en-gb).
class LanguageGuessTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theDictionaryThatKnowsMostWins_data();
    void theDictionaryThatKnowsMostWins();
    void aSampleIsSharedOutBetweenTheFirstTexts();
    void aStoppedGuessLoadsNothing();

private:
    const Dictionaries m_system{{QStringLiteral("/usr/share/hunspell")}};
    QList<LanguageChoice> m_choices;
};

void LanguageGuessTest::initTestCase()
{
    m_choices = languageChoices(m_system, QString());
    QStringList ids;
    for (const LanguageChoice &choice : m_choices)
        ids << choice.id;
    // The order is checked along with the ids because a tie can go to the first choice in it. When
    // this fails, QtTest runs none of the other tests.
    QCOMPARE(ids, (QStringList{u"en_US"_qs, u"en_GB"_qs, u"es_ES"_qs, u"fr_FR"_qs}));
}

void LanguageGuessTest::theDictionaryThatKnowsMostWins_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("interfaceId");
    QTest::addColumn<QString>("expected");
    QTest::newRow("French") << u"Bonjour, merci de votre patience : nous répondons à votre question très vite."_qs
                            << "es_ES" << "fr_FR";
    QTest::newRow("Spanish") << u"Hola, gracias por su paciencia: contestaremos su pregunta muy pronto."_qs << "fr_FR"
                             << "es_ES";
    // The interface is American and British still wins: the words known count first, the interface
    // only settles ties.
    QTest::newRow("British spelling") << "The colour of the centre is grey." << "en_US" << "en_GB";
    QTest::newRow("a tie goes to the interface's variant")
        << "Thank you for your patience, we will answer soon." << "en_GB" << "en_GB";
    // Both English dictionaries know every word and the interface's is neither of them, so en_US
    // wins as the earlier choice.
    QTest::newRow("else to the first in the menu")
        << "Thank you for your patience, we will answer soon." << "fr_FR" << "en_US";
    // The sample holds words here, so a checker is expected even though no dictionary knows them;
    // in the next row it is empty and there is none.
    QTest::newRow("no word known: the interface's") << "zzqx vrtpk" << "es_ES" << "es_ES";
    QTest::newRow("no word at all: the interface's") << "[b]123[/b]" << "fr_FR" << "fr_FR";
}

void LanguageGuessTest::theDictionaryThatKnowsMostWins()
{
    QFETCH(QString, text);
    QFETCH(QString, interfaceId);
    QFETCH(QString, expected);
    QTemporaryDir forum;
    QVERIFY(forum.isValid());
    QFile file(forum.filePath(u"Texte.txt"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    const spell::ForumSample sample = spell::sampleForum(forum.path());
    QCOMPARE(sample.texts, 1);
    const spell::GuessedLanguage guessed = spell::guessLanguage(sample.words, m_choices, m_system, interfaceId);
    QCOMPARE(guessed.id, expected);
    // The winner comes loaded, unless there was nothing to weigh.
    if (sample.words.isEmpty())
        QVERIFY(!guessed.checker);
    else
        QVERIFY(guessed.checker && guessed.checker->id() == expected);
}

void LanguageGuessTest::aSampleIsSharedOutBetweenTheFirstTexts()
{
    QTemporaryDir forum;
    QVERIFY(forum.isValid());
    // Texts named in the window's order, the first one far longer than the
    // sample.
    for (int i = 0; i < spell::kSampledTexts + 5; ++i) {
        // Two digits keep the names in the order of i: T2 would come after T10.
        QFile file(forum.filePath(u"T%1.txt"_qs.arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each text has a word of its own, mota, motb and so on, which tells whose words were
        // taken. This needs no more than 26 texts.
        const QByteArray word = "mot" + QByteArray(1, char('a' + i));
        file.write(i == 0 ? (word + ' ').repeated(1000) : word + " fin");
    }
    const spell::ForumSample sample = spell::sampleForum(forum.path());
    QCOMPARE(sample.texts, spell::kSampledTexts + 5);
    // Of its 1000 words the first text gives only this share, so the later ones get their turn.
    const int share = spell::kSampledWords / spell::kSampledTexts;
    QCOMPARE(sample.words.count(u"mota"_qs), share);
    QCOMPARE(sample.words.count(u"motb"_qs), 1);
    QCOMPARE(sample.words.count(QStringLiteral("mot") + QChar(u'a' + spell::kSampledTexts - 1)), 1);
    // The first text past the limit gives no word, though sample.texts counts it.
    QCOMPARE(sample.words.count(QStringLiteral("mot") + QChar(u'a' + spell::kSampledTexts)), 0);
    QCOMPARE(sample.words.count(u"fin"_qs), spell::kSampledTexts - 1);
}

void LanguageGuessTest::aStoppedGuessLoadsNothing()
{
    std::stop_source closing;
    // Stopped before the call, so the result is the empty id and not the interface's fr_FR, which
    // an empty sample would give.
    closing.request_stop();
    const spell::GuessedLanguage guessed =
        spell::guessLanguage({u"bonjour"_qs}, m_choices, m_system, u"fr_FR"_qs, closing.get_token());
    QCOMPARE(guessed.id, QString());
    QVERIFY(!guessed.checker);
}

QTEST_APPLESS_MAIN(LanguageGuessTest)
#include "tst_languageguess.moc"
