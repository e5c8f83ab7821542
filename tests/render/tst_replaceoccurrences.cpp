/*
 * Checks the byte-string search helpers of the renderer: ReplaceOccurrences, CountOccurrences and
 * TextBetween. Tables of small cases fix the rules on case, overlap and empty input. For
 * replacement a second check runs thousands of random texts through both the real function and
 * plainReplace, a slow version simple enough to be checked by reading, and stops at the first
 * difference. If the rules of replacement change, plainReplace has to change with them.
 */
#include "render/ReplaceOccurrences.h"
#include "render/TextSearch.h"

#include <QtTest>

#include <random>

using render::ReplaceFlags;

namespace {

std::string bytes(const QByteArray &array) { return array.toStdString(); }

// The obvious way: try every position from the left, folding a to z by hand.
std::string plainReplace(std::string_view source, std::string_view pattern, std::string_view replacement,
                         ReplaceFlags flags)
{
    // An empty pattern would match at each position without moving on, so it changes nothing, as
    // the table below also expects.
    if (source.empty() || pattern.empty() || pattern.size() > source.size())
        return std::string(source);
    // Letters are folded only with IgnoreCase set, and just a to z. Accented bytes and punctuation
    // pass through, so they match themselves alone.
    auto fold = [&](char c) {
        return (flags & render::IgnoreCase) && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    std::string out;
    std::size_t at = 0;
    while (at < source.size()) {
        // Settles first whether the pattern still fits. When it doesn't, the loop below isn't
        // entered, so nothing is read past the end of the source.
        bool match = at + pattern.size() <= source.size();
        for (std::size_t j = 0; match && j < pattern.size(); ++j)
            match = fold(source[at + j]) == fold(pattern[j]);
        if (!match) {
            out += source[at++];
            continue;
        }
        out += replacement;
        // Moves past the matched bytes in the source, and the replacement goes to the output
        // alone. So matches can't overlap, and a replacement that holds the pattern isn't searched
        // again: "aaaa" with "aa" to "b" gives "bb".
        at += pattern.size();
        // Without ReplaceAll the rest is copied unchanged after the first match. If the match
        // ended the source, at equals its size and substr gives an empty string.
        if (!(flags & render::ReplaceAll)) {
            out.append(source.substr(at));
            return out;
        }
    }
    return out;
}

} // namespace

class ReplaceOccurrencesTest : public QObject
{
    Q_OBJECT
private slots:
    void replaces_data();
    void replaces();
    void agreesWithPlainReplaceOnRandomTexts();
    void counts_data();
    void counts();
    void cutsTextBetween_data();
    void cutsTextBetween();
};

void ReplaceOccurrencesTest::replaces_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("replacement");
    // Sum of the flag bits, as the rows show: 1 replaces all matches, 2 ignores case, 3 does both,
    // and 0 replaces the first exact match.
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("all matches, no overlap") << QByteArray("aaaa") << QByteArray("aa") << QByteArray("b") << 1
                                             << QByteArray("bb");
    // The same input as above without the flag for all matches: the first two bytes become "b" and
    // the other two stay.
    QTest::newRow("leftmost only") << QByteArray("aaaa") << QByteArray("aa") << QByteArray("b") << 0
                                   << QByteArray("baa");
    QTest::newRow("pattern longer than source") << QByteArray("ab") << QByteArray("abc") << QByteArray("x") << 3
                                                << QByteArray("ab");
    QTest::newRow("empty pattern") << QByteArray("abc") << QByteArray() << QByteArray("x") << 3 << QByteArray("abc");
    QTest::newRow("empty source") << QByteArray() << QByteArray("a") << QByteArray("x") << 3 << QByteArray();
    QTest::newRow("any case meets a capital") << QByteArray("[B]x[b]") << QByteArray("[b]") << QByteArray("<b>")
                                              << 3 << QByteArray("<b>x<b>");
    QTest::newRow("exact case leaves a capital") << QByteArray("[B]x[b]") << QByteArray("[b]")
                                                 << QByteArray("<b>") << 1 << QByteArray("[B]x<b>");
    // Folding works in both directions: the capitals here are in the pattern, not in the source.
    QTest::newRow("capital pattern meets small letters") << QByteArray("[url]") << QByteArray("[URL]")
                                                         << QByteArray("L") << 3 << QByteArray("L");
    // \xC9 and \xE9 are the same accented letter in two cases, and they differ by 0x20 just as A
    // and a do. Folding by that bit without a range check would wrongly replace the first one too.
    QTest::newRow("accented letters are not folded") << QByteArray("\xC9 \xE9 \xC3\x89") << QByteArray("\xE9")
                                                     << QByteArray("e") << 3 << QByteArray("\xC9 e \xC3\x89");
    // The second bytes, \x89 and \xA9, also differ by 0x20, so the same mistake would show in
    // UTF-8 text.
    QTest::newRow("utf-8 accents are not folded") << QByteArray("\xC3\x89t\xC3\xA9") << QByteArray("\xC3\xA9")
                                                  << QByteArray("e") << 3 << QByteArray("\xC3\x89te");
    // [ and {, @ and `, ] and } are 0x20 apart as well and lie just beside the letter ranges.
    // "[@]" must stay although it would equal "{`}" after a careless fold.
    QTest::newRow("only letters fold, not their neighbours") << QByteArray("[@] {`}") << QByteArray("{`}")
                                                             << QByteArray("x") << 3 << QByteArray("[@] x");
    QTest::newRow("first match only, whatever its case") << QByteArray("x[B]y[b]") << QByteArray("[b]")
                                                         << QByteArray("<b>") << 2 << QByteArray("x<b>y[b]");
    // The replacement contains the pattern. Searching the output again would find the new \r\n and
    // never finish.
    QTest::newRow("replacement holding the pattern") << QByteArray("a\r\nb\r\n") << QByteArray("\r\n")
                                                     << QByteArray("<br>\r\n") << 3
                                                     << QByteArray("a<br>\r\nb<br>\r\n");
    QTest::newRow("empty replacement deletes") << QByteArray("a[x]b[X]") << QByteArray("[x]") << QByteArray()
                                               << 3 << QByteArray("ab");
    QTest::newRow("whole source") << QByteArray("[quote]") << QByteArray("[QUOTE]") << QByteArray("q") << 2
                                  << QByteArray("q");
    QTest::newRow("one byte pattern") << QByteArray("a-b-c") << QByteArray("-") << QByteArray("+") << 1
                                      << QByteArray("a+b+c");
    // The second tag covers bytes 89 to 97 and so crosses the 32-byte boundary at 96, counted from
    // the start of the text. The first, at 40 to 48, lies inside one block.
    QTest::newRow("match across blocks of a long text")
        << QByteArray(40, '.') + "[Spoiler]" + QByteArray(40, '.') + "[spoiler]"
        << QByteArray("[spoiler]") << QByteArray("S") << 3 << QByteArray(40, '.') + "S" + QByteArray(40, '.') + "S";
    // Every one of the 50000 bytes is a match and grows to two, so the result has 100000 bytes.
    // The expected value is made by Qt's own replace, independent of the code under test.
    QTest::newRow("more matches than the counting pass notes")
        << QByteArray(50000, 'a') << QByteArray("a") << QByteArray("bc") << 3 << QByteArray(50000, 'b').replace("b", "bc");
}

