/*
 * Drives a whole window over a real store and checks what leaving a canned speech does to the
 * disk. A test opens a text, edits it or not, changes files behind the window's back through the
 * outside helpers, then chooses another canned speech, which triggers the write-back. It then
 * compares file contents, conflict copies and the messages shown. Inode and modification time,
 * taken before leaving, reveal a file rewritten with the same bytes, which contents alone would
 * hide.
 */
#include "OutsideChanges.h"
#include "StoreWindow.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Initial content of Forum1 in the store window fixture.
const QMap<QString, QString> kForum1 = {
    {u"Aide.txt"_qs, u"Aide\r\nligne 2"_qs},
    {u"Bonjour.Court"_qs, u"Bonjour court"_qs},
    {u"Bonjour.Long"_qs, u"Bonjour long"_qs},
    {u"Bonjour.txt"_qs, u"Bonjour principal"_qs},
    {u"Merci.txt"_qs, u"Merci"_qs},
};

// Gives the rows "name=content" expected in Forum1 once `changes` are applied to its initial
// content. "Aide.txt=edite" sets or adds a file, and "Aide.txt=<missing>" takes it away. The first
// equals sign separates the two parts, so a content may hold others but a name may not. The map
// yields the rows in name order.
QStringList contentsAfter(const QStringList &changes)
{
    QMap<QString, QString> files = kForum1;
    for (const QString &change : changes) {
        const qsizetype equals = change.indexOf(u'=');
        if (change.mid(equals + 1) == QLatin1String("<missing>"))
            files.remove(change.left(equals));
        else
            files.insert(change.left(equals), change.mid(equals + 1));
    }
    QStringList rows;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        rows << file.key() + u'=' + file.value();
    // The same treatment is given to the rows read from disk, so the two sides can be compared
    // whatever the date in a copy's name.
    return outside::withoutDates(rows);
}

// Inode and modification time: a file written anew, even with the same
// bytes, shows a new pair.
QString identity(const QString &path)
{
    struct stat info {};
    // A missing file gets a value of its own, so a file that disappears between two calls also
    // counts as changed.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("<missing>");
    return QStringLiteral("%1/%2.%3").arg(info.st_ino).arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec);
}

// Types `text` as a keyboard would, any character (keyClicks takes ASCII).
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// An encoder made for a given byte order writes no mark unless asked to, so the mark is put in
// front by hand.
QByteArray utf16File(const QString &text, bool bigEndian)
{
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return QByteArray(bigEndian ? "\xfe\xff" : "\xff\xfe") + QByteArray(encoder(text));
}

} // namespace

// Leaving a canned speech writes its text back only where that loses
// nothing: an unedited text writes nothing, a change made elsewhere is kept.
class WriteBackTest : public QObject
{
    Q_OBJECT
private slots:
    void leavingKeepsEveryText_data();
    void leavingKeepsEveryText();
    void mainFileTakesASubcatOnlyAfterItsEdit_data();
    void mainFileTakesASubcatOnlyAfterItsEdit();
    void conflictCopiesNeverReplaceAFile();
    void twoProgramFoldersOnOneStore();
    void theEncodingReadIsTheEncodingWritten_data();
    void theEncodingReadIsTheEncodingWritten();
    void aFileOfNoKnownEncodingIsNeverWritten_data();
    void aFileOfNoKnownEncodingIsNeverWritten();
    void longTitlesKeepTheirConflictCopies_data();
    void longTitlesKeepTheirConflictCopies();
};

