/*
 * Checks two lookups on literal values, with no file or desktop setting involved. The first goes
 * from the desktop's languages, in order of preference, to the name of a section the language file
 * holds, or to an empty string. The second goes from a section name to a QLocale language.
 */
#include "i18n/InterfaceLocale.h"

#include <QTest>

// Which section of the language file the desktop's languages name.
class InterfaceLocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void sectionForDesktop_data();
    void sectionForDesktop();
    void languageOfSection_data();
    void languageOfSection();
};

void InterfaceLocaleTest::sectionForDesktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QString>("section");
    // Espagnol stands first, so a lookup that just took the first section would fail the English
    // and French rows.
    const QStringList all{u"Espagnol"_qs, u"Fran\u00e7ais"_qs, u"English"_qs};
    QTest::newRow("en_US") << QStringList{u"en-US"_qs, u"en-Latn-US"_qs, u"en"_qs} << all << u"English"_qs;
    QTest::newRow("fr_FR") << QStringList{u"fr-FR"_qs, u"fr-Latn-FR"_qs, u"fr"_qs} << all << u"Fran\u00e7ais"_qs;
    // 419 is the region code for Latin America; "es" alone decides.
    QTest::newRow("es Latin America") << QStringList{u"es-419"_qs} << all << u"Espagnol"_qs;
    QTest::newRow("underscore and codeset") << QStringList{u"es_ES.UTF-8"_qs} << all << u"Espagnol"_qs;
    // The order of the languages counts, not that of the sections, where English comes after
    // French here too.
    QTest::newRow("first named wins") << QStringList{u"fr"_qs, u"en-US"_qs} << all << u"Fran\u00e7ais"_qs;
    QTest::newRow("one the file lacks is passed over")
        << QStringList{u"de-DE"_qs, u"es-ES"_qs} << all << u"Espagnol"_qs;
    QTest::newRow("none the file holds") << QStringList{u"de-DE"_qs, u"it"_qs} << all << QString();
    QTest::newRow("C") << QStringList{u"C"_qs} << all << QString();
    QTest::newRow("POSIX") << QStringList{u"POSIX"_qs} << all << QString();
    QTest::newRow("no languages") << QStringList{} << all << QString();
    // English is no built-in answer: without its section the result is empty, and no other section
    // is taken instead.
    QTest::newRow("English without its section")
        << QStringList{u"en-GB"_qs} << QStringList{u"Fran\u00e7ais"_qs, u"Espagnol"_qs} << QString();
    // Matched whatever the case, but given back as the file spells it, so that the name can be
    // looked up there.
    QTest::newRow("section in the file's own case")
        << QStringList{u"en"_qs} << QStringList{u"ENGLISH"_qs} << u"ENGLISH"_qs;
}

void InterfaceLocaleTest::sectionForDesktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, sections);
    QFETCH(QString, section);
    QCOMPARE(i18n::sectionForDesktop(uiLanguages, sections), section);
}

void InterfaceLocaleTest::languageOfSection_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("language");
    QTest::newRow("Fran\u00e7ais") << u"Fran\u00e7ais"_qs << int(QLocale::French);
    QTest::newRow("fran\u00e7ais") << u"fran\u00e7ais"_qs << int(QLocale::French);
    QTest::newRow("Espagnol") << u"Espagnol"_qs << int(QLocale::Spanish);
    QTest::newRow("English") << u"English"_qs << int(QLocale::English);
    // AnyLanguage is the answer for a section that names no known language, and for an empty name.
    QTest::newRow("unknown") << u"Deutsch"_qs << int(QLocale::AnyLanguage);
    QTest::newRow("none") << QString() << int(QLocale::AnyLanguage);
}

void InterfaceLocaleTest::languageOfSection()
{
    QFETCH(QString, section);
    QFETCH(int, language);
    QCOMPARE(int(i18n::languageOfSection(section)), language);
}

QTEST_GUILESS_MAIN(InterfaceLocaleTest)
#include "tst_interfacelocale.moc"
