#pragma once

#include <QStringList>
#include <QtTest>

// French texts with fields and their misspelled words in the order of the
// text, for every place that checks spelling: a field's name is never
// checked, its default is, as it goes into the copy.
inline void addFieldSpellingRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("misspelled");
    QTest::newRow("name") << u"Bonjour {{pseudoo}} !"_qs << QStringList{};
    QTest::newRow("name with spaces") << u"{{ nom du membbre }} et une fote"_qs << QStringList{u"fote"_qs};
    QTest::newRow("default") << u"Vu dans {{sektion|la rubrik}}."_qs << QStringList{u"rubrik"_qs};
    QTest::newRow("markup in a default") << u"{{sujet|[b]patiance[/b]}}"_qs << QStringList{u"patiance"_qs};
}
