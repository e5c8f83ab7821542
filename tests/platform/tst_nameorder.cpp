/*
 * Checks that names are sorted by the rules of a locale: first in the sorter, then in StoreLists,
 * and last in the lists of a real window. Each row of the table pairs a locale and shuffled names
 * with the one order expected, and order() sends the row through the first two in many arrival
 * orders. The tests change the default QLocale, which the whole process shares and which a
 * NameOrder made without arguments follows, so it is restored after each run.
 */
#include "ProgramFolder.h"

#include "platform/Controls.h"
#include "platform/NameOrder.h"
#include "ShownNames.h"
#include "store/StoreLists.h"

#include <QListWidget>
#include <QtTest>

// The order in which the window's lists show names.
class NameOrderTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void order_data();
    void order();
    void followsTheLocaleInForce();
    void windowListsReadInThatOrder();
};

namespace {

// The names as they are, reversed and rotated: every order they may come in
// must give the one order of the locale.
QList<QStringList> arrivalOrders(const QStringList &names)
{
    // n names give 2n orders, some of them equal for short lists. With a, b, c they are abc, cba,
    // bca, acb, cab and bac, which is every permutation. An empty list gives no order at all, and
    // the loops over it would then check nothing.
    QList<QStringList> orders;
    for (int shift = 0; shift < names.size(); ++shift) {
        const QStringList rotated = names.mid(shift) + names.mid(0, shift);
        QStringList reversed(rotated.rbegin(), rotated.rend());
        orders << rotated << reversed;
    }
    return orders;
}

} // namespace

void NameOrderTest::cleanup()
{
    // Runs after every data row too, also after a failed one, so a locale set in one row can't
    // decide the result of the next.
    QLocale::setDefault(QLocale::system());
}

void NameOrderTest::order_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Sorting by code points would fail here: it puts "alpha" after "Zut" because capitals come
    // first, and the two words in é after both. The l of "élève" against the t of "Été" settles
    // their order, whatever their case.
    const QStringList readers{u"alpha"_qs, u"Bienvenue"_qs, u"Doublon"_qs, u"\u00e9l\u00e8ve"_qs,
                              u"\u00c9t\u00e9"_qs, u"Hors sujet"_qs, u"Zut"_qs};
    const QStringList shuffled{readers[6], readers[4], readers[5], readers[3], readers[2], readers[0], readers[1]};
    QTest::newRow("French: accents with their letters") << french << shuffled << readers;
    QTest::newRow("English: accents with their letters") << english << shuffled << readers;
    QTest::newRow("C locale reads as English") << QLocale::c() << shuffled << readers;

    // Case counts only when the letters are the same: "ABC" still comes before "abd", since c
    // against d weighs more than three capitals.
    const QStringList cases{u"abc"_qs, u"Abc"_qs, u"ABC"_qs, u"abd"_qs};
    QTest::newRow("French: case only parts equal names") << french << QStringList{cases[3], cases[2], cases[0], cases[1]}
                                                        << cases;
    QTest::newRow("English: case only parts equal names") << english << QStringList{cases[2], cases[3], cases[1], cases[0]}
                                                         << cases;
    // An accent weighs more than case but less than any letter: "E" precedes "é", yet "ég" follows
    // "ef" because g follows f.
    const QStringList accents{u"e"_qs, u"E"_qs, u"\u00e9"_qs, u"\u00c9"_qs, u"ef"_qs, u"\u00e9g"_qs};
    QTest::newRow("French: the bare letter before the accented one")
        << french << QStringList{accents[5], accents[3], accents[4], accents[1], accents[2], accents[0]} << accents;

    // Digits are compared as characters, not as numbers: "10 ans" precedes "2e essai" because 1 is
    // less than 2, and "a10" precedes "a2".
    const QStringList digits{u"1 mot"_qs, u"10 ans"_qs, u"2e essai"_qs, u"9 vies"_qs, u"a1"_qs, u"a10"_qs, u"a2"_qs, u"b"_qs};
    QTest::newRow("French: digits first, one by one")
        << french << QStringList{digits[7], digits[6], digits[3], digits[5], digits[0], digits[2], digits[4], digits[1]}
        << digits;
    QTest::newRow("English: digits first, one by one") << english << QStringList(digits.rbegin(), digits.rend())
                                                       << digits;

    // The same text spelt with a combining accent or a precomposed letter.
    QTest::newRow("equal spellings go by code points")
        << french << QStringList{u"\u00e9t\u00e9"_qs, u"e\u0301te\u0301"_qs} << QStringList{u"e\u0301te\u0301"_qs, u"\u00e9t\u00e9"_qs};
    // Canadian French weighs the last accent first; English the first.
    const QStringList cote{u"cote"_qs, u"c\u00f4te"_qs, u"cot\u00e9"_qs, u"c\u00f4t\u00e9"_qs};
    QTest::newRow("Canadian French: cote, côte, coté, côté")
        << QLocale(QLocale::French, QLocale::Canada) << QStringList{cote[3], cote[2], cote[1], cote[0]} << cote;
    // From the front, "coté" has a bare o where "côte" has ô, so it comes first. In the row above
    // the last letter decides, and the bare e puts "côte" first.
    QTest::newRow("English: cote, coté, côte, côté")
        << english << QStringList{cote[3], cote[1], cote[2], cote[0]} << QStringList{cote[0], cote[2], cote[1], cote[3]};
}

