/*
 * Compares whole preview pages, byte for byte, with pages written out by hand. preview() runs the
 * renderer on a text and expectedPage() surrounds an expected body with the fixed parts of the
 * page, so a change in a single space of the markup fails a row. The tests cover the tags alone
 * and together, the captions, the marking of fields, and the limits on size and work that end in
 * PageTooLarge.
 */
#include "ExpectedPage.h"
#include "render/PreviewPage.h"
#include "render/WorkingText.h"

#include <QtTest>

namespace {

// The block heads below leave their second div open; the closing tag in the text supplies its
// "</div>".
const QByteArray kCodeHead = "<div style=\"background : #CCCCCC;\"><strong>Code</strong></div>"
                             "<div style=\"padding: 7px; border:2px dotted #CCCCCC;\">";
// Unlike the code block, this one has a fixed height and scrolls.
const QByteArray kCodeboxHead = "<div style=\"background : #CCCCCC; overflow:auto\"><strong>Codebox</strong></div>"
                                "<div style=\"padding: 7px; border:2px dotted #CCCCCC; height:200px; overflow:auto;\">";
const QByteArray kPhpHead = "<div style=\"background : #CCCCCC;\"><strong>PHP</strong></div>"
                            "<div style=\"padding: 7px; border:2px dotted #CCCCCC;\">";
const QByteArray kModBox = "<span style=\"display : block; border : 2px solid #e5877a; background-color : #f1dfdc; "
                           "padding : 5px; margin-top : 5px;\">";
const QByteArray kCiteBox = "<span style=\"margin : 0px; padding : 0px; border-left : 2px solid #155c8a; "
                            "padding-left : 5px; display : block; color : #155c8a; margin-top : 10px; "
                            "margin-left : 20px;\">";
// Cut in two around the icon's address, which the tests read from the page instead of repeating it
// here.
const QByteArray kSpoilBoxStart = "<span style=\"display : block; border : 1px dashed #b6be79; color : #d0ea7f; "
                                  "padding : 5px; padding-left : 25px; margin-top : 5px; background : #d0ea7f url(";
const QByteArray kSpoilBoxEnd = ") no-repeat 5px 8px;\">";

// Takes the complete title, author included, such as "Citation (Ann)".
QByteArray quoteHead(const QByteArray &titleText)
{
    return "<div style=\"background : #bcd0ed;\"><strong>" + titleText +
           "</strong></div><div style=\"padding: 7px; border:2px dotted #CCCCCC;\">";
}

// The style, when there is one, must begin with a space, since it directly follows "<ol"; an empty
// one gives a plain "<ol>".
QByteArray list(const QByteArray &style) { return "<div style=\"padding: 5px\"><ol" + style + ">"; }

// Without captions the blocks are headed by the renderer's default words, such as "Code" and
// "Citation", which the expected heads contain.
QByteArray preview(const QByteArray &text, const render::PreviewCaptions &captions = {})
{
    return QByteArray::fromStdString(render::previewPage(text.toStdString(), captions));
}

} // namespace

class PreviewPageTest : public QObject
{
    Q_OBJECT
private slots:
    void convertsTags_data();
    void convertsTags();
    void convertsEveryTagOfEveryDialectInOrder();
    void captionsHeadBlocksWhenTheirStepRuns();
    void spoilerIconIsInline();
    void stopsAtTheSizeBound();
    void showsFieldsInAMarkedSpan_data();
    void showsFieldsInAMarkedSpan();
    void markingFieldsStopsAtTheSizeBound();
    void nestedLinksDoubleUntilTheBound();
    void stopsWhenTagRoundsRewriteThePageTooOften();
};

