/*
 * Drives the picker's popup with key presses over a store of four small texts, and checks its
 * rows, labels and signals. init() gives each test a new store, a new list of recent uses and a
 * popup built on both; the test itself calls build() to have the store read, before or after the
 * popup is shown. Searches answer later than the typing, so rows are waited for, while picks and
 * cancels are caught by signal spies. The popup only reports a choice: marking a text as used is
 * left to the tests.
 */
#include "FindStore.h"

#include "find/FindResultModel.h"
#include "pick/PickerPopup.h"
#include "pick/RecentUse.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using store::CannedFile;

// Lets the type travel in a QVariant, which is how test columns and signal spies hold their
// values.
Q_DECLARE_METATYPE(PasteOrCopy)

namespace {

// Every key shows its name; the forum line shows what it is given.
QString keyName(const UiTextKey &key)
{
    // The forum line alone needs a place for the name: "Forum %1" becomes "Forum Support". The
    // other labels can be compared with their bare keys.
    return key.key() == QLatin1String("PickForum") ? QStringLiteral("Forum %1") : key.key();
}

} // namespace

// The picker on the real widgets, over a small store.
class PickerPopupTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typingFiltersTheRows();
    void enterPicksTheChosenRow_data();
    void enterPicksTheChosenRow();
    void cancels_data();
    void cancels();
    void emptyLineListsTheTextsUsedLast();
    void theForumInFrontComesFirstAndIsShown();
    void textsFollowTheLookup();
    void tellsWhileTheStoreIsReadAndWhenNothingIsFound();

private:
    void popUp(const QString &frontForum = {});
    int rowCount() const { return m_popup->resultList->model()->rowCount(); }
    QString rowText(int row) const { return m_popup->resultList->model()->index(row, 0).data().toString(); }
    // A row's text is its heading, a line break, then the start of the text; this keeps the first
    // line.
    QString heading(int row) const { return rowText(row).section(u'\n', 0, 0); }

    std::unique_ptr<FindStore> m_store;
    std::unique_ptr<QTemporaryDir> m_stateFolder;
    std::unique_ptr<RecentUse> m_recent;
    std::unique_ptr<PickerPopup> m_popup;
};

void PickerPopupTest::init()
{
    qRegisterMetaType<PasteOrCopy>();
    m_store = std::make_unique<FindStore>();
    m_store->write(QStringLiteral("Accueil/Bienvenue.txt"), "Bonjour !\r\nL'\xe9t\xe9 est l\xe0.");
    // What follows the dot names a variant: this one is listed as "Bienvenue [Court]", while
    // Bienvenue.txt is listed without brackets. The texts are written in Latin-1 bytes, \xe9 being
    // an accented e.
    m_store->write(QStringLiteral("Accueil/Bienvenue.Court"), "Salut ! Bon \xe9t\xe9.");
    m_store->write(QStringLiteral("Support/Aide.txt"), "Bonjour, voici l'aide.");
    m_store->write(QStringLiteral("Support/Hiver.txt"), "Bon hiver \xe0 tous.");
    m_stateFolder = std::make_unique<QTemporaryDir>();
    m_recent = std::make_unique<RecentUse>(m_stateFolder->path() + u'/');
    m_popup = std::make_unique<PickerPopup>(m_store->index(), m_store->searching(), *m_recent, keyName);
}

void PickerPopupTest::cleanup()
{
    // The popup was built on the store's index, so it has to go first. The recent uses stay until
    // the next init() replaces them, when no popup refers to them any more.
    m_popup.reset();
    m_store.reset();
}

void PickerPopupTest::popUp(const QString &frontForum)
{
    m_popup->popUp(frontForum);
    // The popup cancels when another window takes the focus, so it must be active before a test
    // types. A failed check leaves only this helper, not the test that called it.
    QVERIFY(QTest::qWaitForWindowActive(m_popup.get()));
    QCOMPARE(QApplication::focusWidget(), m_popup->searchField);
}

void PickerPopupTest::typingFiltersTheRows()
{
    m_store->build();
    popUp();
    QTest::keyClicks(m_popup->searchField, QStringLiteral("bon"));
    // All four texts match: two hold "Bonjour" and two "Bon".
    QTRY_COMPARE(rowCount(), 4);
    // The line now reads "bon ete". Both words must be found, and the plain letters match the
    // accented ones, which leaves the two texts of Accueil.
    QTest::keyClicks(m_popup->searchField, QStringLiteral(" ete"));
    QTRY_COMPARE(rowCount(), 2);
    QCOMPARE(heading(0), u"Accueil \u203a Bienvenue"_qs);
    QCOMPARE(heading(1), u"Accueil \u203a Bienvenue [Court]"_qs);
    // The start of the text, the hit marked as the find window marks it.
    QCOMPARE(m_popup->resultList->model()->index(1, 0).data(FindResultModel::RichTextRole).toString(),
             u"Accueil \u203a Bienvenue [Court]<br>Salut ! <b>Bon</b> \u00e9t\u00e9."_qs);
    // The first row is chosen without any arrow key, so Enter can pick at once.
    QCOMPARE(m_popup->resultList->currentIndex().row(), 0);
}

