/*
 * Drives an OpenText against real files in a temporary folder, with a plain string in the place of
 * the editor. A test opens a file, puts new text in that string, marks the text as modified and
 * saves, then looks at the bytes on disk and the signals sent. Changes by other programs are made
 * between those steps, which is how conflicts, vanished files and changed encodings come about.
 * The text object, the folder and the string are made afresh for each test and row.
 */
#include "OutsideChanges.h"

#include "store/OpenText.h"

#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

// The open text decides whether it was edited, and tells of what happens to
// it through its signals.
class OpenTextTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void editedIsToldAndDiffers_data();
    void editedIsToldAndDiffers();
    void signalsFollowTheText();
    void adoptedFileCountsTheShownTextAsAnEdit();
    void aFileOfNoKnownEncodingIsReadOnly();
    void utf16KeepsItsEncodingAndItsConflictCopy();

private:
    QString path(const QString &name) const { return m_forum->filePath(name); }
    QByteArray read(const QString &name) const
    {
        // A file that can't be opened gives a marker instead of empty bytes, so it is not mistaken
        // for an empty file in a comparison.
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    std::unique_ptr<QTemporaryDir> m_forum;
    // What the editor shows. OpenText reads it through the callback given in init(), so assigning
    // it is how a test types; the object learns of the edit only through markAsModified().
    QString m_shown;
    std::unique_ptr<OpenText> m_text;
};

void OpenTextTest::init()
{
    // Qt Test runs init() before each data row as well, so no file or edit passes from one row to
    // the next.
    m_forum = std::make_unique<QTemporaryDir>();
    m_shown.clear();
    m_text = std::make_unique<OpenText>([] { return QStringLiteral("conflit"); }, [this] { return m_shown; });
}

void OpenTextTest::cleanup()
{
    // The text goes before the folder, so that the object is gone when the files it works on are
    // deleted.
    m_text.reset();
    m_forum.reset();
}

void OpenTextTest::editedIsToldAndDiffers_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("told");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("edited");
    // The file has LF line ends; the editor shows CR LF.
    const QString asLoaded = QStringLiteral("un\r\ndeux");
    // An edit needs both conditions: the object was told, and the text differs from the one
    // loaded. CR LF against LF is no difference, so the first two rows stay unedited.
    QTest::newRow("line ends only, not told") << asLoaded << false << false << false;
    QTest::newRow("told, same text") << asLoaded << true << false << false;
    QTest::newRow("told, another text") << QStringLiteral("trois") << true << false << true;
    QTest::newRow("another text, not told") << QStringLiteral("trois") << false << false << false;
    // markAsClean() takes back the edit even though the shown text still differs; the save that
    // follows must then leave the file as it was.
    QTest::newRow("told, then undone") << QStringLiteral("trois") << true << true << false;
}

void OpenTextTest::editedIsToldAndDiffers()
{
    QFETCH(QString, shown);
    QFETCH(bool, told);
    QFETCH(bool, undone);
    QFETCH(bool, edited);
    outside::change(path(QStringLiteral("Aide.txt")), "un\ndeux");
    m_shown = m_text->open(m_forum->path(), QStringLiteral("Forum1"), QStringLiteral("Aide"));
    QCOMPARE(m_shown, QStringLiteral("un\r\ndeux"));

    m_shown = shown;
    if (told)
        m_text->markAsModified();
    if (undone)
        m_text->markAsClean();

    QCOMPARE(m_text->isModified(), edited);
    QVERIFY(!m_text->save().failed());
    // An unedited save must not write at all: writing the shown text would turn the file's
    // "un\ndeux" into "un\r\ndeux".
    QCOMPARE(read(QStringLiteral("Aide.txt")), edited ? shown.toLatin1() : QByteArray("un\ndeux"));
    QVERIFY(!m_text->isModified());
}

void OpenTextTest::signalsFollowTheText()
{
    outside::change(path(QStringLiteral("Aide.txt")), "Aide");
    QSignalSpy opened(m_text.get(), &OpenText::opened);
    QSignalSpy modified(m_text.get(), &OpenText::modified);
    QSignalSpy clean(m_text.get(), &OpenText::clean);
    QSignalSpy written(m_text.get(), &OpenText::written);
    QSignalSpy copied(m_text.get(), &OpenText::conflictCopyKept);
    QSignalSpy closed(m_text.get(), &OpenText::closed);

    m_shown = m_text->open(m_forum->path(), QStringLiteral("Forum1"), QStringLiteral("Aide"));
    QCOMPARE(opened.count(), 1);
    m_shown = QStringLiteral("edite");
    m_text->markAsModified();
    // A second call on a text already modified sends no second signal.
    m_text->markAsModified();
    QCOMPARE(modified.count(), 1);

    // The file changes after it was opened, so the save meets a version it did not read and must
    // keep it as a copy before writing "edite".
    outside::change(path(QStringLiteral("Aide.txt")), "ailleurs");
    QVERIFY(!m_text->save().failed());
    QCOMPARE(copied.count(), 1);
    // The signal carries the path of the copy; only its file name is taken, since read() adds the
    // folder itself.
    QCOMPARE(read(QFileInfo(copied.first().first().toString()).fileName()), QByteArray("ailleurs"));
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.first(), (QVariantList{path(QStringLiteral("Aide.txt")), QStringLiteral("edite")}));
    QCOMPARE(clean.count(), 1);

    // Forgetting twice closes once: the second call has no open text left to tell of.
    m_text->forget();
    m_text->forget();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(opened.count(), 1);
}

