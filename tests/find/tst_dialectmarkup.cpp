/*
 * Checks folding against the tables of tags from both sides. One test wraps a word in the tag
 * pairs built for each dialect and expects the bare word back from the fold. The other builds a
 * sample from each square tag in the preview's own table, and requires that its opening tag be
 * gone from the page and both tags from the folded text.
 */
#include "bbcode/TagForms.h"
#include "find/TextFolding.h"
#include "render/DialectTags.h"
#include "render/PreviewPage.h"

#include <QtTest>

// The markup that the find leaves out of texts is the markup of the
// dialects: every tag that the toolbar writes, and only tags that the
// preview converts.
class DialectMarkupTest : public QObject
{
    Q_OBJECT
private slots:
    void toolbarTagsAreLeftOut_data();
    void toolbarTagsAreLeftOut();
    void everySquareTagIsConvertedByThePreview();
};

void DialectMarkupTest::toolbarTagsAreLeftOut_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    const auto add = [](const QString &name, const TagPair &pair) {
        QTest::newRow(qPrintable(name)) << pair.opening << pair.closing;
    };
    for (int d = 0; d < kDialectCount; ++d) {
        const Dialect dialect = dialectAt(d);
        const QString prefix = dialectName(dialect) + u' ';
        // A button without tags in this dialect yields no pair and so no row.
        for (int b = 0; b <= int(TagButton::Code); ++b)
            if (const auto pair = buttonTags(TagButton(b), dialect))
                add(prefix + QString::number(b), *pair);
        add(prefix + u"spoiler"_qs, spoilerTags(dialect));
        add(prefix + u"link"_qs, linkTags(dialect, u"https://exemple.fr/a?b=c&d=e"_qs));
        for (const char *code : {"#FF0000", "#0000FF", "#80FF80", "#123456"})
            add(prefix + QLatin1String(code), colourTags(dialect, QLatin1String(code)));
    }
    for (const char *size : {"12", "150", "-5"})
        add(u"size "_qs + QLatin1String(size), *sizeTags(QLatin1String(size)));
    for (const char *entry : {"left", "center", "right", "codebox", "email", "indent", "list=a", "list=1", "sub",
                              "sup", "php"}) {
        const QString name = QLatin1String(entry);
        // The closing tag takes the name only, up to the equals sign: "list=a" gives [list=a] and
        // [/list].
        add(u"menu "_qs + name, {u'[' + name + u']', QStringLiteral("[/") + name.section(u'=', 0, 0) + u']'});
    }
}

void DialectMarkupTest::toolbarTagsAreLeftOut()
{
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    // The expected text has no space at either end, so a tag that parts words must leave none
    // there.
    QCOMPARE(QString::fromStdString(textfold::fold(opening + u"Mot"_qs + closing)), u"mot"_qs);
    // In a title, a tag is a name: nothing is left out.
    QCOMPARE(QString::fromStdString(textfold::foldName(opening)), opening.toLower());
}

void DialectMarkupTest::everySquareTagIsConvertedByThePreview()
{
    for (const render::DialectTag &tag : render::dialectTags()) {
        if (tag.bracket != render::TagBracket::Square)
            continue;
        const std::string name(tag.name);
        std::string value;
        // The # tag carries its value without an equals sign and repeats it when closing,
        // [#123456] and [/#123456]. For other names substr(0, 0) leaves the closing tag bare.
        if (tag.name == "#")
            value = "123456";
        else if (tag.value == render::TagValue::Required)
            value = "=150";
        const std::string opening = '[' + name + value + ']';
        const std::string closing = "[/" + name + value.substr(0, tag.name == "#" ? value.size() : 0) + ']';
        const std::string text = "avant" + opening + "mot" + closing + "apres";
        const std::string page = render::previewPage(text, render::PreviewCaptions{}, 1 << 20);
        QVERIFY2(page.find(opening) == std::string::npos, opening.c_str());
        // The sample has no spaces of its own, so one in the result can only come from a tag that
        // breaks the line.
        QCOMPARE(textfold::fold(QString::fromStdString(text)),
                 std::string(tag.breaksLine ? "avant mot apres" : "avantmotapres"));
    }
}

QTEST_MAIN(DialectMarkupTest)
#include "tst_dialectmarkup.moc"
