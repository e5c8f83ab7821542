/*
 * Checks which stretches of a text are handed to the dictionary as words and which are passed
 * over, such as markup, code, links, addresses and words in capitals. Most tests go through
 * wordsOf, which turns the spans found by splitWords back into text to compare. A code block can
 * run on from one call to the next: splitWords returns the tag still open, and the caller passes
 * it in with the following line. The markup rows are generated from the tag functions of each
 * dialect, so the splitter is tested against the tags those functions really give.
 */
#include "bbcode/Dialect.h"
#include "bbcode/TagForms.h"
#include "spell/WordSplitter.h"

#include <QtTest>

// Which parts of a text are words for the dictionary.
class WordSplitterTest : public QObject
{
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void toolbarMarkupIsNoWord_data();
    void toolbarMarkupIsNoWord();
    void codeBlockGoesOnOverLines();
    void megabyteWithoutBlankIsNoWord();
    void dictionaryFormHasStraightApostrophes();
};

namespace {

// A null `openCode` means that the text starts outside any code block; otherwise it starts inside
// the block of that tag.
QStringList wordsOf(const QString &text, const render::DialectTag *openCode = nullptr)
{
    QStringList words;
    // The range is a data member of a temporary; binding it keeps the whole result alive until the
    // loop ends.
    for (const spell::WordSpan &span : spell::splitWords(text, openCode).words)
        words.append(text.mid(span.start, span.length));
    return words;
}

} // namespace

void WordSplitterTest::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("plain") << u"Bonjour, merci !"_qs << QStringList{u"Bonjour"_qs, u"merci"_qs};
    // Apostrophes and hyphens between letters join them into one word; the row with quotes and
    // dashes apart shows them dropped at the edges.
    QTest::newRow("elisions") << u"l'équipe aujourd'hui qu'il c'est-à-dire"_qs
                              << QStringList{u"l'équipe"_qs, u"aujourd'hui"_qs, u"qu'il"_qs, u"c'est-à-dire"_qs};
    // The span keeps the apostrophe as typed; making it straight is left to dictionaryForm.
    QTest::newRow("typographic apostrophe") << u"l\u2019équipe aujourd\u2019hui"_qs
                                            << QStringList{u"l\u2019équipe"_qs, u"aujourd\u2019hui"_qs};
    QTest::newRow("quotes and dashes apart") << u"«mot» 'cité' -tiret- fin-"_qs
                                             << QStringList{u"mot"_qs, u"cité"_qs, u"tiret"_qs, u"fin"_qs};
    QTest::newRow("Spanish marks") << u"¿Dónde? ¡Hola!"_qs << QStringList{u"Dónde"_qs, u"Hola"_qs};
    QTest::newRow("English contractions") << u"don't it's"_qs << QStringList{u"don't"_qs, u"it's"_qs};
    QTest::newRow("square tags") << u"[b]gras[/b] [color=#FF0000]rouge[/color] [#00FF00]vert[/#00FF00]"_qs
                                 << QStringList{u"gras"_qs, u"rouge"_qs, u"vert"_qs};
    QTest::newRow("link tag and its value") << u"[url=http://exemple.fr/chemin]le lien[/url]"_qs
                                            << QStringList{u"le"_qs, u"lien"_qs};
    // The value is over 600 characters long, so a tag must be recognised however far its closing
    // bracket is, at least up to there.
    QTest::newRow("long link tag") << u"[url=http://exemple.fr/"_qs + QString(600, u'a') + u"]le lien[/url]"_qs
                                   << QStringList{u"le"_qs, u"lien"_qs};
    QTest::newRow("angle tags") << u"<gras>fort</gras> <a href=\"x\">ici</a>"_qs
                                << QStringList{u"fort"_qs, u"ici"_qs};
    // Brackets alone make no tag: with an unknown name inside, the contents are checked like other
    // text.
    QTest::newRow("brackets that are no tags") << u"[voir plus bas] <Important>"_qs
                                               << QStringList{u"voir"_qs, u"plus"_qs, u"bas"_qs, u"Important"_qs};
    QTest::newRow("code") << u"avant [code]int mian;[/code] après"_qs << QStringList{u"avant"_qs, u"après"_qs};
    QTest::newRow("cpp") << u"[cpp]vodi[/cpp]fin"_qs << QStringList{u"fin"_qs};
    QTest::newRow("php") << u"[php]echo $x;[/php]"_qs << QStringList{};
    QTest::newRow("codebox") << u"[codebox]nimporte[/codebox]"_qs << QStringList{};
    QTest::newRow("angle code") << u"<code>quoa</code> ok"_qs << QStringList{u"ok"_qs};
    QTest::newRow("code left open") << u"voici [code]la suite"_qs << QStringList{u"voici"_qs};
    // [/cpp] does not close [code], so b is still code and the words begin again after [/code].
    QTest::newRow("another closing tag does not end code") << u"[code]a[/cpp]b[/code]c"_qs << QStringList{u"c"_qs};
    QTest::newRow("links") << u"voir https://exemple.fr/pagee, www.siteweb.fr et <http://x.fr/y>"_qs
                           << QStringList{u"voir"_qs, u"et"_qs};
    QTest::newRow("addresses and names") << u"écrire à jean.dupont@exemple.fr ou @pseudo, lire notes.txt"_qs
                                         << QStringList{u"écrire"_qs, u"à"_qs, u"ou"_qs, u"lire"_qs};
    // A digit or an underscore rules out the whole run, not just the part around it: 3ème does not
    // leave ème, nor mot_clé mot and clé.
    QTest::newRow("digits") << u"le 3ème mp3 x86 12-15 mot_clé"_qs << QStringList{u"le"_qs};
    QTest::newRow("capitals") << u"HTML, FAQ et ÉTÉ mais Paris"_qs << QStringList{u"et"_qs, u"mais"_qs, u"Paris"_qs};
    // The small l before the apostrophe does not save l'ÉTÉ: the part after it is all capitals. In
    // L'équipe it is not, so the word is kept.
    QTest::newRow("elided capitals") << u"l'ÉTÉ L'équipe"_qs << QStringList{u"L'équipe"_qs};
    // The name of a field is skipped, but the default after the bar is text that a reader may see,
    // so it is checked.
    QTest::newRow("field names, not defaults") << u"{{pseudo}} et {{ nom du forum |cher forum}}"_qs
                                               << QStringList{u"et"_qs, u"cher"_qs, u"forum"_qs};
    // U+1D400 takes two UTF-16 units, so letters must be read by code point; testing each QChar
    // alone would split the word into a and b.
    QTest::newRow("letters beyond the BMP") << u"a\U0001D400b c"_qs << QStringList{u"a\U0001D400b"_qs, u"c"_qs};
}