void WriteBackTest::leavingKeepsEveryText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("told");

    const QString copyOfAide = u"Aide (conflict DATE).txt=ailleurs"_qs;
    const QString copyOfCourt = u"Bonjour.Court (conflict DATE)=ailleurs"_qs;
    const QString copyOfBonjour = u"Bonjour (conflict DATE).txt=ailleurs"_qs;
    // Stays empty, which the test reads as nothing done elsewhere.
    const QString none;
    struct Target {
        const char *name;
        QString title;
        QString file;
    };
    // Each target is a file to change elsewhere, with the title to open. Bonjour appears twice
    // because opening it shows Court: an edit then concerns both Bonjour.Court and the main file
    // Bonjour.txt, and either one may have changed meanwhile.
    for (const Target &target : {Target{"main file", u"Aide"_qs, u"Aide.txt"_qs},
                                 Target{"shown subcat", u"Bonjour"_qs, u"Bonjour.Court"_qs},
                                 Target{"main of a subcat", u"Bonjour"_qs, u"Bonjour.txt"_qs}}) {
        // Streams the title only; each call below adds the other five columns in the order
        // declared above: edited, elsewhere, target, changes, told.
        const auto row = [&](const char *edited, const char *elsewhere) -> QTestData & {
            return QTest::addRow("%s, %s, %s", target.name, edited, elsewhere) << target.title;
        };
        const bool hasSubcat = target.title == QLatin1String("Bonjour");
        // Unedited: only what happened elsewhere is on disk.
        row("unedited", "unchanged") << false << none << target.file << QStringList{} << false;
        row("unedited", "changed") << false << u"change"_qs << target.file << QStringList{target.file + u"=ailleurs"_qs} << false;
        row("unedited", "deleted") << false << u"delete"_qs << target.file << QStringList{target.file + u"=<missing>"_qs} << false;
        row("unedited", "replaced") << false << u"replace"_qs << target.file << QStringList{target.file + u"=ailleurs"_qs} << false;

        // Edited: the text reaches its files (with the main file's copy of a
        // subcategory) and a version changed elsewhere is kept beside them.
        QStringList written{target.title + (hasSubcat ? u".Court=edite"_qs : u".txt=edite"_qs)};
        if (hasSubcat)
            written << u"Bonjour.txt=edite"_qs;
        // A copy keeps the kind of its original. The mark goes before ".txt" for a main file,
        // making a new title, and at the end for a subcategory, making a new subcategory of the
        // same title.
        const QString copy = target.file == QLatin1String("Aide.txt") ? copyOfAide
                             : target.file == QLatin1String("Bonjour.Court") ? copyOfCourt : copyOfBonjour;
        row("edited", "unchanged") << true << none << target.file << written << false;
        row("edited", "changed") << true << u"change"_qs << target.file << (QStringList(written) << copy) << true;
        // A deleted file leaves no other version to keep, so the edit simply makes it again, with
        // no copy and no message.
        row("edited", "deleted") << true << u"delete"_qs << target.file << written << false;
        row("edited", "replaced") << true << u"replace"_qs << target.file << (QStringList(written) << copy) << true;
    }
}

void WriteBackTest::leavingKeepsEveryText()
{
    QFETCH(QString, title);
    QFETCH(bool, edited);
    QFETCH(QString, elsewhere);
    QFETCH(QString, target);
    QFETCH(QStringList, changes);
    QFETCH(bool, told);

    StoreWindow w;
    w.clickCanned(title);
    // Taken once the text is open and before anything else happens, so any later write to these
    // files shows.
    QMap<QString, QString> before;
    for (const QString &name : kForum1.keys())
        before.insert(name, identity(w.path(u"Forum1/"_qs + name)));
    if (edited)
        w->setEditorText(u"edite"_qs);
    const QString path = w.path(u"Forum1/"_qs + target);
    if (elsewhere == QLatin1String("change"))
        outside::change(path, "ailleurs");
    else if (elsewhere == QLatin1String("delete"))
        outside::remove(path);
    else if (elsewhere == QLatin1String("replace"))
        outside::replace(path, "ailleurs");
    if (!elsewhere.isEmpty())
        before[target] = QString();

    w.clickCanned(u"Merci"_qs);

    QCOMPARE(outside::withoutDates(w.forumContents()), contentsAfter(changes));
    // A file whose bytes stay was not written at all.
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        const bool changed = std::any_of(changes.cbegin(), changes.cend(), [&](const QString &change) {
            // The equals sign makes the whole name match. Without it, the row of the copy
            // "Bonjour.Court (conflict DATE)" would pass for a change to Bonjour.Court.
            return change.startsWith(file.key() + u'=');
        });
        if (!changed && !file.value().isEmpty())
            QVERIFY2(identity(w.path(u"Forum1/"_qs + file.key())) == file.value(), qPrintable(file.key()));
    }
    const QStringList messages = w.messages();
    QCOMPARE(messages.size(), told ? 1 : 0);
    if (told) {
        // The single message must name both the file concerned and the copy that was kept.
        QVERIFY(messages.first().contains(target));
        QVERIFY(messages.first().contains(u"(conflict "_qs));
    }
    QCOMPARE(w->openText().title(), u"Merci"_qs);
}

