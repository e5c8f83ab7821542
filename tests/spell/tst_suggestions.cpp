/*
 * Checks how spelling suggestions are folded, accented and ordered, first against small word lists
 * held in memory, then against dictionaries found on the machine. The in-memory tests hand
 * rankedSuggestions two callbacks, one telling whether a candidate is a known word and one giving
 * the dictionary's own guesses, so each row decides exactly what the ranking can find. The last
 * test takes the real path: Dictionaries finds the files, SpellChecker loads them and
 * SuggestionCache computes the list. It is skipped where a dictionary is absent, so a pass there
 * depends on the machine.
 */
#include "spell/Dictionaries.h"
#include "spell/SpellChecker.h"
#include "spell/SuggestionCache.h"
#include "spell/Suggestions.h"

#include <QSet>
#include <QtTest>

// The ranking of suggestions, on a few known words and on the installed
// dictionaries.
class SuggestionsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test does not run a slot ending in _data as a test: it calls it to fill the rows for the
    // slot of the same name, which then runs once per row.
    void foldsAccentsAndCase_data();
    void foldsAccentsAndCase();
    void accentedFormsFollowTheLanguage_data();
    void accentedFormsFollowTheLanguage();
    void ranksAccentsThenOneLetterThenOwn_data();
    void ranksAccentsThenOneLetterThenOwn();
    void ownGuessesAskedOnlyWhenNeeded();
    void installedDictionariesPutTheMeantWordFirst_data();
    void installedDictionariesPutTheMeantWordFirst();
};

void SuggestionsTest::foldsAccentsAndCase_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("folded");
    QTest::newRow("french") << u"Réponses"_qs << u"reponses"_qs;
    QTest::newRow("spanish") << u"Ñandú"_qs << u"nandu"_qs;
    // The apostrophe stays, as folding changes the letters and not the punctuation between them.
    QTest::newRow("elision kept") << u"l'équipe"_qs << u"l'equipe"_qs;
    QTest::newRow("plain") << u"merci"_qs << u"merci"_qs;
}

void SuggestionsTest::foldsAccentsAndCase()
{
    QFETCH(QString, word);
    QFETCH(QString, folded);
    QCOMPARE(spell::foldAccents(word), folded);
}

void SuggestionsTest::accentedFormsFollowTheLanguage_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("forms");
    QTest::newRow("french e") << QChar(u'e') << u"fr_FR"_qs << u"éèêë"_qs;
    QTest::newRow("french c") << QChar(u'c') << u"fr"_qs << u"ç"_qs;
    // A null QString compares equal to an empty one, so this row asks for no forms at all. The
    // rows with fr, fr_FR and fr_BE also show that French is recognised with or without a region.
    QTest::newRow("no french n") << QChar(u'n') << u"fr_BE"_qs << QString();
    QTest::newRow("spanish n") << QChar(u'n') << u"es_MX"_qs << u"ñ"_qs;
    QTest::newRow("no spanish grave") << QChar(u'a') << u"es_ES"_qs << u"á"_qs;
    QTest::newRow("english e") << QChar(u'e') << u"en_GB"_qs << u"é"_qs;
    QTest::newRow("other language") << QChar(u'o') << u"pt_BR"_qs << u"òóôõö"_qs;
}

void SuggestionsTest::accentedFormsFollowTheLanguage()
{
    QFETCH(QChar, letter);
    QFETCH(QString, language);
    QFETCH(QString, forms);
    // The forms are compared as one string, so their order counts as well as their presence.
    QCOMPARE(spell::accentedForms(letter, language).toString(), forms);
}

