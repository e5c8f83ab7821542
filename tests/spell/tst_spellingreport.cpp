/*
 * Builds spelling reports with a French dictionary and compares them whole. initTestCase() loads
 * the checker into m_check, which the tests hand to startForum() for a folder or to start() for
 * texts in memory; both are given the pool m_checking and return a future. wordsOf() turns a
 * report into tuples that QCOMPARE can compare, order included.
 */
#include "FieldSpellingRows.h"
#include "FolderSnapshot.h"
#include "spell/SpellingReport.h"

#include <QFile>
#include <QFutureWatcher>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

// A forum's spelling report: each misspelled word once, with its count and
// the texts that hold it, the most frequent first; it writes nothing.
class SpellingReportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reportOfAForumFolder();
    void acceptedWordsAreNoMistakes();
    void fieldNamesUncheckedDefaultsChecked_data() { addFieldSpellingRows(); }
    void fieldNamesUncheckedDefaultsChecked();
    void progressAndCancel();

private:
    WordCheck m_check;
    QThreadPool m_checking;
};

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using Words = QList<std::tuple<QString, int, QStringList>>;

Words wordsOf(const spellingreport::Report &report)
{
    Words words;
    for (const spellingreport::Entry &entry : report.words)
        words.append({entry.word, entry.count, entry.texts});
    return words;
}

} // namespace

void SpellingReportTest::initTestCase()
{
    const Dictionaries dictionaries(Dictionaries::defaultFolders(QProcessEnvironment::systemEnvironment()));
    const std::optional<DictionaryFiles> french = dictionaries.find(u"fr_FR"_qs);
    // Skipping here skips every test of the class, so they can count on a loaded checker.
    if (!french)
        QSKIP("No French dictionary: apt-get install hunspell-fr");
    m_check.checker = SpellChecker::load(*french);
    QVERIFY(m_check.checker);
}

void SpellingReportTest::reportOfAForumFolder()
{
    QTemporaryDir store;
    const QString forum = store.filePath(u"Accueil"_qs);
    QVERIFY(QDir().mkpath(forum));
    // Windows-1252, as older texts are.
    writeFile(forum + u"/Bienvenue.txt"_qs, "Bonjour, merci de votre patiance.\r\nUne fote ici, une fote l\xE0.");
    // Same name, other extension: it is a text of its own, listed after the .txt one although c
    // comes before t.
    writeFile(forum + u"/Bienvenue.court"_qs, "Merci de votre patiance.");
    // What stands between the code tags is not checked, so only the last word is a mistake.
    writeFile(forum + u"/R\u00e8gles.txt"_qs, "Les r\xC3\xA8gles sont claires.\n[code]\nnimporte quoa\n[/code]\nfote");
    // UTF-16 with its byte-order mark, most significant byte first.
    writeFile(forum + u"/Aide.txt"_qs,
              "\xfe\xff" + QByteArray(QStringEncoder(QStringConverter::Utf16BE)(u"D\u00e9j\u00e0 une fote."_qs)));
    writeFile(forum + u"/Vide.txt"_qs, "");
    writeFile(forum + u"/notes.md"_qs, "erreurr hors des textes");
    // One byte over 4 MiB: the text is named as unreadable instead of being checked.
    writeFile(forum + u"/Enorme.txt"_qs, QByteArray(4 * 1024 * 1024 + 1, 'a'));
    const FolderSnapshot before = takeSnapshot(store.path());

    QFuture<spellingreport::Report> future = spellingreport::startForum(m_checking, forum, m_check);
    future.waitForFinished();
    const spellingreport::Report report = future.result();
    // fote: one in Aide, two in Bienvenue.txt, one in Règles, which makes 4; patiance: one in each
    // Bienvenue, which makes 2.
    const Words expected = {
        {u"fote"_qs, 4, {u"Aide.txt"_qs, u"Bienvenue.txt"_qs, u"R\u00e8gles.txt"_qs}},
        {u"patiance"_qs, 2, {u"Bienvenue.txt"_qs, u"Bienvenue.court"_qs}},
    };
    QCOMPARE(wordsOf(report), expected);
    QCOMPARE(report.unreadable, QStringList{u"Enorme.txt"_qs});
    QCOMPARE(takeSnapshot(store.path()), before);
}

void SpellingReportTest::acceptedWordsAreNoMistakes()
{
    // A copy, so that the accepted word does not reach the other tests.
    WordCheck check = m_check;
    check.accepted = {u"Tessaloquin"_qs};
    const QList<spellingreport::Text> texts = {
        {u"un"_qs, u"Tessaloquin aide. Une erreurr, deux erreurrs."_qs},
        {u"deux"_qs, u"Fotte et l\u2019erreurr."_qs},
    };
    const spellingreport::Report report = spellingreport::start(m_checking, texts, check).result();
    // Counts being equal, words go by name without regard to case: by character code Fotte would
    // come first. The typographic apostrophe is listed as a plain one, and l'erreurr stays apart
    // from erreurr.
    const Words expected = {
        {u"erreurr"_qs, 1, {u"un"_qs}},
        {u"erreurrs"_qs, 1, {u"un"_qs}},
        {u"Fotte"_qs, 1, {u"deux"_qs}},
        {u"l'erreurr"_qs, 1, {u"deux"_qs}},
    };
    QCOMPARE(wordsOf(report), expected);
}

void SpellingReportTest::fieldNamesUncheckedDefaultsChecked()
{
    QFETCH(QString, text);
    QFETCH(QStringList, misspelled);
    const spellingreport::Report report = spellingreport::start(m_checking, {{u"t"_qs, text}}, m_check).result();
    QStringList words;
    for (const spellingreport::Entry &entry : report.words)
        words.append(entry.word);
    // The report lists its words by count and name, not in the text's order.
    words.sort();
    // Each word is listed once in a report, so a row must not name one twice.
    misspelled.sort();
    QCOMPARE(words, misspelled);
}

void SpellingReportTest::progressAndCancel()
{
    QList<spellingreport::Text> texts(5, {u"t"_qs, u"Une fote."_qs});
    QFutureWatcher<spellingreport::Report> watcher;
    // Set up before the future is given, so that an early end is not missed; wait() runs the event
    // loop that the watcher's signals need.
    QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
    watcher.setFuture(spellingreport::start(m_checking, texts, m_check));
    QVERIFY(finished.wait(60'000));
    QCOMPARE(watcher.progressMaximum(), 5);
    QCOMPARE(watcher.progressValue(), 5);
    // The five texts share one name, yet each counts as a step and adds its mistake.
    QCOMPARE(watcher.result().words.value(0).count, 5);

    // Long enough to be running still when it is cancelled.
    QList<spellingreport::Text> many(2'000'000, {u"t"_qs, u"Une fote, encore une fote et une autre."_qs});
    QFuture<spellingreport::Report> future = spellingreport::start(m_checking, std::move(many), m_check);
    future.cancel();
    future.waitForFinished();
    QVERIFY(future.isCanceled());
    // A cancelled report gives no result, not a partial one.
    QCOMPARE(future.resultCount(), 0);
}

QTEST_GUILESS_MAIN(SpellingReportTest)
#include "tst_spellingreport.moc"