// The main file follows the subcategory shown on leaving, but only if some subcategory was edited
// since the canned speech was opened. If the one shown was edited itself, its text goes in even
// over a change made elsewhere, which is kept as a copy. If only another one was edited, the main
// file takes the text shown when it is as read, and is left alone when it changed elsewhere.
void WriteBackTest::mainFileTakesASubcatOnlyAfterItsEdit_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("court");
    QTest::addColumn<QString>("long_");
    QTest::addColumn<QString>("main");
    QTest::addColumn<bool>("copied");

    const QString court = u"Bonjour court"_qs;
    const QString long_ = u"Bonjour long"_qs;
    const QString main = u"Bonjour principal"_qs;
    const QString elsewhere = u"ailleurs"_qs;
    const QString editedCourt = u"edite Court"_qs;
    const QString editedLong = u"edite Long"_qs;
    QTest::newRow("Court edited, Long left unedited, main changed elsewhere")
        << QStringList{u"edit"_qs, u"pick Long"_qs, u"main elsewhere"_qs} << editedCourt << long_ << elsewhere << false;
    // Long was not edited, yet its text ends up in the main file, because the edit of Court means
    // the main file has to be brought up to date and Long is the one shown on leaving.
    QTest::newRow("Court edited, Long left unedited, main as read")
        << QStringList{u"edit"_qs, u"pick Long"_qs} << editedCourt << long_ << long_ << false;
    QTest::newRow("Court edited, Long edited, main changed elsewhere")
        << QStringList{u"edit"_qs, u"pick Long"_qs, u"edit"_qs, u"main elsewhere"_qs}
        << editedCourt << editedLong << editedLong << true;
    QTest::newRow("Court edited and left, main changed elsewhere")
        << QStringList{u"edit"_qs, u"main elsewhere"_qs} << editedCourt << long_ << editedCourt << true;
    // The edit of Court still counts after going to Long and back, even though nothing was typed
    // during the second visit.
    QTest::newRow("Court edited, left unedited after a visit to Long, main changed elsewhere")
        << QStringList{u"edit"_qs, u"pick Long"_qs, u"pick Court"_qs, u"main elsewhere"_qs}
        << editedCourt << long_ << editedCourt << true;
    QTest::newRow("nothing edited, main changed elsewhere")
        << QStringList{u"pick Long"_qs, u"main elsewhere"_qs} << court << long_ << elsewhere << false;
    QTest::newRow("nothing edited, main as read")
        << QStringList{u"pick Long"_qs} << court << long_ << main << false;
}

void WriteBackTest::mainFileTakesASubcatOnlyAfterItsEdit()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, court);
    QFETCH(QString, long_);
    QFETCH(QString, main);
    QFETCH(bool, copied);

    StoreWindow w;
    w.clickCanned(u"Bonjour"_qs);
    QCOMPARE(w->openText().subcat(), u"Court"_qs);
    for (const QString &step : steps) {
        // The text typed names the subcategory shown at that moment, for example "edite Court", so
        // the final contents tell which one reached each file. Any step other than "edit" or "pick
        // ..." changes the main file elsewhere.
        if (step == QLatin1String("edit"))
            w->setEditorText(u"edite "_qs + w->openText().subcat());
        else if (step.startsWith(QLatin1String("pick ")))
            StoreWindow::pick(ui(w).SubcatList, step.mid(5));
        else
            outside::change(w.path(u"Forum1/Bonjour.txt"_qs), "ailleurs");
    }
    // Recorded after all the steps, so the checks below concern only what the final leaving
    // writes, not what switching between subcategories may have written before.
    const QStringList files = {u"Bonjour.Court"_qs, u"Bonjour.Long"_qs, u"Bonjour.txt"_qs};
    QMap<QString, QString> identities;
    QMap<QString, QByteArray> contents;
    for (const QString &name : files) {
        identities.insert(name, identity(w.path(u"Forum1/"_qs + name)));
        contents.insert(name, w.file(u"Forum1/"_qs + name));
    }

    w.clickCanned(u"Merci"_qs);

    QCOMPARE(w.file(u"Forum1/Bonjour.Court"_qs), court.toLatin1());
    QCOMPARE(w.file(u"Forum1/Bonjour.Long"_qs), long_.toLatin1());
    QCOMPARE(w.file(u"Forum1/Bonjour.txt"_qs), main.toLatin1());
    // A file that keeps its bytes was not written at all.
    for (const QString &name : files)
        if (w.file(u"Forum1/"_qs + name) == contents.value(name))
            QVERIFY2(identity(w.path(u"Forum1/"_qs + name)) == identities.value(name), qPrintable(name));
    const QStringList copies = outside::withoutDates(w.forumContents()).filter(u"(conflict "_qs);
    QCOMPARE(copies, copied ? QStringList{u"Bonjour (conflict DATE).txt=ailleurs"_qs} : QStringList());
    // Told only of a change met by an edit.
    QCOMPARE(w.messages().size(), copied ? 1 : 0);
    if (copied)
        QVERIFY(w.messages().first().contains(u"Bonjour.txt"_qs));
}

