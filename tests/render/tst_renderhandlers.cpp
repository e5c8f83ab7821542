/*
 * Calls the click handlers of a real main window and checks what the user would meet: the page on
 * disk, the dialogs and the editor text. Each test builds its own RenderWindow, sets the editor
 * text, calls PClick for the preview or Button6Click for phpBB, then reads what the window's
 * dialogs object recorded. Through w.window a dot reaches the test's own recorder, while an arrow
 * reaches the main window.
 */
#include "ExpectedPage.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The preview and phpBB buttons of the main window.
class RenderHandlersTest : public QObject
{
    Q_OBJECT
private slots:
    void previewWritesThePageInItsOwnFolderAndOpensIt();
    void previewPastTheSizeBoundSaysSo();
    void previewThatCannotBeWrittenShowsTheError();
    void phpbb_data();
    void phpbb();
    void phpbbIgnoresAnEmptyEditor();
};

namespace {

struct RenderWindow {
    // Declared before the window so that it is destroyed after it: the program folder outlives the
    // window that uses it.
    TestProgramFolder folder;
    TestWindow window;

    RenderWindow()
    {
        folder.makeFolder(QStringLiteral("Canneds/Forum1"));
        folder.writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
        // Opened last, when the forum folder and the settings file are already in place.
        window = openWindow(folder);
    }

    // An unreadable page gives empty bytes, which then fail the comparison with the expected page.
    // The file is opened without text mode, so the \r\n pairs are compared as written.
    QByteArray readPage() const
    {
        QFile page(window->previewFolder() + QStringLiteral("test.html"));
        return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
    }
};

} // namespace

void RenderHandlersTest::previewWritesThePageInItsOwnFolderAndOpensIt()
{
    RenderWindow w;
    w.window->setEditorText(u"caf\u00e9 [b]\u0416[/b]\r\n[code]x[/code][quote]q[/quote]"_qs);
    // The captions are taken from these two boxes at the time of the click, and go through the
    // same encoding as the text: é ends up as byte E9.
    ui(w.window).Code->setText(QStringLiteral("Kod"));
    ui(w.window).Quote->setText(u"Cit\u00e9"_qs);

    w.window->PClick();

    const QString page = w.window->previewFolder() + QStringLiteral("test.html");
    QCOMPARE(w.window.dialogs->openedFiles, QStringList{page});
    QVERIFY(w.window.dialogs->shown.isEmpty());
    // The page must land neither among the user's own files in the program folder nor, as the next
    // check says, in the current directory.
    QVERIFY(!page.startsWith(w.folder.path()));
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("test.html"))));
    QCOMPARE(w.readPage(),
             expectedPage("caf\xE9 <b>&#1046;</b><br>\r\n"
                          "<div style=\"background : #CCCCCC;\"><strong>Kod</strong></div>"
                          "<div style=\"padding: 7px; border:2px dotted #CCCCCC;\">x</div>"
                          "<div style=\"background : #bcd0ed;\"><strong>Cit\xE9</strong></div>"
                          "<div style=\"padding: 7px; border:2px dotted #CCCCCC;\">q</div><br>\r\n"));

    // The next preview replaces the page; the editor text is only read.
    w.window->setEditorText(QStringLiteral("[i]b[/i]"));
    w.window->PClick();
    QCOMPARE(w.readPage(), expectedPage("<i>b</i><br>\r\n"));
    QCOMPARE(w.window->editorText(), QStringLiteral("[i]b[/i]"));
    QCOMPARE(w.window.dialogs->openedFiles.size(), 2);
}

void RenderHandlersTest::previewPastTheSizeBoundSaysSo()
{
    RenderWindow w;
    // Few characters but thirty levels of nesting, enough for the page to pass the bound.
    w.window->setEditorText(QStringLiteral("[url]").repeated(30) + QStringLiteral("x") +
                            QStringLiteral("[/url]").repeated(30));

    w.window->PClick();

    QCOMPARE(w.window.dialogs->texts(ShownDialog::Message).size(), 1);
    QVERIFY(w.window.dialogs->texts(ShownDialog::Message).first().contains(QStringLiteral("64 MB")));
    QVERIFY(w.window.dialogs->openedFiles.isEmpty());
    // The first test has already written a test.html by now, as Qt Test runs the slots in their
    // declared order. The check therefore also needs a preview folder that does not carry over
    // that page.
    QVERIFY(!QFileInfo::exists(w.window->previewFolder() + QStringLiteral("test.html")));
}

