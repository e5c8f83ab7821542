/*
 * Checks what the find index returns for a query and in which order, and how it keeps up with
 * changing files, over a store with texts in several encodings. The tests change files on disk,
 * tell the index with updateFile(), updateFolder() or updateText(), and then query it, usually
 * through found(). The first two lead to a reading that settle() has to wait out before results
 * are compared, while updateText() takes the new text within the call. The closing test makes an
 * index of its own, on a thread pool it can hold still.
 */
#include "FindStore.h"

#include <QSignalSpy>
#include <QStringEncoder>
#include <QtTest>

#include <latch>
#include <stop_token>

// The find index over a small store: what a query finds, in which order, and
// how the index follows the files.
class StoreIndexTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void matching_data();
    void matching();
    void followsAFileChangedOrRemoved();
    void followsAFolder();
    void takesAWriteBackAtOnce();
    void findsEveryTextAfterManyWriteBacks();
    void skipsAndCountsUnreadableFiles();
    void readsASubcatNamedNothingFromItsOwnFile();
    void showsAFewHundredAndCountsTheRest();
    void aReadingStopsWhenTheProgramCloses();

private:
    // "Forum/Title" or "Forum/Title [Subcat]" of each result, in order.
    QStringList found(const QString &typed) const
    {
        // At most 300 names come back, and matches beyond that are not reported here: a test that
        // needs their number has to call search() itself.
        QStringList names;
        for (const FoundDocument &document : m_store->index().search(parseQuery(typed), 300).shown) {
            const DocumentName &name = document.name;
            // The brackets depend on isSubcat() and not on the name, so a subcategory with an
            // empty name gives "Title []" and is not mistaken for the main file.
            names << name.forum() + u'/' + name.title()
                         + (name.isSubcat() ? QStringLiteral(" [") + name.subcat() + u']' : QString());
        }
        return names;
    }

    std::unique_ptr<FindStore> m_store;
};

void StoreIndexTest::init()
{
    m_store = std::make_unique<FindStore>();
    // Windows-1252: "L’été est là : notre élève et son œuvre."
    m_store->write(QStringLiteral("Accueil/Bienvenue.txt"),
          "Bonjour et bienvenue !\r\nL\x92\xe9t\xe9 est l\xe0 : notre \xe9l\xe8ve et son \x9cuvre.");
    // UTF-8 without a byte-order mark, next to a Windows-1252 file: nothing but the bytes
    // themselves tells the two apart.
    m_store->write(QStringLiteral("Accueil/Bienvenue.Court"),
                   QStringLiteral("Salut ! Quelle m\u00e9t\u00e9o.").toUtf8());
    m_store->write(QStringLiteral("Accueil/R\u00e8gles.txt"),
          QStringLiteral("[b]Gr[/b]as et [color=red]rouge[/color], <i>fin</i>.").toUtf8());
    // The word is in this title and not in the text, while Bienvenue.Court has it in the text and
    // not in the title, so a query for it shows how the two kinds of match are ranked.
    m_store->write(QStringLiteral("Support/M\u00e9t\u00e9o.txt"), "Sans rapport.");
    m_store->write(QStringLiteral("Support/Aide.txt"), "bonjour, que puis-je faire ?");
    // UTF-8 with a byte-order mark.
    m_store->write(QStringLiteral("Support/Mot de passe.txt"),
          "\xEF\xBB\xBF" + QStringLiteral("Pour changer le mot de passe, ouvrez le profil. \u00c9vitez-le.").toUtf8());
    // UTF-16 with its byte-order mark, little-endian.
    m_store->write(QStringLiteral("Support/Connexion.txt"),
                   QByteArray("\xff\xfe") + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(
                                                   QStringLiteral("Connexion perdue\r\nR\u00e9essayez [b]plus tard[/b]."))));
    // Not canned-speech files: left out as the lists leave them out.
    m_store->write(QStringLiteral("Support/Vieux/Ancien.txt"), "bonjour");
    // All of these hold "bonjour", so one let in by mistake would lengthen the list that the
    // BONJOUR row expects. This one has no Orphelin.txt beside it, and Perdu.txt below lies in no
    // forum.
    m_store->write(QStringLiteral("Support/Orphelin.Long"), "bonjour");
    m_store->write(QStringLiteral("Support/Aide.txt.q7Xz2a"), "bonjour");
    m_store->write(QStringLiteral("Perdu.txt"), "bonjour");

    // An index that has read nothing yet must say so; the tests search only after build().
    QVERIFY(!m_store->index().isReady());
    m_store->build();
}