void WriteBackTest::conflictCopiesNeverReplaceAFile()
{
    StoreWindow w;
    w.clickCanned(u"Aide"_qs);
    w->setEditorText(u"premier"_qs);
    outside::change(w.path(u"Forum1/Aide.txt"_qs), "ailleurs 1");
    w.clickCanned(u"Merci"_qs);
    w.clickCanned(u"Aide"_qs);
    w->setEditorText(u"second"_qs);
    outside::change(w.path(u"Forum1/Aide.txt"_qs), "ailleurs 2");
    // Within the same minute the second copy takes the next free name.
    w.clickCanned(u"Merci"_qs);

    // Once the dates are removed, the two copies can no longer be told apart by name, so they are
    // counted and then recognised by their content.
    const QStringList contents = outside::withoutDates(w.forumContents());
    QVERIFY(contents.contains(u"Aide.txt=second"_qs));
    const QStringList copies = contents.filter(u"Aide (conflict "_qs);
    QCOMPARE(copies.size(), 2);
    QVERIFY(copies.join(u'|').contains(u"=ailleurs 1"_qs));
    QVERIFY(copies.join(u'|').contains(u"=ailleurs 2"_qs));
    // The copies are canned speeches of the forum like any other.
    QTRY_COMPARE(ui(w).Canned->count(), 5);
}

void WriteBackTest::twoProgramFoldersOnOneStore()
{
    // Two windows, each of its own program folder, on the store of the first.
    StoreWindow first;
    TestProgramFolder secondFolder;
    // Points the second window at the first one's store, with the same forum, so both work on the
    // same files.
    secondFolder.writeSettings({u"Canneds="_qs + first.path(QString()), u"Langue=Forum1"_qs,
                                u"Langue2=Fran\u00e7ais"_qs});
    TestWindow second = openWindow(secondFolder);
    const auto click = [](TForm1 *form, const QString &title) {
        const QList<QListWidgetItem *> items = ui(form).Canned->findItems(title, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // The item is made current before the signal is emitted by hand, so that the handler finds
        // the new row selected.
        ui(form).Canned->setCurrentItem(items.first());
        emit ui(form).Canned->userSelected();
    };

    // Both open the same text; each edits it in turn and moves on.
    click(first.operator->(), u"Aide"_qs);
    click(second.form.get(), u"Aide"_qs);
    first->setEditorText(u"texte de A"_qs);
    click(first.operator->(), u"Merci"_qs);
    // The second window opened Aide before the first wrote "texte de A". On leaving, it finds a
    // file other than the one it read, keeps that version as a copy and writes its own text.
    second->setEditorText(u"texte de B"_qs);
    click(second.form.get(), u"Merci"_qs);
    // The first comes back to it after the second's change, and edits again.
    click(first.operator->(), u"Aide"_qs);
    QCOMPARE(first->editorText(), u"texte de B"_qs);
    first->setEditorText(first->editorText() + u", et A"_qs);
    click(first.operator->(), u"Bonjour"_qs);

    const QString everything = first.forumContents().join(u'\n');
    // Looks for whole contents, from the equals sign to the end of a row. "texte de B, et A"
    // extends the second window's text, so that text need not survive separately.
    for (const QString &typed : {u"texte de A"_qs, u"texte de B, et A"_qs})
        QVERIFY2(everything.contains(u'=' + typed + u'\n') || everything.endsWith(u'=' + typed), qPrintable(typed));
    QCOMPARE(first.file(u"Forum1/Aide.txt"_qs), QByteArray("texte de B, et A"));
    // Only the second window's leaving met a change, so it shows one message. This relies on that
    // window not having followed the first one's write before its own edit.
    QCOMPARE(second.dialogs->texts(ShownDialog::Message).size(), 1);
}

void WriteBackTest::theEncodingReadIsTheEncodingWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");
    // Each keeps its encoding, and its mark; line ends become CR LF.
    QTest::newRow("UTF-8") << QByteArray("\xc3\xa9t\xc3\xa9\nfin") << u" \u00e0"_qs
                           << QByteArray("\xc3\xa9t\xc3\xa9\r\nfin \xc3\xa0");
    // These bytes are plain ASCII and fit several encodings. The typed letter settles what is
    // expected: it must be written as the single byte E0, not as the two bytes of UTF-8.
    QTest::newRow("Windows-1252") << QByteArray("Aide\r\nligne 2") << u" \u00e0"_qs
                                  << QByteArray("Aide\r\nligne 2 \xe0");
    // The length is given because the text holds zero bytes: 2 for the mark and 2 for each of 16
    // characters make 34. The literal is split before the digits, as "\0" followed by "1" would be
    // read as one octal escape.
    QTest::newRow("UTF-16 with its mark")
        << QByteArray("\xff\xfe" "L\0i\0g\0n\0e\0 \0" "1\0\r\0\n\0L\0i\0g\0n\0e\0 \0" "2\0", 34) << u" MOTU"_qs
        << utf16File(u"Ligne 1\r\nLigne 2 MOTU"_qs, false);
    QTest::newRow("UTF-16 big-endian, LF line ends") << utf16File(u"Ligne 1\nLigne 2"_qs, true) << u" \u00e0"_qs
                                                     << utf16File(u"Ligne 1\r\nLigne 2 \u00e0"_qs, true);
}