void ReplaceOccurrencesTest::replaces()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, replacement);
    QFETCH(int, flags);
    QFETCH(QByteArray, expected);

    // The column is an int because Qt Test needs a type it knows, so the bits are turned back into
    // flags here.
    const std::string result = render::ReplaceOccurrences(bytes(source), bytes(pattern), bytes(replacement),
                                                          static_cast<ReplaceFlags>(flags));
    QCOMPARE(QByteArray::fromStdString(result), expected);
}

void ReplaceOccurrencesTest::agreesWithPlainReplaceOnRandomTexts()
{
    // A small alphabet makes matches, near misses and case variants frequent:
    // letters in both cases, the bytes just outside the letter ranges,
    // markers, line ends and accented letters. Lengths cross the 32-byte
    // blocks of the fast search.
    static const char alphabet[] = {'a', 'A', 'z', 'Z', '[', ']', '{', '\r', '\n', '\xE9', '\xC9', '@', '`'};
    // The fixed seed gives the same texts on each run, so the round number is enough to find a
    // failure again. The engine's sequence is set by the C++ standard, and plain remainders are
    // used instead of the library's distributions, whose results may differ between
    // implementations.
    std::mt19937 random(20240611);
    auto randomText = [&](std::size_t minLength, std::size_t maxLength) {
        // Both lengths are inclusive, hence the + 1: for 1 and 6 the remainder runs from 0 to 5
        // and the length from 1 to 6.
        std::string text(minLength + random() % (maxLength - minLength + 1), ' ');
        for (char &c : text)
            c = alphabet[random() % std::size(alphabet)];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        // Every tenth round may go up to 3000 bytes, so long searches are covered without slowing
        // down the rest. The length can be 0, so empty sources occur too.
        const std::string source = randomText(0, round % 10 == 0 ? 3000 : 150);
        // At least one byte, so an empty pattern doesn't come up here. The table covers that case.
        const std::string pattern = randomText(1, 6);
        const std::string replacement = randomText(0, 8);
        // The remainder is 0 to 3, which gives all four combinations of the two flags.
        const auto flags = static_cast<ReplaceFlags>(random() % 4);
        const std::string expected = plainReplace(source, pattern, replacement, flags);
        const std::string actual = render::ReplaceOccurrences(source, pattern, replacement, flags);
        // Compared by hand so that the message can carry the inputs. They are printed in hex
        // because they hold line ends and accented bytes that would be unreadable as text.
        if (actual != expected) {
            QFAIL(qPrintable(QStringLiteral("round %1, flags %2, pattern %3, source %4")
                                 .arg(round)
                                 .arg(flags)
                                 .arg(QString::fromLatin1(QByteArray::fromStdString(pattern).toHex()))
                                 .arg(QString::fromLatin1(QByteArray::fromStdString(source).toHex()))));
        }
    }
}