void PickerPopupTest::enterPicksTheChosenRow_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("subcat");
    QTest::addColumn<PasteOrCopy>("use");

    QTest::newRow("Enter pastes the first") << QList<int>{} << Qt::KeyboardModifiers() << "" << PasteOrCopy::Paste;
    QTest::newRow("Down, Enter pastes the second")
        << QList<int>{Qt::Key_Down} << Qt::KeyboardModifiers() << "Court" << PasteOrCopy::Paste;
    // "ete" finds two rows, so the second and third Down have nowhere to go and must not wrap
    // round to the first.
    QTest::newRow("Down past the end stays on the last")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << Qt::KeyboardModifiers() << "Court"
        << PasteOrCopy::Paste;
    QTest::newRow("Down, Up, Ctrl+Enter copies the first")
        << QList<int>{Qt::Key_Down, Qt::Key_Up} << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
        << PasteOrCopy::Copy;
}

void PickerPopupTest::enterPicksTheChosenRow()
{
    QFETCH(QList<int>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, subcat);
    QFETCH(PasteOrCopy, use);

    m_store->build();
    popUp();
    QSignalSpy picked(m_popup.get(), &PickerPopup::picked);
    QSignalSpy cancelled(m_popup.get(), &PickerPopup::cancelled);
    // Typed and chosen at once, before the search has answered.
    QTest::keyClicks(m_popup->searchField, QStringLiteral("ete"));
    // The arrows are sent to the search field, not to the list: the user moves through the rows
    // without leaving the line.
    for (const int key : keys)
        QTest::keyClick(m_popup->searchField, Qt::Key(key));
    QTest::keyClick(m_popup->searchField, Qt::Key_Return, modifiers);

    // Compared without waiting: the pick has to be made by the time the key press returns, even
    // though the search had not answered when Enter was pressed.
    QCOMPARE(picked.size(), 1);
    // An empty subcat stands for the plain text, which is built from forum and title alone.
    const CannedFile expected = subcat.isEmpty() ? CannedFile(u"Accueil"_qs, u"Bienvenue"_qs)
                                                 : CannedFile(u"Accueil"_qs, u"Bienvenue"_qs, subcat);
    QCOMPARE(picked[0][0].value<CannedFile>(), expected);
    QCOMPARE(picked[0][1].value<PasteOrCopy>(), use);
    QVERIFY(!m_popup->isVisible());
    // Hiding after a pick also takes the focus away from the popup, and that must not count as a
    // cancel as well.
    QCOMPARE(cancelled.size(), 0);
    // The popup records nothing itself.
    QVERIFY(m_recent->entries().empty());
}

void PickerPopupTest::cancels_data()
{
    QTest::addColumn<bool>("byFocus");
    QTest::newRow("Escape") << false;
    QTest::newRow("another window takes the focus") << true;
}

void PickerPopupTest::cancels()
{
    QFETCH(bool, byFocus);
    m_store->build();
    popUp();
    QSignalSpy picked(m_popup.get(), &PickerPopup::picked);
    QSignalSpy cancelled(m_popup.get(), &PickerPopup::cancelled);
    QTest::keyClicks(m_popup->searchField, QStringLiteral("aide"));
    QTRY_COMPARE(rowCount(), 1);

    // Shown only in the focus row; in the Escape row it stays hidden and plays no part.
    QWidget other;
    if (byFocus) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else {
        QTest::keyClick(m_popup->searchField, Qt::Key_Escape);
    }
    // The change of focus comes through the window system, so the signal is waited for. Exactly
    // one is expected, although closing on Escape loses the focus too.
    QTRY_COMPARE(cancelled.size(), 1);
    QVERIFY(!m_popup->isVisible());
    QCOMPARE(picked.size(), 0);
    QVERIFY(m_recent->entries().empty());
}

