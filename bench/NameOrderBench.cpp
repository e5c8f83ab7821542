// Sorting the names of a forum in the reader's order, as a forum switch does:
// once from the folder's order, and once more when they are already sorted.
#include "platform/NameOrder.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

// Titles with accents, mixed case and numbers, in no order.
QStringList forumTitles(int count)
{
    const QStringList words{u"\u00e9l\u00e8ve"_qs, u"\u00c9t\u00e9"_qs, u"alpha"_qs, u"Bienvenue"_qs,
                            u"Doublon"_qs, u"Hors sujet"_qs, u"Zut"_qs, u"c\u00f4t\u00e9"_qs, u"R\u00e9ponse"_qs};
    QRandomGenerator random(7);
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles << words[random.bounded(int(words.size()))] + u' ' + QString::number(random.bounded(100000));
    return titles;
}

void BM_SortNames(benchmark::State &state)
{
    const QStringList titles = forumTitles(int(state.range(0)));
    const NameOrder order(QLocale(QLocale::French, QLocale::France));
    for (auto _ : state) {
        QStringList sorted = titles;
        order.sort(sorted);
        benchmark::DoNotOptimize(sorted.constData());
    }
    state.SetComplexityN(state.range(0));
}

void BM_SortNames_AlreadySorted(benchmark::State &state)
{
    const NameOrder order(QLocale(QLocale::French, QLocale::France));
    QStringList titles = forumTitles(int(state.range(0)));
    order.sort(titles);
    for (auto _ : state) {
        QStringList sorted = titles;
        order.sort(sorted);
        benchmark::DoNotOptimize(sorted.constData());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_SortNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SortNames_AlreadySorted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
