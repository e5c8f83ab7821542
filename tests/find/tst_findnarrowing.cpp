/*
 * Replays sequences of edits and compares each search result with a plain scan of all the
 * documents. initTestCase() fills one store from a fixed seed and keeps a folded copy of every
 * document in m_documents, which expected() scans to work out the right answer. The same sequences
 * are then played twice: once against the index directly, handing each outcome to the next search,
 * and once in the find window, where results arrive later through events. The last test uses a
 * small store of its own, because it changes the index.
 */
#include "FindStore.h"

#include "find/FindResultModel.h"
#include "find/FindWindow.h"
#include "find/SearchRunner.h"
#include "find/TextFolding.h"

#include <QLineEdit>
#include <QListView>
#include <QtTest>

#include <random>

// Keystrokes in the find window, where each search may narrow the one before
// and a search may be stopped by the next: what is listed is always what a
// full search of the field's text finds, on a store made of a few words so
// that most queries find something.
class FindNarrowingTest : public QObject
{
    Q_OBJECT
private slots:
    // Called once by Qt Test before the other slots, which all find the store and the documents
    // ready.
    void initTestCase();

    void narrowedSearchesFindWhatFullOnesFind_data();
    void narrowedSearchesFindWhatFullOnesFind();
    void theWindowListsOnlyTheLatestQuery_data();
    void theWindowListsOnlyTheLatestQuery();
    void aQueryTypedAgainFindsWhatTheIndexHoldsNow();

private:
    // What the scan in expected() needs to know of one document, with its title and text already
    // folded as queries are matched.
    struct Document {
        QString listed;  // "forum/title" or "forum/title [subcat]"
        DocumentName name;
        // The folded title, followed by the subcat's name if there is one, so a query may match
        // either.
        std::string heading;
        std::string text;
    };

    // Fills the rows for both tests that play sequences, so the index and the window face the same
    // edits.
    void addSequences();
    // Plays the edits of `steps` on `field`, calling `after` with the field's
    // text after each one.
    static void play(QLineEdit *field, const QStringList &steps, const std::function<void()> &after);
    // What a search for `typed` must list, by a scan of every text.
    QStringList expected(const QString &typed, qsizetype limit) const;
    // Writes results in the form expected() uses: the names in order, then the count left out as a
    // last string.
    static QStringList listed(const SearchResults &results);

    std::unique_ptr<FindStore> m_store;
    std::vector<Document> m_documents;  // in list order
};

namespace {

// Several words begin with another one, such as "passe" and "passer" or "compte" and "compter", so
// typing one more letter often narrows the matches without emptying them.
const char *const kWords[] = {"mot",    "passe",  "motif",   "compte",  "bloqu\u00e9", "depuis", "hier",
                              "merci",  "pour",   "votre",   "message", "r\u00e8gles", "du",     "forum",
                              "le",     "la",     "d\u00e9j\u00e0", "\u00e9t\u00e9",   "passer", "compter",
                              "re\u00e7u", "c\u0153ur"};
// Pairs of an opening and a closing tag; the first pair is empty and leaves the word plain.
const char *const kMarkup[][2] = {{"", ""}, {"[b]", "[/b]"}, {"[i]", "[/i]"}, {"<u>", "</u>"}};

QString word(std::mt19937 &random)
{
    return QString::fromUtf8(kWords[random() % std::size(kWords)]);
}

} // namespace

void FindNarrowingTest::initTestCase()
{
    m_store = std::make_unique<FindStore>();
    // A fixed seed, so a failure can be met again on the next run.
    std::mt19937 random(16);
    const QString forums[] = {QStringLiteral("Accueil"), QStringLiteral("Support")};
    for (int i = 0; i < 120; ++i) {
        const QString forum = forums[i % 2];
        // The number keeps titles apart when the same two words are drawn again; equal titles in
        // one forum would share a file.
        const QString title = word(random) + u' ' + word(random) + u' ' + QString::number(i);
        QStringList subcats{QString()};
        // Every seventh title gets a second document under the same title: 18 of them, which makes
        // 138 documents in all.
        if (i % 7 == 0)
            subcats << QStringLiteral("Court");
        for (const QString &subcat : subcats) {
            QString text;
            // Between 3 and 14 words.
            const int words = 3 + int(random() % 12);
            for (int w = 0; w < words; ++w) {
                const auto &markup = kMarkup[random() % std::size(kMarkup)];
                text += QString::fromUtf8(markup[0]) + word(random) + QString::fromUtf8(markup[1])
                        + (random() % 5 == 0 ? QStringLiteral(".\r\n") : QStringLiteral(" "));
            }
            const DocumentName name(forum, title, subcat);
            // The file keeps its tags and accents, while m_documents holds the folded text, so the
            // index has to do its own folding to agree.
            m_store->write(name.relativePath(), text.toUtf8());
            const QString listed =
                forum + u'/' + title + (name.isSubcat() ? QStringLiteral(" [") + subcat + u']' : QString());
            m_documents.push_back({listed, name,
                                   textfold::fold(name.isSubcat() ? title + u' ' + subcat : title),
                                   textfold::fold(text)});
        }
    }
    // expected() only filters this list, so the order set here is the order it demands of the
    // results.
    std::sort(m_documents.begin(), m_documents.end(),
              [](const Document &a, const Document &b) { return compareListed(a.name, b.name) < 0; });
    m_store->build();
}