// Each row is a whole small dictionary: `known` is every word it accepts, `own` what it would
// guess itself, `most` the greatest length of the result. In the first row `own` repeats repinces,
// already found one letter away, and gives back the misspelt word itself; the result has repinces
// once and reponces not at all.
void SuggestionsTest::ranksAccentsThenOneLetterThenOwn_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<int>("most");
    QTest::addColumn<QStringList>("expected");
    // A letter that sounds alike comes before other one-letter changes,
    // whatever accents it needs; the dictionary's own come last, once.
    QTest::newRow("reponces") << u"reponces"_qs << u"fr_FR"_qs
                              << QStringList{u"renonces"_qs, u"repinces"_qs, u"réponses"_qs}
                              << QStringList{u"repinces"_qs, u"re ponces"_qs, u"reponces"_qs} << 8
                              << QStringList{u"réponses"_qs, u"renonces"_qs, u"repinces"_qs, u"re ponces"_qs};
    QTest::newRow("accents before one letter away")
        << u"probleme"_qs << u"fr_FR"_qs << QStringList{u"problèmes"_qs, u"problème"_qs} << QStringList() << 8
        << QStringList{u"problème"_qs, u"problèmes"_qs};
    // élève and élevé both fold to eleve and need two accents each, so they come before élevée,
    // which folds to elevee and is one letter longer.
    QTest::newRow("same letters before a letter more")
        << u"eleve"_qs << u"fr_FR"_qs << QStringList{u"élevée"_qs, u"élevé"_qs, u"élève"_qs} << QStringList() << 8
        << QStringList{u"élève"_qs, u"élevé"_qs, u"élevée"_qs};
    // Both words add an s; cafes needs no accent and cafés needs one, which settles the order.
    QTest::newRow("fewer accents first") << u"cafe"_qs << u"fr_FR"_qs << QStringList{u"cafés"_qs, u"cafes"_qs}
                                          << QStringList() << 8 << QStringList{u"cafes"_qs, u"cafés"_qs};
    QTest::newRow("wrong accent") << u"rèponse"_qs << u"fr_FR"_qs << QStringList{u"réponse"_qs} << QStringList() << 8
                                  << QStringList{u"réponse"_qs};
    // Both spellings are known, but a word typed with a capital gets the capitalised one alone, so
    // the pair does not take two places.
    QTest::newRow("capital kept") << u"Reponse"_qs << u"fr_FR"_qs << QStringList{u"Réponse"_qs, u"réponse"_qs}
                                  << QStringList() << 8 << QStringList{u"Réponse"_qs};
    // A change of case alone ranks before the loss of a letter.
    QTest::newRow("name capitalised") << u"paris"_qs << u"fr_FR"_qs << QStringList{u"Paris"_qs, u"pari"_qs}
                                      << QStringList() << 8 << QStringList{u"Paris"_qs, u"pari"_qs};
    QTest::newRow("spanish tilde") << u"espanol"_qs << u"es_ES"_qs << QStringList{u"español"_qs, u"espinol"_qs}
                                   << QStringList() << 8 << QStringList{u"español"_qs, u"espinol"_qs};
    // Both candidates insert one letter; the h, silent in Spanish, wins over the m.
    QTest::newRow("spanish silent h") << u"ablar"_qs << u"es_ES"_qs << QStringList{u"amblar"_qs, u"hablar"_qs}
                                      << QStringList() << 8 << QStringList{u"hablar"_qs, u"amblar"_qs};
    // Swapping two neighbouring letters (ie to ei) ranks before replacing one (c by l). receive is
    // also among the own guesses and is still listed once.
    QTest::newRow("english swap") << u"recieve"_qs << u"en_US"_qs << QStringList{u"relieve"_qs, u"receive"_qs}
                                  << QStringList{u"receive"_qs, u"reprieve"_qs} << 8
                                  << QStringList{u"receive"_qs, u"relieve"_qs, u"reprieve"_qs};
    // Nine known words are one letter away, enough to fill all eight places, yet the result has
    // six of them and then both own guesses: 6 + 2 = 8. pote, rote and vote are the ones left out.
    QTest::newRow("room for own guesses")
        << u"fote"_qs << u"fr_FR"_qs
        << QStringList{u"bote"_qs, u"cote"_qs, u"dote"_qs, u"note"_qs, u"pote"_qs, u"rote"_qs, u"vote"_qs,
                       u"forte"_qs, u"fonte"_qs}
        << QStringList{u"faute"_qs, u"fête"_qs} << 8
        << QStringList{u"fonte"_qs, u"forte"_qs, u"bote"_qs, u"cote"_qs, u"dote"_qs, u"note"_qs, u"faute"_qs,
                       u"fête"_qs};
    QTest::newRow("bounded") << u"reponces"_qs << u"fr_FR"_qs
                             << QStringList{u"renonces"_qs, u"repinces"_qs, u"réponses"_qs}
                             << QStringList{u"re ponces"_qs} << 2 << QStringList{u"réponses"_qs, u"renonces"_qs};
    QTest::newRow("nothing known") << u"xqzw"_qs << u"fr_FR"_qs << QStringList() << QStringList() << 8 << QStringList();
}

