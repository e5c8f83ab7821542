/*
 * Exercises the three name lists held by StoreLists and the signals that report their changes.
 * Each test builds its own lists, attaches signal spies before the changes it counts, then
 * compares both the signals and the resulting names.
 */
#include "store/StoreLists.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using Kind = StoreLists::Kind;

class StoreListsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the tests, so that every list is built under French ordering. There "été" sorts
    // between "aide" and "Merci"; by code point it would come last.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void eachChangeIsSignalledWithItsRow();
    void theSameNamesAgainSignalNothing();
    void theListsStayApart();
};

void StoreListsTest::eachChangeIsSignalledWithItsRow()
{
    StoreLists lists;
    QSignalSpy added(&lists, &StoreLists::added);
    QSignalSpy removed(&lists, &StoreLists::removed);
    QSignalSpy replaced(&lists, &StoreLists::replaced);

    lists.addAll(Kind::Titles, {u"Merci"_qs, u"aide"_qs});
    // Two names added together give a single replaced signal, not one added signal for each.
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(lists.add(Kind::Titles, u"\u00e9t\u00e9"_qs), 1);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().at(1).toInt(), 1);
    QCOMPARE(lists.names(Kind::Titles), (QStringList{u"aide"_qs, u"\u00e9t\u00e9"_qs, u"Merci"_qs}));
    QCOMPARE(lists.exactRow(Kind::Titles, u"Merci"_qs), 2);
    // The lookup is exact: a name differing only in case is not found and gives -1.
    QCOMPARE(lists.exactRow(Kind::Titles, u"merci"_qs), -1);

    lists.remove(Kind::Titles, 0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(1).toInt(), 0);
    QCOMPARE(lists.names(Kind::Titles), (QStringList{u"\u00e9t\u00e9"_qs, u"Merci"_qs}));
}

void StoreListsTest::theSameNamesAgainSignalNothing()
{
    StoreLists lists;
    lists.replace(Kind::Forums, {u"Accueil"_qs, u"Support"_qs});
    // Attached after the first replace(), so that only the calls below are counted.
    QSignalSpy replaced(&lists, &StoreLists::replaced);
    lists.replace(Kind::Forums, {u"Accueil"_qs, u"Support"_qs});
    lists.addAll(Kind::Forums, {});
    QCOMPARE(replaced.size(), 0);
    lists.clear(Kind::Forums);
    QCOMPARE(replaced.size(), 1);
    QVERIFY(lists.names(Kind::Forums).isEmpty());
}

void StoreListsTest::theListsStayApart()
{
    StoreLists lists;
    QSignalSpy replaced(&lists, &StoreLists::replaced);
    lists.replace(Kind::Subcats, {u"Court"_qs});
    lists.add(Kind::Forums, u"Support"_qs);
    // The first signal argument is the kind of list; for added and removed, the second is the row.
    QCOMPARE(replaced.first().at(0).value<Kind>(), Kind::Subcats);
    QCOMPARE(lists.names(Kind::Subcats), QStringList{u"Court"_qs});
    QCOMPARE(lists.names(Kind::Forums), QStringList{u"Support"_qs});
    QVERIFY(lists.names(Kind::Titles).isEmpty());
}

QTEST_GUILESS_MAIN(StoreListsTest)
#include "tst_storelists.moc"
