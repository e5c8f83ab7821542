/*
 * Checks how the field names of a forum are gathered from its texts by a worker thread, then
 * answered from memory. A call to names() starts the reading and returns at once with what is
 * known, and the namesRead signal tells when the rest has arrived. The first three tests use a
 * forum whose reader blocks on a semaphore, which lets them act while a reading is under way. The
 * last one reads real files in several encodings.
 */
#include "fields/ForumFieldNames.h"
#include "store/ForumTexts.h"

#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace fields;

// The names of a forum's fields, read in a worker thread and kept.
class ForumFieldNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void readOnceInTheBackground();
    void textsWrittenDuringAReadingAreKept();
    void forgottenForumIsReadAgain();
    void everyEncodingOfAForumFolder();
};

namespace {

// A forum whose reading waits until the test lets it go on, and counts how
// often it was read.
struct HeldForum {
    QStringList texts;
    // Starts at zero, so each reading blocks until the test releases one permit for it.
    QSemaphore go;
    // Atomic because worker threads increment it while the test thread reads it.
    std::atomic<int> readings = 0;

    // The reader keeps a pointer to this forum. The tests declare the forum before the pool, so it
    // is destroyed after the pool, whose destructor waits for running tasks.
    ForumFieldNames::ReadTexts reader()
    {
        return [this](const ForumFieldNames::TakeText &take) {
            ++readings;
            go.acquire();
            for (const QString &text : texts)
                take(text);
        };
    }
};

} // namespace

void ForumFieldNamesTest::readOnceInTheBackground()
{
    HeldForum forum;
    // "PSEUDO" and "pseudo" count as one name, "Lien|x" gives "Lien", and "date" is not among the
    // names expected below.
    forum.texts = {u"{{pseudo}} {{date}}"_qs, u"{{Lien|x}} {{PSEUDO}}"_qs};
    QThreadPool readers;
    ForumFieldNames names(readers);
    QSignalSpy read(&names, &ForumFieldNames::namesRead);

    // Asked while the reading has not ended: only the open text's names.
    QCOMPARE(names.names(u"/store/F/"_qs, forum.reader(), u"{{ouvert}}"_qs), QStringList{u"ouvert"_qs});
    forum.go.release();
    QVERIFY(read.wait());
    // Asked for with a final slash, the forum is announced without it, and both spellings must
    // share one reading.
    QCOMPARE(read.first().first().toString(), u"/store/F"_qs);
    QCOMPARE(names.names(u"/store/F"_qs, forum.reader(), u"{{ouvert}}"_qs),
             (QStringList{u"Lien"_qs, u"ouvert"_qs, u"pseudo"_qs}));
    QCOMPARE(forum.readings.load(), 1);
}

void ForumFieldNamesTest::textsWrittenDuringAReadingAreKept()
{
    HeldForum forum;
    forum.texts = {u"{{ancien}}"_qs};
    QThreadPool readers;
    ForumFieldNames names(readers);
    QSignalSpy read(&names, &ForumFieldNames::namesRead);
    names.names(u"/store/F"_qs, forum.reader());
    // Added while the worker is held, this name must show at once and then be joined by the names
    // read, not replaced by them.
    names.addText(u"/store/F"_qs, u"{{nouveau}}"_qs);
    QCOMPARE(names.names(u"/store/F"_qs, forum.reader()), QStringList{u"nouveau"_qs});
    forum.go.release();
    QVERIFY(read.wait());
    QCOMPARE(names.names(u"/store/F"_qs, forum.reader()), (QStringList{u"ancien"_qs, u"nouveau"_qs}));
}

void ForumFieldNamesTest::forgottenForumIsReadAgain()
{
    HeldForum forum;
    forum.texts = {u"{{premier}}"_qs};
    QThreadPool readers;
    ForumFieldNames names(readers);
    QSignalSpy read(&names, &ForumFieldNames::namesRead);
    names.names(u"/store/F"_qs, forum.reader());
    // Changed elsewhere while it was read: that reading no longer counts.
    names.forget(u"/store/F"_qs);
    forum.go.release();
    // A plain wait, because the dropped reading is expected to send no signal that could be waited
    // for.
    QTest::qWait(50);
    forum.texts = {u"{{second}}"_qs};
    names.names(u"/store/F"_qs, forum.reader());
    forum.go.release();
    QTRY_COMPARE(read.size(), 1);
    QCOMPARE(names.names(u"/store/F"_qs, forum.reader()), QStringList{u"second"_qs});
    QCOMPARE(forum.readings.load(), 2);
    // One signal for two readings: the forgotten one was never announced.
    QCOMPARE(read.size(), 1);
}

void ForumFieldNamesTest::everyEncodingOfAForumFolder()
{
    // The forum's files, read as the window reads them.
    QTemporaryDir forum;
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(forum.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The literal is split because "e" is a hexadecimal digit and would be taken into the escape
    // before it.
    write(u"Ancien.txt"_qs, "{{ann\xe9" "e}}");
    // The byte-order mark is written by hand, since QStringEncoder adds none by default.
    write(u"Unicode.txt"_qs,
          "\xff\xfe" + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"Bonjour {{pr\u00e9nom}}"_qs)));
    write(u"Unicode.court"_qs,
          "\xfe\xff" + QByteArray(QStringEncoder(QStringConverter::Utf16BE)(u"{{ville|Li\u00e8ge}}"_qs)));
    QThreadPool readers;
    ForumFieldNames names(readers);
    QSignalSpy read(&names, &ForumFieldNames::namesRead);
    const QString folder = forum.path();
    // The folder is captured by value because the reader runs in another thread.
    const auto reader = [folder](const ForumFieldNames::TakeText &take) { store::forEachText(folder, take); };
    names.names(folder, reader);
    QVERIFY(read.wait());
    QCOMPARE(names.names(folder, reader), (QStringList{u"ann\u00e9e"_qs, u"pr\u00e9nom"_qs, u"ville"_qs}));
}

QTEST_MAIN(ForumFieldNamesTest)
#include "tst_forumfieldnames.moc"
