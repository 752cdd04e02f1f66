// The studio's import of exported runs: 20 package files of 500 trades each,
// read and decoded on worker threads as the import button does
// (BacktestImporter::readPackageFiles) and merged into the loaded runs on the
// calling thread, beside decoding the same 20 JSON texts in place, one after
// the other. The import also reports the longest time the
// calling thread went without turning its event loop ("ui_stall_ms"), which
// is what the window feels, printed beside a 100 ms section switch.
#include "Corvak/LiveSimulation/BacktestImporter.h"
#include "LiveSimStudioKit/HistoricalRunExportFiles.h"
#include "LiveSimStudioKit/ImportedRuns.h"
#include "support/ComparisonReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

using LiveSimStudioKit::HistoricalRunExportPackage;

constexpr int packageCount = 20;
constexpr int tradesPerPackage = 500;
constexpr double sectionSwitchSeconds = 0.100;

// A new source for each call, so the id follows from n and not from how many were made before.
SignalKit::Uuid uuid(std::uint64_t n) {
    return SignalKit::SequentialUuidSource(n).next();
}

// One exported run of `tradesPerPackage` closed SPY trades a minute apart.
HistoricalRunExportPackage package(int index) {
    using namespace std::chrono_literals;
    const auto first = Clock::Instant{} + std::chrono::hours(24 * 20454) + 14h + 30min;
    // Each package gets its own block of ids: index 0 has run 100000 and trades 100001 to 100500,
    // index 1 starts at 200000. The blocks stay apart while a package has fewer than 100,000
    // trades, and the preset's id 1 lies below them all.
    const auto base = static_cast<std::uint64_t>(index + 1) * 100000;
    HistoricalRunExportPackage made;
    made.runMetadata.runID = uuid(base);
    made.runMetadata.mode = "historical";
    made.runMetadata.symbol = "SPY";
    made.runMetadata.timeframe = "1m";
    // One hour apart per package, which gives the sort by export time distinct keys.
    made.runMetadata.exportedAt = first + std::chrono::hours(index);
    made.runSettings.startingCapital = 100000;
    made.runSettings.riskPerTradePercent = 0.5;
    const auto preset = uuid(1);
    made.runSettings.selectedPresetIDs = {preset};
    made.runSettings.selectedPresetNames = {"V12 RECLAIM"};
    for (int i = 0; i < tradesPerPackage; ++i) {
        LiveSimStudioKit::HistoricalRunExportTrade trade;
        trade.tradeID = uuid(base + 1 + static_cast<std::uint64_t>(i));
        trade.sessionID = made.runMetadata.runID;
        trade.presetID = preset;
        trade.presetName = "V12 RECLAIM";
        trade.symbol = "SPY 250310C00560000";
        trade.underlyingSymbol = "SPY";
        trade.optionType = "call";
        trade.strike = 560;
        trade.side = "long";
        trade.openedAt = first + std::chrono::minutes(i);
        // Ten minutes matches the 600 seconds below. With a new trade each minute, neighbouring
        // trades overlap.
        trade.closedAt = trade.openedAt + 10min;
        trade.durationSeconds = 600;
        trade.entryPrice = 1.2;
        trade.exitPrice = 1.4;
        trade.targets = {561, 562};
        // Agrees with the notionals below: 1.2 × 200 = 240 in, 1.4 × 200 = 280 out, a gain of 40.
        trade.realizedPnL = 40;
        trade.entryNotional = 240;
        trade.exitNotional = 280;
        trade.closeReason = "target";
        trade.signalReasons = {"Break and hold", "Volume acceleration"};
        made.trades.push_back(std::move(trade));
    }
    return made;
}

// The directory object owns the files on disk and removes them when destroyed, so it has to live
// as long as the paths are used. Entry i of both lists is the same package.
struct Folder {
    QTemporaryDir dir;
    QStringList files;
    std::vector<std::string> texts;
};

