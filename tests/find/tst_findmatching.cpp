/*
 * Runs a table of queries, each against a store that holds a single document, and checks both
 * whether the document is found and which stretch of its text is the first hit. The two answers
 * come by different paths: the index search works on the stored files, while firstHit looks
 * through the loaded text, markup included. Each row must satisfy both, which keeps the result
 * list and the selection in the editor in agreement. The rows cover markup, quotes, tags that part
 * words, invisible characters, apostrophes and stroked letters.
 */
#include "FindStore.h"

#include "find/ResultContext.h"
#include "platform/TextFile.h"

#include <QtTest>

// What a query finds in one canned speech, by its title or its text, and
// the hit that Enter selects in the text.
class FindMatchingTest : public QObject
{
    Q_OBJECT
private slots:
    void matching_data();
    void matching();
};

void FindMatchingTest::matching_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("text");  // UTF-8 unless said
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("hit");  // empty when the title alone matches

    // The hit may be left out, both for rows that match by title alone and for rows that find
    // nothing.
    const auto row = [](const char *name, const QString &title, const QByteArray &text, const QString &typed,
                        bool found, const QString &hit = {}) {
        QTest::newRow(name) << title << text << typed << found << hit;
    };
    // Holds none of the words typed in the title rows, so a match there can only come from the
    // title.
    const QByteArray plain = "Rien ici.";

    // Titles are names, never markup.
    row("title: word in square brackets", u"[Tuto] Installer"_qs, plain, u"tuto"_qs, true);
    row("title: version in brackets", u"R\u00e8gles [v2]"_qs, plain, u"v2"_qs, true);
    row("title: word in angle brackets", u"<Important>"_qs, plain, u"important"_qs, true);
    // The same "[b]" in a text would be dropped as a tag.
    row("title: a tag name is a word", u"Le [b] de trop"_qs, plain, u"b"_qs, true);
    // Texts lose the tags of the dialects, with their values, and only those.
    row("text: status in brackets", u"Sujet"_qs, "[RESOLU] Merci", u"resolu"_qs, true, u"RESOLU"_qs);
    row("text: edit mark", u"Sujet"_qs, "Bonjour [EDIT] voir plus bas", u"edit"_qs, true, u"EDIT"_qs);
    row("text: off topic mark", u"Sujet"_qs, "[HS] rien \xc3\xa0 voir", u"hs"_qs, true, u"HS"_qs);
    // The literals are split where the next letter, "c" or "a", would be read as part of the
    // hexadecimal escape.
    row("text: sic", u"Sujet"_qs, "il a \xc3\xa9" "crit [sic] \xc3\xa7" "a", u"sic"_qs, true, u"sic"_qs);
    row("text: word in angle brackets", u"Sujet"_qs, "<Important> lire", u"important"_qs, true, u"Important"_qs);
    // The hit is a stretch of the raw text: four letters are typed, but eight characters are
    // selected because the tag between them is included.
    row("text: tags inside a word", u"Sujet"_qs, "[b]Gr[/B]as", u"gras"_qs, true, u"Gr[/B]as"_qs);
    row("text: tag name", u"Sujet"_qs, "[color=red]rouge[/color]", u"color"_qs, false);
    row("text: tag value", u"Sujet"_qs, "[color=red]rouge[/color]", u"red"_qs, false);
    // Tags inside the phrase belong to the hit; those before its first letter and after its last
    // do not.
    row("text: words across inline tags", u"Sujet"_qs, "[b]Gras[/b] et [color=red]rouge[/color]",
        u"\"gras et rouge\""_qs, true, u"Gras[/b] et [color=red]rouge"_qs);
    row("text: CCM tag", u"Sujet"_qs, "<gras>Attention</gras>", u"gras"_qs, false);
    row("text: Muxxu link", u"Sujet"_qs, "[lien=http://x.fr]ici[/lien]", u"lien"_qs, false);
    row("text: link address", u"Sujet"_qs, "[url=http://exemple.fr]ici[/url]", u"exemple"_qs, false);
    row("text: short colour", u"Sujet"_qs, "[#FF0000]alerte[/#FF0000]", u"ff0000"_qs, false);
    row("text: quote author", u"Sujet"_qs, "[quote=\"Jean\"]non[/quote]", u"jean"_qs, false);
    // The address runs past 600 characters, to show that a tag is recognised however long its
    // value is.
    const QByteArray longLink = "[url=https://exemple.fr/" + QByteArray(600, 'a') + "]ici[/url]";
    row("text: long link, its tag", u"Sujet"_qs, longLink, u"url"_qs, false);
    row("text: long link, its address", u"Sujet"_qs, longLink, u"https"_qs, false);
    row("text: long link, its text", u"Sujet"_qs, longLink, u"ici"_qs, true, u"ici"_qs);
    // Without a closing bracket this is no tag, so "url" is an ordinary word of the text.
    row("text: unclosed link is text", u"Sujet"_qs, "[url=https://exemple.fr voir la suite", u"url"_qs, true,
        u"url"_qs);
    row("text: number in brackets", u"Sujet"_qs, "voir [1]", u"[1]"_qs, true, u"[1]"_qs);
    // Typographic quotes make a phrase.
    const QByteArray password = "Changez le mot de passe.";
    row("curly quotes", u"Sujet"_qs, password, u"\u201cmot de passe\u201d"_qs, true, u"mot de passe"_qs);
    // All three words are in the text, but not in this order, so the phrase fails.
    row("curly quotes keep the order", u"Sujet"_qs, password, u"\u201cpasse de mot\u201d"_qs, false);
    row("guillemets", u"Sujet"_qs, password, u"\u00abmot de passe\u00bb"_qs, true, u"mot de passe"_qs);
    // The no-break spaces inside the guillemets are not part of the phrase.
    row("guillemets with spaces", u"Sujet"_qs, password, u"\u00ab\u00a0mot de passe\u00a0\u00bb"_qs, true,
        u"mot de passe"_qs);
    row("low and high quotes", u"Sujet"_qs, password, u"\u201emot de passe\u201c"_qs, true, u"mot de passe"_qs);
    // The hit is the term that comes first in the text, not the one typed first: "Changez" opens
    // the sentence.
    row("single guillemets", u"Sujet"_qs, password, u"\u2039le mot\u203a changez"_qs, true, u"Changez"_qs);
    // Both words are in the text but not side by side, so "not found" shows that these marks make
    // a phrase too.
    row("reversed guillemets", u"Sujet"_qs, password, u"\u00bbpasse mot\u00ab"_qs, false);
    // A quote never closed runs to the end of the query, and the phrase may end inside a word,
    // here "passe".
    row("quote left open", u"Sujet"_qs, password, u"\u00abde pas"_qs, true, u"de pas"_qs);
    // Any double quote closes what any double quote opened.
    row("closed by a low quote", u"Sujet"_qs, password, u"\"mot de\u201e passe"_qs, true, u"mot de"_qs);
    row("guillemet closed by a straight quote", u"Sujet"_qs, password, u"\u00abmot de\" passe"_qs, true,
        u"mot de"_qs);
    // The phrase "de passe" starts at character 15 and "mot" at 11, so "mot" is the hit.
    row("curly quote closed by a guillemet", u"Sujet"_qs, password, u"\u201cde passe\u00bb mot"_qs, true,
        u"mot"_qs);
    // Tags that start a line, an item or a block part words.
    row("line break: phrase", u"Sujet"_qs, "Bonjour<br>merci", u"\"bonjour merci\""_qs, true, u"Bonjour<br>merci"_qs);
    // If the tag were simply removed, the text would read "Bonjourmerci" and "jourmer" would be
    // found.
    row("line break: glued", u"Sujet"_qs, "Bonjour<br />merci", u"jourmer"_qs, false);
    row("list items: phrase", u"Sujet"_qs, "[*]Bonjour[*]merci", u"\"bonjour merci\""_qs, true,
        u"Bonjour[*]merci"_qs);
    row("list items: glued", u"Sujet"_qs, "[list][*]Bonjour[*]merci[/list]", u"jourmer"_qs, false);
    row("quote: phrase", u"Sujet"_qs, "[quote]Bonjour[/quote]merci", u"\"bonjour merci\""_qs, true,
        u"Bonjour[/quote]merci"_qs);
    row("quote: glued", u"Sujet"_qs, "[quote]Bonjour[/quote]merci", u"jourmer"_qs, false);
    row("code: glued", u"Sujet"_qs, "voir[code]make[/code]ensuite", u"voirmake"_qs, false);
    row("heading: glued", u"Sujet"_qs, "<h2>Titre</h2>Suite", u"titresuite"_qs, false);
    // Two tags in a row between the words still count as the single space of the phrase.
    row("paragraphs: phrase", u"Sujet"_qs, "<p align=\"center\">Titre</p><p>Suite</p>", u"\"titre suite\""_qs,
        true, u"Titre</p><p>Suite"_qs);
    // Invisible characters inside a word.
    row("soft hyphen, Windows-1252", u"Sujet"_qs, "mot de pas\xadse", u"passe"_qs, true, u"pas\u00adse"_qs);
    // The character is ignored when matching but stays in the hit, which must cover the text as it
    // is loaded.
    row("zero-width space", u"Sujet"_qs, "pas\xe2\x80\x8bse", u"passe"_qs, true, u"pas\u200bse"_qs);
    row("word joiner", u"Sujet"_qs, "pas\xe2\x81\xa0se", u"passe"_qs, true, u"pas\u2060se"_qs);
    row("zero-width joiner", u"Sujet"_qs, "pas\xe2\x80\x8dse", u"passe"_qs, true, u"pas\u200dse"_qs);
    row("byte-order mark inside", u"Sujet"_qs, "pas\xef\xbb\xbfse", u"passe"_qs, true, u"pas\ufeffse"_qs);
    // The reverse case: the invisible character is in the query and must be dropped from there as
    // well.
    row("soft hyphen typed", u"Sujet"_qs, "mot de passe", u"pas\u00adse"_qs, true, u"passe"_qs);
    // Apostrophes.
    row("acute accent as apostrophe", u"Sujet"_qs, "l\xc2\xb4" "\xc3\xa9t\xc3\xa9", u"l'ete"_qs, true,
        u"l\u00b4\u00e9t\u00e9"_qs);
    row("modifier letter apostrophe", u"Sujet"_qs, "l\xca\xbc" "\xc3\xa9t\xc3\xa9", u"l'ete"_qs, true,
        u"l\u02bc\u00e9t\u00e9"_qs);
    row("typographic apostrophe typed", u"Sujet"_qs, "l'\xc3\xa9t\xc3\xa9", u"l\u2019\u00e9t\u00e9"_qs, true,
        u"l'\u00e9t\u00e9"_qs);
    // Letters with a stroke.
    row("l with a stroke", u"Sujet"_qs, "\xc5\x81\xc3\xb3" "d\xc5\xba", u"lodz"_qs, true, u"\u0141\u00f3d\u017a"_qs);
    // Typed in capitals without the stroke, the query must still match. The literal is split
    // because "b" is a hexadecimal digit.
    row("o with a stroke", u"Sujet"_qs, "K\xc3\xb8" "benhavn", u"KOBENHAVN"_qs, true, u"K\u00f8benhavn"_qs);
    row("d with a stroke", u"Sujet"_qs, "\xc4\x90" "akovo", u"dakovo"_qs, true, u"\u0110akovo"_qs);
    row("stroke typed", u"Sujet"_qs, "wloclawek", u"W\u0142oc\u0142awek"_qs, true, u"wloclawek"_qs);
    // Markup alone is nothing to search for.
    row("only a tag", u"Sujet [b]"_qs, "[b]Gras[/b]", u"[b]"_qs, false);
}

// Writes the row's document, builds the index, then puts the same parsed query to the index and to
// the loaded text.
void FindMatchingTest::matching()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, text);
    QFETCH(QString, typed);
    QFETCH(bool, found);
    QFETCH(QString, hit);
    FindStore store;
    // The title is also the file's name, which is how the index comes to know it.
    const QString file = QStringLiteral("Forum/") + title + QStringLiteral(".txt");
    store.write(file, text);
    store.build();

    const FindQuery query = parseQuery(typed);
    const SearchResults results = store.index().search(query, 10);
    QCOMPARE(results.shown.size(), size_t(found ? 1 : 0));
    // Loaded from the file and not taken from the row's bytes, so that the positions of the hit
    // refer to decoded characters.
    const QString loaded = textfile::load(store.path(file));
    const TextHit first = firstHit(loaded, query);
    // For a row that is not found, or found by its title alone, both sides are empty: firstHit
    // must then find nothing in the text.
    QCOMPARE(first.found() ? loaded.mid(first.start, first.length) : QString(), found ? hit : QString());
}

QTEST_MAIN(FindMatchingTest)
#include "tst_findmatching.moc"
