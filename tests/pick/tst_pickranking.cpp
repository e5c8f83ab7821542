/*
 * Builds one small index of canned texts and checks the order in which search results are offered,
 * given a list of recent texts, a forum in front and a limit. initTestCase() writes and indexes
 * the texts once, before the tests, which then just read the index. The tests compare plain
 * strings: named() turns "forum/title" or "forum/title/subcategory" into a file name, and
 * namesOf() turns results back. The lookup of a forum's name in a window title is checked apart,
 * without the index.
 */
#include "FindStore.h"

#include "find/FindQuery.h"
#include "pick/ForumInTitle.h"
#include "pick/PickRanking.h"

#include <QtTest>

using store::CannedFile;
using Files = std::vector<CannedFile>;

Q_DECLARE_METATYPE(Files)

namespace {

CannedFile named(const QString &forumAndTitle)
{
    // Three parts make a subcategory, otherwise the first two make a main text:
    // "CCM/Bienvenue/Court" is the text "Court" under "Bienvenue". The name needs at least one
    // slash, as parts[1] is read without a check.
    const QStringList parts = forumAndTitle.split(u'/');
    return parts.size() == 3 ? CannedFile::ofSubcat(parts[0], parts[1], parts[2]) : CannedFile(parts[0], parts[1]);
}

Files namedAll(const QStringList &names)
{
    Files files;
    for (const QString &name : names)
        files.push_back(named(name));
    return files;
}

QStringList namesOf(const std::vector<FoundDocument> &found)
{
    QStringList names;
    // The third part is written for subcategories alone, so a main text and its subcategory cannot
    // pass for each other in a comparison.
    for (const FoundDocument &document : found)
        names << (document.name.isSubcat() ? document.name.forum() + u'/' + document.name.title() + u'/' + document.name.subcat()
                                           : document.name.forum() + u'/' + document.name.title());
    return names;
}

} // namespace

// The picker's order over a real index: the forum in front, the texts used
// last, title matches, then the find window's order; and the forum a window's
// title names.
class PickRankingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void ranksWhatASearchFound_data();
    void ranksWhatASearchFound();
    void emptyQueryListsTheRecentStillThere();
    void keepsTheLimit();
    void forumNamedByTheTitle_data();
    void forumNamedByTheTitle();

private:
    // The picker's rows for what a search of the store finds.
    std::vector<FoundDocument> rank(const QString &typed, const Files &recent, const QString &frontForum,
                                    qsizetype limit)
    {
        // The same snapshot serves the search and the ranking, so the outcome is ranked against
        // the index it came from. The shared pointer keeps that index alive until both are done.
        const std::shared_ptr<const TextIndex> index = m_store.index().snapshot();
        // Nothing sets this flag while the search runs; the outcome is dereferenced below without
        // a check.
        const std::atomic<bool> never{false};
        const std::optional<SearchOutcome> outcome = index->search(parseQuery(typed), 0, nullptr, never);
        return pick::rankFound(*index, *outcome, recent, frontForum, limit);
    }

    FindStore m_store;
};

void PickRankingTest::initTestCase()
{
    // Every text holds "aide"; "Aide" titles match by their title too.
    m_store.write(QStringLiteral("CCM/Aide rapide.txt"), "Voici de l'aide.");
    m_store.write(QStringLiteral("CCM/Bienvenue.txt"), "Bienvenue, demandez de l'aide.");
    // The extension makes this a subcategory: it is found as "CCM/Bienvenue/Court", beside the
    // main text of "Bienvenue.txt".
    m_store.write(QStringLiteral("CCM/Bienvenue.Court"), "Salut, de l'aide ?");
    // No other text holds "terminal"; the row that searches for that word relies on it.
    m_store.write(QStringLiteral("Linux/Aide au terminal.txt"), "Ouvrez un terminal pour l'aide.");
    m_store.write(QStringLiteral("Linux/Paquets.txt"), "De l'aide pour apt.");
    m_store.write(QStringLiteral("Windows/Pilotes.txt"), "Un pilote, de l'aide.");
    // Comes after the last write, so that the index covers all six texts.
    m_store.build();
}