// Written once and kept until exit. Both benchmarks call it ahead of their loops, so encoding and
// writing stay out of the timing.
const Folder& exportedFolder() {
    static const Folder folder = [] {
        Folder made;
        for (int i = 0; i < packageCount; ++i) {
            auto text = LiveSimStudioKit::encodeExportPackage(package(i)).value();
            const QString path = made.dir.filePath(QStringLiteral("run-%1.json").arg(i));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) {
                std::abort();
            }
            file.write(text.data(), static_cast<qint64>(text.size()));
            made.files.append(path);
            // Moved only after the write above, which still reads from the text's buffer.
            made.texts.push_back(std::move(text));
        }
        return made;
    }();
    return folder;
}

// The list is held by reference across the suspension, so it must outlive the task; here it
// belongs to the static folder. While the files are being read the coroutine is suspended and the
// caller's event loop can turn; the merge and the sort then run without another suspension.
QCoro::Task<std::size_t> importOffTheCallingThread(const QStringList& files) {
    std::vector<HistoricalRunExportPackage> loaded;
    std::vector<LiveSimKit::VirtualPosition> positions;
    LiveSimStudioKit::ImportedRunMerge merge(loaded, {});
    auto reading = Corvak::BacktestImporter::readPackageFiles(files);
    auto reads = co_await reading;
    // A failed read, or a file without a package, adds nothing here. The missing positions show up
    // in the caller's count.
    if (reads) {
        for (auto& read : *reads) {
            if (read.package) {
                merge.add(std::move(*read.package), loaded, positions);
            }
        }
    }
    LiveSimStudioKit::sortByExportTime(loaded);
    co_return positions.size();
}

void BM_ImportTwentyPackagesOffTheUIThread(benchmark::State& state) {
    const auto& folder = exportedFolder();
    double longestStall = 0;
    std::size_t positions = 0;
    for (auto _ : state) {
        // A 1 ms timer on the calling thread: the gaps between its ticks are
        // the times the window could not have answered.
        QElapsedTimer sinceTick;
        double stall = 0;
        QTimer tick;
        tick.setInterval(1);
        // The lambda refers to stall and sinceTick, so the timer is declared after them and
        // destroyed before them.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            stall = std::max(stall, sinceTick.nsecsElapsed() / 1e9);
            sinceTick.restart();
        });
        // Started ahead of the timer, so the first gap is measured from a valid start.
        sinceTick.start();
        tick.start();
        // Turns the event loop until the task ends, which is what lets the 1 ms timer fire during
        // the import.
        positions = QCoro::waitFor(importOffTheCallingThread(folder.files));
        // Counts the last gap, which no tick closes. If the last tick came at 30 ms and the merge
        // held the thread until 42 ms, those 12 ms are seen only here.
        stall = std::max(stall, sinceTick.nsecsElapsed() / 1e9);
        longestStall = std::max(longestStall, stall);
    }
    // Checks the last iteration's count: 20 packages of 500 trades must give 10,000 positions.
    if (positions != static_cast<std::size_t>(packageCount * tradesPerPackage)) {
        state.SkipWithError("the import lost trades");
    }
    state.counters["trades"] = static_cast<double>(positions);
    state.counters["ui_stall_ms"] = longestStall * 1e3;
}

// Works from the texts in memory, with no file reads, worker threads or merge, so it is the
// decoding cost alone.
void BM_DecodeTheSameJSONAlone(benchmark::State& state) {
    const auto& folder = exportedFolder();
    for (auto _ : state) {
        std::size_t trades = 0;
        for (const auto& text : folder.texts) {
            trades += LiveSimStudioKit::decodeExportPackage(text).value().trades.size();
        }
        benchmark::DoNotOptimize(trades);
    }
}

} // namespace

// Wall time is needed because CPU time of the calling thread would leave out the workers. It also
// adds the "/real_time" suffix that main looks up by name.
BENCHMARK(BM_ImportTwentyPackagesOffTheUIThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeTheSameJSONAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Must exist before the benchmarks run, since the import's timer and wait need an event loop.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("import", "decode only");
    reporter.printSpeedup("20 packages: decode alone beside the import", "BM_DecodeTheSameJSONAlone",
                          "BM_ImportTwentyPackagesOffTheUIThread/real_time");
    reporter.printAgainst("import of 20 packages (whole, off the window's thread)",
                          "BM_ImportTwentyPackagesOffTheUIThread/real_time", "section switch", sectionSwitchSeconds);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
