/*
 * Switches the interface language and compares Qt's own wording in the editor's menu, the search
 * box's menu and the colour dialog with what the translators then in force give. Expected texts
 * come from QCoreApplication::translate after the switch, so choose() has to run before they are
 * looked up. init() and cleanup() give each test a folder of its own, and the window lives in a
 * member so that the helpers can reach it.
 */
#include "ProgramFolder.h"

#include "platform/Controls.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The standard editing entries, as Qt words them before translation.
const char *const kEditingEntries[] = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

QByteArray threeLanguages()
{
    return QByteArray("[Fran\xe7" "ais]\r\nCopyBtn=Copier\r\n"
                      "[Espagnol]\r\nCopyBtn=Copiar\r\n"
                      "[English]\r\nCopyBtn=Copy\r\n");
}

// A menu's entries without their shortcuts.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    // Qt puts the shortcut after a tab in the action's text: "&Undo\tCtrl+Z" gives "&Undo".
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text().section(u'\t', 0, 0));
    return texts;
}

QMenu *shownEditorMenu()
{
    // The menu is told by its object name, and must be visible because a closed one may still be
    // among the top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"Canned2Menu"_qs && widget->isVisible())
            return qobject_cast<QMenu *>(widget);
    return nullptr;
}

} // namespace

// Qt's own words (the editors' menus, the colour dialog) follow the
// interface language.
class QtTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void editingMenusFollowTheLanguage_data();
    void editingMenusFollowTheLanguage();
    void colourDialogIsQtsOwn();

private:
    void choose(const QString &language);
    QStringList editorMenuEntries();

    std::unique_ptr<TestProgramFolder> m_folder;
    TestWindow m_window;
};

void QtTextsTest::init()
{
    m_folder = std::make_unique<TestProgramFolder>(threeLanguages());
    m_folder->write(QStringLiteral("Canneds/Forum1/Note.txt"), "one two");
    m_folder->writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=English")});
}

void QtTextsTest::cleanup()
{
    // A test that fails half-way may leave a menu open. The window then goes before the folder it
    // was opened on.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu *>(widget))
            widget->close();
    m_window = {};
    m_folder.reset();
}

void QtTextsTest::choose(const QString &language)
{
    // Setting the index from code is not a user's choice, so the change handler is called by hand.
    ui(m_window).Langue2->setCurrentIndex(ui(m_window).Langue2->findText(language));
    m_window->Langue2Change();
}

QStringList QtTextsTest::editorMenuEntries()
{
    // The call returns with the menu still open, which is why it can be looked up afterwards. When
    // none is found the list is empty, and the caller's contains() checks fail.
    m_window->Canned2ContextMenu(QPoint(5, 5));
    QMenu *menu = shownEditorMenu();
    if (!menu)
        return {};
    const QStringList texts = entryTexts(menu);
    menu->close();
    return texts;
}

void QtTextsTest::editingMenusFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Fran\u00e7ais") << u"Fran\u00e7ais"_qs;
    QTest::newRow("Espagnol") << u"Espagnol"_qs;
}

void QtTextsTest::editingMenusFollowTheLanguage()
{
    QFETCH(QString, language);
    m_window = openWindow(*m_folder);
    QVERIFY(m_window->startedUp());
    ui(m_window).Canned->setCurrentRow(0);
    m_window->CannedClick();

    choose(language);
    const QStringList editorEntries = editorMenuEntries();
    // createStandardContextMenu() hands the menu to the caller, who must delete it.
    std::unique_ptr<QMenu> searchMenu(ui(m_window).Recherche->createStandardContextMenu());
    const QStringList searchEntries = entryTexts(searchMenu.get());
    for (const char *entry : kEditingEntries) {
        // The two widgets take the same words from different translation contexts, so each is
        // looked up in its own.
        const QString inEditor = QCoreApplication::translate("QWidgetTextControl", entry);
        const QString inSearch = QCoreApplication::translate("QLineEdit", entry);
        // Without these two checks a missing translation would pass: translate() would return the
        // English word, and the menus would hold it too.
        QVERIFY2(inEditor != QLatin1String(entry), entry);
        QVERIFY2(inSearch != QLatin1String(entry), entry);
        QVERIFY2(editorEntries.contains(inEditor), qPrintable(editorEntries.join(u", ")));
        QVERIFY2(searchEntries.contains(inSearch), qPrintable(searchEntries.join(u", ")));
    }

    // Going back must undo the earlier language: translate() has to return its source text again.
    choose(QStringLiteral("English"));
    const QStringList englishEntries = editorMenuEntries();
    for (const char *entry : kEditingEntries) {
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", entry), QLatin1String(entry));
        QVERIFY2(englishEntries.contains(QLatin1String(entry)), qPrintable(englishEntries.join(u", ")));
    }
}

void QtTextsTest::colourDialogIsQtsOwn()
{
    // init() chose English, under which a translated title could not be told from the original.
    // The settings are replaced before the window reads them.
    m_folder->writeSettings({QStringLiteral("Langue=Forum1"), u"Langue2=Fran\u00e7ais"_qs});
    m_window = openWindowWithRealDialogs(*m_folder);
    m_window->show();
    ui(m_window).Canned->setCurrentRow(0);
    m_window->CannedClick();

    QString title;
    bool qtsOwn = false;
    // Queued before the click, since click() blocks while the modal dialog is up; the timer then
    // fires in the dialog's own event loop. The captured locals outlive it for the same reason.
    QTimer::singleShot(0, m_window.get(), [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        // The platform's own dialog would not take its words from Qt's translations. If no dialog
        // came up, this stays false and the test fails below.
        qtsOwn = dialog->testOption(QColorDialog::DontUseNativeDialog);
        // Closes the dialog, which lets click() return.
        dialog->reject();
    });
    ui(m_window).Couleur->click();

    QVERIFY(qtsOwn);
    const QString translated = QCoreApplication::translate("QColorDialog", "Select Color");
    QVERIFY(translated != u"Select Color"_qs);
    QCOMPARE(title, translated);
}

QTEST_MAIN(QtTextsTest)
#include "tst_qttexts.moc"