void StoreIndexTest::cleanup()
{
    m_store.reset();
}

void StoreIndexTest::matching_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QString bienvenue = QStringLiteral("Accueil/Bienvenue");
    const QString court = QStringLiteral("Accueil/Bienvenue [Court]");
    const QString regles = QStringLiteral("Accueil/R\u00e8gles");
    const QString motDePasse = QStringLiteral("Support/Mot de passe");

    QTest::newRow("case, in forum and title order") << "BONJOUR" << QStringList{bienvenue, u"Support/Aide"_qs};
    QTest::newRow("accent in the text") << "eleve" << QStringList{bienvenue};
    QTest::newRow("accents typed") << u"\u00c9L\u00c8VE"_qs << QStringList{bienvenue};
    QTest::newRow("typographic apostrophe") << "l'ete est" << QStringList{bienvenue};
    QTest::newRow("ligature") << "oeuvre" << QStringList{bienvenue};
    QTest::newRow("UTF-8 file") << "evitez" << QStringList{motDePasse};
    // The phrase runs over a line break and into a bold tag: "perdue", CR LF, "Réessayez", then
    // "[b]plus". Neither may break it up.
    QTest::newRow("UTF-16 file") << "\"perdue reessayez plus\"" << QStringList{u"Support/Connexion"_qs};
    QTest::newRow("words in any order") << "profil CHANGER" << QStringList{motDePasse};
    QTest::newRow("every word must appear") << "profil bonjour" << QStringList{};
    QTest::newRow("phrase") << "\"changer le mot\"" << QStringList{motDePasse};
    QTest::newRow("phrase in another order") << "\"le changer\"" << QStringList{};
    // The quote is not closed and "chan" is only the start of "changer": the last word of an open
    // phrase matches as a beginning.
    QTest::newRow("phrase being typed") << "\"pour chan" << QStringList{motDePasse};
    QTest::newRow("tags inside a word") << "gras" << QStringList{regles};
    QTest::newRow("words between tags") << "rouge fin" << QStringList{regles};
    QTest::newRow("tag names are no words") << "color" << QStringList{};
    QTest::newRow("subcategory text") << "salut" << QStringList{court};
    // The main file has "bienvenue" but not "court", so only the subcategory satisfies both words.
    QTest::newRow("subcategory name") << "bienvenue court" << QStringList{court};
    // By forum order alone Accueil would come first; the title match puts Support ahead of it.
    QTest::newRow("title match before text match") << "meteo" << QStringList{u"Support/M\u00e9t\u00e9o"_qs, court};
    QTest::newRow("title words and text words") << "passe ouvrez" << QStringList{motDePasse};
    // Blanks and an empty phrase leave nothing to search, which gives no result rather than every
    // file.
    QTest::newRow("nothing typed") << "  \"\" " << QStringList{};
}

void StoreIndexTest::matching()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QCOMPARE(found(typed), expected);
}

void StoreIndexTest::followsAFileChangedOrRemoved()
{
    m_store->write(QStringLiteral("Support/Aide.txt"), "Bonsoir, que faire ?");
    QFile::remove(m_store->path(QStringLiteral("Accueil/Bienvenue.Court")));
    // The disk has changed but the index has not been told, so it still answers from the old
    // texts.
    QCOMPARE(found(QStringLiteral("bonsoir")), QStringList{});

    m_store->index().updateFile(m_store->path(QStringLiteral("Support/Aide.txt")));
    // For a path that no longer exists, updateFile() takes the file out of the index.
    m_store->index().updateFile(m_store->path(QStringLiteral("Accueil/Bienvenue.Court")));
    m_store->settle();
    QCOMPARE(found(QStringLiteral("bonsoir")), QStringList{u"Support/Aide"_qs});
    QCOMPARE(found(QStringLiteral("bonjour")), QStringList{u"Accueil/Bienvenue"_qs});
    QCOMPARE(found(QStringLiteral("salut")), QStringList{});

    // Without its main file a subcategory is listed nowhere.
    m_store->write(QStringLiteral("Accueil/Bienvenue.Court"), "Salut !");
    QFile::remove(m_store->path(QStringLiteral("Accueil/Bienvenue.txt")));
    // Only the main file is reported. The subcategory is back on disk with "Salut !", yet it must
    // not turn up, since its main file is gone.
    m_store->index().updateFile(m_store->path(QStringLiteral("Accueil/Bienvenue.txt")));
    m_store->settle();
    QCOMPARE(found(QStringLiteral("bienvenue")), QStringList{});
    QCOMPARE(found(QStringLiteral("salut")), QStringList{});
}

