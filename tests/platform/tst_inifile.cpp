/*
 * Checks how IniFile reads and writes a settings file: looking up values, parsing integers,
 * leaving other lines alone, keeping the encoding and noticing changes made by others. init()
 * gives each test and each data row a fresh folder. The helpers write() and read() handle the raw
 * bytes at path(), the same file the IniFile objects use, so line ends and encoding are compared
 * exactly.
 */
#include "platform/FileError.h"
#include "platform/IniFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

class IniFileTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_dir.reset(new QTemporaryDir); }

    void readsValues_data();
    void readsValues();
    void integers_data();
    void integers();
    void missingFileReadsEmptyAndFirstWriteCreatesIt();
    void writesKeepOtherLinesAndFirstSpelling();
    void sectionsInFileOrderOnce();
    void keepsUtf8FileUtf8();
    void removesOnlyTheKey();
    void seesAChangeMadeElsewhere_data();
    void seesAChangeMadeElsewhere();
    void twoObjectsOnOneFileAgree();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("settings.ini")); }
    void write(const QByteArray &bytes) const
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read() const
    {
        QFile file(path());
        // A file that is not there reads as no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void IniFileTest::readsValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // One content serves several rows: a key that stands in two sections, a value with blanks
    // around it, an empty value and a commented line that looks like a key.
    const QByteArray file = "[Tessaloquin]\r\nCanneds = /a/b/ \r\nEmpty=\r\n; Comment=1\r\n[Other]\r\nCanneds=x\r\n";
    QTest::newRow("blanks removed") << file << "Tessaloquin" << "Canneds" << "/a/b/";
    QTest::newRow("section and key ignore case") << file << "TESSALOQUIN" << "canneds" << "/a/b/";
    QTest::newRow("other section") << file << "other" << "Canneds" << "x";
    // A key that is there with nothing after the sign gives an empty text; the default is for keys
    // that are missing.
    QTest::newRow("empty value is not the default") << file << "Tessaloquin" << "Empty" << "";
    QTest::newRow("missing key gives default") << file << "Tessaloquin" << "Nope" << "default";
    QTest::newRow("comment is no key") << file << "Tessaloquin" << "; Comment" << "default";
    // Names ignore case, so "K" repeats "k", and the first of the two counts.
    QTest::newRow("first of duplicated keys") << QByteArray("[S]\nk=1\nK=2\n") << "S" << "k" << "1";
    QTest::newRow("first of duplicated sections") << QByteArray("[S]\nk=1\n[s]\nk=2\n") << "S" << "k" << "1";
    QTest::newRow("lone CR line ends") << QByteArray("[S]\rk=v\r") << "S" << "k" << "v";
    // The limit counts UTF-16 units. In the row after this one, 2046 letters and the first half of
    // the emoji make 2047, so the cut moves back to 2046.
    QTest::newRow("value cut at 2047") << QByteArray("[S]\nk=" + QByteArray(3000, 'x') + "\n") << "S" << "k"
                                       << QString(2047, u'x');
    // The cut falls inside an emoji, which takes two UTF-16 units.
    QTest::newRow("cut keeps a character whole")
        << QByteArray("[S]\nk=" + QByteArray(2046, 'x') + "\xf0\x9f\x98\x80y\n") << "S" << "k" << QString(2046, u'x');
}

void IniFileTest::readsValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    write(content);
    // The default differs from all the values in the files, so a result of "default" means that
    // the key was not found.
    QCOMPARE(IniFile(path()).readString(section, key, QStringLiteral("default")), expected);
}

void IniFileTest::integers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("decimal") << "125" << 125;
    QTest::newRow("negative") << "-5" << -5;
    // Both prefixes mean base 16: "$1F" is 16 + 15 = 31, and "0x10" is 16.
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("0x hex") << "0x10" << 16;
    // In the rows from here on, -1 stands for no number at all, which is why the negative row uses
    // -5.
    QTest::newRow("word") << "abc" << -1;
    // The whole text has to be a number; the 12 in front is not taken alone.
    QTest::newRow("trailing text") << "12px" << -1;
    QTest::newRow("empty") << "" << -1;
    // Above 2147483647, the largest 32-bit int, the text gives no number rather than a clipped or
    // wrapped one.
    QTest::newRow("too large") << "99999999999" << -1;
}

void IniFileTest::integers()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    write("[S]\r\nk=" + value.toUtf8() + "\r\n");
    QCOMPARE(IniFile::parseInteger(IniFile(path()).readString(QStringLiteral("S"), QStringLiteral("k"))).value_or(-1),
             expected);
}

void IniFileTest::missingFileReadsEmptyAndFirstWriteCreatesIt()
{
    IniFile ini(path());
    // Reading a file that does not exist is no error: it has no sections and no keys.
    QVERIFY(ini.sections().isEmpty());
    QVERIFY(!ini.valueExists(QStringLiteral("S"), QStringLiteral("k")));
    ini.writeString(QStringLiteral("Tessaloquin"), QStringLiteral("Scale"), QStringLiteral("100"));
    QCOMPARE(read(), QByteArray("[Tessaloquin]\r\nScale=100\r\n"));
}

