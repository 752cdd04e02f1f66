// Symbol icons: the cost of asking for a symbol by name once it has been
// drawn, and of the first load, beside a plain QHash look-up in the same run.
//   - Symbols/pixmap: Symbols::pixmap for a name written in the source (a
//     QString made from the literal, the table look-up and the pixmap cache
//     hit), cycling through eight symbols.
//   - Symbols/icon: Symbols::icon for the same names (a QIcon over the engine
//     that draws through the same cache).
//   - Symbols/tableFind: the symbol table's look-up alone.
//   - Reference/plainQHash: a QHash<QString, QString> look-up of the same
//     names, each made from its literal the same way.
//   - Symbols/firstLoad: what the first paint pays: reading and parsing the
//     compiled-in table and drawing the first icon into an empty cache.
// Targets: a look-up by name under 1 microsecond, the first load under 50 ms.
// The runs check that every name was found and every pixmap drawn.
#include "platform/Symbols/SymbolCatalogue.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include "support/ComparisonReporter.h"

#include <QGuiApplication>
#include <QHash>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace Symbols::Literals;

constexpr std::array names = {"gearshape"_symbol,     "chart.line.uptrend.xyaxis"_symbol, "arrow.left"_symbol,
                              "person.crop.circle"_symbol, "trash"_symbol, "checkmark.circle.fill"_symbol,
                              "bell"_symbol,          "waveform.path.ecg"_symbol};
const QColor tint(30, 90, 200);

void Pixmap(benchmark::State& state) {
    std::size_t index = 0;
    std::size_t drawn = 0;
    for (const char* name : names) {
        Symbols::pixmap(QString::fromUtf8(name), 16, tint, 2.0); // drawn once before timing
    }
    for (auto _ : state) {
        const QPixmap pixmap = Symbols::pixmap(QString::fromUtf8(names[index++ % names.size()]), 16, tint, 2.0);
        drawn += pixmap.isNull() ? 0 : 1;
        benchmark::DoNotOptimize(pixmap);
    }
    if (drawn != static_cast<std::size_t>(state.iterations())) {
        state.SkipWithError("a symbol was not drawn");
    }
}

void Icon(benchmark::State& state) {
    std::size_t index = 0;
    for (auto _ : state) {
        const QIcon icon = Symbols::icon(QString::fromUtf8(names[index++ % names.size()]), tint);
        benchmark::DoNotOptimize(icon);
    }
    if (Symbols::icon(QString::fromUtf8(names[0]), tint).pixmap(QSize(16, 16)).isNull()) {
        state.SkipWithError("the icon draws nothing");
    }
}

void TableFind(benchmark::State& state) {
    const auto& table = Symbols::SymbolCatalogue::shared();
    std::size_t index = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto* entry = table.find(QString::fromUtf8(names[index++ % names.size()]));
        found += entry ? 1 : 0;
        benchmark::DoNotOptimize(entry);
    }
    if (found != static_cast<std::size_t>(state.iterations())) {
        state.SkipWithError("a symbol was missing from the table");
    }
}

void PlainQHash(benchmark::State& state) {
    QHash<QString, QString> table;
    for (const QString& name : Symbols::SymbolCatalogue::shared().names()) {
        table.insert(name, Symbols::SymbolCatalogue::shared().find(name)->iconFile);
    }
    std::size_t index = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto entry = table.constFind(QString::fromUtf8(names[index++ % names.size()]));
        found += entry != table.constEnd() ? 1 : 0;
        benchmark::DoNotOptimize(entry);
    }
    if (found != static_cast<std::size_t>(state.iterations())) {
        state.SkipWithError("a symbol was missing from the table");
    }
}

void FirstLoad(benchmark::State& state) {
    qsizetype symbols = 0;
    bool drawn = true;
    for (auto _ : state) {
        const auto table = Symbols::SymbolCatalogue::parse(Symbols::SymbolCatalogue::compiledTable());
        symbols = table.size();
        Symbols::clearCache();
        drawn = drawn && !Symbols::pixmap("gearshape"_symbol, 16, tint, 2.0).isNull();
        benchmark::DoNotOptimize(table);
    }
    if (symbols < 300 || !drawn) {
        state.SkipWithError("the table or the first icon did not load");
    }
    state.counters["symbols"] = static_cast<double>(symbols);
}

BENCHMARK(Pixmap)->Name("Symbols/pixmap");
BENCHMARK(Icon)->Name("Symbols/icon");
BENCHMARK(TableFind)->Name("Symbols/tableFind");
BENCHMARK(PlainQHash)->Name("Reference/plainQHash");
BENCHMARK(FirstLoad)->Name("Symbols/firstLoad")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    using BenchSupport::ComparisonReporter;
    bool met = true;
    const auto reference = reporter.seconds("Reference/plainQHash");
    std::printf("\n%-28s %12s %14s %16s %10s\n", "measure", "time", "target", "plain QHash", "ratio");
    const auto line = [&](const char* name, double target, bool compared) {
        const auto measured = reporter.seconds(name);
        if (!measured) {
            return;
        }
        const bool ok = *measured < target;
        met = met && ok;
        std::printf("%-28s %12s %9s %-4s", name, ComparisonReporter::durationText(*measured).c_str(),
                    ("< " + ComparisonReporter::durationText(target)).c_str(), ok ? "met" : "NOT");
        if (compared && reference) {
            std::printf(" %16s %9.1fx", ComparisonReporter::durationText(*reference).c_str(), *measured / *reference);
        }
        std::printf("\n");
    };
    line("Symbols/pixmap", 1e-6, true);
    line("Symbols/icon", 1e-6, true);
    line("Symbols/tableFind", 1e-6, true);
    line("Symbols/firstLoad", 50e-3, false);
    benchmark::Shutdown();
    return reporter.anyFailed() || !met ? 1 : 0;
}
