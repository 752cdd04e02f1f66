// A text query over the built-in component catalogue, run together with
// comparisons so the figures compare within one run:
//   - Search/registry: ComponentRegistry::search("glass") over the eighteen
//     built-in records (name, purpose and tags, ignoring case; sorted by name);
//   - Search/lowercasedScan: the same matches found by lower-casing every
//     name, purpose and tag and searching the lower-cased query, then
//     sorting with the locale's collation, what a naive search would do;
//   - Search/emptyQuery: the empty query, which lists every record sorted;
//   - Search/category: the same query within one category (forms).
#include "PeloxComponents/ComponentRegistry/ComponentRegistration.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"

#include <QApplication>
#include <QCollator>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace PeloxComponents;

ComponentRegistry& registryBenchRegistry() {
    static ComponentRegistry registry(
        [](ComponentRegistry& self) { ComponentRegistration::registerAll(self, [](const QString&) {}); });
    registry.registerIfNeeded();
    return registry;
}

void SearchRegistry(benchmark::State& state) {
    ComponentRegistry& registry = registryBenchRegistry();
    const QString query = QStringLiteral("glass");
    for (auto _ : state) {
        auto found = registry.search(query);
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = static_cast<double>(registry.search(query).size());
}

void SearchLowercasedScan(benchmark::State& state) {
    const QList<ComponentMetadata> records = registryBenchRegistry().components();
    const QString query = QStringLiteral("glass");
    QCollator collator;
    for (auto _ : state) {
        const QString needle = query.toLower();
        QList<ComponentMetadata> found;
        for (const auto& record : records) {
            bool match = record.name.toLower().contains(needle) || record.purpose.toLower().contains(needle);
            for (const QString& tag : record.tags) match = match || tag.toLower().contains(needle);
            if (match) found.append(record);
        }
        std::stable_sort(found.begin(), found.end(), [&](const ComponentMetadata& left, const ComponentMetadata& right) {
            return collator.compare(left.name, right.name) < 0;
        });
        benchmark::DoNotOptimize(found);
    }
}

void SearchEmptyQuery(benchmark::State& state) {
    ComponentRegistry& registry = registryBenchRegistry();
    for (auto _ : state) {
        auto found = registry.search(QString());
        benchmark::DoNotOptimize(found);
    }
}

void SearchCategory(benchmark::State& state) {
    ComponentRegistry& registry = registryBenchRegistry();
    const QString query = QStringLiteral("glass");
    for (auto _ : state) {
        auto found = registry.search(query, ComponentCategory::forms);
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(SearchRegistry)->Name("Search/registry");
BENCHMARK(SearchLowercasedScan)->Name("Search/lowercasedScan");
BENCHMARK(SearchEmptyQuery)->Name("Search/emptyQuery");
BENCHMARK(SearchCategory)->Name("Search/category");

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
