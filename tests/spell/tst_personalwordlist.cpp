/*
 * Checks PersonalWordList against the bytes of its file in a folder made anew for each test. The
 * constructor reads the words that are there, and add() takes in the file's words once more as it
 * appends, so a test can change the file between the two with writeFile(). fileBytes() then shows
 * exactly what was written, and words() what the object holds in memory.
 */
#include "platform/FileError.h"
#include "spell/PersonalWordList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The personal word list on disk: read line by line, damaged lines passed
// over, a word added appended to what the file holds at that moment.
class PersonalWordListTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsWordsOfTheFile_data();
    void readsWordsOfTheFile();
    void addedWordSurvivesAReload();
    void addKeepsEveryLineOnDisk();
    void addKeepsAWordAddedElsewhere();
    void knownWordWritesNothing();
    void noWordIsRefused_data();
    void noWordIsRefused();
    void failedWriteKeepsTheWordForTheSession();

private:
    QByteArray fileBytes() const;
    void writeFile(const QByteArray &bytes) const;

    std::unique_ptr<QTemporaryDir> m_folder;
};

void PersonalWordListTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

QByteArray PersonalWordListTest::fileBytes() const
{
    QFile file(m_folder->filePath(PersonalWordList::fileName()));
    // A missing file gives a marker, not an empty array, so a test can tell that none was created.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Replaces the whole file; it is closed on return, so a list built next reads all of the bytes.
void PersonalWordListTest::writeFile(const QByteArray &bytes) const
{
    QFile file(m_folder->filePath(PersonalWordList::fileName()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void PersonalWordListTest::readsWordsOfTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("none") << QByteArray() << QStringList{};
    QTest::newRow("lines") << QByteArray("Tessaloquin\nmodo\n") << QStringList{u"Tessaloquin"_qs, u"modo"_qs};
    // Neither the byte-order mark nor the CR ends up in a word, and the last line counts without a
    // line end.
    QTest::newRow("CR LF, byte-order mark, no last end")
        << QByteArray("\xEF\xBB\xBFTessaloquin\r\nmodérateurix") << QStringList{u"Tessaloquin"_qs, u"modérateurix"_qs};
    // In turn: bytes that are no UTF-8, an empty line, blanks, two words, one letter over the
    // length of 100, and a tab in front, which is not trimmed away but costs the line.
    QTest::newRow("damaged lines passed over")
        << QByteArray("bon\n\xC3\x28mauvais\n\n   \ndeux mots\n" + QByteArray(101, 'a') + "\n\tx\nfin\n")
        << QStringList{u"bon"_qs, u"fin"_qs};
    QTest::newRow("longest word kept") << QByteArray(100, 'b') << QStringList{QString(100, u'b')};
    // The length is given because the first byte is zero and would end the string.
    QTest::newRow("binary") << QByteArray("\0\x01\xFF\xFE", 4) + "\nok" << QStringList{u"ok"_qs};
}

void PersonalWordListTest::readsWordsOfTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    writeFile(bytes);
    const PersonalWordList list(m_folder->path());
    QCOMPARE(list.words(), QSet<QString>(words.begin(), words.end()));
}

void PersonalWordListTest::addedWordSurvivesAReload()
{
    PersonalWordList list(m_folder->path());
    QVERIFY(list.add(u"Tessaloquin"_qs));
    QVERIFY(list.add(u"l'équipe"_qs));
    QCOMPARE(fileBytes(), QByteArray("Tessaloquin\nl'\xC3\xA9quipe\n"));
    const PersonalWordList again(m_folder->path());
    QVERIFY(again.words().contains(u"Tessaloquin"_qs));
    QVERIFY(again.words().contains(u"l'équipe"_qs));
}

void PersonalWordListTest::addKeepsEveryLineOnDisk()
{
    const QByteArray damaged("bon\r\n\xC3\x28mauvais\r\ndeux mots");
    writeFile(damaged);
    PersonalWordList list(m_folder->path());
    QVERIFY(list.add(u"neuf"_qs));
    // The last line had no end, so one is put in first; without it the file would hold deux
    // motsneuf. The damaged lines and the CRs stay as they were.
    QCOMPARE(fileBytes(), damaged + "\nneuf\n");
    QCOMPARE(list.words(), (QSet<QString>{u"bon"_qs, u"neuf"_qs}));
}

void PersonalWordListTest::addKeepsAWordAddedElsewhere()
{
    // Built while there is no file, so ailleurs can only come from the reading done by add().
    PersonalWordList list(m_folder->path());
    writeFile("ailleurs\n");
    QVERIFY(list.add(u"ici"_qs));
    QCOMPARE(fileBytes(), QByteArray("ailleurs\nici\n"));
    QVERIFY(list.words().contains(u"ailleurs"_qs));
}

void PersonalWordListTest::knownWordWritesNothing()
{
    writeFile("mot");
    PersonalWordList list(m_folder->path());
    // True says that the word is in the list, not that something was written.
    QVERIFY(list.add(u"mot"_qs));
    QCOMPARE(fileBytes(), QByteArray("mot"));
}

void PersonalWordListTest::noWordIsRefused_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << u"deux mots"_qs;
    QTest::newRow("line end") << u"a\nb"_qs;
    QTest::newRow("too long") << QString(101, u'a');
}

void PersonalWordListTest::noWordIsRefused()
{
    QFETCH(QString, word);
    PersonalWordList list(m_folder->path());
    QVERIFY(!list.add(word));
    QVERIFY(list.words().isEmpty());
    // A refused word returns false and does not even create the file.
    QCOMPARE(fileBytes(), QByteArray("<none>"));
}

void PersonalWordListTest::failedWriteKeepsTheWordForTheSession()
{
    // The settings folder is a file: nothing can be written in it.
    const QString notAFolder = m_folder->filePath(u"plain"_qs);
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    PersonalWordList list(notAFolder);
    // A write that fails throws, unlike a refused word, and the word stays in the list all the
    // same.
    QVERIFY_THROWS_EXCEPTION(FileError, list.add(u"Tessaloquin"_qs));
    QVERIFY(list.words().contains(u"Tessaloquin"_qs));
}

QTEST_GUILESS_MAIN(PersonalWordListTest)
#include "tst_personalwordlist.moc"