void FindNarrowingTest::addSequences()
{
    // Edits: "type:" keys typed one by one, "paste:" text inserted at once,
    // "back:n" and "left:n" keys pressed n times.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("typing a word") << QStringList{u"type:compter"_qs};
    // The field goes from "compte blo" to "compt", "compte pas", "compte pa" and at last "compte
    // passe".
    QTest::newRow("typing, deleting, typing again")
        << QStringList{u"type:compte blo"_qs, u"back:5"_qs, u"type:e pas"_qs, u"back:1"_qs, u"type:sse"_qs};
    QTest::newRow("pasting, then typing") << QStringList{u"paste:merci pour votre"_qs, u"type: mes"_qs};
    QTest::newRow("pasting over a word") << QStringList{u"type:mot"_qs, u"back:3"_qs, u"paste:le forum du"_qs};
    // The cursor moves from 8 to 2, and "tif" makes it "motif passe". Four steps left put the
    // cursor at 1, so the first backspace removes the "m" and the second has nothing to delete.
    QTest::newRow("making an earlier word longer")
        << QStringList{u"type:mo passe"_qs, u"left:6"_qs, u"type:tif"_qs, u"left:4"_qs, u"back:2"_qs};
    QTest::newRow("adding words") << QStringList{u"type:le"_qs, u"type: re"_qs, u"type: hier"_qs};
    QTest::newRow("accents typed or not") << QStringList{u"type:BLOQU\u00c9 d\u00e9j"_qs, u"back:3"_qs, u"type:eja"_qs};
    // Removing four characters takes away the closing quote as well, so the phrase is open again
    // when its "a" is deleted from the middle.
    QTest::newRow("a phrase in quotes")
        << QStringList{u"type:\"mot pa"_qs, u"type:sse\""_qs, u"type: le"_qs, u"back:4"_qs, u"left:3"_qs,
                       u"back:1"_qs};
    QTest::newRow("quotes opened around words")
        << QStringList{u"type:du forum"_qs, u"left:8"_qs, u"type:\""_qs, u"left:1"_qs, u"back:1"_qs};
    QTest::newRow("typographic quotes")
        << QStringList{u"paste:\u201cmot de passe\u201d"_qs, u"type: la"_qs, u"paste:\u00abr\u00e8gles du\u00bb"_qs};

    // Random edits, each row from its own seed.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        std::mt19937 random(seed);
        QStringList steps;
        for (int i = 0; i < 14; ++i) {
            switch (random() % 6) {
            case 0:
            case 1: {
                const QString typed = word(random);
                // A beginning of the word, from one letter to all of it: "compte" gives one to six
                // letters.
                steps << u"type:"_qs + typed.left(1 + int(random() % quint32(typed.size())));
                break;
            }
            case 2:
                // The space before the word makes it a new one when the cursor is at the end.
                steps << u"type: "_qs + word(random);
                break;
            case 3:
                steps << u"back:"_qs + QString::number(1 + random() % 4);
                break;
            case 4:
                // May be "left:0", which presses no key.
                steps << u"left:"_qs + QString::number(random() % 5);
                break;
            default:
                // About half of the pastes bring in a double quote without its partner, so later
                // edits fall inside or outside a phrase.
                steps << u"paste:"_qs + (random() % 2 ? u"\""_qs : QString()) + word(random) + u' ' + word(random);
                break;
            }
        }
        QTest::newRow(qPrintable(u"random edits, seed "_qs + QString::number(seed))) << steps;
    }
}