void WriteBackTest::theEncodingReadIsTheEncodingWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    StoreWindow w({{u"Forum1/Texte.txt"_qs, bytes}});
    w.clickCanned(u"Texte"_qs);
    ui(w).Canned2->setFocus();
    // Typed through the editor itself rather than set as a whole, at the end of the text, where
    // the expected bytes have it.
    ui(w).Canned2->moveCursor(QTextCursor::End);
    type(ui(w).Canned2, typed);
    w.clickCanned(u"Merci"_qs);
    QCOMPARE(w.file(u"Forum1/Texte.txt"_qs), written);
    QVERIFY(w.messages().isEmpty());
}

void WriteBackTest::aFileOfNoKnownEncodingIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-16 without a mark") << QByteArray("L\0i\0g\0n\0e\0\n\0", 12);
    // Starts with the same two bytes as the little-endian UTF-16 mark, so those alone must not be
    // enough to take it for UTF-16.
    QTest::newRow("UTF-32 with its mark") << QByteArray("\xff\xfe\0\0L\0\0\0\n\0\0\0", 12);
    // Split after "\x7f" because the E that follows is a hexadecimal digit and would be taken into
    // the escape.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\r\xc3\n", 13);
}

void WriteBackTest::aFileOfNoKnownEncodingIsNeverWritten()
{
    QFETCH(QByteArray, bytes);
    StoreWindow w({{u"Forum1/Brut.txt"_qs, bytes}});
    const QString path = w.path(u"Forum1/Brut.txt"_qs);
    const QString before = identity(path);
    w.clickCanned(u"Brut"_qs);
    QCOMPARE(w.messages().size(), 1);
    QVERIFY2(w.messages().first().contains(u"\"Brut.txt\" is not a text"_qs), qPrintable(w.messages().first()));
    // Enabled but read-only: the text can still be selected and copied, while the BBCode controls
    // are off because they would change it.
    QVERIFY(ui(w).Canned2->isEnabled());
    QVERIFY(ui(w).Canned2->isReadOnly());
    QVERIFY(!ui(w).BBCode->isEnabled());

    // Shown and copied as read; typing changes nothing.
    const QString shown = w->editorText();
    QVERIFY(shown.contains(u"L"_qs));
    ui(w).Button1->click();
    // The editor's text has CR LF line ends, while the clipboard's is expected with LF alone.
    QCOMPARE(QApplication::clipboard()->text(), QString(shown).replace(u"\r\n"_qs, u"\n"_qs));
    ui(w).Canned2->setFocus();
    ui(w).Canned2->moveCursor(QTextCursor::End);
    type(ui(w).Canned2, u" MOTU"_qs);
    QCOMPARE(w->editorText(), shown);
    // Nor does a change that reaches the editor all the same.
    w->setEditorText(shown + u" MOTU"_qs);
    QVERIFY(!w->openText().isModified());

    // Left, opened again, left for another forum, and the window closed.
    w.clickCanned(u"Merci"_qs);
    w.clickCanned(u"Brut"_qs);
    w->setEditorText(shown + u" MOTU"_qs);
    StoreWindow::pick(ui(w).Forum, u"Forum2"_qs);
    StoreWindow::pick(ui(w).Forum, u"Forum1"_qs);
    w.clickCanned(u"Brut"_qs);
    w->setEditorText(shown + u" MOTU"_qs);
    // Closing is another way of leaving a text, and must not write this one either.
    w->close();
    QVERIFY(!w->isVisible());

    QCOMPARE(w.file(u"Forum1/Brut.txt"_qs), bytes);
    // The bytes alone could match after a rewrite; the same inode and time show that there was
    // none.
    QCOMPARE(identity(path), before);
    // Told at each opening, once.
    QCOMPARE(w.messages().size(), 3);
    // Latin-1 turns each byte into one character, so even zero bytes and binary data can be
    // compared as a row.
    QCOMPARE(outside::withoutDates(w.forumContents()), contentsAfter({u"Brut.txt="_qs + QString::fromLatin1(bytes)}));
}

