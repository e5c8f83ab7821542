#include "store/ConflictCopies.h"
#include "store/NameLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QtTest>

#include <climits>

namespace {

const QString kStamp = store::conflictStamp(QStringLiteral("conflit"), QDateTime(QDate(2026, 12, 16), QTime(10, 32)));
const QString kMark = QStringLiteral(" (conflit 2026-12-16 10h32)");

qsizetype bytesOf(const QString &text)
{
    return QFile::encodeName(text).size();
}

// A folder whose path takes about `bytes` bytes, made of long folder names.
QString folderOfPathLength(const QString &base, qsizetype bytes)
{
    QString path = base;
    while (bytesOf(path) < bytes) {
        // The last name takes what is left; none of the others leaves less
        // than a name of one letter.
        const qsizetype left = bytes - bytesOf(path);
        const qsizetype length = left <= 201 ? left - 1 : (left - 201 >= 2 ? 200 : 100);
        path += u'/' + QString(length, u'd');
        if (!QDir().mkdir(path))
            return {};
    }
    return path;
}

} // namespace

// Conflict copies take a name that the file system accepts whatever the
// length of the title: the name they mark is cut between two characters, the
// stamp and the number stay whole.
class ConflictCopiesTest : public QObject
{
    Q_OBJECT
private slots:
    void copyNamesFit_data();
    void copyNamesFit();
    void namesThatDoNotFit_data();
    void namesThatDoNotFit();
};

void ConflictCopiesTest::copyNamesFit_data()
{
    QTest::addColumn<int>("pathBytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subcat");
    QTest::addColumn<int>("copiesBefore");
    QTest::addColumn<QString>("fileName");

    // 255 bytes for a name: the mark takes 27, ".txt" 4.
    const QString a230(230, u'a');
    QTest::newRow("short title") << 0 << "Aide" << "" << 0 << "Aide" + kMark + ".txt";
    QTest::newRow("second copy") << 0 << "Aide" << "" << 1 << "Aide (conflit 2026-12-16 10h32 2).txt";
    QTest::newRow("title of 230 letters") << 0 << a230 << "" << 0 << QString(224, u'a') + kMark + ".txt";
    QTest::newRow("tenth copy of it") << 0 << a230 << "" << 9
                                      << QString(221, u'a') + " (conflit 2026-12-16 10h32 10).txt";
    // Two bytes a letter: 112 of them fill 224 bytes.
    QTest::newRow("accented title") << 0 << QString(125, u'\u00e9') << "" << 0
                                    << QString(112, u'\u00e9') + kMark + ".txt";
    // Four bytes and two UTF-16 units a face: never half of one.
    const QString face = QStringLiteral("\U0001F600");
    QTest::newRow("emoji title") << 0 << face.repeated(62) << "" << 0 << face.repeated(56) + kMark + ".txt";
    // A letter and its accent (three bytes) stay together.
    const QString accented = QStringLiteral("e\u0301");
    QTest::newRow("combining accents") << 0 << accented.repeated(83) << "" << 0
                                       << accented.repeated(74) + kMark + ".txt";
    QTest::newRow("subcategory") << 0 << "Bonjour" << "Court" << 0 << "Bonjour.Court" + kMark;
    QTest::newRow("long subcategory") << 0 << "Bonjour" << QString(240, u's') << 0
                                      << "Bonjour." + QString(220, u's') + kMark;
    // No room for a subcategory of that title: the copy is a canned speech.
    QTest::newRow("subcategory of a long title") << 0 << a230 << "Court" << 0 << QString(224, u'a') + kMark + ".txt";
    // Near the path limit (4096 bytes with the final zero) the path decides.
    QTest::newRow("deep folder") << 4000 << "Aide du forum" << "" << 0 << "Aide du forum" + kMark + ".txt";
    QTest::newRow("deeper folder") << 4060 << "Aide du forum" << "" << 0 << "Aid" + kMark + ".txt";
}

void ConflictCopiesTest::copyNamesFit()
{
    QFETCH(int, pathBytes);
    QFETCH(QString, title);
    QFETCH(QString, subcat);
    QFETCH(int, copiesBefore);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const QString forum = pathBytes > 0 ? folderOfPathLength(dir.path(), pathBytes) : dir.path();
    QVERIFY(!forum.isEmpty());
    if (pathBytes > 0)
        QCOMPARE(bytesOf(forum), qsizetype(pathBytes));
    for (int i = 0; i < copiesBefore; ++i)
        store::reserveConflictCopy(forum, title, subcat, kStamp);

    const store::CannedFile copy = store::reserveConflictCopy(forum, title, subcat, kStamp);

    QCOMPARE(copy.fileName(), fileName);
    QVERIFY(bytesOf(copy.fileName()) <= NAME_MAX);
    QVERIFY(bytesOf(forum + u'/' + copy.fileName()) < PATH_MAX);
    QVERIFY(QFile::exists(forum + u'/' + copy.fileName()));
    QCOMPARE(QFile(forum + u'/' + copy.fileName()).size(), 0);
    // Cut between two characters: the name starts with a whole part of the
    // one it marks.
    const QString marked = subcat.isEmpty() || copy.subcat().isEmpty() ? title : subcat;
    const QString start = (copy.subcat().isEmpty() ? copy.title() : copy.subcat()).section(QStringLiteral(" (conflit"), 0, 0);
    QVERIFY(marked.startsWith(start));
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, marked);
    boundaries.setPosition(start.size());
    QVERIFY(boundaries.isAtBoundary());
}

void ConflictCopiesTest::namesThatDoNotFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("255 letters") << QString(255, u'a') << true;
    QTest::newRow("256 letters") << QString(256, u'a') << false;
    QTest::newRow("127 accented letters") << QString(127, u'\u00e9') << true;
    QTest::newRow("128 accented letters") << QString(128, u'\u00e9') << false;
    QTest::newRow("300 bytes") << QString(150, u'\u00e9') << false;
}

void ConflictCopiesTest::namesThatDoNotFit()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    QTemporaryDir dir;
    QCOMPARE(store::nameFits(dir.path(), name), fits);
    // What the file system says agrees.
    QFile file(dir.filePath(name));
    QCOMPARE(file.open(QIODevice::WriteOnly), fits);
}

QTEST_GUILESS_MAIN(ConflictCopiesTest)
#include "tst_conflictcopies.moc"