void NameOrderTest::order()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);

    for (const QStringList &arrival : arrivalOrders(names)) {
        QStringList sorted = arrival;
        // The default locale is not set yet, so this passes only if the locale given to the
        // constructor is the one used.
        NameOrder(locale).sort(sorted);
        QCOMPARE(sorted, expected);
    }

    // The lists follow the locale in force, one name at a time or all at once.
    QLocale::setDefault(locale);
    for (const QStringList &arrival : arrivalOrders(names)) {
        StoreLists oneByOne;
        for (const QString &name : arrival)
            oneByOne.add(StoreLists::Kind::Titles, name);
        QCOMPARE(oneByOne.names(StoreLists::Kind::Titles), expected);

        // The second batch must be merged among the names already there, not added after them. For
        // a row of two names it is empty.
        StoreLists inTwoBatches;
        inTwoBatches.addAll(StoreLists::Kind::Titles, arrival.mid(0, 2));
        inTwoBatches.addAll(StoreLists::Kind::Titles, arrival.mid(2));
        QCOMPARE(inTwoBatches.names(StoreLists::Kind::Titles), expected);
    }
}

void NameOrderTest::followsTheLocaleInForce()
{
    const QStringList names{u"\u00d6dla"_qs, u"Zut"_qs, u"Ost"_qs};
    QStringList sorted = names;

    // Swedish has Ö as a letter of its own after Z; German sorts it with O, so that "Ödla" comes
    // before "Ost" by d against s. The sorter is made anew after each change of locale.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    NameOrder().sort(sorted);
    QCOMPARE(sorted, (QStringList{u"Ost"_qs, u"Zut"_qs, u"\u00d6dla"_qs}));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    NameOrder().sort(sorted);
    QCOMPARE(sorted, (QStringList{u"\u00d6dla"_qs, u"Ost"_qs, u"Zut"_qs}));
}

void NameOrderTest::windowListsReadInThatOrder()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QStringList names{u"Zut"_qs, u"\u00c9t\u00e9"_qs, u"alpha"_qs, u"\u00e9l\u00e8ve"_qs};
    const QStringList readers{u"alpha"_qs, u"\u00e9l\u00e8ve"_qs, u"\u00c9t\u00e9"_qs, u"Zut"_qs};
    // One section per name. The names all fit in Latin-1, where É is a single byte; a character
    // beyond U+00FF would be lost.
    QByteArray languages;
    for (const QString &name : names)
        languages += (u'[' + name + u"]\r\nOui=oui\r\n"_qs).toLatin1();
    TestProgramFolder folder(languages);
    for (const QString &name : names) {
        folder.makeFolder(QStringLiteral("Canneds/") + name);
        folder.write(u"Canneds/alpha/"_qs + name + u".txt"_qs, name.toUtf8());
        folder.write(u"Canneds/alpha/Bonjour."_qs + name, name.toUtf8());
    }
    folder.writeSettings({QStringLiteral("Langue=alpha"), QStringLiteral("Langue2=Zut")});
    folder.write(QStringLiteral("Canneds/alpha/Bonjour.txt"), "Bonjour");

    TestWindow window = openWindow(folder);
    // The row is looked up by its title, as the order of this list is itself under test.
    ui(window).Canned->setCurrentRow(window->rowOfTitle(QStringLiteral("Bonjour")));
    window->CannedClick();

    QCOMPARE(shownNames(ui(window).Forum), readers);
    QCOMPARE(shownNames(ui(window).Langue2), readers);
    // The files named "Bonjour." plus a name add no title of their own: they appear as
    // subcategories of "Bonjour".
    QCOMPARE(shownNames(ui(window).Canned), (QStringList{readers[0], u"Bonjour"_qs, readers[1], readers[2], readers[3]}));
    QCOMPARE(shownNames(ui(window).SubcatList), readers);
    // The first subcategory in that order is the one shown.
    QCOMPARE(window->editorText(), readers[0]);
}

QTEST_MAIN(NameOrderTest)
#include "tst_nameorder.moc"
