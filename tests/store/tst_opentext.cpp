/*
 * Drives an OpenText over real files in a temporary forum folder, with a plain string in place of
 * the editor. The object asks for the shown text through a callback that returns m_shown, so a
 * test edits by assigning m_shown and then calling markAsModified. The tests check when a text
 * counts as edited and what a save then leaves on disk, which signals come and how often, and what
 * becomes of the shown text when its subcategory file disappears.
 */
#include "OutsideChanges.h"

#include "store/OpenText.h"

#include <QSignalSpy>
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

private:
    QString path(const QString &name) const { return m_forum->filePath(name); }
    // A file that can't be opened gives "<missing>", so that it isn't mistaken for an empty one.
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    std::unique_ptr<QTemporaryDir> m_forum;
    // Read through the callback at each request, so an assignment here is what the next save or
    // comparison sees.
    QString m_shown;
    std::unique_ptr<OpenText> m_text;
};

void OpenTextTest::init()
{
    m_forum = std::make_unique<QTemporaryDir>();
    m_shown.clear();
    m_text = std::make_unique<OpenText>([] { return QStringLiteral("conflit"); }, [this] { return m_shown; });
}

void OpenTextTest::cleanup()
{
    // The text goes before the folder that holds its file.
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
    QTest::newRow("line ends only, not told") << asLoaded << false << false << false;
    QTest::newRow("told, same text") << asLoaded << true << false << false;
    QTest::newRow("told, another text") << QStringLiteral("trois") << true << false << true;
    // A differing text alone isn't an edit: isModified needs both the call to markAsModified and a
    // difference from what was loaded.
    QTest::newRow("another text, not told") << QStringLiteral("trois") << false << false << false;
    // markAsClean takes the edit back even though the shown text still differs, so the save leaves
    // the file alone.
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
    // Without an edit the bytes must stay "un\ndeux": writing the shown text back would turn the
    // line end into CR LF.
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
    // The second call changes nothing in the state, so it must not be told again.
    m_text->markAsModified();
    QCOMPARE(modified.count(), 1);

    // The file no longer holds what was opened, so the save has to keep "ailleurs" in a conflict
    // copy before "edite" takes its place.
    outside::change(path(QStringLiteral("Aide.txt")), "ailleurs");
    QVERIFY(!m_text->save().failed());
    QCOMPARE(copied.count(), 1);
    // The signal carries a path, while read wants a name inside the forum folder.
    QCOMPARE(read(QFileInfo(copied.first().first().toString()).fileName()), QByteArray("ailleurs"));
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.first(), (QVariantList{path(QStringLiteral("Aide.txt")), QStringLiteral("edite")}));
    QCOMPARE(clean.count(), 1);

    m_text->forget();
    // Nothing is open any more at the second call, so closed stays at one.
    m_text->forget();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(opened.count(), 1);
}

void OpenTextTest::adoptedFileCountsTheShownTextAsAnEdit()
{
    outside::change(path(QStringLiteral("Aide.txt")), "principal");
    outside::change(path(QStringLiteral("Aide.Court")), "court");
    m_shown = m_text->open(m_forum->path(), QStringLiteral("Forum1"), QStringLiteral("Aide"), QStringLiteral("Court"));
    // Set up after the opening, so it counts only what adopt causes.
    QSignalSpy modified(m_text.get(), &OpenText::modified);

    // The subcategory has gone: its text is now the main file's edit.
    outside::remove(path(QStringLiteral("Aide.Court")));
    // Nobody calls markAsModified here: adopting the main file is enough, because the shown
    // "court" differs from its "principal". The save then writes "court" to Aide.txt.
    m_text->adopt({});

    QCOMPARE(modified.count(), 1);
    QVERIFY(m_text->isModified());
    QVERIFY(!m_text->save().failed());
    QCOMPARE(read(QStringLiteral("Aide.txt")), QByteArray("court"));
}

QTEST_GUILESS_MAIN(OpenTextTest)
#include "tst_opentext.moc"
