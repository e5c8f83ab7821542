/*
 * Checks the shared reader of a forum against expected texts for several encodings, sizes and
 * kinds of file, its list of files against the one built from titles and subcategories, and the
 * stamps that tell one state of a file from another. Each reading test works in a temporary folder
 * of its own. readAll() gathers what the two callbacks of readForum() report, and the same folder
 * then goes through forEachText(), which must agree. The program has its own main() because one
 * case needs a user whom file permissions really stop.
 */
#include "AsNobody.h"
#include "store/CannedFiles.h"
#include "store/ForumTexts.h"
#include "store/StoreLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The reader of a forum's texts that the find index, the spelling report and
// the field names share: it lists the files the window lists and takes each
// as the editor opens it.
class ForumTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void eachFileAsTheEditorOpensIt_data();
    void eachFileAsTheEditorOpensIt();
    void listsWhatTheWindowLists();
    void stampsFollowTheFile();
};

namespace {

// What the test puts at the path: a plain file, a plain file stripped of its permissions, or a
// named pipe.
enum class Kind { Bytes, NoPermission, Pipe };

} // namespace

// The macro has to stand outside any namespace and after the enum, which is why the unnamed
// namespace closes here and opens again. It lets the type serve as a column of test data.
Q_DECLARE_METATYPE(Kind)

namespace {

// Returns void because QVERIFY and QCOMPARE leave the function with a plain return when they fail.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The encoder writes no byte order mark by default, so the little-endian one, FF FE, is put in
// front by hand.
QByteArray utf16LeWithMark(const QString &text)
{
    return "\xff\xfe" + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text));
}

// What a reading of the whole forum gave for each file.
struct Reading {
    QHash<QString, textfile::FileText> texts;
    QStringList unreadable;
    // Readable and unreadable files together, in the order of the callbacks, whichever of the two
    // was called.
    QList<store::CannedFile> order;
};

Reading readAll(const QString &forum)
{
    Reading reading;
    store::readForum(
        forum,
        [&](const store::CannedFile &file, const textfile::FileText &text) {
            reading.texts.insert(file.fileName(), text);
            reading.order.append(file);
        },
        [&](const store::CannedFile &file) {
            reading.unreadable.append(file.fileName());
            reading.order.append(file);
        });
    return reading;
}

} // namespace

// Whatever the encoding and the line end, a lone \n or \r in the file must come out as \r\n, since
// that is how the editor holds the text.
void ForumTextsTest::eachFileAsTheEditorOpensIt_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unknownEncoding");

    // The limit is tested on both sides: a file of exactly kLargestText bytes is read, and one
    // with a single byte more, in "Enorme.txt", is not.
    const QByteArray largest(textfile::kLargestText, 'a');
    // The byte E9 followed by "t" is not valid UTF-8, which leaves Windows-1252, where E9 is the
    // accented e.
    QTest::newRow("Windows-1252") << u"Ancien.txt"_qs << Kind::Bytes << QByteArray("L'\xe9t\xe9\nici") << true
                                  << u"L'\u00e9t\u00e9\r\nici"_qs << false;
    QTest::newRow("UTF-8") << u"Nouveau.txt"_qs << Kind::Bytes << u"D\u00e9j\u00e0\rvu"_qs.toUtf8() << true
                           << u"D\u00e9j\u00e0\r\nvu"_qs << false;
    QTest::newRow("UTF-16 with its mark") << u"Unicode.txt"_qs << Kind::Bytes
                                          << utf16LeWithMark(u"Z\u00fcrich\n\u263a"_qs) << true
                                          << u"Z\u00fcrich\r\n\u263a"_qs << false;
    // Shown, read-only, in the editor: read here too, and said to be so.
    QTest::newRow("zero bytes without a mark") << u"Binaire.txt"_qs << Kind::Bytes << QByteArray("ab\0cd", 5) << true
                                               << QString::fromUtf8("ab\0cd", 5) << true;
    // The length is given because the literal holds zeros. The text keeps them as characters, four
    // in all; it is not turned into "hi".
    QTest::newRow("UTF-16 without its mark") << u"Sans marque.txt"_qs << Kind::Bytes << QByteArray("h\0i\0", 4)
                                             << true << QString::fromUtf8("h\0i\0", 4) << true;
    QTest::newRow("subcategory") << u"Bienvenue.court"_qs << Kind::Bytes << QByteArray("Salut") << true
                                 << u"Salut"_qs << false;
    // Its own file, never the main file "Bienvenue.txt" once more.
    QTest::newRow("subcategory named nothing") << u"Bienvenue."_qs << Kind::Bytes << QByteArray("Vide") << true
                                               << u"Vide"_qs << false;
    QTest::newRow("largest the editor opens") << u"Long.txt"_qs << Kind::Bytes << largest << true
                                              << QString::fromLatin1(largest) << false;
    QTest::newRow("too large for the editor") << u"Enorme.txt"_qs << Kind::Bytes << largest + 'a' << false
                                              << QString() << false;
    QTest::newRow("no permission to read") << u"Secret.txt"_qs << Kind::NoPermission << QByteArray("chut") << false
                                           << QString() << false;
    // Opening a pipe to read waits until something opens it to write, and nothing does here: a
    // reader that opened it like a plain file could hang the test.
    QTest::newRow("named pipe") << u"Tube.txt"_qs << Kind::Pipe << QByteArray() << false << QString() << false;
}