void PreviewPageTest::convertsTags_data()
{
    // The text between the page's fixed start and end, which expectedPage adds.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("body");

    // The last line gets a line end even when the text has none, so the expected bodies below all
    // finish with one.
    QTest::newRow("empty editor") << QByteArray() << QByteArray("<br>\r\n");
    QTest::newRow("every line end, in code and lists too")
        << QByteArray("a\r\n[code]b\r\nc[/code]\r\n[list][*]d\r\n[/list]")
        << "a<br>\r\n" + kCodeHead + "b<br>\r\nc</div><br>\r\n<div style=\"padding: 5px\"><ul><li>d<br>\r\n</ul></div><br>\r\n";
    // Only the pair of carriage return and line feed makes a line break.
    QTest::newRow("lone line feeds are text") << QByteArray("a\nb") << QByteArray("a\nb<br>\r\n");
    QTest::newRow("capital bold") << QByteArray("[B]x[/B]") << QByteArray("<b>x</b><br>\r\n");
    // The capital tag stays as typed because no small "[lien" occurs in the text. In the next row
    // the same tag is converted, since a small one further on lets the rule run, and it then
    // ignores case.
    QTest::newRow("link words need [lien in small letters")
        << QByteArray("[LIEN]a.fr[/LIEN]") << QByteArray("[LIEN]a.fr[/LIEN]<br>\r\n");
    QTest::newRow("link words, then in any case")
        << QByteArray("[LIEN]a.fr[/LIEN] [lien=b.fr]B[/lien]")
        << QByteArray("<a href=\"a.fr\">a.fr</a> <a href=\"b.fr\">B</a><br>\r\n");
    QTest::newRow("bare link") << QByteArray("[url]http://a.fr[/url]")
                               << QByteArray("<a href=\"http://a.fr\">http://a.fr</a><br>\r\n");
    QTest::newRow("targets quoted or not")
        << QByteArray("[url=\"http://a.fr\"]A[/url] [url=http://b.fr]B[/url]")
        << QByteArray("<a href=\"http://a.fr\">A</a> <a href=\"http://b.fr\">B</a><br>\r\n");
    QTest::newRow("capital link tags") << QByteArray("[URL]a.fr[/URL] [URL=b.fr]B[/URL]")
                                       << QByteArray("<a href=\"a.fr\">a.fr</a> <a href=\"b.fr\">B</a><br>\r\n");
    // The opening tag in mixed case stays as text, while its closing tag is still replaced, which
    // leaves a lone "</a>".
    QTest::newRow("mixed-case link tags are not counted")
        << QByteArray("[Url]a.fr[/Url]") << QByteArray("[Url]a.fr</a><br>\r\n");
    QTest::newRow("link without closing marker") << QByteArray("[url]a.fr") << QByteArray("[url]a.fr<br>\r\n");
    QTest::newRow("quote with a quoted author")
        << QByteArray("[quote=\"Ann\"]hi[/quote]") << quoteHead("Citation (Ann)") + "hi</div><br>\r\n";
    // Opening and closing tags are replaced separately: this opening is not recognised, yet its
    // closing still becomes "</div>".
    QTest::newRow("quote with a bare author stays")
        << QByteArray("[quote=Bob]hi[/quote]") << QByteArray("[quote=Bob]hi</div><br>\r\n");
    QTest::newRow("quote with an empty quoted author")
        << QByteArray("[quote=\"\"]hi[/QUOTE]") << quoteHead("Citation ()") + "hi</div><br>\r\n";
    QTest::newRow("quote without author") << QByteArray("[QUOTE]hi[/quote]")
                                          << quoteHead("Citation") + "hi</div><br>\r\n";
    // Level 3 stands for 12pt, with or without quotes.
    QTest::newRow("size levels quoted or not")
        << QByteArray("[size=3]a[/size][size=\"3\"]b[/size]")
        << QByteArray("<span style=\"font-size: 12pt; line-height: 100%;\">a</span>"
                      "<span style=\"font-size: 12pt; line-height: 100%;\">b</span><br>\r\n");
    // Level 2 gives 10pt. 9 is not a level, so it is taken as a percentage just like 150.
    QTest::newRow("percentage after a level")
        << QByteArray("[size=\"2\"]a[/size] [size=150]b[/size] [size=9]c[/size]")
        << QByteArray("<span style=\"font-size: 10pt; line-height: 100%;\">a</span> "
                      "<span style=\"font-size: 150%; line-height: normal;\">b</span> "
                      "<span style=\"font-size: 9%; line-height: normal;\">c</span><br>\r\n");
    QTest::newRow("size without closing bracket") << QByteArray("[size=150 a") << QByteArray("[size=150 a<br>\r\n");
    QTest::newRow("short colour pair") << QByteArray("[#FF0000]x[/#FF0000]")
                                       << QByteArray("<span style=\"color:#FF0000\">x</span><br>\r\n");
    // The third pair is typed in capitals but comes out as "#f00", the spelling of the first pair,
    // because the same value in another case is converted along with it. A capital value alone
    // keeps its capitals, as the row above shows.
    QTest::newRow("short colour tags of several values")
        << QByteArray("[#f00]a[/#f00] [#0f0]b[/#0f0] [#F00]c[/#F00]")
        << QByteArray("<span style=\"color:#f00\">a</span> <span style=\"color:#0f0\">b</span> "
                      "<span style=\"color:#f00\">c</span><br>\r\n");
    // Here too the quoted capital opening stays and its closing becomes "</span>".
    QTest::newRow("colour names and quoted colours")
        << QByteArray("[color=red]a[/color] [COLOR=\"blue\"]b[/Color]")
        << QByteArray("<span style=\"color:red\">a</span> [COLOR=\"blue\"]b</span><br>\r\n");
    // Closing a numbered list writes "</ol></ul></div>", while a plain list ends with
    // "</ul></div>".
    QTest::newRow("two numbered lists of one kind")
        << QByteArray("[list=1][*]a[/list][list=1][*]b[/list]")
        << list("") + "<li>a</ol></ul></div>" + list("") + "<li>b</ol></ul></div><br>\r\n";
    // The two differ by case alone, so this rule must not ignore case as others do.
    QTest::newRow("small and capital letter lists keep their styles")
        << QByteArray("[list=a][*]a[/list][list=A][*]b[/list]")
        << list(" style=\"list-style-type: lower-alpha;\"") + "<li>a</ol></ul></div>" +
               list(" style=\"list-style-type: upper-alpha;\"") + "<li>b</ol></ul></div><br>\r\n";
    // Without an item the opening tags vanish, and the closing one is treated as that of a plain
    // list.
    QTest::newRow("numbered list tag without items is dropped")
        << QByteArray("[list=1][/list] [list=i]x") << QByteArray("</ul></div> x<br>\r\n");
    QTest::newRow("two e-mail pairs") << QByteArray("[email]a@b.fr[/email] [email]c@d.fr[/email]")
                                      << QByteArray("<a href=\"mailto:a@b.fr\">a@b.fr</a> "
                                                    "<a href=\"mailto:c@d.fr\">c@d.fr</a><br>\r\n");
    // Each half is replaced even without its partner: a lone closing ends a link that was not
    // opened, and a lone opening takes the rest of the line into the address.
    QTest::newRow("lone e-mail tags") << QByteArray("[/email] [email]a@b.fr")
                                      << QByteArray("\"></a> <a href=\"mailto:a@b.fr<br>\r\n");
    QTest::newRow("html passes unescaped") << QByteArray("<b>&amp;</b> <script>x</script>")
                                           << QByteArray("<b>&amp;</b> <script>x</script><br>\r\n");
    QTest::newRow("image") << QByteArray("[IMG]a.png[/img]")
                           << QByteArray("<img src=\"a.png\" alt=\"image\" ><br>\r\n");
}

