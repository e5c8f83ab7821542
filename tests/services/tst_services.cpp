#include "ProgramFolder.h"

#include "find/FindQuery.h"
#include "find/StoreIndex.h"
#include "i18n/UiTextKeys.h"
#include "services/Services.h"
#include "store/StoreWatcher.h"

#include <QTest>

// What another front end than the main window gets from the services alone.
class ServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void theStoreAndItsTextsNeedNoWindow();
    void changesOnDiskReachTheFindIndex();
};

namespace {

qsizetype found(Services &services, const QString &typed)
{
    return qsizetype(services.findIndex().search(parseQuery(typed), 100).shown.size());
}

} // namespace

void ServicesTest::theStoreAndItsTextsNeedNoWindow()
{
    TestProgramFolder folder;
    folder.write(QStringLiteral("Canneds/Support/Bienvenue.txt"), "Bonjour et bienvenue");
    Services services(programpaths::portable(folder.path()));
    services.texts().setLanguage(u"Fran\u00e7ais"_qs);
    QCOMPARE(services.text(uitext::Oui), QStringLiteral("fr Oui"));

    services.openStore();
    QCOMPARE(services.store().root(), folder.filePath(QStringLiteral("Canneds/")));
    QCOMPARE(folder.setting(QStringLiteral("Canneds")), services.store().root());
    QTRY_VERIFY(services.findIndex().isReady());
    QCOMPARE(found(services, QStringLiteral("bienvenue")), 1);
}

void ServicesTest::changesOnDiskReachTheFindIndex()
{
    TestProgramFolder folder;
    folder.write(QStringLiteral("Canneds/Support/Bienvenue.txt"), "Bonjour");
    Services services(programpaths::portable(folder.path()));
    services.openStore();
    QTRY_VERIFY(services.findIndex().isReady());
    QCOMPARE(found(services, QStringLiteral("merci")), 0);

    folder.write(QStringLiteral("Canneds/Support/Merci.txt"), "Merci beaucoup");
    emit services.watcher().changed({folder.filePath(QStringLiteral("Canneds/Support"))});
    QTRY_COMPARE(found(services, QStringLiteral("merci")), 1);
}

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
