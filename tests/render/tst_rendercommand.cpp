/*
 * Runs the tessaloquin-render program as a child process and checks its whole outward behaviour:
 * exit code, standard output and standard error. Rows from the _data slots go through runRenderer,
 * which feeds the input and gathers the results into a Run for the test slot to compare byte for
 * byte. The environment variable TESSALOQUIN_BINARY_DIR must name the folder of the built program.
 * Exit code 0 goes with a result, 1 with a page that grows too large and 2 with wrong usage.
 */
#include "ExpectedPage.h"

#include <QtTest>

#include <QProcess>

namespace {

struct Run {
    // Stays -1 when the program could not start, crashed or ran out of time, so such a run matches
    // none of the codes 0, 1 and 2 that the tests expect.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runRenderer(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(qEnvironmentVariable("TESSALOQUIN_BINARY_DIR") + "/tessaloquin-render", arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Gives the child its end of input once the written bytes are sent; a program reading to the
    // end would otherwise wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Opens a code block only: the caller appends the body and the closing div. The caption must
// already be in the page's encoding, with references such as &#1050; in place.
QByteArray codeHead(const QByteArray &caption)
{
    return "<div style=\"background : #CCCCCC;\"><strong>" + caption +
           "</strong></div><div style=\"padding: 7px; border:2px dotted #CCCCCC;\">";
}

QByteArray quoteHead(const QByteArray &caption)
{
    return "<div style=\"background : #bcd0ed;\"><strong>" + caption +
           "</strong></div><div style=\"padding: 7px; border:2px dotted #CCCCCC;\">";
}

} // namespace

class RenderCommandTest : public QObject
{
    Q_OBJECT
private slots:
    void convertsStandardInput_data();
    void convertsStandardInput();
    void refusesWrongUsage_data();
    void refusesWrongUsage();
    void refusesPagesPastTheBound();
};

void RenderCommandTest::convertsStandardInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    // The byte E9 followed by a space is not valid UTF-8, so the input has to be read as
    // Windows-1252. The last line gets its <br> although the input ends without a line break.
    QTest::newRow("Windows-1252 text, default captions")
        << QStringList{"preview"} << QByteArray("caf\xE9 [b]x[/b]\r\n[code]c[/code][quote]q[/quote]")
        << expectedPage("caf\xE9 <b>x</b><br>\r\n" + codeHead("Code") + "c</div>" + quoteHead("Citation") +
                        "q</div><br>\r\n");
    // The page is written in Windows-1252: the euro sign becomes byte 80 and é byte E9, while
    // U+0416, which has no byte there, becomes its decimal reference 1046.
    QTest::newRow("utf-8 text beyond Windows-1252")
        << QStringList{"preview"} << QByteArray("\xD0\x96 \xE2\x82\xAC \xC3\xA9")
        << expectedPage("&#1046; \x80 \xE9<br>\r\n");
    QTest::newRow("a field, with its style")
        << QStringList{"preview"} << QByteArray("Bonjour {{pseudo|toi}}")
        << expectedPageWithFields("Bonjour <span class=\"field\">{{pseudo}}</span><br>\r\n");
    QTest::newRow("captions given")
        << QStringList{"preview", "--quote-caption", "Cit\xC3\xA9", "--code-caption", "\xD0\x9A\xD0\xBE\xD0\xB4"}
        << QByteArray("[code]c[/code][quote]q[/quote]")
        << expectedPage(codeHead("&#1050;&#1086;&#1076;") + "c</div>" + quoteHead("Cit\xE9") + "q</div><br>\r\n");
    // The two tags change in opposite ways: an author gains quotes and a colour loses them. E9 and
    // F4 come back as the same single bytes.
    QTest::newRow("phpBB, in the encoding read")
        << QStringList{"phpbb"} << QByteArray("[quote=J\xE9r\xF4me]x[/quote] [color=\"red\"]r[/color]")
        << QByteArray("[quote=\"J\xE9r\xF4me\"]x[/quote] [color=red]r[/color]");
    QTest::newRow("phpBB, utf-8 with its mark")
        << QStringList{"phpbb"} << QByteArray("\xEF\xBB\xBF[url=\"\xD0\x96\"]x[/url]\n")
        << QByteArray("\xEF\xBB\xBF[url=\xD0\x96]x[/url]\n");
    QTest::newRow("phpBB, nothing to convert")
        << QStringList{"phpbb"} << QByteArray("[quote=\"a\"]\xE9\r\n") << QByteArray("[quote=\"a\"]\xE9\r\n");
    // With --report the findings replace the converted text, and no line break follows the last
    // one.
    QTest::newRow("phpBB report")
        << QStringList{"phpbb", "--report"} << QByteArray("[url=\"a\"]x[/url] [quote=\"b\"]")
        << QByteArray("BBcode Color : ok\r\nBBcode [URL=\"url\"][/url] => [URL=url][/url]\r\nBBcode Quote : ok");
}

void RenderCommandTest::convertsStandardInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);

    const Run run = runRenderer(arguments, input);
    // Compared first so that a failure prints what the program complained about.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, output);
}

void RenderCommandTest::refusesWrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"render"};
    QTest::newRow("unknown option") << QStringList{"preview", "--caption", "x"};
    QTest::newRow("caption without text") << QStringList{"preview", "--code-caption"};
    QTest::newRow("report for the preview") << QStringList{"preview", "--report"};
    QTest::newRow("phpBB argument") << QStringList{"phpbb", "extra"};
    QTest::newRow("phpBB report twice") << QStringList{"phpbb", "--report", "--report"};
}

void RenderCommandTest::refusesWrongUsage()
{
    QFETCH(QStringList, arguments);

    const Run run = runRenderer(arguments, "[b]x[/b]");
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.contains("usage: tessaloquin-render"));
}

void RenderCommandTest::refusesPagesPastTheBound()
{
    // These 348 bytes must already be refused, so the bound is on the page produced and not on the
    // input read.
    const QByteArray nested = QByteArray("[url]").repeated(30) + "http://example.com" + QByteArray("[/url]").repeated(30);
    const Run run = runRenderer({"preview"}, nested);
    QCOMPARE(run.exitCode, 1);
    // No part of the page may have been written before the refusal.
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.contains("64 MB"));
}

QTEST_GUILESS_MAIN(RenderCommandTest)
#include "tst_rendercommand.moc"