// Calls `after` once for each key and once for each paste, and stops at the first failure.
void FindNarrowingTest::play(QLineEdit *field, const QStringList &steps, const std::function<void()> &after)
{
    for (const QString &step : steps) {
        // Only the first colon separates the kind from its argument.
        const qsizetype colon = step.indexOf(u':');
        const QString kind = step.left(colon);
        const QString argument = step.mid(colon + 1);
        if (kind == u"type") {
            // Not keyClicks(): it knows the keys of ASCII alone.
            for (const QChar c : argument) {
                // The line edit inserts the text given with the event; the key code is the capital
                // letter's, as Qt numbers its letter keys.
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
                after();
                // A failed check inside `after` returns from that callback alone, so play() has to
                // ask Qt Test whether to go on.
                if (QTest::currentTestFailed())
                    return;
            }
        } else if (kind == u"paste") {
            // Inserted at the cursor in one change, so the search jumps over several letters at
            // once.
            field->insert(argument);
            after();
            if (QTest::currentTestFailed())
                return;
        } else {
            const Qt::Key key = kind == u"back" ? Qt::Key_Backspace : Qt::Key_Left;
            // Moving left calls `after` too, although the text has not changed: the same query is
            // then searched twice in a row.
            for (int i = 0; i < argument.toInt(); ++i) {
                QTest::keyClick(field, key);
                after();
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
}

// The answer to compare with, found without the index: every document is scanned for every term,
// and nothing is kept between calls.
QStringList FindNarrowingTest::expected(const QString &typed, qsizetype limit) const
{
    const FindQuery query = parseQuery(typed);
    // Each term may be in either string, so a query can match partly by its title and partly by
    // its text.
    const auto holdsAll = [&query](const std::string &a, const std::string &b) {
        return std::all_of(query.terms.begin(), query.terms.end(), [&](const std::string &term) {
            return a.find(term) != std::string::npos || b.find(term) != std::string::npos;
        });
    };
    QStringList titleMatches;
    QStringList textMatches;
    // Without terms, all_of would be true for every document, but an empty query must list
    // nothing.
    if (!query.isEmpty())
        for (const Document &document : m_documents) {
            // Documents whose title holds all the terms go before those that need their text.
            if (holdsAll(document.heading, {}))
                titleMatches << document.listed;
            else if (holdsAll(document.heading, document.text))
                textMatches << document.listed;
        }
    const QStringList all = titleMatches + textMatches;
    // With a limit of 12, 30 matches give 12 names and then "18"; when all of them fit, the last
    // string is "0".
    return (all.mid(0, limit)) << QString::number(std::max<qsizetype>(all.size() - limit, 0));
}

QStringList FindNarrowingTest::listed(const SearchResults &results)
{
    QStringList names;
    for (const FoundDocument &found : results.shown)
        names << found.name.forum() + u'/' + found.name.title()
                     + (found.name.isSubcat() ? QStringLiteral(" [") + found.name.subcat() + u']' : QString());
    return names << QString::number(results.notShown);
}

void FindNarrowingTest::narrowedSearchesFindWhatFullOnesFind_data()
{
    addSequences();
}

// Gives each search the outcome of the one before whenever narrows() allows it, and expects the
// same list as a full scan.
void FindNarrowingTest::narrowedSearchesFindWhatFullOnesFind()
{
    QFETCH(QStringList, steps);
    // Fewer than the store holds, so that what is left out is counted too.
    constexpr qsizetype kLimit = 12;
    // One snapshot serves the whole sequence, so every outcome passed on belongs to the index
    // being searched.
    const std::shared_ptr<const TextIndex> index = m_store->index().snapshot();
    // Never set, so each search must run to its end and return an outcome.
    const std::atomic<bool> stop{false};
    QLineEdit field;
    std::optional<std::pair<FindQuery, SearchOutcome>> before;
    int narrowed = 0;
    play(&field, steps, [&] {
        const FindQuery query = parseQuery(field.text());
        const bool narrowing = before && narrows(query, before->first);
        // A null pointer asks for a full search, as for the first query and for any that does not
        // narrow the last.
        std::optional<SearchOutcome> outcome =
            index->search(query, kLimit, narrowing ? &before->second : nullptr, stop);
        QVERIFY(outcome);
        QCOMPARE(listed(outcome->results), expected(field.text(), kLimit));
        narrowed += narrowing;
        // Replaced only now, since the search above may read the previous outcome through its
        // pointer.
        before.emplace(query, std::move(*outcome));
    });
    if (QTest::currentTestFailed())
        return;
    // Every sequence types a letter after another somewhere.
    QVERIFY(narrowed > 0);
}

void FindNarrowingTest::theWindowListsOnlyTheLatestQuery_data()
{
    addSequences();
}

void FindNarrowingTest::theWindowListsOnlyTheLatestQuery()
{
    QFETCH(QStringList, steps);
    // The text function returns the key itself, so the window needs no translations.
    FindWindow window(m_store->index(), m_store->searching(), [](const UiTextKey &key) { return key.key(); });
    window.popUp();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *model = qobject_cast<FindResultModel *>(window.resultList->model());
    QVERIFY(model);
    // Builds the names from the rows in the same form as expected(), so the two lists can be
    // compared directly.
    const auto shown = [model] {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row) {
            const DocumentName &name = model->nameAt(row);
            names << name.forum() + u'/' + name.title()
                         + (name.isSubcat() ? QStringLiteral(" [") + name.subcat() + u']' : QString());
        }
        return names;
    };
    // Reads the field when called, so the answer follows the text as it is at that moment.
    const auto expectedNow = [&] {
        QStringList names = expected(window.searchField->text(), FindWindow::kShownResults);
        names.removeLast();  // the count left out is not a row
        return names;
    };

    // Every list shown is the one of the text in the field then, however
    // fast the keys come.
    QStringList wrong;
    // Checks each list as it arrives: one that belongs to an earlier query would differ from what
    // the field now asks for, and its text is noted in `wrong`.
    connect(model, &QAbstractItemModel::modelReset, this, [&] {
        if (shown() != expectedNow())
            wrong << window.searchField->text();
    });
    // Typed fast: between two keys only what has arrived is taken in.
    play(window.searchField, steps, [] { QCoreApplication::processEvents(); });
    // The last search may still be running after the last key, so this keeps handling events until
    // its list arrives.
    QTRY_COMPARE(shown(), expectedNow());
    QCOMPARE(wrong, QStringList());

    // Typed slowly: each list comes before the next key, the searches
    // narrowing one another.
    window.searchField->clear();
    // Waiting after every key lets each search finish, so that the next can start from its outcome
    // instead of stopping it.
    play(window.searchField, steps, [&] { QTRY_COMPARE(shown(), expectedNow()); });
    QCOMPARE(wrong, QStringList());
}

// A letter typed, then deleted: the query before is given again as it was
// found, unless the index changed in between, when it is searched anew.
void FindNarrowingTest::aQueryTypedAgainFindsWhatTheIndexHoldsNow()
{
    // A store of its own, because updateText() below would make the shared one differ from
    // m_documents.
    FindStore store;
    store.write(u"Accueil/Compte.txt"_qs, "Votre compte est ouvert.");
    store.write(u"Accueil/Passe.txt"_qs, "Le mot de passe.");
    store.write(u"Support/Aide.txt"_qs, "Un compte bloqu\xc3\xa9.");
    store.build();

    SearchRunner runner(store.searching());
    QStringList shown;
    // Kept only to compare addresses: the same address means the same outcome was given again.
    const SearchOutcome *given = nullptr;
    connect(&runner, &SearchRunner::found, this, [&](const FindQuery &, const SearchOutcome &outcome) {
        shown = listed(outcome.results);
        given = &outcome;
    });
    // Returns what the runner reported, so found() must have been delivered by the time finish()
    // returns.
    const auto search = [&](const QString &typed) {
        runner.start(store.index().snapshot(), parseQuery(typed), FindWindow::kShownResults);
        runner.finish();
        return shown;
    };

    const QStringList compte{u"Accueil/Compte"_qs, u"Support/Aide"_qs, u"0"_qs};
    QCOMPARE(search(u"compte"_qs), compte);
    const SearchOutcome *first = given;
    // One more letter leaves only the document with "bloqué".
    QCOMPARE(search(u"compte b"_qs), (QStringList{u"Support/Aide"_qs, u"0"_qs}));
    QCOMPARE(search(u"compte"_qs), compte);
    // Given again, not searched again.
    QCOMPARE(given, first);

    // Narrows once more, so that the change of the index falls between "compte" and its being
    // typed again.
    QCOMPARE(search(u"compte ouv"_qs), (QStringList{u"Accueil/Compte"_qs, u"0"_qs}));
    // Changes the index without another build(): "Passe" now holds "compte" and must appear in the
    // next list.
    store.index().updateText(store.path(u"Accueil/Passe.txt"_qs), u"Le compte et son mot de passe."_qs);
    const QStringList now{u"Accueil/Compte"_qs, u"Accueil/Passe"_qs, u"Support/Aide"_qs, u"0"_qs};
    QCOMPARE(search(u"compte"_qs), now);
    // The same query put straight to the index confirms the list without the runner.
    QCOMPARE(listed(store.index().search(parseQuery(u"compte"_qs), FindWindow::kShownResults)), now);
}

QTEST_MAIN(FindNarrowingTest)
#include "tst_findnarrowing.moc"
