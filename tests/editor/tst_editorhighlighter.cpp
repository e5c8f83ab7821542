/*
 * Puts short texts in a real editor document, lets the highlighter format them with the system's
 * dictionaries, and compares the words found underlined or coloured with expected lists. One
 * session, loaded with three languages before the first test, serves the tests that only read from
 * it. Tests that add or ignore words, or watch a dictionary load or fail, make a session of their
 * own with a temporary settings folder. Dictionaries load in the background, so a test has to wait
 * for the load before it expects underlines.
 */
#include "editor/EditorHighlighter.h"
#include "DamagedDictionary.h"
#include "FieldSpellingRows.h"
#include "spell/Suggestions.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <memory>

// Underlines as one types, in French, Spanish and English, read back from the
// formats the highlighter gives the document's blocks.
class EditorHighlighterTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void french_data();
    void french() { checkUnderlined(u"fr_FR"_qs); }
    void spanish_data();
    void spanish() { checkUnderlined(u"es_ES"_qs); }
    void english_data();
    void english() { checkUnderlined(u"en_US"_qs); }
    void typingChecksTheChangedBlock();
    void codeBlockOverLines();
    void nothingUnderlinedUntilTheDictionaryIsLoaded();
    void noLanguageUnderlinesNothing();
    void ignoredWordsForTheSession();
    void personalWordSurvivesARestart();
    void missingDictionaryTurnsCheckingOff();
    void damagedDictionaryTurnsCheckingOff();
    void megabyteLine();
    void misspelledWordAtAPosition();
    void fieldsColoured_data();
    void fieldsColoured();
    // The rows are shared, and must supply the columns "text" and "misspelled" that the test
    // fetches.
    void fieldNamesUncheckedDefaultsChecked_data() { addFieldSpellingRows(); }
    void fieldNamesUncheckedDefaultsChecked();

private:
    void addColumns();
    void checkUnderlined(const QString &language);

    // Members are destroyed in reverse order: first the session, then the pool, whose destructor
    // waits for its running tasks, and last the settings folder, which is removed from disk.
    QTemporaryDir m_settings;
    QThreadPool m_loaders;
    std::unique_ptr<SpellingSession> m_session;
};

namespace {

// Tests on the shared session may name only these languages, or none, since they compare at once
// without waiting for a load.
const QStringList kLanguages = {u"fr_FR"_qs, u"es_ES"_qs, u"en_US"_qs};

// The folders come from the process environment, so what is found depends on the machine the tests
// run on.
Dictionaries systemDictionaries()
{
    return Dictionaries(Dictionaries::defaultFolders(QProcessEnvironment::systemEnvironment()));
}

// Reads the layout's formats, which lie over the text without being part of its character formats.
// Words come in document order, one entry for each range: a word misspelled twice is listed twice,
// and one split over two ranges would give two pieces.
QStringList underlined(const QTextDocument &document)
{
    QStringList words;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words.append(block.text().mid(range.start, range.length));
    return words;
}

// The pieces of the text in a field's colour.
QStringList coloured(const QTextDocument &document)
{
    // Any background brush counts as a field's colour; the shade itself is not compared.
    QStringList pieces;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            if (range.format.hasProperty(QTextFormat::BackgroundBrush))
                pieces.append(block.text().mid(range.start, range.length));
    return pieces;
}

// The editor's document highlighted in `language`, once its dictionary is
// loaded.
struct Highlighted {
    // The editor must stay first: the two members after it are built from its document, and the
    // highlighter has to be destroyed before the editor takes that document away.
    QPlainTextEdit editor;
    QTextDocument &document;
    EditorHighlighter highlighter;