void PickRankingTest::ranksWhatASearchFound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QString>("frontForum");
    QTest::addColumn<QStringList>("ranked");

    // The two titles with "aide" lead, then the four texts that hold it in their body alone, both
    // groups by forum and title.
    QTest::newRow("the find window's order: title matches first")
        << "aide" << QStringList{} << ""
        << QStringList{"CCM/Aide rapide", "Linux/Aide au terminal", "CCM/Bienvenue", "CCM/Bienvenue/Court",
                       "Linux/Paquets", "Windows/Pilotes"};
    // "Windows/Pilotes" is last in the plain order and comes first here; the texts not in the
    // recent list keep their order among themselves.
    QTest::newRow("recently used first, most recent first, before title matches")
        << "aide" << QStringList{"Windows/Pilotes", "CCM/Bienvenue/Court"} << ""
        << QStringList{"Windows/Pilotes", "CCM/Bienvenue/Court", "CCM/Aide rapide", "Linux/Aide au terminal",
                       "CCM/Bienvenue", "Linux/Paquets"};
    // The forum outweighs a title match: "Linux/Paquets" matches by its body alone and still
    // precedes "CCM/Aide rapide".
    QTest::newRow("the forum in front first, its titles first")
        << "aide" << QStringList{} << "Linux"
        << QStringList{"Linux/Aide au terminal", "Linux/Paquets", "CCM/Aide rapide", "CCM/Bienvenue",
                       "CCM/Bienvenue/Court", "Windows/Pilotes"};
    // Within Linux, the recent "Paquets" passes the title match "Aide au terminal". Outside it,
    // the recent "Pilotes" leads, though it was used more recently than "Paquets".
    QTest::newRow("the forum in front, then recent use within each group")
        << "aide" << QStringList{"Windows/Pilotes", "Linux/Paquets"} << "Linux"
        << QStringList{"Linux/Paquets", "Linux/Aide au terminal", "Windows/Pilotes", "CCM/Aide rapide",
                       "CCM/Bienvenue", "CCM/Bienvenue/Court"};
    // Neither the recent text nor the forum in front holds the word, and neither adds a row:
    // ranking reorders what was found and adds nothing.
    QTest::newRow("recent texts the search did not find stay out")
        << "terminal" << QStringList{"Windows/Pilotes"} << "CCM"
        << QStringList{"Linux/Aide au terminal"};
    QTest::newRow("a deleted text in the recent list counts for nothing")
        << "aide" << QStringList{"CCM/Effacé", "Linux/Paquets"} << ""
        << QStringList{"Linux/Paquets", "CCM/Aide rapide", "Linux/Aide au terminal", "CCM/Bienvenue",
                       "CCM/Bienvenue/Court", "Windows/Pilotes"};
}

void PickRankingTest::ranksWhatASearchFound()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, recent);
    QFETCH(QString, frontForum);
    QFETCH(QStringList, ranked);

    // The limit of 10 is above the six texts of the store, so nothing is cut and the whole order
    // is compared.
    QCOMPARE(namesOf(rank(typed, namedAll(recent), frontForum, 10)), ranked);
}

void PickRankingTest::emptyQueryListsTheRecentStillThere()
{
    // "CCM/Effacé" was deleted since it was used; a subcategory stays apart
    // from its main text.
    const Files recent = namedAll({"Linux/Paquets", "CCM/Effacé", "CCM/Bienvenue/Court", "Windows/Pilotes"});
    QCOMPARE(namesOf(pick::recentInIndex(recent, *m_store.index().snapshot(), 10)),
             (QStringList{"Linux/Paquets", "CCM/Bienvenue/Court", "Windows/Pilotes"}));
    // The limit counts texts kept, not entries looked at: "CCM/Effacé" is second in the list, yet
    // two rows still come out.
    QCOMPARE(namesOf(pick::recentInIndex(recent, *m_store.index().snapshot(), 2)),
             (QStringList{"Linux/Paquets", "CCM/Bienvenue/Court"}));
}

void PickRankingTest::keepsTheLimit()
{
    // The cut comes after the ranking. Of six texts found, the two from Linux and the recent one
    // remain, and "CCM/Aide rapide" falls out despite its title.
    QCOMPARE(namesOf(rank(u"aide"_qs, namedAll({"Windows/Pilotes"}), "Linux", 3)),
             (QStringList{"Linux/Aide au terminal", "Linux/Paquets", "Windows/Pilotes"}));
}

void PickRankingTest::forumNamedByTheTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("forums");
    QTest::addColumn<QString>("named");

    // "CCM" stands before "Forum CCM", so taking the first name that matches would fail the row
    // about the longest name.
    const QStringList forums{"CCM", "Forum CCM", "TV", "Linux", "Café Débutants", "Mac"};
    QTest::newRow("a whole word") << "Aide - Forum CCM \u2014 Firefox" << QStringList{"CCM", "Linux"} << "CCM";
    QTest::newRow("the longest name wins") << "Aide - Forum CCM \u2014 Firefox" << forums << "Forum CCM";
    QTest::newRow("case and accents ignored") << "Sujet : CAFE debutants - Chromium" << forums << "Café Débutants";
    // "Mac" begins "Macros" and "Linux" begins "Linuxiens": a letter right after the name rules
    // the match out.
    QTest::newRow("inside a word, no match") << "Macros et Linuxiens - Firefox" << forums << "";
    // "TV" stands here as a whole word, so its length alone keeps it from matching.
    QTest::newRow("names under three letters never match") << "TV - Forum - Firefox" << forums << "";
    // The first "Linux" runs on into "iens"; the search has to go on to the second, which ends at
    // a space.
    QTest::newRow("a later whole word after a part of one") << "Linuxiens: Linux - Firefox" << forums << "Linux";
    QTest::newRow("beside punctuation") << "[Mac] (aide) \u00abLinux\u00bb" << QStringList{"Linux"} << "Linux";
    QTest::newRow("no title") << "" << forums << "";
}

void PickRankingTest::forumNamedByTheTitle()
{
    QFETCH(QString, title);
    QFETCH(QStringList, forums);
    QFETCH(QString, named);
    QCOMPARE(pick::forumInTitle(title, forums), named);
}

QTEST_GUILESS_MAIN(PickRankingTest)
#include "tst_pickranking.moc"
