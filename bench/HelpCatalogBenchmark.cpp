// The help catalogue's lookups over 2,000 definitions, run together so the
// figures compare within one run:
//   - TitleLookup/catalog: a title as a screen shows it (other case, outer
//     spaces, backticks) found through the normalised-title map;
//   - TitleLookup/linearScan: the same titles found by normalising every
//     stored title in turn, what a catalogue without the map would do;
//   - IdLookup/catalog: the exact id lookup, the cheapest path;
//   - TitleLookup/genericFallback: an unknown title answered with the made-up
//     definition.
#include "PeloxComponents/Kit/Help/HelpCatalog.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

namespace {

using PeloxComponents::Kit::PeloxHelpCatalog;
using PeloxComponents::Kit::PeloxHelpDefinition;

constexpr int helpBenchCount = 2000;

QList<PeloxHelpDefinition> helpBenchDefinitions() {
    QList<PeloxHelpDefinition> definitions;
    definitions.reserve(helpBenchCount);
    for (int index = 0; index < helpBenchCount; ++index) {
        definitions.append({QStringLiteral("metric.%1").arg(index), QStringLiteral("Metric Number %1").arg(index),
                            QStringLiteral("What metric %1 means.").arg(index), std::nullopt, std::nullopt,
                            std::nullopt});
    }
    return definitions;
}

// Titles as screens pass them: other case, surrounding space, backticks.
QList<QString> helpBenchQueries() {
    QList<QString> queries;
    for (int index = 0; index < helpBenchCount; index += 7) {
        queries.append(QStringLiteral("  `METRIC number %1` \n").arg(index));
    }
    return queries;
}

void TitleLookupCatalog(benchmark::State& state) {
    const PeloxHelpCatalog catalog(helpBenchDefinitions());
    const QList<QString> queries = helpBenchQueries();
    qsizetype next = 0;
    for (auto _ : state) {
        auto found = catalog.definitionForTitle(queries[next]);
        benchmark::DoNotOptimize(found);
        next = (next + 1) % queries.size();
    }
}

void TitleLookupLinearScan(benchmark::State& state) {
    const QList<PeloxHelpDefinition> definitions = helpBenchDefinitions();
    const QList<QString> queries = helpBenchQueries();
    qsizetype next = 0;
    for (auto _ : state) {
        const QString key = PeloxHelpCatalog::normalizedTitle(queries[next]);
        const PeloxHelpDefinition* found = nullptr;
        for (const PeloxHelpDefinition& definition : definitions) {
            if (PeloxHelpCatalog::normalizedTitle(definition.title) == key) {
                found = &definition;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
        next = (next + 1) % queries.size();
    }
}

void IdLookupCatalog(benchmark::State& state) {
    const PeloxHelpCatalog catalog(helpBenchDefinitions());
    qsizetype next = 0;
    for (auto _ : state) {
        auto found = catalog.definitionForID(QStringLiteral("metric.%1").arg(next));
        benchmark::DoNotOptimize(found);
        next = (next + 7) % helpBenchCount;
    }
}

void TitleLookupGenericFallback(benchmark::State& state) {
    const PeloxHelpCatalog catalog(helpBenchDefinitions(), true);
    for (auto _ : state) {
        auto found = catalog.definitionForTitle(QStringLiteral("Unknown Gauge"));
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(TitleLookupCatalog)->Name("TitleLookup/catalog");
BENCHMARK(TitleLookupLinearScan)->Name("TitleLookup/linearScan");
BENCHMARK(IdLookupCatalog)->Name("IdLookup/catalog");
BENCHMARK(TitleLookupGenericFallback)->Name("TitleLookup/genericFallback");

BENCHMARK_MAIN();