void StoreIndexTest::followsAFolder()
{
    m_store->write(QStringLiteral("Support/Aide.txt"), "Bonsoir, que faire ?");
    m_store->write(QStringLiteral("Support/Nouveau.txt"), "Bonsoir aussi.");
    m_store->write(QStringLiteral("Annonces/Info.txt"), "Bonsoir tout le monde.");
    m_store->index().updateFolder(m_store->path(QStringLiteral("Support")));
    m_store->settle();
    // Annonces/Info holds the word too but is not listed yet: only the Support folder was read
    // again.
    QCOMPARE(found(QStringLiteral("bonsoir")), (QStringList{u"Support/Aide"_qs, u"Support/Nouveau"_qs}));

    QVERIFY(QDir(m_store->path(QStringLiteral("Accueil"))).removeRecursively());
    // The store's own folder covers all forums: the new Annonces comes in and the removed Accueil
    // drops out in one call.
    m_store->index().updateFolder(m_store->path(QString()));
    m_store->settle();
    QCOMPARE(found(QStringLiteral("bonsoir")),
             (QStringList{u"Annonces/Info"_qs, u"Support/Aide"_qs, u"Support/Nouveau"_qs}));
    QCOMPARE(found(QStringLiteral("salut")), QStringList{});
}

void StoreIndexTest::takesAWriteBackAtOnce()
{
    const QString path = m_store->path(QStringLiteral("Accueil/Bienvenue.Court"));
    m_store->write(QStringLiteral("Accueil/Bienvenue.Court"), "Au revoir.");
    QSignalSpy changed(&m_store->index(), &StoreIndex::changed);
    m_store->index().updateText(path, QStringLiteral("Au revoir."));
    // Compared without waiting: the signal has to be sent before updateText() returns, and exactly
    // once.
    QCOMPARE(changed.size(), 1);
    QVERIFY(!m_store->index().isReading());
    QCOMPARE(found(QStringLiteral("revoir")), QStringList{u"Accueil/Bienvenue [Court]"_qs});
    QCOMPARE(found(QStringLiteral("salut")), QStringList{});
}

// Each write-back leaves the text before it behind in its block, which is
// laid anew once most of it is left behind: the other files of the block
// keep their titles and texts through it.
void StoreIndexTest::findsEveryTextAfterManyWriteBacks()
{
    const QString path = m_store->path(QStringLiteral("Support/Aide.txt"));
    // Nothing is written to disk here, so the texts found below can come only from these calls.
    // The rounds run from 0 to 29, and "version 28" must be gone once 29 has replaced it.
    for (int round = 0; round < 30; ++round)
        m_store->index().updateText(path, QStringLiteral("Version %1 de l'aide, assez longue pour peser.").arg(round));
    QCOMPARE(found(QStringLiteral("version 29")), QStringList{u"Support/Aide"_qs});
    QCOMPARE(found(QStringLiteral("version 28")), QStringList{});
    QCOMPARE(found(QStringLiteral("bienvenue")),
             (QStringList{u"Accueil/Bienvenue"_qs, u"Accueil/Bienvenue [Court]"_qs}));
    QCOMPARE(found(QStringLiteral("meteo")), (QStringList{u"Support/M\u00e9t\u00e9o"_qs, u"Accueil/Bienvenue [Court]"_qs}));
    QCOMPARE(found(QStringLiteral("oeuvre")), QStringList{u"Accueil/Bienvenue"_qs});
    QCOMPARE(found(QStringLiteral("passe profil")), QStringList{u"Support/Mot de passe"_qs});
}