void WordSplitterTest::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(wordsOf(text), words);
}

void WordSplitterTest::toolbarMarkupIsNoWord_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    for (int d = 0; d < kDialectCount; ++d) {
        const Dialect dialect = dialectAt(d);
        const auto add = [&](const QString &what, const TagPair &pair) {
            QTest::addRow("%s %s", qPrintable(dialectName(dialect)), qPrintable(what)) << pair.opening << pair.closing;
        };
        // The loop covers the buttons numbered from 0 up to Code, so one placed after Code in the
        // enum would get no row. A button that has no tags in a dialect is passed over.
        for (int b = 0; b <= int(TagButton::Code); ++b)
            if (const auto pair = buttonTags(TagButton(b), dialect))
                add(QString::number(b), *pair);
        add(u"spoiler"_qs, spoilerTags(dialect));
        // The address has ?, = and &, none of which may end the tag early or let part of the
        // address out as a word.
        add(u"link"_qs, linkTags(dialect, u"https://exemple.fr/a?b=c&d=e"_qs));
        add(u"colour"_qs, colourTags(dialect, u"#123456"_qs));
    }
}

void WordSplitterTest::toolbarMarkupIsNoWord()
{
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    const QString text = u"avant "_qs + opening + u"dedans"_qs + closing + u" après"_qs;
    // What is expected depends on the opening tag itself: for a bare code tag in either kind of
    // bracket, dedans is code and must vanish; for others it must remain.
    const bool code = QRegularExpression(u"^[\\[<](code|cpp|php|codebox)[\\]>]"_qs).match(opening).hasMatch();
    const QStringList expected = code ? QStringList{u"avant"_qs, u"après"_qs}
                                      : QStringList{u"avant"_qs, u"dedans"_qs, u"après"_qs};
    QCOMPARE(wordsOf(text), expected);
}

void WordSplitterTest::codeBlockGoesOnOverLines()
{
    // The line ends inside [cpp], so the result carries that tag, to be given to the calls for the
    // following lines.
    const spell::SplitWords first = spell::splitWords(u"texte [cpp]int mian;"_qs);
    QVERIFY(first.openCode);
    QCOMPARE(first.openCode->name, std::string_view("cpp"));
    QCOMPARE(wordsOf(u"void fonctoin();"_qs, first.openCode), QStringList{});
    // A closing tag of another code block does not end it.
    QVERIFY(spell::splitWords(u"[/code] encore"_qs, first.openCode).openCode);
    // The closing tag clears the open code, and the rest of the same line is split into words
    // again.
    const spell::SplitWords last = spell::splitWords(u"}[/cpp] suite"_qs, first.openCode);
    QVERIFY(!last.openCode);
    QCOMPARE(wordsOf(u"}[/cpp] suite"_qs, first.openCode), QStringList{u"suite"_qs});
}

void WordSplitterTest::megabyteWithoutBlankIsNoWord()
{
    const QString longest(spell::kLongestWord, u'a');
    // A word of exactly kLongestWord characters is still kept, so the limit is inclusive.
    QCOMPARE(wordsOf(longest + u" b"_qs), (QStringList{longest, u"b"_qs}));
    // The run of over a million letters is dropped whole, not cut into pieces of allowed length,
    // and the word after it is still found.
    const QString line = QString(1024 * 1024, u'é') + u" mot"_qs;
    QCOMPARE(wordsOf(line), QStringList{u"mot"_qs});
    // Joined by hyphens, still one word too long.
    QString joined;
    // This makes 300,002 characters with the final cd. The length counts over the hyphens, or each
    // short ab would pass as a word.
    for (int i = 0; i < 100'000; ++i)
        joined += u"ab-"_qs;
    QCOMPARE(wordsOf(joined + u"cd"_qs), QStringList{});
}

// Both the typographic apostrophe U+2019 and the modifier letter U+02BC become the plain one, so
// either typing finds the same dictionary entry.
void WordSplitterTest::dictionaryFormHasStraightApostrophes()
{
    QCOMPARE(spell::dictionaryForm(u"l\u2019équipe"_qs), u"l'équipe"_qs);
    QCOMPARE(spell::dictionaryForm(u"don\u02BCt"_qs), u"don't"_qs);
}

QTEST_GUILESS_MAIN(WordSplitterTest)
#include "tst_wordsplitter.moc"