void IniFileTest::writesKeepOtherLinesAndFirstSpelling()
{
    write("; my notes\r\n[Tessaloquin]\r\nFontsize=8\r\n\r\n[Mine]\r\nodd line\r\nx=1\r\n");
    IniFile ini(path());
    // The key is found whatever its case, and just the value changes: the line keeps the spelling
    // "Fontsize".
    ini.writeString(QStringLiteral("tessaloquin"), QStringLiteral("FontSize"), QStringLiteral("10"));
    // A new key goes after the last key of its section, ahead of the empty line that sets off
    // [Mine].
    ini.writeString(QStringLiteral("Tessaloquin"), QStringLiteral("Splitter"), QStringLiteral("150"));
    // A new section goes to the end of the file, with an empty line before it.
    ini.writeString(QStringLiteral("New"), QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(read(), QByteArray("; my notes\r\n[Tessaloquin]\r\nFontsize=10\r\nSplitter=150\r\n\r\n"
                                "[Mine]\r\nodd line\r\nx=1\r\n\r\n[New]\r\na=b\r\n"));
    // Every read goes to the file: a second object sees the writes at once.
    QCOMPARE(IniFile(path()).readString(QStringLiteral("TESSALOQUIN"), QStringLiteral("fontsize")), QStringLiteral("10"));
}

void IniFileTest::sectionsInFileOrderOnce()
{
    // E7 and C7 are the small and capital c with cedilla in Windows-1252, so the two names are
    // equal without case and the first spelling is listed. The literals are split because the "a"
    // or "A" that follows would be read as another hex digit.
    write("[Fran\xe7" "ais]\r\na=1\r\n[Espagnol]\r\n[FRAN\xc7" "AIS]\r\n");
    QCOMPARE(IniFile(path()).sections(), (QStringList{u"Fran\u00e7ais"_qs, u"Espagnol"_qs}));
}

void IniFileTest::keepsUtf8FileUtf8()
{
    write("\xef\xbb\xbf[S]\r\nk=\xc3\xa9\r\n");
    IniFile ini(path());
    QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("k")), u"\u00e9"_qs);
    // This letter does not exist in Windows-1252. The file is UTF-8 already, so the line is added
    // as it is, and the mark and the older line stay.
    ini.writeString(QStringLiteral("S"), QStringLiteral("j"), u"\u0416"_qs);
    QCOMPARE(read(), QByteArray("\xef\xbb\xbf[S]\r\nk=\xc3\xa9\r\nj=\xd0\x96\r\n"));
}


void IniFileTest::removesOnlyTheKey()
{
    write("; kept\r\n[A]\r\nk=1\r\nother=2\r\n[B]\r\nk=3\r\n");
    IniFile ini(path());
    // Section and key are both given in another case than in the file. The "k" of [B] has to stay.
    ini.removeKey(QStringLiteral("a"), QStringLiteral("K"));
    QCOMPARE(read(), QByteArray("; kept\r\n[A]\r\nother=2\r\n[B]\r\nk=3\r\n"));

    // Nothing to remove: the file is not written again.
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
    {
        // The block closes the file before removeKey() runs, so that nothing else touches its
        // time.
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A day back, a new write would show however coarse the clock of the file system is.
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    // The first call finds the section but no key, the second finds no section.
    ini.removeKey(QStringLiteral("A"), QStringLiteral("k"));
    ini.removeKey(QStringLiteral("C"), QStringLiteral("k"));
    // Compared in whole seconds, as a file system may keep times less finely than they were set.
    QCOMPARE(QFileInfo(path()).lastModified().toSecsSinceEpoch(), longAgo.toSecsSinceEpoch());
}

// Each row changes one sign of the file and holds the others still: its size, its inode or its
// time.
void IniFileTest::seesAChangeMadeElsewhere_data()
{
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("timeMoved");
    QTest::newRow("written in place, another size") << QByteArray("[S]\nk=22\n") << false << false;
    // The same size and, within the clock's tick, the same time: only the
    // inode tells.
    QTest::newRow("replaced by a rename") << QByteArray("[S]\nk=2\n") << true << false;
    QTest::newRow("written in place, same size, later") << QByteArray("[S]\nk=2\n") << false << true;
}

void IniFileTest::seesAChangeMadeElsewhere()
{
    QFETCH(QByteArray, after);
    QFETCH(bool, replaced);
    QFETCH(bool, timeMoved);
    write("[S]\nk=1\n");
    const QDateTime before = QFileInfo(path()).lastModified();
    const IniFile ini(path());
    // This first read gives the object the chance to remember the content, which the last read
    // must then not rely on.
    QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("1"));

    if (replaced) {
        const QString other = m_dir->filePath(QStringLiteral("other.ini"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(after);
        QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
        file.close();
        // rename() puts the new file over the old one in a single step; QFile::rename() refuses a
        // name that is taken.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path()).constData()) == 0);
    } else {
        write(after);
        // Opened for reading and writing, so the new content is not emptied while the time is set.
        // With timeMoved false the old time goes back, which leaves the size as the sign of the
        // change.
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(timeMoved ? before.addSecs(5) : before, QFileDevice::FileModificationTime));
    }
    // Skips the six bytes of "[S]", the line end and "k=", so that "22" or "2" remains.
    QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("k")).toUtf8(), after.mid(6).trimmed());
}

void IniFileTest::twoObjectsOnOneFileAgree()
{
    write("[S]\nk=1\n");
    IniFile first(path());
    // Both objects exist before the first change, so neither can owe what it reads later to having
    // been made after it.
    IniFile second(path());
    QCOMPARE(second.readString(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("1"));
    first.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
    QCOMPARE(second.readString(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("2"));
    second.removeKey(QStringLiteral("S"), QStringLiteral("k"));
    // The removal made through one object shows in the other, which had written that key itself.
    QVERIFY(!first.valueExists(QStringLiteral("S"), QStringLiteral("k")));
    first.writeString(QStringLiteral("S"), QStringLiteral("j"), QStringLiteral("3"));
    QCOMPARE(first.readString(QStringLiteral("S"), QStringLiteral("j")), QStringLiteral("3"));
}

QTEST_APPLESS_MAIN(IniFileTest)
#include "tst_inifile.moc"
