/*
 * Checks that store::changeStamp gives another number once a file or folder has been altered, and
 * the same number when it has not. A table names the path to stamp, the change to make and whether
 * the stamps should differ; the test stamps, makes the change and stamps again.
 */
#include "OutsideChanges.h"

#include "store/ChangeStamp.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The stamps that stand for a watch where the system gives none: what
// another program does to a file or a folder changes them; looking does not.
class ChangeStampTest : public QObject
{
    Q_OBJECT
private slots:
    void changesMadeElsewhere_data();
    void changesMadeElsewhere();
};

void ChangeStampTest::changesMadeElsewhere_data()
{
    QTest::addColumn<QString>("stamped");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("seen");
    QTest::newRow("file: nothing done") << "Aide.txt" << "" << false;
    // The text goes from aide to AIDE, four bytes both times, so the size cannot give the change
    // away.
    QTest::newRow("file: written in place, same size") << "Aide.txt" << "write" << true;
    QTest::newRow("file: replaced by a rename") << "Aide.txt" << "replace" << true;
    QTest::newRow("file: removed") << "Aide.txt" << "remove" << true;
    QTest::newRow("folder: nothing done") << "" << "" << false;
    QTest::newRow("folder: a file added") << "" << "add" << true;
    // The folder holds two files before and after, so a count of entries would miss this change.
    QTest::newRow("folder: a file renamed") << "" << "rename" << true;
    QTest::newRow("folder: a file removed") << "" << "remove" << true;
}

void ChangeStampTest::changesMadeElsewhere()
{
    QFETCH(QString, stamped);
    QFETCH(QString, change);
    QFETCH(bool, seen);
    const QTemporaryDir folder;
    const QString aide = folder.filePath(u"Aide.txt"_qs);
    outside::change(aide, "aide");
    outside::change(folder.filePath(u"Merci.txt"_qs), "merci");
    const QString path = stamped.isEmpty() ? folder.path() : folder.filePath(stamped);
    const quint64 before = store::changeStamp(path);
    // Two stamps in a row must agree, or a difference found after the change would prove nothing.
    QCOMPARE(store::changeStamp(path), before);

    // A change that matches no branch leaves the files alone, which is how the rows with nothing
    // done work.
    if (change == u"write")
        outside::change(aide, "AIDE");
    else if (change == u"replace")
        outside::replace(aide, "aide");
    else if (change == u"remove")
        outside::remove(aide);
    else if (change == u"add")
        outside::change(folder.filePath(u"Nouveau.txt"_qs), "nouveau");
    else if (change == u"rename")
        QVERIFY(QFile::rename(aide, folder.filePath(u"Aide 2.txt"_qs)));

    QCOMPARE(store::changeStamp(path) != before, seen);
}

QTEST_APPLESS_MAIN(ChangeStampTest)
#include "tst_changestamp.moc"