void PickerPopupTest::emptyLineListsTheTextsUsedLast()
{
    // Marked from the oldest to the newest, while the rows list the newest first. Three are marked
    // but two shown, since the store holds no file for the second.
    m_recent->markUsed(CannedFile(u"Support"_qs, u"Hiver"_qs));
    m_recent->markUsed(CannedFile(u"Support"_qs, u"Effac\u00e9"_qs));  // deleted since
    m_recent->markUsed(CannedFile(u"Accueil"_qs, u"Bienvenue"_qs, u"Court"_qs));
    m_store->build();
    popUp();
    QTRY_COMPARE(rowCount(), 2);
    QCOMPARE(heading(0), u"Accueil \u203a Bienvenue [Court]"_qs);
    QCOMPARE(heading(1), u"Support \u203a Hiver"_qs);

    // Typing, then clearing the line, lists them again; a new pop-up reads
    // the file again and starts empty.
    QTest::keyClicks(m_popup->searchField, QStringLiteral("aide"));
    // Waits for the search to answer, so that its rows cannot be mistaken for the recent ones
    // checked below.
    QTRY_COMPARE(heading(0), u"Support \u203a Aide"_qs);
    m_recent->markUsed(CannedFile(u"Support"_qs, u"Aide"_qs));
    // Called on the popup directly and while it is still open: it must start afresh even without
    // having been hidden.
    m_popup->popUp({});
    QCOMPARE(m_popup->searchField->text(), QString());
    // Aide, marked just now, joins the two from before; the deleted text still gives no row.
    QTRY_COMPARE(rowCount(), 3);
    QCOMPARE(heading(0), u"Support \u203a Aide"_qs);
}

void PickerPopupTest::theForumInFrontComesFirstAndIsShown()
{
    m_store->build();
    popUp(u"Support"_qs);
    QVERIFY(m_popup->forumLine->isVisible());
    QCOMPARE(m_popup->forumLine->text(), u"Forum Support"_qs);
    QTest::keyClicks(m_popup->searchField, QStringLiteral("bon"));
    // The same four rows as without a forum in front: the forum changes their order and leaves
    // none out. In typingFiltersTheRows() Accueil comes first.
    QTRY_COMPARE(rowCount(), 4);
    QCOMPARE(heading(0), u"Support \u203a Aide"_qs);
    QCOMPARE(heading(1), u"Support \u203a Hiver"_qs);

    m_popup->popUp({});
    // The forum belongs to one showing only; popping up without one must not keep the last name.
    QVERIFY(!m_popup->forumLine->isVisible());
}

void PickerPopupTest::textsFollowTheLookup()
{
    m_store->build();
    popUp();
    // keyName() answers with the key itself, so each comparison shows which key the widget asks
    // for.
    QCOMPARE(m_popup->windowTitle(), u"PickTitre"_qs);
    QCOMPARE(m_popup->accessibleName(), u"PickTitre"_qs);
    QCOMPARE(m_popup->searchField->placeholderText(), u"PickAide"_qs);
    QCOMPARE(m_popup->searchField->accessibleName(), u"PickNomRecherche"_qs);
    QCOMPARE(m_popup->searchField->accessibleDescription(), u"PickDescRecherche"_qs);
    QCOMPARE(m_popup->resultList->accessibleName(), u"PickNomListe"_qs);
    QCOMPARE(m_popup->resultList->accessibleDescription(), u"PickDescListe"_qs);
}

void PickerPopupTest::tellsWhileTheStoreIsReadAndWhenNothingIsFound()
{
    // Not read yet.
    popUp();
    QVERIFY(m_popup->statusLine->isVisible());
    // build() has not been called yet, so the popup has nothing to search and says so.
    QCOMPARE(m_popup->statusLine->text(), u"ChercherLecture"_qs);
    QTest::keyClicks(m_popup->searchField, QStringLiteral("hiver"));

    // The reading ends: the search typed meanwhile gives its rows.
    m_store->build();
    // No key is pressed after build(): the popup has to run the waiting search again by itself.
    QTRY_COMPARE(rowCount(), 1);
    QCOMPARE(heading(0), u"Support \u203a Hiver"_qs);
    QVERIFY(!m_popup->statusLine->isVisible());

    // Added to what is there, so the line reads "hiverzzz", which no text holds.
    QTest::keyClicks(m_popup->searchField, QStringLiteral("zzz"));
    QTRY_COMPARE(m_popup->statusLine->text(), u"PickAucun"_qs);
    QVERIFY(m_popup->statusLine->isVisible());
    // The row found for "hiver" must be gone, or Enter below would pick a text that no longer
    // matches.
    QCOMPARE(rowCount(), 0);
    // Enter on no row picks nothing and keeps the popup.
    QSignalSpy picked(m_popup.get(), &PickerPopup::picked);
    QTest::keyClick(m_popup->searchField, Qt::Key_Return);
    QCOMPARE(picked.size(), 0);
    QVERIFY(m_popup->isVisible());
}

QTEST_MAIN(PickerPopupTest)
#include "tst_pickerpopup.moc"