void ReplaceOccurrencesTest::counts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("sub");
    QTest::addColumn<int>("expected");

    // The second "aa" would share a byte with the first, so it doesn't count. This is the same
    // rule as for replacement.
    QTest::newRow("no overlap") << QByteArray("aaa") << QByteArray("aa") << 1;
    QTest::newRow("two tags") << QByteArray("[url]a[/url] [url]b[/url]") << QByteArray("[url]") << 2;
    // Counting has no flag for case. A caller that wants [URL] as well has to count it separately.
    QTest::newRow("exact case") << QByteArray("[URL]a [url]b") << QByteArray("[url]") << 1;
    // An empty text to look for gives 0, not a match at each position.
    QTest::newRow("empty sub") << QByteArray("abc") << QByteArray() << 0;
    QTest::newRow("none") << QByteArray("abc") << QByteArray("x") << 0;
}

void ReplaceOccurrencesTest::counts()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, sub);
    QFETCH(int, expected);

    QCOMPARE(render::CountOccurrences(bytes(text), bytes(sub)), static_cast<std::size_t>(expected));
}

void ReplaceOccurrencesTest::cutsTextBetween_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("close");
    QTest::addColumn<QByteArray>("expected");

    // The value of the first pair is returned, and the later pair is ignored.
    QTest::newRow("value") << QByteArray("x[url]a.fr[/url][url]b[/url]") << QByteArray("[url]")
                           << QByteArray("[/url]") << QByteArray("a.fr");
    QTest::newRow("no closing marker") << QByteArray("[url]a.fr") << QByteArray("[url]") << QByteArray("[/url]")
                                       << QByteArray();
    // The closing marker is looked for after the opening one, so an earlier one isn't paired with
    // it.
    QTest::newRow("closing marker only before") << QByteArray("[/url] [url]a") << QByteArray("[url]")
                                                << QByteArray("[/url]") << QByteArray();
    QTest::newRow("no opening marker") << QByteArray("a[/url]") << QByteArray("[url]") << QByteArray("[/url]")
                                       << QByteArray();
    // An empty value gives the same result as a missing marker, so a caller can't tell the two
    // apart from the result alone.
    QTest::newRow("closing right after") << QByteArray("[quote=\"\"]") << QByteArray("[quote=\"")
                                         << QByteArray("\"]") << QByteArray();
    // The quotation mark that ends the opening marker is followed by ], which together look like
    // the closing marker. The search starts after the whole opening, so the value is "]a" and not
    // empty.
    QTest::newRow("closing searched after the whole opening")
        << QByteArray("[quote=\"]a\"]") << QByteArray("[quote=\"") << QByteArray("\"]") << QByteArray("]a");
    QTest::newRow("exact case") << QByteArray("[URL]a[/url][url]b[/url]") << QByteArray("[url]")
                                << QByteArray("[/url]") << QByteArray("b");
}

void ReplaceOccurrencesTest::cutsTextBetween()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, close);
    QFETCH(QByteArray, expected);

    QCOMPARE(QByteArray::fromStdString(render::TextBetween(bytes(text), bytes(open), bytes(close))), expected);
}

QTEST_APPLESS_MAIN(ReplaceOccurrencesTest)
#include "tst_replaceoccurrences.moc"
