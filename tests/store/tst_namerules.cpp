/*
 * Checks that the code that judges names and the code that makes them agree on which characters
 * are forbidden, and that a refused name leads to the right message key. The first test sends one
 * character at a time through the name check, the conflict stamp and the rescue path, so a set
 * changed in only one of them fails here. The second feeds pairs of request and answer to
 * refusedNameMessage() and compares the key it asks for. The tests share no state, and each row
 * stands alone.
 */
#include "store/ConflictCopies.h"
#include "store/NameCheck.h"
#include "store/NameRefusal.h"
#include "store/RescueFile.h"

#include <QtTest>

using store::NameAnswer;
using store::NameRequest;

// One set of characters that no name holds, and one place that tells the
// user of a refused name.
class NameRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyNameKeepsClearOfTheSameCharacters_data();
    void everyNameKeepsClearOfTheSameCharacters();
    void refusedNameMessages_data();
    void refusedNameMessages();
};

void NameRulesTest::everyNameKeepsClearOfTheSameCharacters_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("forbidden");
    for (const QChar c : QStringView(u"/\\:*?\"<>|"))
        QTest::addRow("%c", c.toLatin1()) << c << true;
    for (const QChar c : QStringView(u".-_ ()'\u00e9"))
        QTest::addRow("%s", qPrintable(QString(c))) << c << false;
}

// What the name check refuses is what a conflict copy and a rescue file
// leave out of the names they make; a conflict copy also leaves out the dot.
void NameRulesTest::everyNameKeepsClearOfTheSameCharacters()
{
    QFETCH(QChar, c);
    QFETCH(bool, forbidden);
    // The sign stands between two letters, so a dot or a space is judged for itself and not as the
    // start or end of a name.
    const QString name = u"a"_qs + c + u"b"_qs;
    QCOMPARE(store::isForbiddenChar(c), forbidden);
    QCOMPARE(store::hasForbiddenChars(name), forbidden);

    // A stamp begins with the name and a space only if nothing had to be left out: "a-b" gives
    // "a-b ...", while "a:b" and "a.b" must come out changed.
    const QString stamp = store::conflictStamp(name, QDateTime(QDate(2026, 12, 16), QTime(10, 32)));
    QCOMPARE(stamp.startsWith(name + u' '), !forbidden && c != u'.');
    QVERIFY(!store::hasForbiddenChars(stamp));
    QVERIFY(!stamp.contains(u'.'));

    QTemporaryDir folder;
    // The folder is new and empty, so no earlier rescue file can alter the name. "a?b" gives
    // "Forum - a_b.txt", while "a.b" keeps its dot and gives "Forum - a.b.txt".
    const QString rescued = QFileInfo(rescue::nextPath(folder.path(), u"Forum"_qs, name, {})).fileName();
    QCOMPARE(rescued, u"Forum - "_qs + (forbidden ? u"a_b"_qs : name) + u".txt"_qs);
}

void NameRulesTest::refusedNameMessages_data()
{
    QTest::addColumn<NameRequest>("request");
    QTest::addColumn<NameAnswer>("answer");
    QTest::addColumn<QString>("message");  // empty: none
    const QString forbidden = u"Caract\u00e8resInterdits"_qs;
    const auto rows = [](NameRequest request, std::initializer_list<std::pair<NameAnswer, QString>> messages) {
        for (const auto &[answer, message] : messages)
            QTest::addRow("%d/%d", int(request), int(answer)) << request << answer << message;
    };
    rows(NameRequest::NewForum, {{NameAnswer::Free, {}},
                                 {NameAnswer::ForbiddenCharacter, forbidden},
                                 {NameAnswer::Taken, u"ImpossibleAjouter"_qs},
                                 {NameAnswer::TakenInAnotherCase, u"ImpossibleAjouter"_qs},
                                 {NameAnswer::TooLong, u"ImpossibleAjouter"_qs}});
    rows(NameRequest::NewCanned, {{NameAnswer::Free, {}},
                                  {NameAnswer::ForbiddenCharacter, forbidden},
                                  {NameAnswer::Taken, {}},
                                  {NameAnswer::TakenInAnotherCase, {}},
                                  {NameAnswer::TooLong, u"ImpossibleAjouter"_qs}});
    // A subcategory may bear the name of a canned speech, so that answer alone has no message;
    // when the name is also taken, the message is the one for a taken name.
    rows(NameRequest::NewSubcat, {{NameAnswer::Free, {}},
                                  {NameAnswer::ForbiddenCharacter, forbidden},
                                  {NameAnswer::Taken, u"NomPris"_qs},
                                  {NameAnswer::TakenInAnotherCase, u"NomPris"_qs},
                                  {NameAnswer::TakenAndNamesACannedSpeech, u"NomPris"_qs},
                                  {NameAnswer::NamesACannedSpeech, {}},
                                  {NameAnswer::TooLong, u"ImpossibleAjouter"_qs}});
    for (const NameRequest request : {NameRequest::RenamedForum, NameRequest::RenamedCanned})
        rows(request, {{NameAnswer::Free, {}},
                       {NameAnswer::ForbiddenCharacter, forbidden},
                       {NameAnswer::Taken, u"ImpossibleModifier"_qs},
                       {NameAnswer::TakenInAnotherCase, u"ImpossibleModifier"_qs},
                       {NameAnswer::TooLong, u"ImpossibleModifier"_qs}});
    rows(NameRequest::RenamedSubcat, {{NameAnswer::Free, {}},
                                      {NameAnswer::ForbiddenCharacter, forbidden},
                                      {NameAnswer::Taken, u"NomPris"_qs},
                                      {NameAnswer::TakenInAnotherCase, u"NomPris"_qs},
                                      {NameAnswer::TakenAndNamesACannedSpeech, u"NomPris"_qs},
                                      {NameAnswer::NamesACannedSpeech, {}},
                                      // Told by the rename once the text is written back.
                                      {NameAnswer::TooLong, {}}});
}

// Each command's verdict comes out as the message it has always shown, in
// the words of the language file.
void NameRulesTest::refusedNameMessages()
{
    QFETCH(NameRequest, request);
    QFETCH(NameAnswer, answer);
    QFETCH(QString, message);
    // The lookup returns the key in angle brackets instead of a translated text, so the test needs
    // no language file and still shows that the message went through the lookup.
    const std::optional<QString> told =
        store::refusedNameMessage(request, answer, [](const UiTextKey &key) { return u"<"_qs + key.key() + u'>'; });
    // No message must come back as nullopt: an empty string in its place would have a value and
    // fail here.
    QCOMPARE(told.has_value(), !message.isEmpty());
    if (told)
        QCOMPARE(*told, u'<' + message + u'>');
}

QTEST_GUILESS_MAIN(NameRulesTest)
#include "tst_namerules.moc"