void PreviewPageTest::convertsTags()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, body);

    QCOMPARE(preview(text), expectedPage(body));
}

void PreviewPageTest::convertsEveryTagOfEveryDialectInOrder()
{
    // All the kinds of tag share one text, so that a step that disturbs the output of another
    // shows up. The expected body further down follows the same lines in the same order.
    const QByteArray text =
        "[b]B[/b] [U]U[/u] [i]I[/i] [s]S[/s] [no]N[/no] [g]G[/g] [strike]K[/strike]\r\n"
        "[rouge]r[/rouge] [vert]v[/vert] [bleu]b[/bleu] <gras>g</gras> <ital>t</ital> <souligne>s</souligne> "
        "<code>c</code>\r\n"
        "[lien=http://a.fr]A[/lien] [lien]http://b.fr[/lien] [URL=\"http://c.fr\"]C[/URL] [url]http://d.fr[/url]\r\n"
        "[#FF0000]red[/#FF0000] [#00f]blue[/#00f] [color=green]G[/color] [color=\"navy\"]N[/color]\r\n"
        "[cpp]int a;[/cpp] [fixed]f[/fixed] [codebox]cb[/codebox] [code]x[/code] [php]p[/php]\r\n"
        "[center]c[/center] [left]l[/left] [right]r[/right] [indent]i[/indent]\r\n"
        "[email]a@b.fr[/email] [email]c@d.fr[/email]\r\n"
        "[spoiler]s[/spoiler] [spoil]m[/spoil] [mod]o[/mod] [cite]t[/cite] H[sub]2[/sub]O x[sup]2[/sup]\r\n"
        "[quote=\"Ann\"]q[/quote] [quote]r[/quote] [quote=Bob]s[/quote]\r\n"
        "[img]http://e.fr/i.png[/img]\r\n"
        "[list=1][*]one[/list] [list=a][*]a[/list] [list=A][*]A[/list] [list=I][*]I[/list] [list=i][*]i[/list] "
        "[list][*]b[/list]\r\n"
        "[size=1]1[/size] [size=\"5\"]5[/size] [size=150]P[/size]";

    const QByteArray result = preview(text);

    // The spoiler box's icon is the program's own; the rest is fixed.
    const qsizetype iconAt = result.indexOf(kSpoilBoxStart) + kSpoilBoxStart.size();
    const qsizetype iconEnd = result.indexOf(kSpoilBoxEnd, iconAt);
    QVERIFY(iconAt >= kSpoilBoxStart.size() && iconEnd > iconAt);
    // Goes back into the expected body as it is, so this test says nothing about the icon;
    // spoilerIconIsInline looks into it.
    const QByteArray icon = result.mid(iconAt, iconEnd - iconAt);

    // Some results are easy to take for slips: [no] strikes out like [s], [fixed] and [cpp] use
    // the Code head, and [quote=Bob] stays as text while its closing is converted. [spoiler] is
    // black on black within the line, whereas [spoil] is a box with an icon.
    const QByteArray body =
        "<b>B</b> <u>U</u> <i>I</i> <s>S</s> <s>N</s> <b>G</b> <s>K</s><br>\r\n"
        "<span style=\"color:red\">r</span> <span style=\"color:green\">v</span> <span style=\"color:blue\">b</span> "
        "<b>g</b> <i>t</i> <u>s</u> <pre>c</pre><br>\r\n"
        "<a href=\"http://a.fr\">A</a> <a href=\"http://b.fr\">http://b.fr</a> <a href=\"http://c.fr\">C</a> "
        "<a href=\"http://d.fr\">http://d.fr</a><br>\r\n"
        "<span style=\"color:#FF0000\">red</span> <span style=\"color:#00f\">blue</span> "
        "<span style=\"color:green\">G</span> <span style=\"color:navy\">N</span><br>\r\n" +
        kCodeHead + "int a;</div> " + kCodeHead + "f</div> " + kCodeboxHead + "cb</div> " + kCodeHead + "x</div> " +
        kPhpHead + "p</div><br>\r\n"
        "<p align=\"center\">c</p> <p align=\"left\">l</p> <p align=\"right\">r</p> <blockquote>i</blockquote><br>\r\n"
        "<a href=\"mailto:a@b.fr\">a@b.fr</a> <a href=\"mailto:c@d.fr\">c@d.fr</a><br>\r\n"
        "<span style=color:#000000;background:#000000>s</span> " +
        kSpoilBoxStart + icon + kSpoilBoxEnd + "m</span> " + kModBox + "o</span> " + kCiteBox +
        "t</span> H<sub>2</sub>O x<sup>2</sup><br>\r\n" +
        quoteHead("Citation (Ann)") + "q</div> " + quoteHead("Citation") + "r</div> [quote=Bob]s</div><br>\r\n"
        "<img src=\"http://e.fr/i.png\" alt=\"image\" ><br>\r\n" +
        list("") + "<li>one</ol></ul></div> " + list(" style=\"list-style-type: lower-alpha;\"") +
        "<li>a</ol></ul></div> " + list(" style=\"list-style-type: upper-alpha;\"") + "<li>A</ol></ul></div> " +
        list(" style=\"list-style-type: upper-roman;\"") + "<li>I</ol></ul></div> " +
        list(" style=\"list-style-type: lower-roman;\"") + "<li>i</ol></ul></div> " +
        "<div style=\"padding: 5px\"><ul><li>b</ul></div><br>\r\n"
        "<span style=\"font-size: 8pt; line-height: 100%;\">1</span> "
        "<span style=\"font-size: 18pt; line-height: 100%;\">5</span> "
        "<span style=\"font-size: 150%; line-height: normal;\">P</span><br>\r\n";

    QCOMPARE(result, expectedPage(body));
}

