#include "find/TermSearch.h"

#include <QtTest>

#include <random>
#include <string>

// Whether and where a folded text holds a term, against the standard
// library's find, wherever the term lies against the sixteen places tried at
// once.
class TermSearchTest : public QObject
{
    Q_OBJECT
private slots:
    void holds_data();
    void holds();
    void everyPlaceAndLength_data();
    void everyPlaceAndLength();
};

void TermSearchTest::holds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<bool>("held");

    const QByteArray sentence = "bonjour merci pour votre message, le compte est bloque depuis hier";
    QTest::newRow("in the middle") << sentence << QByteArray("pour votre") << true;
    QTest::newRow("at the start") << sentence << QByteArray("bonjour") << true;
    QTest::newRow("at the very end") << sentence << QByteArray("hier") << true;
    QTest::newRow("absent") << sentence << QByteArray("remboursement") << false;
    QTest::newRow("first and last bytes, not the middle") << sentence << QByteArray("mexxxe") << false;
    QTest::newRow("cut by the end") << sentence << QByteArray("hiers") << false;
    QTest::newRow("longer than the text") << QByteArray("mot") << QByteArray("mot de passe") << false;
    QTest::newRow("the whole text") << QByteArray("mot de passe") << QByteArray("mot de passe") << true;
    QTest::newRow("one byte, held") << sentence << QByteArray("q") << true;
    QTest::newRow("one byte, absent") << sentence << QByteArray("z") << false;
    QTest::newRow("two bytes") << sentence << QByteArray("ue") << true;
    QTest::newRow("bytes above 127") << QByteArray("la c\xc5\x93ur du probl\xc3\xa8me") << QByteArray("\xc5\x93ur")
                                     << true;
    QTest::newRow("bytes above 127, absent") << QByteArray("la c\xc5\x93ur") << QByteArray("\xc5\x92ur") << false;
    QTest::newRow("empty text") << QByteArray() << QByteArray("a") << false;
}

void TermSearchTest::holds()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, term);
    QFETCH(bool, held);
    QCOMPARE(termsearch::holds(std::string_view(text.constData(), size_t(text.size())),
                               std::string_view(term.constData(), size_t(term.size()))),
             held);
}

void TermSearchTest::everyPlaceAndLength_data()
{
    QTest::addColumn<int>("termLength");
    for (const int length : {2, 3, 5, 8, 15, 16, 17, 31, 40})
        QTest::addRow("term of %d bytes", length) << length;
}

// Texts of a few letters, so that the term's first and last bytes come up
// often: every candidate place is compared in full, and a hit may lie at any
// place of a round of sixteen or in the bytes after the last round.
void TermSearchTest::everyPlaceAndLength()
{
    QFETCH(int, termLength);
    std::mt19937 random{unsigned(termLength)};
    const auto letters = [&random](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += char('a' + random() % 3);
        return text;
    };
    for (size_t textLength = 0; textLength < 90; ++textLength) {
        for (int trial = 0; trial < 20; ++trial) {
            const std::string text = letters(textLength);
            const std::string term = letters(size_t(termLength));
            QVERIFY2(termsearch::find(text, term) == text.find(term), (text + " / " + term).c_str());
        }
        // The term put at each place in turn.
        for (size_t at = 0; at + size_t(termLength) <= textLength; ++at) {
            std::string text = letters(textLength);
            const std::string term = letters(size_t(termLength));
            text.replace(at, term.size(), term);
            QVERIFY2(termsearch::find(text, term) == text.find(term), (text + " / " + term).c_str());
            QVERIFY(termsearch::find(text, term) <= at);
            // One byte of it changed to one no text has: only another place
            // could still hold it.
            text[at + size_t(random()) % term.size()] = 'z';
            QCOMPARE(termsearch::find(text, term), text.find(term));
        }
    }
}

QTEST_GUILESS_MAIN(TermSearchTest)
#include "tst_termsearch.moc"