void SuggestionsTest::ranksAccentsThenOneLetterThenOwn()
{
    QFETCH(QString, word);
    QFETCH(QString, language);
    QFETCH(QStringList, known);
    QFETCH(QStringList, own);
    QFETCH(int, most);
    QFETCH(QStringList, expected);
    // A set has no order, so the order of `known` in a row cannot influence the ranking.
    const QSet<QString> words(known.begin(), known.end());
    const QStringList ranked = spell::rankedSuggestions(
        word, language, [&](const QString &candidate) { return words.contains(candidate); }, [&] { return own; },
        most);
    QCOMPARE(ranked, expected);
}

// The guesses come through a callback so that they can be left unasked; the counter shows whether
// they were.
void SuggestionsTest::ownGuessesAskedOnlyWhenNeeded()
{
    int asked = 0;
    const auto own = [&] {
        ++asked;
        return QStringList{u"repinces"_qs};
    };
    const QSet<QString> words{u"réponses"_qs, u"renonces"_qs};
    const auto known = [&](const QString &candidate) { return words.contains(candidate); };
    // Two known words fill the two places, so the own guesses are not needed. A full list does not
    // always mean that: in the fote row above they are used although known words could fill every
    // place.
    QCOMPARE(spell::rankedSuggestions(u"reponces", u"fr_FR", known, own, 2),
             (QStringList{u"réponses"_qs, u"renonces"_qs}));
    QCOMPARE(asked, 0);
    QCOMPARE(spell::rankedSuggestions(u"reponces", u"fr_FR", known, own, 3),
             (QStringList{u"réponses"_qs, u"renonces"_qs, u"repinces"_qs}));
    // The counter runs on from the first call, which left it at 0, so 1 means that the second
    // call, with one place still free, asked exactly once.
    QCOMPARE(asked, 1);
}

void SuggestionsTest::installedDictionariesPutTheMeantWordFirst_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first");
    QTest::newRow("french accents and a letter") << u"fr_FR"_qs << u"reponces"_qs << u"réponses"_qs;
    QTest::newRow("french accent") << u"fr_FR"_qs << u"probleme"_qs << u"problème"_qs;
    QTest::newRow("french capital") << u"fr_FR"_qs << u"Deja"_qs << u"Déjà"_qs;
    QTest::newRow("spanish accent") << u"es_ES"_qs << u"cancion"_qs << u"canción"_qs;
    QTest::newRow("spanish tilde") << u"es_ES"_qs << u"espanol"_qs << u"español"_qs;
    QTest::newRow("english swap") << u"en_US"_qs << u"recieve"_qs << u"receive"_qs;
}

void SuggestionsTest::installedDictionariesPutTheMeantWordFirst()
{
    QFETCH(QString, id);
    QFETCH(QString, word);
    QFETCH(QString, first);
    const std::optional<DictionaryFiles> files =
        Dictionaries(Dictionaries::defaultFolders(QProcessEnvironment::systemEnvironment())).find(id);
    // QSKIP leaves the function for this row alone, before `files` is dereferenced; rows for other
    // dictionaries still run.
    if (!files)
        QSKIP("the dictionary is not installed");
    const auto checker = SpellChecker::load(*files);
    QVERIFY(checker);
    // The row makes sense only while the dictionary rejects the word.
    QVERIFY(!checker->knows(word));
    const QStringList suggestions = SuggestionCache::compute(*checker, word);
    // value(0) gives an empty string for an empty list, where at(0) would assert, so finding
    // nothing ends as an ordinary failure. The message lists all that was suggested.
    QVERIFY2(suggestions.value(0) == first, qPrintable(suggestions.join(u", ")));
    QVERIFY(suggestions.size() <= spell::kMostSuggestions);
    // The set drops repeats, so equal sizes mean that no suggestion appears twice.
    QCOMPARE(QSet<QString>(suggestions.begin(), suggestions.end()).size(), suggestions.size());
    // A suggestion with a blank is several words, as in re ponces, and is not looked up as one;
    // any other must be a word the dictionary knows.
    for (const QString &suggestion : suggestions)
        QVERIFY2(suggestion.contains(u' ') || checker->knows(suggestion), qPrintable(suggestion));
}

// No window is needed, so the test runs with a QCoreApplication. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(SuggestionsTest)
#include "tst_suggestions.moc"
