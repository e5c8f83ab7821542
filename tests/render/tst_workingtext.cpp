/*
 * Checks the in-place editing of page text against a slow model of the same rules. Random texts
 * built from tag fragments go through WorkingText::apply and through a loop that rewrites a full
 * copy per round, and both must give equal strings. The rules under test are closures that turn
 * the value between two tags into a find and replace pair. A second test pins the size limit and
 * what the text holds after a refused edit.
 */
#include "render/TextSearch.h"
#include "render/WorkingText.h"

#include <QtTest>

#include <random>

using namespace render;

namespace {

// A tag-by-tag rule done literally: every round cuts the value from the
// start of the text and replaces in a copy of the whole text.
std::string literalRounds(std::string text, const TagByTagRule &rule)
{
    // Counted once, before the first round. A replacement can bring the opening tag back, as
    // "[#x]" becoming "[#x[" does, so counting again after each round might not end.
    const std::size_t rounds = CountOccurrences(text, rule.open);
    for (std::size_t k = 0; k < rounds; ++k) {
        const TagRound round = rule.round(TextBetween(text, rule.open, rule.close));
        text = ReplaceOccurrences(text, round.find, round.replaceWith, rule.matching);
    }
    return text;
}

// The closure copies the views, not their characters, so `open` and `close` must outlive the rule.
// The callers here pass string literals.
TagByTagRule perTag(std::string_view open, std::string_view close, std::function<std::string(std::string_view)> f)
{
    return {open, close, IgnoreCase, [=](std::string_view v) {
                return TagRound{std::string(open) + std::string(v) + std::string(close), f(v)};
            }};
}

} // namespace

class WorkingTextTest : public QObject
{
    Q_OBJECT
private slots:
    void tagByTagRulesAgreeWithLiteralRounds();
    void refusesToGrowPastTheLimit();
};

void WorkingTextTest::tagByTagRulesAgreeWithLiteralRounds()
{
    const TagByTagRule bareLink = perTag("[url]", "[/url]", [](std::string_view v) {
        return "<a href=\"" + std::string(v) + "\">" + std::string(v) + "</a>";
    });
    const TagByTagRule quotedTarget = perTag("[url=\"", "\"]", [](std::string_view v) {
        return "<a href=\"" + std::string(v) + "\">";
    });
    // A replacement that holds the tag it converts, and one that can end
    // with the start of it.
    const TagByTagRule reopening = perTag("[#", "]", [](std::string_view v) { return "[#" + std::string(v) + "["; });
    // Leaves the closing tag in place: "[list=a]x[/list]" becomes "<ol>x</ol>[/list]". With no
    // items the opening tag alone is dropped.
    const TagByTagRule numberedList{"[list=a]", "[/list]", 0, [](std::string_view items) {
        if (items.empty())
            return TagRound{"[list=a]", ""};
        return TagRound{"[list=a]" + std::string(items), "<ol>" + std::string(items) + "</ol>"};
    }};
    const TagByTagRule *const rules[] = {&bareLink, &quotedTarget, &reopening, &numberedList};

    static const char *const pieces[] = {"[url]", "[URL]", "[Url]", "[/url]", "[/URL]", "[url=\"", "[URL=\"",
                                         "\"]", "]", "[", "#", "[#", "[list=a]", "[LIST=A]", "[/list]", "x",
                                         "yz", "url]", "[ur", "\r\n"};
    // A fixed seed, and `%` rather than a library distribution, give the same texts on each run
    // and platform, so a failure can be repeated.
    std::mt19937 random(1729);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 40);
        for (int k = 0; k < count; ++k)
            text += pieces[random() % std::size(pieces)];
        for (const TagByTagRule *rule : rules) {
            WorkingText page(text, std::size_t(1) << 30);
            page.apply(*rule);
            const std::string expected = literalRounds(text, *rule);
            if (page.text() != expected)
                QFAIL(qPrintable(QStringLiteral("rule %1, text %2").arg(rule->open.data()).arg(text.c_str())));
        }
    }
}

void WorkingTextTest::refusesToGrowPastTheLimit()
{
    WorkingText page("[b][b]", 10);
    page.replace("[b]", "<b>", AnyCase);
    QCOMPARE(page.text(), std::string("<b><b>"));
    // Two replacements would make 16 characters against a limit of 10. The next check shows that a
    // refused replace leaves the text whole, with neither tag changed.
    QVERIFY_THROWS_EXCEPTION(PageTooLarge, page.replace("<b>", "<strong>", AnyCase));
    QCOMPARE(page.text(), std::string("<b><b>"));
    // 6 + 5 is 11 and refused, while 6 + 4 is exactly 10 and accepted: the limit itself is
    // allowed.
    QVERIFY_THROWS_EXCEPTION(PageTooLarge, page.append("12345"));
    page.append("1234");
    QCOMPARE(page.text().size(), std::size_t(10));
}

QTEST_APPLESS_MAIN(WorkingTextTest)
#include "tst_workingtext.moc"