void ForumTextsTest::eachFileAsTheEditorOpensIt()
{
    QFETCH(QString, fileName);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(QString, text);
    QFETCH(bool, unknownEncoding);

    QTemporaryDir forum;
    QVERIFY(forum.isValid());
    // Lies beside every file under test. It gives the subcategory rows their main file, and shows
    // that an unreadable neighbour does not stop the reading of the rest.
    writeFile(forum.filePath(u"Bienvenue.txt"_qs), "Bonjour");
    const QString path = forum.filePath(fileName);
    if (kind == Kind::Pipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
        writeFile(path, bytes);
        if (kind == Kind::NoPermission) {
            QVERIFY(QFile::setPermissions(path, {}));
            // Root would read it all the same: the fault must really happen.
            QVERIFY2(::access(QFile::encodeName(path).constData(), R_OK) != 0, "the file can still be read");
        }
    }

    const Reading reading = readAll(forum.path());
    QCOMPARE(reading.texts.value(u"Bienvenue.txt"_qs).text, u"Bonjour"_qs);
    QCOMPARE(reading.texts.contains(fileName), readable);
    // The whole list is compared, so a readable file must not be reported as unreadable as well.
    QCOMPARE(reading.unreadable, readable ? QStringList() : QStringList{fileName});
    if (readable) {
        QCOMPARE(reading.texts.value(fileName).text, text);
        QCOMPARE(reading.texts.value(fileName).unknownEncoding, unknownEncoding);
    }
    // The field names' reader takes the same texts, in the same order.
    QStringList texts;
    store::forEachText(forum.path(), [&](const QString &taken) { texts.append(taken); });
    QStringList expected;
    // The expected texts follow the order of readForum() and skip the unreadable files, which
    // forEachText() must pass over without giving an empty text.
    for (const store::CannedFile &file : reading.order)
        if (reading.texts.contains(file.fileName()))
            expected.append(reading.texts.value(file.fileName()).text);
    QCOMPARE(texts, expected);
}

// Nine files are written and seven must be listed. "Orphelin.long" has no main file "Orphelin.txt"
// to belong to, and "Aide.txt.q7Xz2a" is not taken for a subcategory of "Aide"; the hidden
// ".cache.txt" does count.
void ForumTextsTest::listsWhatTheWindowLists()
{
    QTemporaryDir forum;
    QVERIFY(forum.isValid());
    for (const QString &name : {u"Bienvenue.txt"_qs, u"Bienvenue.court"_qs, u"Bienvenue.Long"_qs, u"Bienvenue."_qs,
                                u"Aide.txt"_qs, u".cache.txt"_qs, u"Orphelin.long"_qs, u"Aide.txt.q7Xz2a"_qs,
                                u"Aide.v2.txt"_qs})
        writeFile(forum.filePath(name), "x");
    // A folder is no text, whatever its name.
    QVERIFY(QDir(forum.path()).mkdir(u"Dossier.txt"_qs));
    // Named like a subcategory of "Aide", as the folder above is named like a main file.
    QVERIFY(QDir(forum.path()).mkdir(u"Aide.dossier"_qs));

    // Built title by title, the main file first and then its subcategories, with the folder part
    // left empty, as in the entries of forumFiles(). The comparison covers the order too.
    QList<store::CannedFile> window;
    for (const QString &title : store::cannedTitles(forum.path())) {
        window.append(store::CannedFile({}, title));
        for (const QString &subcat : store::ownSubcatNames(forum.path(), title))
            window.append(store::CannedFile::ofSubcat({}, title, subcat));
    }
    const QList<store::CannedFile> listed = store::forumFiles(forum.path());
    QCOMPARE(listed, window);
    QStringList names;
    for (const store::CannedFile &file : listed)
        names.append(file.fileName());
    // "court" comes before "Long", which a plain comparison of character codes would reverse,
    // capitals being lower.
    QCOMPARE(names, (QStringList{u".cache.txt"_qs, u"Aide.txt"_qs, u"Aide.v2.txt"_qs, u"Bienvenue.txt"_qs,
                                 u"Bienvenue."_qs, u"Bienvenue.court"_qs, u"Bienvenue.Long"_qs}));
}

void ForumTextsTest::stampsFollowTheFile()
{
    QTemporaryDir forum;
    QVERIFY(forum.isValid());
    const QString path = forum.filePath(u"Aide.txt"_qs);
    writeFile(path, "Avant");
    const store::ForumFolder folder(forum.path());
    std::string bytes;
    // The bytes and the stamp come from one call, so a caller can keep both and later compare
    // stamps without reading the file again.
    const std::optional<store::FileStamp> read = folder.readBytes(u"Aide.txt"_qs, bytes);
    QVERIFY(read);
    QCOMPARE(bytes, std::string("Avant"));
    QCOMPARE(*read, folder.stamp(u"Aide.txt"_qs));
    QCOMPARE(*read, store::stampOf(path));

    // Replaced by a rename, as a write-back replaces it: another inode.
    writeFile(path + u".new"_qs, "Apres");
    // rename() replaces an existing target, which QFile::rename() refuses to do. "Avant" and
    // "Apres" are both five bytes long, so the size alone could not tell the two files apart.
    QVERIFY(::rename(QFile::encodeName(path + u".new"_qs).constData(), QFile::encodeName(path).constData()) == 0);
    QVERIFY(folder.stamp(u"Aide.txt"_qs) != *read);
    // `folder` was made before the replacement and must still find the new file by its name.
    QCOMPARE(folder.read(u"Aide.txt"_qs)->text, u"Apres"_qs);

    // A size of -1 marks a missing file, since an existing empty one has size 0.
    QCOMPARE(folder.stamp(u"Absent.txt"_qs).size, qint64(-1));
    QVERIFY(!folder.readBytes(u"Absent.txt"_qs, bytes));
}

// Takes the place of the usual QtTest macro because the restart has to come first, before any
// application object exists.
int main(int argc, char *argv[])
{
    // Root reads a file it has no permission for.
    restartAsNobodyWhenRoot(argc, argv);
    QCoreApplication app(argc, argv);
    ForumTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_forumtexts.moc"
