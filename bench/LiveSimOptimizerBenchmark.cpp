// The parameter optimizer over 1,000 combinations, each a historical replay
// of one week of one-minute bars (5 sessions, 1,950 bars) through its own
// simulation stack, on every core beside one core. The results of the two
// runs must be identical and a run must report all 1,000 combinations.
//
// Beside the speed-up, each run prints the process's CPU time against its
// wall time and the combinations each worker got through per second of CPU:
// on a machine busy with other work the 8-worker wall time says little, but
// CPU seconds per combination that stay the same on 8 workers as on one show
// that the workers do not slow each other down. A digest of every result's
// figures closes the output, so two builds can be shown to find the same.
#include "support/ComparisonReporter.h"
#include "support/CpuTime.h"
#include "support/LiveSimFixture.h"

#include "LiveSimKit/engine/runtime/ParameterOptimizer.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "platform/Clock/ManualClock.h"
#include "signals/engines/BreakoutAcceptanceSignalEngine.h"
#include "signals/engines/MeanReversionSignalEngine.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace LiveSimKit;

const BenchSupport::LiveSimMarket& week() {
    static const auto market = BenchSupport::makeLiveSimMarket(5);
    return market;
}

const Clock::ManualClock& clock() {
    static const Clock::ManualClock value(Clock::fromEpochMilliseconds(1'704'153'600'000));
    return value;
}

// 10 × 10 × 10 = 1,000 combinations, all passing the filter.
ParameterGrid thousandCombinations() {
    auto grid = ParameterGrid::standard();
    grid.riskPerTrade = {0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008, 0.009, 0.010};
    grid.target1RR = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75};
    grid.target2RR = {3.0};
    grid.extensionATRMultiplier = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6};
    return grid;
}

ParameterOptimizer::SimulationStack makeStack() {
    const auto& market = week();
    auto store = std::make_shared<InMemorySessionStore>();
    auto service = std::make_shared<LiveSimService>(
        nullptr,
        LiveSimService::Engines{std::make_shared<SignalKit::BreakoutAcceptanceSignalEngine>(),
                                std::make_shared<SignalKit::MeanReversionSignalEngine>()},
        std::make_shared<InMemoryPresetStore>(std::vector<StrategyPreset>{}), store, nullptr, nullptr, nullptr,
        &clock());
    DataSourceFactory factory = [market](MarketReplayRequest,
                                         SignalKit::StrategyConfig) -> QCoro::Task<std::shared_ptr<MarketDataSource>> {
        co_return BenchSupport::makeSyntheticSource(market);
    };
    return ParameterOptimizer::SimulationStack{service, factory};
}

// The CPU seconds the process spent in each run (all threads), by workers;
// the median of the repetitions.
std::map<int, std::vector<double>>& cpuRuns() {
    static std::map<int, std::vector<double>> value;
    return value;
}
std::map<int, double> cpuSeconds() {
    std::map<int, double> medians;
    for (auto [workers, runs] : cpuRuns()) {
        std::sort(runs.begin(), runs.end());
        medians[workers] = runs[runs.size() / 2];
    }
    return medians;
}

// A fingerprint of every figure of every result (FNV-1a over the bits of
// the values): equal across builds when a change leaves the results as they were.
std::uint64_t digest(const std::vector<OptimizationResult>& results) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    for (const auto& result : results) {
        mix(result.id.bytes.data(), result.id.bytes.size());
        for (const std::int64_t count : {result.totalTrades, result.wins, result.losses}) {
            mix(&count, sizeof count);
        }
        for (const double figure : {result.winRate, result.totalPnL, result.profitFactor, result.maxDrawdown,
                                    result.sharpeRatio, result.returnPercent, result.combination.riskPerTrade,
                                    result.combination.target1RR, result.combination.extensionATRMultiplier}) {
            mix(&figure, sizeof figure);
        }
    }
    return hash;
}

std::vector<OptimizationResult>& lastResults(int workers) {
    static std::map<int, std::vector<OptimizationResult>> results;
    return results[workers];
}