void PreviewPageTest::captionsHeadBlocksWhenTheirStepRuns()
{
    // A block head is written where its step stands in the chain: steps after
    // it convert tags in the caption, steps before it do not.
    render::PreviewCaptions captions;
    // The literal is cut after the accented letter because d and e are hexadecimal digits and
    // would be read as part of the \xB3 escape.
    captions.code = "[sub]C\xC3\xB3" "de[/sub]";
    // The step for bold runs before the one for quotes, so "[b]" stays in the head. The step for
    // images runs after it and replaces "[img]" even without a closing tag.
    captions.quote = "[b]Q[/b] [img]";

    // Both tags take their head from the same caption, and the later step for [sub] converts it in
    // each.
    QCOMPARE(preview("[cpp]a[/cpp][code]b[/code]", captions),
             expectedPage("<div style=\"background : #CCCCCC;\"><strong><sub>C\xC3\xB3" "de</sub></strong></div>"
                          "<div style=\"padding: 7px; border:2px dotted #CCCCCC;\">a</div>"
                          "<div style=\"background : #CCCCCC;\"><strong><sub>C\xC3\xB3" "de</sub></strong></div>"
                          "<div style=\"padding: 7px; border:2px dotted #CCCCCC;\">b</div><br>\r\n"));
    QCOMPARE(preview("[quote]a[/quote]", captions),
             expectedPage(quoteHead("[b]Q[/b] <img src=\"") + "a</div><br>\r\n"));
}