void WriteBackTest::longTitlesKeepTheirConflictCopies_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("copy");
    // The copy's name is the title cut to leave room for " (conflict DATE)"
    // and ".txt" in 255 bytes.
    const QString a230(230, u'a');
    // The mark with its real date takes 28 bytes, so 223 letters, the mark and the 4 bytes of
    // ".txt" make exactly 255.
    QTest::newRow("title of 230 letters") << a230 << a230 + ".txt" << QString(223, u'a') + " (conflict DATE).txt";
    // The limit counts bytes, and each of these letters takes two in UTF-8: 111 of them make 222,
    // and 254 with the mark and suffix. One more letter would make 256.
    QTest::newRow("title of 120 accented letters")
        << QString(120, u'\u00e9') << QString(120, u'\u00e9') + ".txt"
        << QString(111, u'\u00e9') + " (conflict DATE).txt";
    // No room for the mark after "title.": the copy is a canned speech.
    QTest::newRow("subcategory of a title of 230 letters")
        << a230 << a230 + ".Court" << QString(223, u'a') + " (conflict DATE).txt";
}

void WriteBackTest::longTitlesKeepTheirConflictCopies()
{
    QFETCH(QString, title);
    QFETCH(QString, file);
    QFETCH(QString, copy);
    QMap<QString, QByteArray> files{{u"Forum1/"_qs + file, "avant"}};
    // A subcategory is reached through its title, which needs a main file. When `file` is that
    // main file, this sets the same entry again with the same content.
    files.insert(u"Forum1/"_qs + title + u".txt"_qs, file.endsWith(u".txt"_qs) ? "avant" : "principal");
    StoreWindow w(files);
    w.clickCanned(title);
    QCOMPARE(w->editorText(), u"avant"_qs);
    w->setEditorText(u"edite"_qs);
    outside::change(w.path(u"Forum1/"_qs + file), "ailleurs");
    w.clickCanned(u"Merci"_qs);

    QCOMPARE(w->openText().title(), u"Merci"_qs);
    QCOMPARE(w.file(u"Forum1/"_qs + file), QByteArray("edite"));
    const QStringList contents = outside::withoutDates(w.forumContents());
    QVERIFY2(contents.contains(copy + u"=ailleurs"_qs), qPrintable(contents.join(u'\n')));
    const QStringList messages = w.messages();
    QCOMPARE(messages.size(), 1);
    // The message gives the copy without its ".txt", hence the last four characters taken off.
    QVERIFY(outside::withoutDates(messages).first().contains(copy.chopped(4)));
}

QTEST_MAIN(WriteBackTest)
#include "tst_writeback.moc"
