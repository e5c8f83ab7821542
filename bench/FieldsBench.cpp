#include "fields/FieldNames.h"
#include "fields/FieldScan.h"
#include "fields/FieldsDialog.h"
#include "fields/Filling.h"
#include "render/PreviewPage.h"
#include "store/ForumTexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;

// A canned speech as people write them: a few fields a paragraph, markup,
// braces of code and an escape that are no fields.
const QString kParagraph = QStringLiteral(
    "Bonjour {{pseudo|membre}}, merci de poster dans [url={{lien}}]{{section}}[/url] ; le code "
    "{if (a) {b();}} n'est pas un champ, \\{{ non plus. Réponse du {{date}} à {{heure}}.\r\n");

// The worst a text may hold: a field every few characters, 2,000 names.
QString denseFields()
{
    QString text;
    for (int k = 0; text.size() < kMegabyte; ++k)
        text += QStringLiteral("{{champ %1|défaut}} ").arg(k % 2000);
    return text;
}

QString typicalText()
{
    QString text;
    while (text.size() < kMegabyte)
        text += kParagraph;
    return text;
}

const fields::BuiltInValues kBuiltIns{QStringLiteral("24/05/2026"), QStringLiteral("14:05"), QString()};

void BM_ScanMegabyte(benchmark::State &state, const QString &text)
{
    for (auto _ : state) {
        const fields::FieldScan found = fields::scan(text);
        benchmark::DoNotOptimize(found.occurrences.size());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void BM_FillMegabyte(benchmark::State &state, const QString &text)
{
    const fields::FieldScan found = fields::scan(text);
    fields::Answers answers;
    for (int index : found.asked())
        answers.insert(found.fields[index].key, QStringLiteral("une valeur"));
    for (auto _ : state) {
        const QString filled = fields::fill(text, found, answers, kBuiltIns);
        benchmark::DoNotOptimize(filled.size());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

// The preview of a text with fields, to compare with PreviewPageBench.
void BM_PreviewWithFields(benchmark::State &state)
{
    const std::string text = typicalText().toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(render::previewPage(text, {}).size());
}

// From the user's copy to a dialog ready to show, with the most fields it asks.
void BM_DialogOfThirtyFields(benchmark::State &state)
{
    QList<fields::FieldPrompt> prompts;
    for (int k = 0; k < fields::kMaxAskedFields; ++k)
        prompts.append({QStringLiteral("champ %1").arg(k), QStringLiteral("valeur")});
    const fields::FieldsDialogTexts texts{QStringLiteral("Remplir les champs"), QStringLiteral("%1 autres"),
                                          QStringLiteral("Valider"), QStringLiteral("Annuler")};
    for (auto _ : state) {
        fields::FieldsDialog dialog(prompts, 12, texts, 125);
        dialog.adjustSize();
        benchmark::DoNotOptimize(dialog.sizeHint());
    }
}

// The reading behind the names of the menu that inserts fields, done once
// per forum in a worker thread: every text of a forum read from disk (the
// page cache warm) and its fields gathered. Texts of 2 KB, each with the
// fields of its paragraphs and one of 50 names of its own.
void BM_ReadForumFieldNames(benchmark::State &state)
{
    QTemporaryDir store;
    const QString forum = store.path() + QStringLiteral("/Forum");
    QDir().mkpath(forum);
    QString text;
    while (text.size() < 2048)
        text += kParagraph;
    for (int k = 0; k < state.range(0); ++k) {
        QFile file(forum + QStringLiteral("/Texte %1.txt").arg(k));
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the forum");
        file.write((text + QStringLiteral("{{nom %1}}").arg(k % 50)).toLatin1());
    }
    qsizetype names = 0;
    for (auto _ : state) {
        fields::UsedFieldNames used;
        store::forEachText(forum, [&](const QString &read) { used.addText(read); });
        names = used.names().size();
        benchmark::DoNotOptimize(names);
    }
    state.counters["names"] = double(names);
}

void registerAll()
{
    static const QString typical = typicalText();
    static const QString dense = denseFields();
    benchmark::RegisterBenchmark("BM_ScanMegabyte/typical", BM_ScanMegabyte, typical)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ScanMegabyte/dense", BM_ScanMegabyte, dense)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FillMegabyte/typical", BM_FillMegabyte, typical)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FillMegabyte/dense", BM_FillMegabyte, dense)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PreviewWithFields", BM_PreviewWithFields)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DialogOfThirtyFields", BM_DialogOfThirtyFields)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReadForumFieldNames", BM_ReadForumFieldNames)
        ->Arg(500)
        ->Arg(5000)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    // The dialog is measured without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