void PreviewPageTest::spoilerIconIsInline()
{
    const QByteArray result = preview("[spoil]x[/spoil]");
    const qsizetype iconAt = result.indexOf(kSpoilBoxStart);
    // Checked before iconAt is used: with -1 the icon would be cut from the wrong place.
    QVERIFY(iconAt >= 0);
    // Base64 has no closing parenthesis, so the first one found ends the address.
    const qsizetype iconEnd = result.indexOf(')', iconAt);
    const QByteArray icon = result.mid(iconAt + kSpoilBoxStart.size(), iconEnd - iconAt - kSpoilBoxStart.size());
    const QByteArray prefix = "data:image/svg+xml;base64,";
    QVERIFY2(icon.startsWith(prefix), icon.constData());
    // By default the decoder skips invalid characters; with this option they make the result
    // false, which the next check catches.
    const auto decoded = QByteArray::fromBase64Encoding(icon.mid(prefix.size()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(decoded);
    QVERIFY(decoded.decoded.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    QVERIFY(decoded.decoded.endsWith("</svg>"));
    // An icon with no href refers to no other resource, so it needs nothing beyond the page
    // itself.
    QVERIFY(!decoded.decoded.contains("href"));
}

void PreviewPageTest::stopsAtTheSizeBound()
{
    // No step of this text makes the page shorter, so the finished page is
    // the largest the text ever was: it fits a bound of its own size exactly.
    const std::string text = "[url]a[/url] [b]b[/b]\r\n[img]c[/img]";
    const std::string full = render::previewPage(text, {});
    // The bound is inclusive: a page of exactly that size is made, and one byte less is refused
    // below.
    QCOMPARE(render::previewPage(text, {}, full.size()), full);
    QVERIFY_THROWS_EXCEPTION(render::PageTooLarge, render::previewPage(text, {}, full.size() - 1));
    // A text without tags is held to the bound as well: 200 bytes cannot fit in 100.
    QVERIFY_THROWS_EXCEPTION(render::PageTooLarge, render::previewPage(std::string(200, 'x'), {}, 100));
}

void PreviewPageTest::showsFieldsInAMarkedSpan_data()
{
    // The whole page and not just the body, because the part around the body differs:
    // expectedPageWithFields stands for a page with the span's style, expectedPage for one
    // without.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("page");
    const QByteArray br = "<br>\r\n";
    // The span's style is in the page exactly when a span is.
    QTest::newRow("field") << QByteArray("Bonjour {{pseudo}} !")
                           << expectedPageWithFields("Bonjour <span class=\"field\">{{pseudo}}</span> !" + br);
    // The span shows the bare name: the spaces around it and the default with its tags are gone.
    QTest::newRow("default left out") << QByteArray("{{ pseudo |[b]membre[/b]}}")
                                      << expectedPageWithFields("<span class=\"field\">{{pseudo}}</span>" + br);
    QTest::newRow("in bold") << QByteArray("[b]{{nom}}[/b]")
                             << expectedPageWithFields("<b><span class=\"field\">{{nom}}</span></b>" + br);
    // An address is inside a quoted attribute, where a span would break the link, so a field there
    // is written without one.
    QTest::newRow("link address and text")
        << QByteArray("[url={{lien}}]{{titre}}[/url]")
        << expectedPageWithFields("<a href=\"{{lien}}\"><span class=\"field\">{{titre}}</span></a>" + br);
    // One field in the text appears twice on the page, marked as link text and plain in the
    // address.
    QTest::newRow("bare link") << QByteArray("[url]{{lien}}[/url]")
                               << expectedPageWithFields("<a href=\"{{lien}}\"><span class=\"field\">{{lien}}</span></a>" + br);
    // Without a span the field is still reduced to its name: "{{ lien|x}}" becomes "{{lien}}".
    QTest::newRow("only in a link address, no span")
        << QByteArray("[url={{ lien|x}}]ici[/url]") << expectedPage("<a href=\"{{lien}}\">ici</a>" + br);
    // A "<" typed as text opens no tag, so the field after it must not be taken for part of an
    // attribute.
    QTest::newRow("less-than sign in the text") << QByteArray("a < b {{x}}")
                                                << expectedPageWithFields("a < b <span class=\"field\">{{x}}</span>" + br);
    QTest::newRow("non-Latin name")
        << QByteArray("{{\xd0\xb8\xd0\xbc\xd1\x8f}}")
        << expectedPageWithFields("<span class=\"field\">{{\xd0\xb8\xd0\xbc\xd1\x8f}}</span>" + br);
    // The backslash is dropped here because the text also has a field. In the row after the next
    // comment the escape stands alone, and the page keeps its backslash.
    QTest::newRow("escape") << QByteArray("\\{{pseudo}} {{a}}")
                            << expectedPageWithFields("{{pseudo}} <span class=\"field\">{{a}}</span>" + br);
    // No field is found, so the page is left as converted, backslash included.
    QTest::newRow("escape without fields") << QByteArray("\\{{pseudo}}") << expectedPage("\\{{pseudo}}" + br);
    QTest::newRow("not fields") << QByteArray("{{}} {x} {{a.b}}") << expectedPage("{{}} {x} {{a.b}}" + br);
    QTest::newRow("no field") << QByteArray("Bonjour") << expectedPage("Bonjour" + br);
}

void PreviewPageTest::showsFieldsInAMarkedSpan()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, page);
    QCOMPARE(preview(text), page);
}

void PreviewPageTest::markingFieldsStopsAtTheSizeBound()
{
    // The converted text fits this bound; with the span around its field it
    // is one byte too large, before the footer is added.
    const std::string text = "{{a}}";
    const std::string full = render::previewPage(text, {});
    QCOMPARE(render::previewPage(text, {}, full.size()), full);
    // What remains without the footer is the marked text with the start of the page. If full were
    // 1000 bytes and the footer 20, that part would be 980 and this bound 979.
    const std::size_t oneShort = full.size() - std::size_t(kExpectedPageFooter.size()) - 1;
    QVERIFY_THROWS_EXCEPTION(render::PageTooLarge, render::previewPage(text, {}, oneShort));
}

void PreviewPageTest::nestedLinksDoubleUntilTheBound()
{
    // Each level copies the value twice, worked out by hand for two levels.
    QCOMPARE(preview("[url][url]x[/url][/url]"),
             expectedPage("<a href=\"<a href=\"x\">[url]x</a>\">x\">[url]x</a></a><br>\r\n"));

    // Builds openings, an 18-byte address and as many closings, so nested(2) has the shape of the
    // text checked above.
    auto nested = [](int levels) {
        std::string text;
        for (int k = 0; k < levels; ++k)
            text += "[url]";
        text += "http://example.com";
        for (int k = 0; k < levels; ++k)
            text += "[/url]";
        return text;
    };
    // Two copies a level make 4096 after twelve levels. At 18 bytes each that is 73,728 bytes of
    // address alone, and the tags around them take the page past 100,000.
    const std::string twelve = render::previewPage(nested(12), {});
    QVERIFY(twelve.size() > 100'000 && twelve.size() < render::kPageSizeLimit);
    // Thirty levels would make over a thousand million copies, so the refusal has to come while
    // the page grows and not once it is finished.
    QVERIFY_THROWS_EXCEPTION(render::PageTooLarge, render::previewPage(nested(30), {}));
}

void PreviewPageTest::stopsWhenTagRoundsRewriteThePageTooOften()
{
    // A capital tag before the others makes every round of the e-mail rule
    // search and rewrite the whole page: 41 rounds over a page that grows to
    // the size of `full`, some thirty times that size in all.
    std::string text = "[EMAIL]a[/email]";
    for (int k = 0; k < 40; ++k)
        text += "[email]a[/email]";
    const std::string full = render::previewPage(text, {});
    // The work allowed grows with the size bound: sixteen times the page's size is enough for all
    // the rounds.
    QCOMPARE(render::previewPage(text, {}, 16 * full.size()), full);
    // A plain exception check would see the type alone; catching it by hand lets the test ask
    // which bound was hit.
    try {
        // The finished page would fit twice into this bound, so its size cannot be the reason for
        // the refusal.
        render::previewPage(text, {}, 2 * full.size());
        QFAIL("the page was made");
    } catch (const render::PageTooLarge &refusal) {
        QCOMPARE(refusal.bound(), render::PageTooLarge::Bound::Work);
    }
}

// The renderer is called directly, with no event loop or application object.
QTEST_APPLESS_MAIN(PreviewPageTest)
#include "tst_previewpage.moc"