    Highlighted(SpellingSession &session, const QString &language, const QString &text)
        : document(*editor.document())
        , highlighter(editor.document(), session)
    {
        editor.setPlainText(text);
        // The text is already in place, so setting the language has to check all of it, not just
        // later edits. On a session where nothing was requested, this call also starts the load.
        highlighter.setLanguage(language);
    }
};

// Polls every 20 ms for at most a minute. qWait runs the event loop meanwhile, so queued signals
// are delivered. The result is false on a timeout, and also when loading ended in a state other
// than Ready, such as Missing or Unreadable.
bool waitUntilLoaded(SpellingSession &session, const QString &language)
{
    QDeadlineTimer deadline(60'000);
    while (session.state(language) == DictionaryState::Loading && !deadline.hasExpired())
        QTest::qWait(20);
    return session.state(language) == DictionaryState::Ready;
}

} // namespace

void EditorHighlighterTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    m_session = std::make_unique<SpellingSession>(systemDictionaries(), m_settings.path(), m_loaders);
    for (const QString &language : kLanguages) {
        // A skip in initTestCase skips every test of the class, so one absent dictionary is enough
        // to run none of them. The message names the package to install.
        if (!m_session->dictionaries().find(language))
            QSKIP(qPrintable(u"No dictionary "_qs + language + u": apt-get install "_qs
                             + Dictionaries::packageFor(language)));
        m_session->request(language);
    }
    // Waiting starts only after all three requests are made, so the loads can overlap in the pool
    // instead of running one after another.
    for (const QString &language : kLanguages)
        QVERIFY2(waitUntilLoaded(*m_session, language), qPrintable(language));
}

// The names must match the QFETCH calls in checkUnderlined, which looks the columns up by name.
void EditorHighlighterTest::addColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("underlined");
}

void EditorHighlighterTest::french_data()
{
    addColumns();
    QTest::newRow("correct") << u"Bonjour, merci pour votre message : la réponse est dans les règles."_qs
                             << QStringList{};
    QTest::newRow("misspellings") << u"Merci de votre compréhention et de votre patiance."_qs
                                  << QStringList{u"compréhention"_qs, u"patiance"_qs};
    QTest::newRow("elisions and compounds")
        << u"L'équipe répond aujourd'hui, c'est-à-dire qu'il faut peut-être attendre. Dis-moi."_qs
        << QStringList{};
    QTest::newRow("typographic apostrophes") << u"L\u2019équipe répond aujourd\u2019hui, qu\u2019il pleuve."_qs
                                             << QStringList{};
    // Text between tags is checked, but tag names and attributes are not: "rouje" is reported,
    // while "pagee" in the url attribute is not.
    QTest::newRow("words in tags") << u"[b]gras[/b] [color=#FF0000]rouje[/color] <gras>fort</gras> [url=http://exemple.fr/pagee]lien[/url]"_qs
                                   << QStringList{u"rouje"_qs};
    // Code is left out in all three notations, and checking resumes after the closing tag:
    // "fonctoin", "mauvai" and "quoa" pass, "corect" is reported.
    QTest::newRow("code blocks") << u"[code]fonctoin mauvai[/code] [php]echo $nimporte;[/php] <code>quoa</code> texte corect"_qs
                                 << QStringList{u"corect"_qs};
    // Here the links stand in plain text, outside any tag, and "pagee", "sitte" and "dupond" must
    // still pass.
    QTest::newRow("links and addresses") << u"Voir https://exemple.fr/pagee ou www.sitte.fr, écrire à jean.dupond@exemple.fr"_qs
                                         << QStringList{};
    QTest::newRow("digits") << u"Le 3ème essai avec mp3 et x86"_qs << QStringList{};
    // Words all in capitals are not checked, so even "PSEUDOO" passes.
    QTest::newRow("capitals") << u"La FAQ du HTML, l'ÉTÉ, le PSEUDOO"_qs << QStringList{};
}

void EditorHighlighterTest::spanish_data()
{
    addColumns();
    QTest::newRow("correct") << u"¿Dónde está la biblioteca? ¡Qué bueno!"_qs << QStringList{};
    QTest::newRow("misspellings") << u"Gracias por su mensage y su pasiencia."_qs
                                  << QStringList{u"mensage"_qs, u"pasiencia"_qs};
    QTest::newRow("words in tags") << u"[i]hola[/i] [quote=Juan]gracas[/quote]"_qs << QStringList{u"gracas"_qs};
    QTest::newRow("code blocks") << u"[code]funcion malo[/code] fin"_qs << QStringList{};
    // One row for three exemptions: "paginna" is part of a link, "2ª" holds a digit and "ONU" is
    // all capitals.
    QTest::newRow("links, digits, capitals") << u"Ver http://ejemplo.es/paginna, 2ª vez, ONU"_qs << QStringList{};
}

