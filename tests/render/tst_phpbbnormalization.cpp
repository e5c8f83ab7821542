/*
 * Checks the analysis and conversion of BBCode into the form wanted for phpBB. Counting comes
 * first; the counts then feed the three-line report, the decision whether a conversion is needed,
 * and the conversion itself. The tables fix exact bytes, including results that depend on upper
 * and lower case.
 */
#include "render/PhpbbNormalization.h"

#include <QtTest>

namespace {

const QByteArray kColorOk = "BBcode Color : ok";
const QByteArray kColorChange = "BBcode [COLOR=\"color\"] => [Color=color]";
const QByteArray kUrlOk = "BBcode Url : ok";
const QByteArray kUrlChange = "BBcode [URL=\"url\"][/url] => [URL=url][/url]";
const QByteArray kQuoteOk = "BBcode Quote : ok";
const QByteArray kQuoteChange = "BBcode [QUOTE=author] => [QUOTE=\"author\"]";

// The order is fixed as colour, link, quote, with a line end between the lines but none after the
// last.
QByteArray lines(const QByteArray &color, const QByteArray &url, const QByteArray &quote)
{
    return color + "\r\n" + url + "\r\n" + quote;
}

} // namespace

class PhpbbNormalizationTest : public QObject
{
    Q_OBJECT
private slots:
    void reports_data();
    void reports();
    void converts_data();
    void converts();
};

void PhpbbNormalizationTest::reports_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<bool>("needed");

    QTest::newRow("none of the forms") << QByteArray("[b]x[/b] [color=red]r[/color] [url=a.fr]a[/url] [quote]q[/quote]")
                                       << lines(kColorOk, kUrlOk, kQuoteOk) << false;
    // Authors follow the opposite rule to links and colours: theirs must have quotes, so these
    // tags need no change.
    QTest::newRow("quoted authors are ok") << QByteArray("[quote=\"a\"]x[/quote][quote=\"b\"]y[/quote]")
                                           << lines(kColorOk, kUrlOk, kQuoteOk) << false;
    QTest::newRow("quoted colour and link") << QByteArray("[url=\"a.fr\"]a[/url] [color=\"red\"]r[/color]")
                                            << lines(kColorChange, kUrlChange, kQuoteOk) << true;
    // One bare author is enough to ask for a conversion, even beside a quoted one.
    QTest::newRow("bare author among quoted ones") << QByteArray("[quote=\"a\"]x[/quote][quote=b]y[/quote]")
                                                   << lines(kColorOk, kUrlOk, kQuoteChange) << true;
    // Counting looks at lower-case tags only, so these three leave the text reported as ok.
    QTest::newRow("capital tags are not counted") << QByteArray("[COLOR=\"red\"] [URL=\"a\"] [QUOTE=b]")
                                                  << lines(kColorOk, kUrlOk, kQuoteOk) << false;
    QTest::newRow("empty text") << QByteArray() << lines(kColorOk, kUrlOk, kQuoteOk) << false;
}

void PhpbbNormalizationTest::reports()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, report);
    QFETCH(bool, needed);

    const render::PhpbbCounts counts = render::countPhpbbForms(text.toStdString());
    QCOMPARE(QByteArray::fromStdString(render::phpbbReport(counts)), report);
    QCOMPARE(counts.conversionNeeded(), needed);
}

void PhpbbNormalizationTest::converts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("quoted link and colour lose their quotes")
        << QByteArray("[url=\"http://a.fr\"]A[/url] [color=\"red\"]r[/color] [url=\"b\"]B[/url]")
        << QByteArray("[url=http://a.fr]A[/url] [color=red]r[/color] [url=b]B[/url]");
    QTest::newRow("bare author gets quotes, quoted one kept")
        << QByteArray("[quote=bob]x[/quote] [quote=\"ann\"]y[/quote]")
        << QByteArray("[quote=\"bob\"]x[/quote] [quote=\"ann\"]y[/quote]");
    // An empty author is still a bare one and receives an empty pair of quotes.
    QTest::newRow("empty author") << QByteArray("[quote=]x[/quote]") << QByteArray("[quote=\"\"]x[/quote]");
    // IQUOTE tags already in the text come out as quote tags, whatever their case, and their
    // values get no quotes.
    QTest::newRow("the user's own markers, in any case")
        << QByteArray("[quote=bob] [IQUOTE=x] [iquote=y]") << QByteArray("[quote=\"bob\"] [quote=x] [quote=y]");
    // Here only the link calls for conversion. Without a quote tag the marker is left exactly as
    // typed.
    QTest::newRow("markers stay when there is no quote tag")
        << QByteArray("[url=\"a\"] [Iquote=x]") << QByteArray("[url=a] [Iquote=x]");
    // Only the lower-case link is counted, which allows one replacement. The replacement ignores
    // case and takes the first match, so the capital tag changes and the lower-case one keeps its
    // quotes.
    QTest::newRow("first match in any case is the one changed")
        << QByteArray("[URL=\"a\"]x [url=\"a\"]y") << QByteArray("[url=a]x [url=\"a\"]y");
    // The same happens with authors: the one counted tag leads to one change, made on the earlier
    // capital tag.
    QTest::newRow("a capital quote tag with the same author")
        << QByteArray("[QUOTE=bob]x [quote=bob]y") << QByteArray("[quote=\"bob\"]x [quote=bob]y");
    // The tag is counted as needing work, but with no closing bracket there is no complete author
    // to quote, so the text stays as it is.
    QTest::newRow("author without closing bracket") << QByteArray("[quote=bob") << QByteArray("[quote=bob");
    // The colour value lacks its closing quote, so that tag is left alone, while the link after it
    // is still converted.
    QTest::newRow("quoted value without closing marker")
        << QByteArray("[color=\"red] [url=\"a\"]") << QByteArray("[color=\"red] [url=a]");
}

void PhpbbNormalizationTest::converts()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    const std::string source = text.toStdString();
    const render::PhpbbCounts counts = render::countPhpbbForms(source);
    // Each row must call for conversion, even those whose tags turn out to be unchangeable.
    QVERIFY(counts.conversionNeeded());
    // The counts must come from the very text being converted, since they steer how much is
    // changed.
    QCOMPARE(QByteArray::fromStdString(render::normalizeForPhpbb(source, counts)), expected);
}

QTEST_APPLESS_MAIN(PhpbbNormalizationTest)
#include "tst_phpbbnormalization.moc"