void optimize(benchmark::State& state, int workers) {
    const auto& market = week();
    std::int64_t progressCount = 0;
    for (auto _ : state) {
        const double cpuAtStart = BenchSupport::processCpuSeconds();
        ParameterOptimizer optimizer(&makeStack, workers, SignalKit::StrategyConfig::defaultMVP(), &clock(),
                                     std::make_shared<SignalKit::SequentialUuidSource>(1));
        auto stream = optimizer.optimize("SPY", SignalKit::Timeframe::m1, market.first, market.last,
                                         thousandCombinations(), ExperimentScoringRule::totalPnL);
        auto collect = [](SimStream<OptimizationProgress> s) -> QCoro::Task<std::vector<OptimizationProgress>> {
            std::vector<OptimizationProgress> values;
            for (;;) {
                auto value = co_await s->next();
                if (!value) {
                    break;
                }
                values.push_back(std::move(*value));
            }
            co_return values;
        };
        auto task = collect(stream);
        auto values = Concurrency::waitFor(std::move(task), std::chrono::minutes(30)).value_or(
            std::vector<OptimizationProgress>{});
        progressCount = static_cast<std::int64_t>(values.size());
        if (!values.empty()) {
            lastResults(workers) = values.back().allResults();
        }
        cpuRuns()[workers].push_back(BenchSupport::processCpuSeconds() - cpuAtStart);
    }
    if (progressCount != 1000) {
        state.SkipWithError("the optimizer did not report 1,000 combinations");
        return;
    }
    state.counters["combinations/s"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["workers"] = workers;
}

const int allCores = std::max(QThread::idealThreadCount(), 1);

void OptimizeOnAllCores(benchmark::State& state) {
    optimize(state, allCores);
}
void OptimizeOnOneCore(benchmark::State& state) {
    optimize(state, 1);
}

BENCHMARK(OptimizeOnAllCores)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OptimizeOnOneCore)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("all cores", "one core");
    reporter.printSpeedup("1,000 combinations over a week (" + std::to_string(allCores) + " workers)",
                          "OptimizeOnAllCores/iterations:1/real_time", "OptimizeOnOneCore/iterations:1/real_time",
                          7);
    const auto cpu = cpuSeconds();
    for (const auto& [workers, name] : {std::pair{allCores, "OptimizeOnAllCores/iterations:1/real_time"},
                                        std::pair{1, "OptimizeOnOneCore/iterations:1/real_time"}}) {
        const auto wall = reporter.seconds(name);
        const auto found = cpu.find(workers);
        if (!wall || found == cpu.end()) {
            continue;
        }
        std::printf("%d worker%s: CPU %.2f s over wall %.2f s (CPU/wall %.2f); %.1f ms CPU per combination; "
                    "%.1f combinations/s per worker\n",
                    workers, workers == 1 ? "" : "s", found->second, *wall, found->second / *wall, found->second,
                    1000 / *wall / workers);
    }
    // What a combination costs in CPU on every worker against one worker:
    // the speed-up the workers would give with a core each, whatever else
    // the machine runs meanwhile.
    if (cpu.count(allCores) && cpu.count(1)) {
        const double ratio = cpu.at(allCores) / cpu.at(1);
        std::printf("CPU per combination on %d workers: %.0f%% of one worker's; with a core for every worker the "
                    "speed-up is %.1fx\n",
                    allCores, ratio * 100, allCores / ratio);
    }
    for (const int workers : {allCores, 1}) {
        if (!lastResults(workers).empty()) {
            std::printf("results digest on %d worker%s: %016llx\n", workers, workers == 1 ? "" : "s",
                        static_cast<unsigned long long>(digest(lastResults(workers))));
        }
    }
    const bool identical = lastResults(allCores) == lastResults(1) && lastResults(1).size() == 1000;
    std::printf("results identical to the one-core run: %s\n", identical ? "yes" : "NO");
    benchmark::Shutdown();
    return reporter.anyFailed() || !identical ? 1 : 0;
}