void OpenTextTest::adoptedFileCountsTheShownTextAsAnEdit()
{
    outside::change(path(QStringLiteral("Aide.txt")), "principal");
    // A subcategory is a file beside the main one, with its own name as the suffix: "Court" of
    // "Aide" is Aide.Court, and the main text is Aide.txt.
    outside::change(path(QStringLiteral("Aide.Court")), "court");
    m_shown = m_text->open(m_forum->path(), QStringLiteral("Forum1"), QStringLiteral("Aide"), QStringLiteral("Court"));
    QSignalSpy modified(m_text.get(), &OpenText::modified);

    // The subcategory has gone: its text is now the main file's edit.
    outside::remove(path(QStringLiteral("Aide.Court")));
    // An empty name stands for the main file. The shown "court" was never marked as modified, yet
    // it differs from "principal" on disk, so adopt() itself must count it as an edit or the save
    // would write nothing.
    m_text->adopt({});

    QCOMPARE(modified.count(), 1);
    QVERIFY(m_text->isModified());
    QVERIFY(!m_text->save().failed());
    QCOMPARE(read(QStringLiteral("Aide.txt")), QByteArray("court"));
}

void OpenTextTest::aFileOfNoKnownEncodingIsReadOnly()
{
    // The length is given because the bytes contain zeros; without it the array would end after
    // "B". There is no byte order mark in front, unlike the files of the UTF-16 test below.
    const QByteArray binary("B\0r\0u\0t\0", 8);
    outside::change(path(QStringLiteral("Aide.txt")), "principal");
    outside::change(path(QStringLiteral("Aide.Brut")), binary);
    const QString forum = m_forum->path();
    m_shown = m_text->open(forum, QStringLiteral("Forum1"), QStringLiteral("Aide"));
    QVERIFY(!m_text->isReadOnly());
    QVERIFY(!m_text->takeReadOnlyNotice());
    m_shown = QStringLiteral("edite");
    m_text->markAsModified();
    // The edit of the main file is saved before another file is opened, so "edite" is what
    // Aide.txt must still hold at the end.
    QVERIFY(!m_text->saveBeforeLeaving().failed());

    // Told once, when it becomes the shown file, not when it is read again.
    m_shown = m_text->open(forum, QStringLiteral("Forum1"), QStringLiteral("Aide"), QStringLiteral("Brut"));
    QVERIFY(m_text->isReadOnly());
    QVERIFY(m_text->takeReadOnlyNotice());
    QVERIFY(!m_text->takeReadOnlyNotice());
    m_shown = m_text->open(forum, QStringLiteral("Forum1"), QStringLiteral("Aide"), QStringLiteral("Brut"));
    QVERIFY(!m_text->takeReadOnlyNotice());

    // Never edited, written, nor carried to the main file, edited as it was.
    QSignalSpy modified(m_text.get(), &OpenText::modified);
    m_shown = QStringLiteral("autre");
    // Marking a read-only text is ignored, though the shown text now differs, so the save on
    // leaving has nothing to write and the bytes stay as they were.
    m_text->markAsModified();
    QCOMPARE(modified.count(), 0);
    QVERIFY(!m_text->isModified());
    QVERIFY(!m_text->saveBeforeLeaving().failed());
    QCOMPARE(read(QStringLiteral("Aide.Brut")), binary);
    QCOMPARE(read(QStringLiteral("Aide.txt")), QByteArray("edite"));

    // Made a text elsewhere, it reads as one.
    QSignalSpy changed(m_text.get(), &OpenText::readOnlyChanged);
    outside::change(path(QStringLiteral("Aide.Brut")), "texte");
    // The reload returns the new text, and the read-only state ends with exactly one signal.
    QCOMPARE(m_text->reloadIfChanged(), std::optional(QStringLiteral("texte")));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_text->isReadOnly());
}

void OpenTextTest::utf16KeepsItsEncodingAndItsConflictCopy()
{
    const auto utf16 = [](const QString &text) {
        // The mark FF FE is put in by hand, as QStringEncoder writes none unless asked to.
        return QByteArray("\xff\xfe") + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text));
    };
    outside::change(path(QStringLiteral("Aide.txt")), utf16(u"un\ndeux"_qs));
    QSignalSpy copied(m_text.get(), &OpenText::conflictCopyKept);
    m_shown = m_text->open(m_forum->path(), QStringLiteral("Forum1"), QStringLiteral("Aide"));
    QCOMPARE(m_shown, u"un\r\ndeux"_qs);
    // This letter does not exist in Latin-1, so the text survives the save only if the file stays
    // in UTF-16.
    m_shown += u" \u0416"_qs;
    m_text->markAsModified();
    outside::change(path(QStringLiteral("Aide.txt")), utf16(u"ailleurs"_qs));

    QVERIFY(!m_text->save().failed());
    // An edited text is written with the line ends of the editor, so the LF of the loaded file
    // becomes CR LF here.
    QCOMPARE(read(QStringLiteral("Aide.txt")), utf16(u"un\r\ndeux \u0416"_qs));
    QCOMPARE(copied.count(), 1);
    // The copy must hold the other version byte for byte, mark included, and not a converted text.
    QCOMPARE(read(QFileInfo(copied.first().first().toString()).fileName()), utf16(u"ailleurs"_qs));
}

QTEST_GUILESS_MAIN(OpenTextTest)
#include "tst_opentext.moc"
