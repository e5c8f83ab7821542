/*
 * Puts a change by another program at a chosen moment inside a save and checks what is left on
 * disk and what the save reports. The save calls a hook at its steps; the test's hook makes the
 * outside change the first time the wanted step is reached for the wanted file. Rows combine the
 * way files are renamed, the step and the kind of change. A second save then shows that the object
 * has taken its own last write as the known version.
 */
#include "OutsideChanges.h"

#include "store/OpenText.h"

#include "RenameKinds.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using fileio::SaveStep;

// Gives one "name=content" row per file, in QDir's default order by name, with dates blanked so
// that rows can be compared. Hidden files are listed too, so a temporary file left behind by the
// save makes the comparison fail.
QStringList folderContents(const QString &folder)
{
    QStringList rows;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        rows << name + u'=' + QString::fromLatin1(file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return outside::withoutDates(rows);
}

} // namespace

// Lets the step travel through a test data column. It stands outside the unnamed namespace because
// the macro specialises a template of Qt's at global scope.
Q_DECLARE_METATYPE(SaveStep)

// Another program writes the file while a save of it runs: whatever the
// moment and the way the file system replaces files, the other version is
// kept as a conflict copy and reported, and the file takes the editor's text.
class SaveRaceTest : public QObject
{
    Q_OBJECT
private slots:
    void changeDuringASaveIsKept_data();
    void changeDuringASaveIsKept();
};

void SaveRaceTest::changeDuringASaveIsKept_data()
{
    QTest::addColumn<Renames>("renames");
    QTest::addColumn<SaveStep>("step");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QStringList>("contents");

    // With a copy kept there are two files: the other program's "ailleurs" under the conflict name
    // and the editor's "edite" under the file's own.
    const QStringList kept{u"Aide (conflit DATE).txt=ailleurs"_qs, u"Aide.txt=edite"_qs};
    const QStringList onlyTheEdit{u"Aide.txt=edite"_qs};
    for (const auto &[step, stepName] : {std::pair{SaveStep::Created, "after the check"},
                                         std::pair{SaveStep::Synced, "after the data sync"},
                                         std::pair{SaveStep::Replacing, "before the rename"}}) {
        // Copied under their own names, because before C++20 a lambda can't capture structured
        // bindings directly.
        const auto rows = [step = step, stepName = stepName](const char *what, const QString &elsewhere,
                                                           const QStringList &contents) {
            addRenameRows(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(what), QLatin1String(stepName))),
                          [&](QTestData &row) { row << step << elsewhere << contents; });
        };
        rows("written in place", u"change"_qs, kept);
        rows("replaced by rename", u"replace"_qs, kept);
        // The version read, written again: nothing to keep.
        rows("rewritten unchanged", u"rewrite"_qs, onlyTheEdit);
        // A deleted file leaves no version to copy; the save simply puts the file back with the
        // edit.
        rows("deleted", u"delete"_qs, onlyTheEdit);
    }
    // The control row: the empty word matches no branch of the hook, so the step is counted but
    // nothing is changed.
    addRenameRows("left alone", [&](QTestData &row) { row << SaveStep::Created << QString() << onlyTheEdit; });
}

void SaveRaceTest::changeDuringASaveIsKept()
{
    QFETCH(Renames, renames);
    QFETCH(SaveStep, step);
    QFETCH(QString, elsewhere);
    QFETCH(QStringList, contents);
    QTemporaryDir forum;
    const QString path = forum.filePath(QStringLiteral("Aide.txt"));
    outside::change(path, "Aide");
    int reached = 0;
    fileio::SaveSeams seams = seamsFor(renames);
    seams.reached = [&, step = step](const QString &target, SaveStep now) {
        // The count rises only when both file and step match, as the tests before it end the
        // condition early. The first match goes on to the change; later ones return, so the second
        // save runs undisturbed.
        if (target != path || now != step || reached++ > 0)
            return;
        if (elsewhere == QLatin1String("change"))
            outside::change(path, "ailleurs");
        else if (elsewhere == QLatin1String("replace"))
            outside::replace(path, "ailleurs");
        else if (elsewhere == QLatin1String("rewrite"))
            outside::replace(path, "Aide");
        else if (elsewhere == QLatin1String("delete"))
            outside::remove(path);
    };
    QString typed;
    OpenText text([] { return QStringLiteral("conflit"); }, [&typed] { return typed; }, seams);
    QCOMPARE(text.open(forum.path(), QStringLiteral("Forum1"), QStringLiteral("Aide")), QStringLiteral("Aide"));
    typed = QStringLiteral("edite");
    text.markAsModified();
    const OpenText::Outcome outcome = text.save();

    // Without this, a step the save never reached would let the rows that expect no copy pass
    // without any change having been made.
    QCOMPARE(reached, 1);
    QCOMPARE(folderContents(forum.path()), contents);
    const bool copied = contents.size() > 1;
    // The two lists name things differently: the copy comes without its suffix, as "Aide (conflit
    // DATE)", and the file it belongs to with it, as "Aide.txt".
    QCOMPARE(outside::withoutDates(outcome.conflictCopies),
             copied ? QStringList{u"Aide (conflit DATE)"_qs} : QStringList());
    QCOMPARE(outcome.conflictedFiles, copied ? QStringList{u"Aide.txt"_qs} : QStringList());
    // The version now on disk is the one the next save expects; the other
    // writer has had its one turn.
    typed = QStringLiteral("encore");
    text.markAsModified();
    text.save();
    // The number of files must stay at two or one. Had the object still expected the version it
    // first opened, it would take its own "edite" for a foreign change and keep another copy.
    QCOMPARE(folderContents(forum.path()).size(), contents.size());
}

QTEST_GUILESS_MAIN(SaveRaceTest)
#include "tst_saverace.moc"
