// Spelling on the French dictionary: re-checking after a keystroke in a
// 64 KB text, the first check of such a text, the report of a forum of
// 10,000 texts (5 MB), each beside the plain split of the same text into
// words; and the report window on such a forum on disk, with the longest
// time the window's event loop was held up meanwhile. The texts mix the frequent words of answers, markup, links and
// slips with rarer words of the dictionary, so that the checker meets
// thousands of words it has not seen.
#include "editor/EditorHighlighter.h"
#include "spell/SpellingReport.h"
#include "spell/SpellingReportWindow.h"
#include "spell/WordSplitter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QTreeView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <random>

namespace {

// Words of moderators' answers, with a few slips, markup and links.
const char *const kWords[] = {
    "Bonjour", "merci", "pour", "votre", "message", "la", "réponse", "est", "dans", "les", "règles", "du", "forum",
    "de", "et", "le", "vous", "pouvez", "vérifier", "mot", "passe", "connexion", "navigateur", "l'équipe",
    "aujourd'hui", "c'est-à-dire", "qu'il", "problème", "question", "modération", "compte", "adresse",
    "téléchargement", "paramètres", "avertissement", "publicité", "sujet", "déjà", "très", "après", "même",
    "patiance", "compréhention", "fote", "[b]important[/b]", "[url=https://exemple.fr/aide]aide[/url]",
    "https://exemple.fr/page", "jean.dupont@exemple.fr", "version", "2.4", "FAQ", "serveur", "bloqué", "depuis",
};

// Some 20,000 words of the French dictionary, for the rarer words of texts.
const QStringList &dictionaryWords()
{
    static const QStringList words = [] {
        QStringList found;
        const auto french =
            Dictionaries(Dictionaries::defaultFolders(QProcessEnvironment::systemEnvironment())).find(u"fr_FR"_qs);
        QFile dic(french ? french->dicPath : QString());
        if (!dic.open(QIODevice::ReadOnly))
            return found;
        dic.readLine();
        for (int line = 0; !dic.atEnd(); ++line) {
            const QByteArray entry = dic.readLine();
            if (line % 15 == 0)
                found.append(QString::fromUtf8(entry.left(entry.indexOf('/')).trimmed()));
        }
        return found;
    }();
    return words;
}

// Three words in five are the frequent ones of answers, the others rarer
// words, one in fifty of those with two letters swapped.
QString randomWord(std::mt19937 &random)
{
    const QStringList &rare = dictionaryWords();
    if (rare.isEmpty() || std::uniform_int_distribution(0, 4)(random) < 3)
        return QString::fromUtf8(kWords[std::uniform_int_distribution<size_t>(0, std::size(kWords) - 1)(random)]);
    QString word = rare[std::uniform_int_distribution<qsizetype>(0, rare.size() - 1)(random)];
    if (word.size() > 3 && std::uniform_int_distribution(0, 49)(random) == 0)
        std::swap(word[1], word[2]);
    return word;
}

QString randomText(std::mt19937 &random, qsizetype size, qsizetype line)
{
    QString text;
    qsizetype lineStart = 0;
    while (text.size() < size) {
        text += randomWord(random);
        if (text.size() - lineStart >= line) {
            text += u".\n"_qs;
            lineStart = text.size();
        } else {
            text += u' ';
        }
    }
    return text;
}

QString text64k()
{
    std::mt19937 random(64);
    return randomText(random, 64 * 1024, 300);
}

// A session with the French dictionary loaded; a new one starts with
// nothing known of the words.
std::unique_ptr<SpellingSession> frenchSession(const QString &settings, QThreadPool &loaders)
{
    auto session = std::make_unique<SpellingSession>(
        Dictionaries(Dictionaries::defaultFolders(QProcessEnvironment::systemEnvironment())), settings, loaders);
    session->request(u"fr_FR"_qs);
    while (session->state(u"fr_FR"_qs) == DictionaryState::Loading)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (session->state(u"fr_FR"_qs) != DictionaryState::Ready)
        return nullptr;
    return session;
}

int underlinedCount(const QTextDocument &document)
{
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        count += int(block.layout()->formats().size());
    return count;
}

// A letter typed in the middle of the text, then taken back: each a
// keystroke, through the editor as the user types. With `highlighterOnly`,
// the rehighlight of that block alone.
void BM_Keystroke(benchmark::State &state)
{
    const bool highlighterOnly = state.range(0) != 0;
    QTemporaryDir settings;
    QThreadPool spelling;
    const auto session = frenchSession(settings.path(), spelling);
    if (!session)
        return state.SkipWithError("no French dictionary");
    QPlainTextEdit editor;
    EditorHighlighter highlighter(editor.document(), *session);
    editor.setPlainText(text64k());
    highlighter.setLanguage(u"fr_FR"_qs);
    QCoreApplication::processEvents();
    QTextCursor cursor(editor.document()->findBlockByNumber(editor.document()->blockCount() / 2));
    cursor.movePosition(QTextCursor::EndOfWord);
    bool typed = false;
    for (auto _ : state) {
        if (highlighterOnly)
            highlighter.rehighlightBlock(cursor.block());
        else if (typed)
            cursor.deletePreviousChar();
        else
            cursor.insertText(u"s"_qs);
        typed = !typed;
    }
    state.counters["underlined"] = underlinedCount(*editor.document());
}

// The dictionary is loaded; none of the text's words has been asked yet,
// or (warm) all of them have.
void BM_FirstCheck(benchmark::State &state)
{
    const bool warm = state.range(0) != 0;
    const QString text = text64k();
    QTemporaryDir settings;
    QThreadPool spelling;
    std::unique_ptr<SpellingSession> session;
    for (auto _ : state) {
        state.PauseTiming();
        if (!session || !warm)
            session = frenchSession(settings.path(), spelling);
        if (!session)
            return state.SkipWithError("no French dictionary");
        QPlainTextEdit editor;
        editor.setPlainText(text);
        EditorHighlighter highlighter(editor.document(), *session);
        state.ResumeTiming();
        highlighter.setLanguage(u"fr_FR"_qs);
        benchmark::DoNotOptimize(editor.document()->lastBlock().layout()->formats().size());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void BM_SplitWords(benchmark::State &state)
{
    const QString text = text64k();
    size_t words = 0;
    for (auto _ : state)
        words = spell::splitWords(text).words.size();
    state.counters["words"] = double(words);
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

QList<spellingreport::Text> forumOf10000()
{
    std::mt19937 random(10'000);
    std::uniform_int_distribution<qsizetype> size(100, 900);
    QList<spellingreport::Text> texts;
    for (int i = 0; i < 10'000; ++i)
        texts.append({QString::number(i) + u".txt"_qs, randomText(random, size(random), 120)});
    return texts;
}

void BM_Report(benchmark::State &state)
{
    const QList<spellingreport::Text> texts = forumOf10000();
    qsizetype bytes = 0;
    for (const spellingreport::Text &text : texts)
        bytes += text.text.toUtf8().size();
    QTemporaryDir settings;
    QThreadPool spelling;
    qsizetype misspelled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto session = frenchSession(settings.path(), spelling);
        if (!session)
            return state.SkipWithError("no French dictionary");
        const WordCheck check = session->wordCheck(u"fr_FR"_qs);
        state.ResumeTiming();
        misspelled = spellingreport::start(spelling, texts, check).result().words.size();
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["misspelled_words"] = double(misspelled);
}

// From the command to the words listed, reading the 10,000 files of the
// forum folder, while a timer ticks every 5 ms on the window's thread: its
// longest gap is how long the window could not answer.
void BM_ReportWindow(benchmark::State &state)
{
    QTemporaryDir store;
    for (const spellingreport::Text &text : forumOf10000()) {
        QFile file(store.filePath(text.id));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.text.toUtf8()) < 0)
            return state.SkipWithError("cannot write the forum");
    }
    QTemporaryDir settings;
    QThreadPool spelling;
    qint64 longestGap = 0;
    int misspelled = 0;
    for (auto _ : state) {
        // A new session knows none of the words yet.
        state.PauseTiming();
        const auto session = frenchSession(settings.path(), spelling);
        if (!session)
            return state.SkipWithError("no French dictionary");
        SpellingReportWindow window(*session, spelling,
                                    [](const UiTextKey &key) { return QString::fromUtf8(key.fallback); });
        QElapsedTimer sinceTick;
        QTimer ticks;
        ticks.setInterval(5);
        QObject::connect(&ticks, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        QEventLoop loop;
        QObject::connect(&window, &SpellingReportWindow::settled, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        ticks.start();
        sinceTick.start();
        window.check(u"Forum"_qs, store.path(), u"fr_FR"_qs);
        if (window.isChecking())
            loop.exec();
        longestGap = std::max(longestGap, sinceTick.elapsed());
        misspelled = window.wordList->model()->rowCount();
    }
    state.counters["longest_gap_ms"] = double(longestGap);
    state.counters["misspelled_words"] = double(misspelled);
}

void BM_SplitForum(benchmark::State &state)
{
    const QList<spellingreport::Text> texts = forumOf10000();
    for (auto _ : state)
        for (const spellingreport::Text &text : texts)
            benchmark::DoNotOptimize(spell::splitWords(text.text).words.size());
}

BENCHMARK(BM_Keystroke)->Arg(0)->Arg(1)->ArgName("highlighter_only")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstCheck)->Arg(0)->Arg(1)->ArgName("warm")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SplitWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SplitForum)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