void EditorHighlighterTest::english_data()
{
    addColumns();
    QTest::newRow("correct") << u"Thank you for your message; the answer is in the rules."_qs << QStringList{};
    QTest::newRow("misspellings") << u"This is a mispelled sentance."_qs
                                  << QStringList{u"mispelled"_qs, u"sentance"_qs};
    // Both the straight and the typographic apostrophe must keep a contraction whole.
    QTest::newRow("contractions") << u"Don't worry, it's fine and it\u2019s done; we're here."_qs << QStringList{};
    QTest::newRow("words in tags") << u"[b]bold[/b] [size=150]bigg[/size] <a href=\"x\">linc</a>"_qs
                                   << QStringList{u"bigg"_qs, u"linc"_qs};
    // A language name used as a tag opens a code block too, so "mian" passes.
    QTest::newRow("code blocks") << u"[cpp]int mian;[/cpp] done"_qs << QStringList{};
    QTest::newRow("links, addresses, digits, capitals")
        << u"See https://example.com/paje or mail john.doe@example.com about MP3s and the FAQQ"_qs
        << QStringList{};
}

void EditorHighlighterTest::checkUnderlined(const QString &language)
{
    QFETCH(QString, text);
    QFETCH(QStringList, underlined);
    Highlighted highlighted(*m_session, language, text);
    // The leading :: is needed because QFETCH declares a local variable named underlined, which
    // hides the function. Nothing is waited for: with the dictionary loaded, the formats are there
    // as soon as the constructor returns.
    QCOMPARE(::underlined(highlighted.document), underlined);
}