void RenderHandlersTest::previewThatCannotBeWrittenShowsTheError()
{
    RenderWindow w;
    // A folder in the page's place: no write can replace it, whoever runs the test.
    QVERIFY(QDir().mkpath(w.window->previewFolder() + QStringLiteral("test.html")));
    w.window->setEditorText(QStringLiteral("[b]x[/b]"));

    w.window->PClick();

    // A failed write is shown as an Error, whereas the size bound above is told as a Message. In
    // neither case may a page be opened.
    QCOMPARE(w.window.dialogs->texts(ShownDialog::Error).size(), 1);
    QVERIFY(w.window.dialogs->openedFiles.isEmpty());
}

void RenderHandlersTest::phpbb_data()
{
    QTest::addColumn<QString>("text");
    // The button that the recorded message box will return. The column is an int, so the rows cast
    // mrOk and mrCancel: a value streamed into a row must have exactly the column's type.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("needed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");

    // One tag of each case: bob gains quotes, the url loses them, and ann is already quoted and
    // stays as it is.
    const QString convert = QStringLiteral("[quote=bob]x[/quote]\r\n[url=\"a.fr\"]y[/url] [quote=\"ann\"]");
    const QString converted = QStringLiteral("[quote=\"bob\"]x[/quote]\r\n[url=a.fr]y[/url] [quote=\"ann\"]");
    const QString convertMessage = QStringLiteral("BBcode Color : ok\nBBcode [URL=\"url\"][/url] => [URL=url][/url]\n"
                                                  "BBcode [QUOTE=author] => [QUOTE=\"author\"]\n---\nfr NeedConv");

    QTest::newRow("nothing to convert")
        << QStringLiteral("[b]x[/b] [quote=\"ann\"]") << int(mrOk) << false
        << QStringLiteral("BBcode Color : ok\nBBcode Url : ok\nBBcode Quote : ok\n---\nfr NoNeedConv")
        << QStringLiteral("[b]x[/b] [quote=\"ann\"]");
    QTest::newRow("converted on OK") << convert << int(mrOk) << true << convertMessage << converted;
    // Same text and same message as the row before; only the answer differs, which shows that
    // nothing is changed until OK is given.
    QTest::newRow("left on Cancel") << convert << int(mrCancel) << true << convertMessage << convert;
}

void RenderHandlersTest::phpbb()
{
    QFETCH(QString, text);
    QFETCH(int, answer);
    QFETCH(bool, needed);
    QFETCH(QString, message);
    QFETCH(QString, after);

    RenderWindow w;
    w.window->setEditorText(text);
    // Queued before the click, because the handler shows its box and uses the answer before it
    // returns.
    w.window.dialogs->messageBoxAnswers.enqueue(answer);

    w.window->Button6Click();

    QCOMPARE(w.window.dialogs->shown.size(), 1);
    const ShownDialog &box = w.window.dialogs->shown.first();
    QCOMPARE(box.kind, ShownDialog::MessageBox);
    QCOMPARE(box.text, message);
    QCOMPARE(box.type, needed ? DialogType::Warning : DialogType::Information);
    // Cancel is offered only when there is a conversion to decline.
    const QList<ModalResult> buttons = needed ? QList<ModalResult>{mrOk, mrCancel} : QList<ModalResult>{mrOk};
    QCOMPARE(box.buttons, buttons);
    QCOMPARE(w.window->editorText(), after);
}

void RenderHandlersTest::phpbbIgnoresAnEmptyEditor()
{
    RenderWindow w;
    w.window->setEditorText(QString());

    w.window->Button6Click();

    // Not even the report that all is ok appears, which is why no answer is queued here.
    QVERIFY(w.window.dialogs->shown.isEmpty());
    QCOMPARE(w.window->editorText(), QString());
}

QTEST_MAIN(RenderHandlersTest)
#include "tst_renderhandlers.moc"
