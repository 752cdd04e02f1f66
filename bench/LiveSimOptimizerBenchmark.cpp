// The parameter optimizer over 1,000 combinations, each a historical replay
// of one week of one-minute bars (5 sessions, 1,950 bars) through its own
// simulation stack (whose runs share one prepared replay of the week): on one worker per core, and on one worker, both as the
// scheduler places it and pinned to each core in turn. The results of every
// run must be identical and a run must report all 1,000 combinations.
//
// The cores of a virtual machine need not be equally fast (a core sharing
// its host core with another guest's busy thread runs well below one that
// has it alone), and a single worker's time then depends on where it lands.
// So the speed-up is given against a core of the machine's average speed
// (the cores' combined rate over their count, from the pinned runs), beside
// the unpinned run and the fastest core; the share of the cores' combined
// speed the workers reach says what the parallel run leaves on the table.
// Each run also prints its CPU time against its wall time, and a digest of
// every result's figures closes the output, so two builds can be shown to
// find the same.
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

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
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
constexpr int combinations = 1000;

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
    // The worker's runs replay one market, prepared once for the stack as
    // the application's search prepares it once for the search.
    auto replay = BenchSupport::prepareSyntheticReplay(market);
    DataSourceFactory factory = [replay](MarketReplayRequest,
                                         SignalKit::StrategyConfig) -> QCoro::Task<std::shared_ptr<MarketDataSource>> {
        co_return std::make_shared<HistoricalMarketDataSource>(replay, std::make_shared<InstantReplayClock>());
    };
    return ParameterOptimizer::SimulationStack{service, factory};
}

// The CPU seconds the process spent in each run (all threads), by run.
std::map<std::string, double>& cpuSeconds() {
    static std::map<std::string, double> value;
    return value;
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

std::map<std::string, std::vector<OptimizationResult>>& lastResults() {
    static std::map<std::string, std::vector<OptimizationResult>> results;
    return results;
}

void optimize(benchmark::State& state, int workers, const std::string& run) {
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
            lastResults()[run] = values.back().allResults();
        }
        cpuSeconds()[run] = BenchSupport::processCpuSeconds() - cpuAtStart;
    }
    if (progressCount != combinations) {
        state.SkipWithError("the optimizer did not report 1,000 combinations");
        return;
    }
    state.counters["combinations/s"] = benchmark::Counter(combinations, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["workers"] = workers;
}

// The cores this process may run on.
std::vector<int> allowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set)) {
                cores.push_back(cpu);
            }
        }
    }
    return cores;
}

// One worker with the calling thread pinned to `cpu`: the worker thread the
// optimizer starts inherits the pin. The thread's cores are restored after.
void optimizeOnCore(benchmark::State& state, int cpu, const std::string& run) {
    cpu_set_t before;
    CPU_ZERO(&before);
    sched_getaffinity(0, sizeof before, &before);
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(cpu, &only);
    if (sched_setaffinity(0, sizeof only, &only) != 0) {
        state.SkipWithError("could not pin the run to its core");
        return;
    }
    optimize(state, 1, run);
    sched_setaffinity(0, sizeof before, &before);
}

const int allCores = std::max(QThread::idealThreadCount(), 1);
// The share of the cores' combined speed the parallel run should reach.
constexpr double targetShare = 0.75;
const std::string oneCoreRun = "OptimizeOnOneCore";

std::string allCoresRun(int round) {
    return "OptimizeOnAllCores/round:" + std::to_string(round);
}

