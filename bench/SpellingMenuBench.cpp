// The window's time for a right-click on a misspelled word in the real
// window, from the handler to the menu shown with its suggestions, once the
// word's suggestions were worked out in the background as it was underlined;
// and that background work per word, beside the dictionary's own guesses
// alone, which is what a right-click held the window for before.
#include "Form1Driver.h"
#include "SilentDialogs.h"
#include "app/Unit1.h"
#include "editor/EditorHighlighter.h"
#include "platform/Controls.h"
#include "platform/IniFile.h"
#include "platform/ProgramPaths.h"
#include "spell/SuggestionCache.h"
#include "spell/Suggestions.h"
#include "store/CannedFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

namespace {

const QString kLanguage = QStringLiteral("fr_FR");
// Slips of every kind: accents left out, a letter changed, added, swapped.
const QStringList kSlips = {QStringLiteral("reponces"), QStringLiteral("patiance"), QStringLiteral("probleme"),
                            QStringLiteral("connexoin"), QStringLiteral("aujourdhui"), QStringLiteral("telechargement")};

bool waitFor(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(60'000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

void BM_RightClick(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString forum = folder.filePath(QStringLiteral("Canneds/Forum1"));
    QDir().mkpath(forum);
    QFile text(store::CannedFile({}, QStringLiteral("Fautes")).pathIn(forum));
    if (!text.open(QIODevice::WriteOnly) || text.write(kSlips.join(u' ').toUtf8()) < 0)
        return state.SkipWithError("cannot write the store");
    text.close();
    // The window starts only with a language file; its built-in texts do.
    QFile languages(folder.filePath(QStringLiteral("langues.ini")));
    if (!languages.open(QIODevice::WriteOnly) || languages.write("[English]\r\n") < 0)
        return state.SkipWithError("cannot write the language file");
    languages.close();
    IniFile settings(folder.filePath(QStringLiteral("configuration.ini")));
    settings.writeString(QStringLiteral("Tessaloquin"), QStringLiteral("Langue"), QStringLiteral("Forum1"));
    settings.writeString(QStringLiteral("Tessaloquin"), QStringLiteral("Langue2"), QStringLiteral("English"));
    settings.writeString(QStringLiteral("Orthographe"), QStringLiteral("Forum1"), kLanguage);

    Services services(programpaths::portable(folder.path() + u'/'));
    TForm1 window(services, std::make_unique<SilentDialogs>());
    window.show();
    const int row = ui(window).Canned->row(ui(window).Canned->findItems(QStringLiteral("Fautes"), Qt::MatchExactly).value(0));
    if (row < 0)
        return state.SkipWithError("the text is not listed");
    ui(window).Canned->setCurrentRow(row);
    window.SelectCanned(row);
    if (!waitFor([&] { return highlighter(window).state() != DictionaryState::Loading; })
        || highlighter(window).state() != DictionaryState::Ready)
        return state.SkipWithError("no French dictionary");
    const auto ready = [&] {
        for (const QString &slip : kSlips)
            if (!services.spelling().suggestionsReady(kLanguage, slip))
                return false;
        return true;
    };
    if (!waitFor(ready))
        return state.SkipWithError("the suggestions were not worked out");

    QPlainTextEdit *editor = ui(window).Canned2;
    std::vector<QPoint> points;
    for (const QString &slip : kSlips) {
        QTextCursor cursor(editor->document());
        cursor.setPosition(int(editor->toPlainText().indexOf(slip)) + 1);
        points.push_back(editor->cursorRect(cursor).center());
    }
    size_t next = 0;
    int entries = 0;
    for (auto _ : state) {
        window.Canned2ContextMenu(points[next++ % points.size()]);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        state.PauseTiming();
        if (!menu)
            return state.SkipWithError("no menu shown");
        entries = int(menu->actions().size());
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
}

// The background work for one word: the ranked suggestions (0) or the
// dictionary's own guesses alone (1).
void BM_WorkedOut(benchmark::State &state)
{
    const bool ownOnly = state.range(0) != 0;
    const auto files =
        Dictionaries(Dictionaries::defaultFolders(QProcessEnvironment::systemEnvironment())).find(kLanguage);
    const auto checker = files ? SpellChecker::load(*files) : nullptr;
    if (!checker)
        return state.SkipWithError("no French dictionary");
    size_t next = 0;
    for (auto _ : state) {
        const QString &slip = kSlips[qsizetype(next++ % size_t(kSlips.size()))];
        benchmark::DoNotOptimize(ownOnly ? checker->suggestions(slip, spell::kMostSuggestions)
                                         : SuggestionCache::compute(*checker, slip));
    }
}

BENCHMARK(BM_RightClick)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_WorkedOut)->Arg(0)->Arg(1)->ArgName("own_only")->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
