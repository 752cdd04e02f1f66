// The optimizer benchmark's runs: the parameter optimizer over 1,000
// combinations, each a historical replay of the week through its worker's
// simulation stack, on a given number of workers or on one worker pinned to
// a core. A run must report all 1,000 combinations; its results and CPU time
// are kept for the summary.
#include "LiveSimOptimizerBenchmarkStack.h"
#include "LiveSimOptimizerBenchmarkSupport.h"
#include "support/CpuTime.h"

#include "platform/Concurrency/WaitFor.h"

#include <QCoro/QCoroTask>

#include <sched.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace LiveSimOptimizerBench {

using namespace LiveSimKit;

namespace {

// Three axes of ten values and one of a single value give 10 × 10 × 1 × 10 = 1,000. Axes not
// assigned here keep what standard() gives them, so they count towards the product too; optimize()
// skips a run whose count differs from combinations.
ParameterGrid thousandCombinations() {
    auto grid = ParameterGrid::standard();
    grid.riskPerTrade = {0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008, 0.009, 0.010};
    grid.target1RR = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75};
    grid.target2RR = {3.0};
    grid.extensionATRMultiplier = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6};
    return grid;
}

// A fingerprint of every figure of every result (FNV-1a over the bits of
// the values): equal across builds when a change leaves the results as they were.
std::uint64_t digest(const std::vector<OptimizationResult>& results) {
    // The order of the results and of the fields below is part of the hash, so reordering either
    // changes the digest even when the figures are equal.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    for (const auto& result : results) {
        mix(result.id.bytes.data(), result.id.bytes.size());
        // Copying each count into a std::int64_t fixes how many bytes are mixed, whatever the
        // member's own type.
        for (const std::int64_t count : {result.totalTrades, result.wins, result.losses}) {
            mix(&count, sizeof count);
        }
        // The bits are hashed, not the values: 0.0 and -0.0 compare equal but give different
        // digests.
        for (const double figure : {result.winRate, result.totalPnL, result.profitFactor, result.maxDrawdown,
                                    result.sharpeRatio, result.returnPercent, result.combination.riskPerTrade,
                                    result.combination.target1RR, result.combination.extensionATRMultiplier}) {
            mix(&figure, sizeof figure);
        }
    }
    return hash;
}

// Keyed by run name and sorted by it; a repeated run replaces its earlier entry.
std::map<std::string, std::vector<OptimizationResult>>& lastResults() {
    static std::map<std::string, std::vector<OptimizationResult>> results;
    return results;
}

} // namespace

std::map<std::string, double>& cpuSeconds() {
    static std::map<std::string, double> value;
    return value;
}

void optimize(benchmark::State& state, int workers, const std::string& run) {
    std::int64_t progressCount = 0;
    for (auto _ : state) {
        const double cpuAtStart = BenchSupport::processCpuSeconds();
        // Each iteration gets its own id source with the same argument, because result ids go into
        // digest() and must not depend on which runs came before.
        ParameterOptimizer optimizer(&makeStack, workers, SignalKit::StrategyConfig::defaultMVP(), &clock(),
                                     std::make_shared<SignalKit::SequentialUuidSource>(1));
        auto stream = optimizer.optimize("SPY", SignalKit::Timeframe::m1, weekFirst(), weekLast(),
                                         thousandCombinations(), ExperimentScoringRule::totalPnL);
        // The stream is taken by value so the coroutine's frame holds it across each co_await; an
        // empty value from next() marks the end.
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
        // A wait that yields no value becomes an empty list, which the count check after the loop
        // turns into a skipped run.
        auto values = Concurrency::waitFor(std::move(task), std::chrono::minutes(30)).value_or(
            std::vector<OptimizationProgress>{});
        progressCount = static_cast<std::int64_t>(values.size());
        // Only the last progress value's results are kept. The check also guards back(), which is
        // undefined on an empty vector.
        if (!values.empty()) {
            lastResults()[run] = values.back().allResults();
        }
        cpuSeconds()[run] = BenchSupport::processCpuSeconds() - cpuAtStart;
    }
    if (progressCount != combinations) {
        state.SkipWithError("the optimizer did not report 1,000 combinations");
        return;
    }
    // The count is per iteration, and the rate divides by the measured time: 1,000 combinations in
    // 20 s report 50 per second.
    state.counters["combinations/s"] = benchmark::Counter(combinations, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["workers"] = workers;
}

void optimizeOnCore(benchmark::State& state, int cpu, const std::string& run) {
    cpu_set_t before;
    CPU_ZERO(&before);
    sched_getaffinity(0, sizeof before, &before);
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(cpu, &only);
    // Pid 0 means the calling thread, and threads it starts later inherit the mask, so pinning has
    // to come before optimize() builds its workers.
    if (sched_setaffinity(0, sizeof only, &only) != 0) {
        state.SkipWithError("could not pin the run to its core");
        return;
    }
    optimize(state, 1, run);
    // Without restoring the mask, the runs that follow on this thread would stay confined to this
    // one core.
    sched_setaffinity(0, sizeof before, &before);
}

std::size_t runsWithResults() {
    return lastResults().size();
}

bool allResultsIdentical() {
    bool identical = true;
    for (const auto& [run, results] : lastResults()) {
        // The size test catches runs that agree but are equally incomplete. With no runs stored
        // the loop is skipped and the answer is true.
        identical = identical && results.size() == combinations && results == lastResults().begin()->second;
    }
    return identical;
}

std::optional<std::uint64_t> resultsDigest(const std::string& run) {
    const auto found = lastResults().find(run);
    if (found == lastResults().end()) {
        return std::nullopt;
    }
    return digest(found->second);
}

} // namespace LiveSimOptimizerBench