std::string coreRun(int cpu) {
    return "OptimizeOnCore/cpu:" + std::to_string(cpu);
}
std::string reported(const std::string& run) {
    return run + "/iterations:1/real_time";
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto cores = allowedCores();
    const auto registerAllCores = [](int round) {
        benchmark::RegisterBenchmark(allCoresRun(round).c_str(), [round](benchmark::State& state) {
            optimize(state, allCores, allCoresRun(round));
        })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    // The speed of the cores drifts while the pinned runs go one after the
    // other, so a run on all cores follows each of them and the median of
    // those stands for the parallel run.
    registerAllCores(0);
    benchmark::RegisterBenchmark(oneCoreRun.c_str(), [](benchmark::State& state) {
        optimize(state, 1, oneCoreRun);
    })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    int rounds = 1;
    for (const int cpu : cores) {
        benchmark::RegisterBenchmark(coreRun(cpu).c_str(), [cpu](benchmark::State& state) {
            optimizeOnCore(state, cpu, coreRun(cpu));
        })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
        registerAllCores(rounds++);
    }
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // A core of average speed: the cores' combined rate over their count.
    double rate = 0;
    double fastest = 0;
    std::string perCore;
    int pinned = 0;
    for (const int cpu : cores) {
        if (const auto seconds = reporter.seconds(reported(coreRun(cpu)))) {
            rate += 1 / *seconds;
            fastest = fastest > 0 ? std::min(fastest, *seconds) : *seconds;
            perCore += (perCore.empty() ? "" : ", ") + std::to_string(cpu) + ": " +
                       BenchSupport::ComparisonReporter::durationText(*seconds);
            ++pinned;
        }
    }
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int round = 0; round < rounds; ++round) {
        const auto seconds = reporter.seconds(reported(allCoresRun(round)));
        const auto cpu = cpuSeconds().find(allCoresRun(round));
        if (seconds && cpu != cpuSeconds().end()) {
            walls.push_back(*seconds);
            cpus.push_back(cpu->second);
        }
    }
    const std::optional<double> wall = walls.empty() ? std::nullopt : std::optional<double>(median(walls));
    const std::string label = std::to_string(allCores) + " workers vs 1";
    BenchSupport::ComparisonReporter::printSpeedupHeader("all cores", "one core");
    if (wall && pinned > 0) {
        BenchSupport::ComparisonReporter::printSpeedupOf(label + ", core of average speed", *wall, pinned / rate, 7);
    }
    const auto unpinned = reporter.seconds(reported(oneCoreRun));
    if (wall && unpinned) {
        BenchSupport::ComparisonReporter::printSpeedupOf(label + ", unpinned", *wall, *unpinned);
    }
    if (wall && fastest > 0) {
        BenchSupport::ComparisonReporter::printSpeedupOf(label + ", fastest core", *wall, fastest);
    }
    if (pinned > 0) {
        std::printf("one worker pinned to each core: %s\n", perCore.c_str());
    }
    if (wall) {
        std::printf("%d workers: median of %zu runs, %s to %s\n", allCores, walls.size(),
                    BenchSupport::ComparisonReporter::durationText(*std::min_element(walls.begin(), walls.end()))
                        .c_str(),
                    BenchSupport::ComparisonReporter::durationText(*std::max_element(walls.begin(), walls.end()))
                        .c_str());
    }
    if (wall && pinned == allCores) {
        const double share = (1 / *wall) / rate;
        std::printf("the %d workers reach %.0f%% of the cores' combined speed (target %.0f%%: %s)\n", allCores,
                    100 * share, 100 * targetShare, share >= targetShare ? "met" : "NOT MET");
    }
    const auto printCpu = [](int workers, double cpu, double seconds) {
        std::printf("%d worker%s: CPU %.2f s over wall %.2f s (CPU/wall %.2f); %.1f ms CPU per combination; "
                    "%.1f combinations/s per worker\n",
                    workers, workers == 1 ? "" : "s", cpu, seconds, cpu / seconds, cpu * 1e3 / combinations,
                    combinations / seconds / workers);
    };
    if (wall) {
        printCpu(allCores, median(cpus), *wall);
    }
    const auto oneCpu = cpuSeconds().find(oneCoreRun);
    if (unpinned && oneCpu != cpuSeconds().end()) {
        printCpu(1, oneCpu->second, *unpinned);
    }
    // What the workers lose to one another, apart from cores they did not
    // get: one worker's CPU time per combination over that of the parallel
    // run. Other load on the machine moves it far less than the wall times.
    if (wall && oneCpu != cpuSeconds().end() && median(cpus) > 0) {
        const double kept = oneCpu->second / median(cpus);
        std::printf("CPU per combination, 1 worker over %d: %.0f%% (target %.0f%%: %s)\n", allCores, 100 * kept,
                    100 * targetShare, kept >= targetShare ? "met" : "NOT MET");
    }
    bool identical = true;
    for (const auto& [run, results] : lastResults()) {
        identical = identical && results.size() == combinations && results == lastResults().begin()->second;
    }
    for (const auto& run : {allCoresRun(0), oneCoreRun}) {
        const auto found = lastResults().find(run);
        if (found != lastResults().end()) {
            std::printf("results digest, %s: %016llx\n", run.c_str(),
                        static_cast<unsigned long long>(digest(found->second)));
        }
    }
    std::printf("results of all %zu runs identical: %s\n", lastResults().size(), identical ? "yes" : "NO");
    benchmark::Shutdown();
    return reporter.anyFailed() || !identical ? 1 : 0;
}
