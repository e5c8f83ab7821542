#include "platform/IniFile.h"

#include "i18n/UiTextKeys.h"

#include <QtTest>

namespace {

QString sourceDir()
{
    return qEnvironmentVariable("TESSALOQUIN_SOURCE_DIR");
}

} // namespace

class LanguageFileTest : public QObject
{
    Q_OBJECT
private slots:
    void everySectionHasEveryKey_data();
    void everySectionHasEveryKey();
};

void LanguageFileTest::everySectionHasEveryKey_data()
{
    QTest::addColumn<QString>("section");
    const IniFile file(sourceDir() + QStringLiteral("/data/langues.ini"));
    QCOMPARE(file.sections(), (QStringList{u"Fran\u00e7ais"_qs, u"Espagnol"_qs, u"English"_qs}));
    for (const QString &section : file.sections())
        QTest::newRow(qPrintable(section)) << section;
}

void LanguageFileTest::everySectionHasEveryKey()
{
    QFETCH(QString, section);
    const IniFile file(sourceDir() + QStringLiteral("/data/langues.ini"));
    for (const UiTextKey &key : uitext::all)
        QVERIFY2(!file.readString(section, key.key()).isEmpty(), key.name);
}

QTEST_APPLESS_MAIN(LanguageFileTest)
#include "tst_languagefile.moc"