void EditorHighlighterTest::typingChecksTheChangedBlock()
{
    Highlighted highlighted(*m_session, u"fr_FR"_qs, u"Première ligne.\nDeuxième ligne."_qs);
    QCOMPARE(underlined(highlighted.document), QStringList{});
    // Blocks count from 0, so this is the second line. The first insertion stays within it and the
    // second one opens block 2; both are checked during the edit itself, with no event loop run in
    // between.
    QTextCursor cursor(highlighted.document.findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(u" Encorre une."_qs);
    QCOMPARE(underlined(highlighted.document), QStringList{u"Encorre"_qs});
    cursor.insertText(u"\nEt une trosième."_qs);
    QCOMPARE(underlined(highlighted.document), (QStringList{u"Encorre"_qs, u"trosième"_qs}));
}

void EditorHighlighterTest::codeBlockOverLines()
{
    // Six blocks, 0 to 5: the code runs from block 1 to the "[/code]" in block 4, so "mian" and
    // "fonctoin" pass and only block 5 is checked.
    Highlighted highlighted(*m_session, u"fr_FR"_qs, u"Voici :\n[code]\nint mian;\nvoid fonctoin();\n[/code]\nSuite erronnée."_qs);
    QCOMPARE(underlined(highlighted.document), QStringList{u"erronnée"_qs});
    // Closing the block by hand is typing too: the lines after it change.
    QTextCursor cursor(highlighted.document.findBlockByNumber(4));
    // This selection takes in the separator before the block as well, so removing it leaves the
    // cursor at the end of block 3. That is why the text put back below begins with a line break.
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    // Without its closing tag the code block reaches to the end of the document. The last line
    // loses its underline although its own text did not change, so the state must carry over from
    // block to block.
    QCOMPARE(underlined(highlighted.document), QStringList{});
    cursor.insertText(u"\n[/code]"_qs);
    QCOMPARE(underlined(highlighted.document), QStringList{u"erronnée"_qs});
}

void EditorHighlighterTest::nothingUnderlinedUntilTheDictionaryIsLoaded()
{
    QTemporaryDir settings;
    SpellingSession session(systemDictionaries(), settings.path(), m_loaders);
    // The spy has to be listening before Highlighted sets the language and so starts the load.
    QSignalSpy ready(&session, &SpellingSession::dictionaryReady);
    Highlighted highlighted(session, u"fr_FR"_qs, u"Une fote.\nEt une otre."_qs);
    QCOMPARE(highlighted.highlighter.state(), DictionaryState::Loading);
    QCOMPARE(underlined(highlighted.document), QStringList{});
    QVERIFY(ready.wait(60'000));
    QCOMPARE(highlighted.highlighter.state(), DictionaryState::Ready);
    // No edit was made since the load ended: the highlighter goes over both lines again by itself.
    QCOMPARE(underlined(highlighted.document), (QStringList{u"fote"_qs, u"otre"_qs}));
}

void EditorHighlighterTest::noLanguageUnderlinesNothing()
{
    Highlighted highlighted(*m_session, u"fr_FR"_qs, u"Une fote."_qs);
    QCOMPARE(underlined(highlighted.document), QStringList{u"fote"_qs});
    // An empty language has to clear the underlines already shown, not merely stop new checks.
    highlighted.highlighter.setLanguage(QString());
    QCOMPARE(highlighted.highlighter.state(), DictionaryState::Off);
    QCOMPARE(underlined(highlighted.document), QStringList{});
}

void EditorHighlighterTest::ignoredWordsForTheSession()
{
    QTemporaryDir settings;
    // A session apart, so that the ignored word does not carry over to tests on the shared one.
    SpellingSession session(systemDictionaries(), settings.path(), m_loaders);
    session.request(u"fr_FR"_qs);
    QVERIFY(waitUntilLoaded(session, u"fr_FR"_qs));
    Highlighted highlighted(session, u"fr_FR"_qs, u"Tessaloquin et Modérateurix."_qs);
    QCOMPARE(underlined(highlighted.document), (QStringList{u"Tessaloquin"_qs, u"Modérateurix"_qs}));
    session.ignore(u"Modérateurix"_qs);
    // The open document follows at once, without an edit, and the other unknown word keeps its
    // underline.
    QCOMPARE(underlined(highlighted.document), QStringList{u"Tessaloquin"_qs});
    // Ignoring writes nothing: it lasts until the program closes.
    QCOMPARE(QDir(settings.path()).entryList(QDir::Files), QStringList{});
}

void EditorHighlighterTest::personalWordSurvivesARestart()
{
    QTemporaryDir settings;
    {
        // The inner scope ends this session before the next one begins, so the word can reach the
        // second only through the settings folder, which outlives both.
        SpellingSession session(systemDictionaries(), settings.path(), m_loaders);
        session.request(u"fr_FR"_qs);
        QVERIFY(waitUntilLoaded(session, u"fr_FR"_qs));
        Highlighted highlighted(session, u"fr_FR"_qs, u"Tessaloquin aide."_qs);
        QCOMPARE(underlined(highlighted.document), QStringList{u"Tessaloquin"_qs});
        QVERIFY(session.addToPersonalList(u"Tessaloquin"_qs));
        QCOMPARE(underlined(highlighted.document), QStringList{});
    }
    SpellingSession again(systemDictionaries(), settings.path(), m_loaders);
    again.request(u"en_US"_qs);
    QVERIFY(waitUntilLoaded(again, u"en_US"_qs));
    // Every language takes the personal words.
    Highlighted highlighted(again, u"en_US"_qs, u"Tessaloquin helps. Tessaloquinn"_qs);
    // Only the exact word is accepted: one more "n" and it is a misspelling again.
    QCOMPARE(underlined(highlighted.document), QStringList{u"Tessaloquinn"_qs});
}

void EditorHighlighterTest::missingDictionaryTurnsCheckingOff()
{
    QTemporaryDir settings;
    QTemporaryDir noDictionaries;
    SpellingSession session(Dictionaries({noDictionaries.path()}), settings.path(), m_loaders);
    QSignalSpy failed(&session, &SpellingSession::dictionaryFailed);
    Highlighted highlighted(session, u"fr_FR"_qs, u"Une fote."_qs);
    // With no file to load, the failure is known and signalled before the constructor returns, so
    // there is nothing to wait for and the spy must come first.
    QCOMPARE(highlighted.highlighter.state(), DictionaryState::Missing);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(underlined(highlighted.document), QStringList{});
    // The language is kept after the failure, so the package to install can still be named from
    // it.
    QCOMPARE(Dictionaries::packageFor(highlighted.highlighter.language()), u"hunspell-fr"_qs);
    // Typing goes on without a word about it.
    QTextCursor(&highlighted.document).insertText(u"Encorre "_qs);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(underlined(highlighted.document), QStringList{});
}

void EditorHighlighterTest::damagedDictionaryTurnsCheckingOff()
{
    QTemporaryDir settings;
    QTemporaryDir folder;
    QVERIFY(writeDamagedDictionary(QDir(folder.path()), u"fr_FR"_qs));
    SpellingSession session(Dictionaries({folder.path()}), settings.path(), m_loaders);
    Highlighted highlighted(session, u"fr_FR"_qs, u"Une fote."_qs);
    // Unlike a missing dictionary, a damaged one is found and its load begins, so the failure
    // comes later. The macro runs the event loop while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(highlighted.highlighter.state() != DictionaryState::Loading, 60'000);
    QCOMPARE(highlighted.highlighter.state(), DictionaryState::Unreadable);
    QCOMPARE(underlined(highlighted.document), QStringList{});
}

void EditorHighlighterTest::megabyteLine()
{
    // The run of 1,048,576 letters is no French word, yet it must not be underlined, and the check
    // must still reach the short word behind it.
    const QString text = QString(1024 * 1024, u'x') + u" une fote"_qs;
    Highlighted highlighted(*m_session, u"fr_FR"_qs, text);
    QCOMPARE(underlined(highlighted.document), QStringList{u"fote"_qs});
}

void EditorHighlighterTest::misspelledWordAtAPosition()
{
    Highlighted highlighted(*m_session, u"fr_FR"_qs, u"Bonjour.\nUne fote ici."_qs);
    // Positions count over the whole document, with one character for each line break: "fote"
    // starts at 13, not at 4 as within its block.
    const int start = int(highlighted.document.toPlainText().indexOf(u"fote"_qs));
    // 13, 15 and 17 are the word's start, its middle and the place just after its last letter,
    // where the cursor stands once the word is typed. All three must give the same word.
    for (const int position : {start, start + 2, start + 4}) {
        const std::optional<MisspelledWord> word = highlighted.highlighter.misspelledAt(position);
        QVERIFY(word);
        QCOMPARE(word->word, u"fote"_qs);
        QCOMPARE(word->position, start);
        QCOMPARE(word->length, 4);
    }
    // Position 2 is inside "Bonjour" and 19 inside "ici", both spelled correctly.
    QVERIFY(!highlighted.highlighter.misspelledAt(2));
    QVERIFY(!highlighted.highlighter.misspelledAt(start + 6));
    const QStringList suggestions = m_session->suggestions(u"fr_FR"_qs, u"fote"_qs);
    QVERIFY(suggestions.size() <= spell::kMostSuggestions);
    QVERIFY2(suggestions.contains(u"faute"_qs), qPrintable(suggestions.join(u", ")));
}

void EditorHighlighterTest::fieldsColoured_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("coloured");
    QTest::addColumn<QStringList>("underlined");
    // The colour covers the whole field, braces and default included, while the unknown names
    // "pseudoo" and "sektion" are not underlined.
    QTest::newRow("names and defaults") << u"fr_FR"_qs << u"Bonjour {{pseudoo}}, vu dans {{sektion|Matériel}}."_qs
                                        << QStringList{u"{{pseudoo}}"_qs, u"{{sektion|Matériel}}"_qs} << QStringList{};
    QTest::newRow("inside markup") << u"en_US"_qs << u"[url={{link}}]{{titel}}[/url] and a mistaek"_qs
                                   << QStringList{u"{{link}}"_qs, u"{{titel}}"_qs} << QStringList{u"mistaek"_qs};
    // Empty braces, an unclosed pair and a pair after a backslash are no fields. They stay
    // uncoloured and their words are checked as plain text, which is why "echappe" is reported.
    QTest::newRow("no field") << u"fr_FR"_qs << u"Un {{}} vide, un {{ouvert et \\{{echappe}} fote"_qs << QStringList{}
                              << QStringList{u"echappe"_qs, u"fote"_qs};
    // Colouring does not depend on spelling: the field is coloured with no language set, and
    // "fote" is left alone.
    QTest::newRow("without a dictionary") << QString() << u"{{pseudo}} fote"_qs << QStringList{u"{{pseudo}}"_qs}
                                          << QStringList{};
}

void EditorHighlighterTest::fieldsColoured()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QStringList, coloured);
    QFETCH(QStringList, underlined);
    Highlighted highlighted(*m_session, language, text);
    // Both calls need the :: since the fetched variables hide the functions of the same names.
    QCOMPARE(::coloured(highlighted.document), coloured);
    QCOMPARE(::underlined(highlighted.document), underlined);
}

void EditorHighlighterTest::fieldNamesUncheckedDefaultsChecked()
{
    QFETCH(QString, text);
    QFETCH(QStringList, misspelled);
    Highlighted highlighted(*m_session, u"fr_FR"_qs, text);
    QCOMPARE(underlined(highlighted.document), misspelled);
}

// The macro's main creates the application object that the editor widget needs. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(EditorHighlighterTest)
#include "tst_editorhighlighter.moc"