void StoreIndexTest::skipsAndCountsUnreadableFiles()
{
    QCOMPARE(m_store->index().unreadableFiles(), 0);
    // A named pipe is no file to read, and a text too large for the editor is
    // not opened either.
    m_store->makePipe(QStringLiteral("Support/Tube.txt"));
    m_store->write(QStringLiteral("Support/Enorme.txt"), QByteArray(5 * 1024 * 1024, 'a'));
    // One pass meets both files and has to go on past them: the count becomes 2 and the readable
    // texts of the folder stay found.
    m_store->index().updateFolder(m_store->path(QStringLiteral("Support")));
    m_store->settle();
    QCOMPARE(m_store->index().unreadableFiles(), 2);
    QCOMPARE(found(QStringLiteral("bonjour")), (QStringList{u"Accueil/Bienvenue"_qs, u"Support/Aide"_qs}));

    // The pipe has to be removed first, since writing to its path would open the pipe and not make
    // a plain file. Reading the path again then lowers the count from 2 to 1, leaving the
    // oversized text.
    QFile::remove(m_store->path(QStringLiteral("Support/Tube.txt")));
    m_store->write(QStringLiteral("Support/Tube.txt"), "bonjour");
    m_store->index().updateFile(m_store->path(QStringLiteral("Support/Tube.txt")));
    m_store->settle();
    QCOMPARE(m_store->index().unreadableFiles(), 1);
    QCOMPARE(found(QStringLiteral("bonjour")),
             (QStringList{u"Accueil/Bienvenue"_qs, u"Support/Aide"_qs, u"Support/Tube"_qs}));
}

void StoreIndexTest::readsASubcatNamedNothingFromItsOwnFile()
{
    // "Bienvenue." is a subcategory named "", not the main file once more.
    m_store->write(QStringLiteral("Accueil/Bienvenue."), "Rien que moi.");
    m_store->index().updateFolder(m_store->path(QStringLiteral("Accueil")));
    m_store->settle();
    QCOMPARE(found(QStringLiteral("rien que moi")), QStringList{u"Accueil/Bienvenue []"_qs});
    // Were the dotted name read from Bienvenue.txt, its "Bonjour" would count twice and "Bienvenue
    // []" would be listed here as well.
    QCOMPARE(found(QStringLiteral("bonjour")), (QStringList{u"Accueil/Bienvenue"_qs, u"Support/Aide"_qs}));
}

void StoreIndexTest::showsAFewHundredAndCountsTheRest()
{
    // Three digits with leading zeros make name order the same as number order: R000 to R304. With
    // 300 shown, the last is R299 and R300 to R304 are the 5 not shown.
    for (int i = 0; i < 305; ++i)
        m_store->write(QStringLiteral("Masse/R%1.txt").arg(i, 3, 10, QLatin1Char('0')), "merci");
    m_store->index().updateFolder(m_store->path(QStringLiteral("Masse")));
    m_store->settle();
    const SearchResults results = m_store->index().search(parseQuery(u"merci"), 300);
    QCOMPARE(results.shown.size(), size_t(300));
    QCOMPARE(results.notShown, qsizetype(5));
    QCOMPARE(results.shown.back().name.title(), QStringLiteral("R299"));
}

void StoreIndexTest::aReadingStopsWhenTheProgramCloses()
{
    // Both reading threads held: the reading asked for waits behind them
    // until closing has begun.
    std::latch held(1);
    // Declared after the latch, so it is destroyed before it: the pool waits for its tasks when it
    // goes, and they refer to the latch.
    QThreadPool readers;
    // As many threads as tasks that hold them, so the index's own reading can only queue.
    readers.setMaxThreadCount(2);
    for (int k = 0; k < 2; ++k)
        readers.start([&held] { held.wait(); });
    std::stop_source closing;
    StoreIndex index(readers, closing.get_token());
    QSignalSpy changed(&index, &StoreIndex::changed);
    index.rebuild(m_store->path(QString()));
    QVERIFY(index.isReading());
    // The stop has to come before the latch opens; the other way round, the reading could finish
    // first and make the index ready.
    closing.request_stop();
    held.count_down();
    // The reading ends on a pool thread, so its end is waited for. A stopped reading leaves the
    // index not ready and sends no changed signal, as it has no complete result to offer.
    QTRY_VERIFY(!index.isReading());
    QVERIFY(!index.isReady());
    QCOMPARE(changed.size(), 0);
}

QTEST_MAIN(StoreIndexTest)
#include "tst_storeindex.moc"
