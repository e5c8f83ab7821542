#include "i18n/LanguageTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr UiTextKey kYes{"Oui"};
constexpr UiTextKey kNewer{"Nouveau", "New"};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QDateTime modifiedAt(const QString &path)
{
    QFile file(path);
    return file.fileTime(QFileDevice::FileModificationTime);
}

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

class LanguageTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void looksUpTheChosenLanguage();
    void readsTheFileAgainOnlyWhenItsStampChanged();
    void aMissingFileGivesTheFallbacks();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void LanguageTextsTest::init()
{
    m_path = m_dir.filePath(QStringLiteral("langues.ini"));
    writeFile(m_path, "[Fran\xe7" "ais]\r\nOui=oui\r\n[Espagnol]\r\nOui=s\xed\r\n");
}

void LanguageTextsTest::looksUpTheChosenLanguage()
{
    LanguageTexts texts(m_path);
    QVERIFY(texts.fileExists());
    QCOMPARE(texts.languages(), (QStringList{u"Fran\u00e7ais"_qs, u"Espagnol"_qs}));
    QCOMPARE(texts.text(kYes), QString());
    texts.setLanguage(QStringLiteral("Espagnol"));
    QCOMPARE(texts.text(kYes), u"s\u00ed"_qs);
    // A key newer than the file shows its own text; an older one, nothing.
    QCOMPARE(texts.text(kNewer), QStringLiteral("New"));
    texts.setLanguage(QStringLiteral("Klingon"));
    QCOMPARE(texts.text(kYes), QString());
}

void LanguageTextsTest::readsTheFileAgainOnlyWhenItsStampChanged()
{
    // A time the file can be given again exactly: the stamp counts
    // nanoseconds.
    const QDateTime time = modifiedAt(m_path).addSecs(-10);
    setModified(m_path, time);
    LanguageTexts texts(m_path);
    texts.setLanguage(QStringLiteral("Espagnol"));
    QCOMPARE(texts.text(kYes), u"s\u00ed"_qs);

    // Same size, same time: the kept texts are used, the file is not read.
    writeFile(m_path, "[Fran\xe7" "ais]\r\nOui=non\r\n[Espagnol]\r\nOui=no\r\n");
    setModified(m_path, time);
    QCOMPARE(texts.text(kYes), u"s\u00ed"_qs);

    // A newer time: read again.
    setModified(m_path, time.addSecs(2));
    QCOMPARE(texts.text(kYes), QStringLiteral("no"));

    // Another size at the same time: read again too.
    writeFile(m_path, "[Espagnol]\r\nOui=quiz\xe1s\r\n");
    setModified(m_path, time.addSecs(2));
    QCOMPARE(texts.text(kYes), u"quiz\u00e1s"_qs);
}

void LanguageTextsTest::aMissingFileGivesTheFallbacks()
{
    LanguageTexts texts(m_dir.filePath(QStringLiteral("absent.ini")));
    texts.setLanguage(QStringLiteral("Espagnol"));
    QVERIFY(!texts.fileExists());
    QVERIFY(texts.languages().isEmpty());
    QCOMPARE(texts.text(kYes), QString());
    QCOMPARE(texts.text(kNewer), QStringLiteral("New"));
}

QTEST_GUILESS_MAIN(LanguageTextsTest)
#include "tst_languagetexts.moc"
