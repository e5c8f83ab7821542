/*
 * Uses Services directly, with no main window, to check three things: opening the store, searching
 * its texts and remembering field values. Each test makes a temporary program folder and builds
 * Services on its portable paths. Where the index matters, the files are written first, then
 * openStore is called and the test waits for the index, which becomes ready later through the
 * event loop.
 */
#include "ProgramFolder.h"

#include "find/FindQuery.h"
#include "find/StoreIndex.h"
#include "i18n/UiTextKeys.h"
#include "services/Services.h"
#include "store/StoreWatcher.h"

#include <QTest>

// Lets a CannedFile be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(store::CannedFile)

// What another front end than the main window gets from the services alone.
class ServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void theStoreAndItsTextsNeedNoWindow();
    void changesOnDiskReachTheFindIndex();
    void fieldValuesAreKeptForTheirOwnText_data();
    void fieldValuesAreKeptForTheirOwnText();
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
    // Opening the store also records its folder in the settings file.
    QCOMPARE(folder.setting(QStringLiteral("Canneds")), services.store().root());
    QTRY_VERIFY(services.findIndex().isReady());
    // The word stands in both the name and the body of the one file, and must still count as a
    // single result.
    QCOMPARE(found(services, QStringLiteral("bienvenue")), 1);
}

void ServicesTest::changesOnDiskReachTheFindIndex()
{
    TestProgramFolder folder;
    folder.write(QStringLiteral("Canneds/Support/Bienvenue.txt"), "Bonjour");
    Services services(programpaths::portable(folder.path()));
    services.openStore();
    QTRY_VERIFY(services.findIndex().isReady());
    // A baseline: without it, the final count of 1 would not prove that the change was picked up.
    QCOMPARE(found(services, QStringLiteral("merci")), 0);

    folder.write(QStringLiteral("Canneds/Support/Merci.txt"), "Merci beaucoup");
    // The signal is emitted by hand, so the test does not depend on when the system reports file
    // changes. It names the changed folder, not the new file.
    emit services.watcher().changed({folder.filePath(QStringLiteral("Canneds/Support"))});
    // Repeats the search until the count is right, as the index may catch up only after the signal
    // returns.
    QTRY_COMPARE(found(services, QStringLiteral("merci")), 1);
}

void ServicesTest::fieldValuesAreKeptForTheirOwnText_data()
{
    QTest::addColumn<store::CannedFile>("next");
    QTest::addColumn<QString>("offered");
    const QString mine = QStringLiteral("Alice");
    const QString fieldDefault = QStringLiteral("membre");
    // The first copy is always made for Support/Bienvenue. Only this row asks for that text again
    // and gets Alice back; a difference in title, subcategory or forum alone brings back the
    // default, membre.
    QTest::newRow("the same text") << store::CannedFile(u"Support"_qs, u"Bienvenue"_qs) << mine;
    QTest::newRow("another title") << store::CannedFile(u"Support"_qs, u"Merci"_qs) << fieldDefault;
    QTest::newRow("its subcategory") << store::CannedFile(u"Support"_qs, u"Bienvenue"_qs, u"Court"_qs)
                                     << fieldDefault;
    QTest::newRow("the same title in another forum") << store::CannedFile(u"Aide"_qs, u"Bienvenue"_qs)
                                                     << fieldDefault;
}

void ServicesTest::fieldValuesAreKeptForTheirOwnText()
{
    QFETCH(store::CannedFile, next);
    QFETCH(QString, offered);
    TestProgramFolder folder;
    // No store is opened and no text is written: textToCopy works on the text passed in, and the
    // CannedFile only tells whose values to keep.
    Services services(programpaths::portable(folder.path()));
    const QString text = QStringLiteral("Bonjour {{pseudo|membre}}\r\n");
    QStringList shown;
    // Makes a prompt callback that notes each initial value offered and answers with the given
    // one. The value is captured by copy because the callback outlives this parameter, while shown
    // is shared by both callbacks.
    const auto answer = [&shown](const QString &value) {
        return [&shown, value](const QList<fields::FieldPrompt> &prompts, int) {
            for (const fields::FieldPrompt &prompt : prompts)
                shown.append(prompt.initialValue);
            return std::optional(QStringList{value});
        };
    };

    const store::CannedFile first(u"Support"_qs, u"Bienvenue"_qs);
    // The \r\n of the text comes out as \n.
    QCOMPARE(services.textToCopy(first, text, answer(QStringLiteral("Alice"))), u"Bonjour Alice\n"_qs);
    QCOMPARE(services.textToCopy(next, text, answer(QStringLiteral("Bob"))), u"Bonjour Bob\n"_qs);
    // The first entry is always the default, as nothing is kept yet. The extra parentheses stop
    // the macro from splitting the braces at their comma.
    QCOMPARE(shown, (QStringList{QStringLiteral("membre"), offered}));
}

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
