// The optimization sheet's own search, as the studio starts it: the
// Standard depth over ten sessions of one-minute bars through the studio's
// snapshot builder, signal engines and fill model, its contracts priced on
// option chains that live on the main thread as the studio's do, on one
// worker per core (LiveSimKit::makeParallelSearch), beside the same search
// run on one thread over one simulation service, as the sheet ran it before,
// and on one worker thread.
//
// Prints the wall times, the speed-up, the share of the cores' combined
// speed the parallel search reaches (one core's speed taken from the quicker
// single-thread run; target 75 %), the CPU time of each run against its wall
// time (how many cores the search kept busy, which other load on the machine
// moves less than the speed-up), how many chain questions reached the main
// thread, and a digest of every result's figures of each run: the two must be
// identical (and so must the one worker's).
//
// The cores of a virtual machine shared with other work do not run as fast
// all busy as one does alone, so the share is also set against what the
// machine gives as many threads: that many lone searches of a slice of the
// grid at once, sharing nothing, against one such search alone.
//
// --workers N (a shared machine's free cores), --days N, and --only one|all
// (one search alone, for a profiler) change the run.
#include "support/CpuTime.h"
#include "support/LiveSimFixture.h"

#include "LiveSimKit/engine/runtime/SearchStacks.h"
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "LiveSimStudioKit/MarketCalendar.h"
#include "LiveSimStudioKit/OptimizationSheetRules.h"
#include "LiveSimStudioKit/StudioRunPlan.h"
#include "platform/Clock/ManualClock.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/engines/V10BreakoutAcceptanceEngine.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LiveSimKit;

constexpr double targetShare = 0.75;

const Clock::ManualClock& runClock() {
    static const Clock::ManualClock value(Clock::fromEpochMilliseconds(1'704'153'600'000));
    return value;
}

// A fingerprint of every figure of every result (FNV-1a over the bits).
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
        for (const double figure : {result.winRate, result.totalPnL, result.grossPnL, result.costs,
                                    result.profitFactor, result.maxDrawdown, result.sharpeRatio, result.returnPercent,
                                    result.combination.riskPerTrade, result.combination.target1RR,
                                    result.combination.extensionATRMultiplier}) {
            mix(&figure, sizeof figure);
        }
    }
    return hash;
}

// The broker's chains as the studio holds them, on the main thread: the
// same-day contract at the strike nearest the underlying, priced from it.
// Counts the questions that reach it.
class MainThreadChains final : public OptionChainProvider {
public:
    std::size_t asked = 0;

    QCoro::Task<tl::expected<std::optional<OptionQuote>, std::string>> fetchChainForExpiration(
        std::string symbol, SignalKit::TradeSide side, Clock::Instant day, double underlyingPrice) override {
        ++asked;
        OptionQuote quote;
        quote.strike = std::round(underlyingPrice);
        quote.contractSymbol = symbol + (side == SignalKit::TradeSide::long_ ? " C" : " P") +
                               std::to_string(static_cast<long long>(quote.strike));
        quote.expiration = day;
        const double intrinsic = side == SignalKit::TradeSide::long_ ? underlyingPrice - quote.strike
                                                                     : quote.strike - underlyingPrice;
        quote.bid = std::max(intrinsic, 0.0) + 0.9;
        quote.ask = quote.bid + 0.04;
        quote.delta = side == SignalKit::TradeSide::long_ ? 0.5 : -0.5;
        co_return std::optional<OptionQuote>(quote);
    }
};

struct Outcome {
    double seconds = 0;
    double cpuSeconds = 0;
    std::vector<OptimizationResult> results;
};

// The searches run at once; the results are the first one's, and every
// search's must equal them.
Outcome search(const std::vector<ParameterOptimizer*>& optimizers, const BenchSupport::LiveSimMarket& market,
               const ParameterGrid& grid, bool* allAlike = nullptr) {
    const auto began = std::chrono::steady_clock::now();
    const double cpuAtStart = BenchSupport::processCpuSeconds();
    auto last = [](SimStream<OptimizationProgress> s) -> QCoro::Task<std::vector<OptimizationResult>> {
        std::vector<OptimizationResult> results;
        while (auto value = co_await s->next()) {
            results = value->allResults();
        }
        co_return results;
    };
    std::vector<QCoro::Task<std::vector<OptimizationResult>>> tasks;
    for (auto* optimizer : optimizers) {
        tasks.push_back(last(optimizer->optimize("SPY", SignalKit::Timeframe::m1, market.first, market.last, grid,
                                                 ExperimentScoringRule::profitFactor)));
    }
    std::vector<std::vector<OptimizationResult>> results;
    for (auto& task : tasks) {
        results.push_back(
            Concurrency::waitFor(std::move(task), std::chrono::hours(2)).value_or(std::vector<OptimizationResult>{}));
    }
    Outcome outcome;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    outcome.cpuSeconds = BenchSupport::processCpuSeconds() - cpuAtStart;
    if (allAlike) {
        *allAlike = std::all_of(results.begin(), results.end(), [&](const auto& r) { return r == results.front(); });
    }
    outcome.results = std::move(results.front());
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int cores = searchWorkers();
    int days = 10;
    std::string only;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QStringLiteral("--workers")) {
            cores = std::max(arguments[i + 1].toInt(), 1);
        } else if (arguments[i] == QStringLiteral("--days")) {
            days = std::max(arguments[i + 1].toInt(), 1);
        } else if (arguments[i] == QStringLiteral("--only")) {
            only = arguments[i + 1].toStdString();
        }
    }

    const auto market = BenchSupport::makeLiveSimMarket(days);
    const auto candles = market.market->candles.candles();
    auto searched = std::make_shared<SearchMarket>();
    searched->bars.assign(candles.begin(), candles.end());
    searched->builder = std::make_shared<const LiveSimStudioKit::AppSnapshotBuilder>();
    searched->buildsAlike = &LiveSimStudioKit::AppSnapshotBuilder::buildsAlike;
    searched->sessionClose = [calendar = LiveSimStudioKit::MarketCalendar()](Clock::Instant barStart) {
        return calendar.marketClose(barStart);
    };
    auto chains = std::make_shared<MainThreadChains>();
    QObject chainsHome;
    searched->optionChains = chains;
    searched->chainsHome = &chainsHome;
    const EnginesFactory engines = [] {
        return LiveSimService::Engines{std::make_shared<SignalKit::V10BreakoutAcceptanceEngine>(),
                                       std::make_shared<SignalKit::MeanReversionSignalEngine>()};
    };
    const auto grid = LiveSimStudioKit::gridOf(LiveSimStudioKit::OptimizationGridType::standard, {});
    const ParameterOptimizer::RunSettings settings{LiveSimStudioKit::studioExecutionModel(), std::nullopt};
    const auto base = SignalKit::StrategyConfig::defaultMVP();
    // One thread: one stack, on this thread.
    const auto stack = searchStacks(searched, engines, &runClock())();
    ParameterOptimizer serial(stack.service, stack.dataSourceFactory, base, &runClock(),
                              std::make_shared<SignalKit::SequentialUuidSource>(1));
    serial.setRunSettings(settings);
    const auto one = only == "all" ? Outcome{} : search({&serial}, market, grid);
    const std::size_t askedByOne = chains->asked;
    // The same search on one worker thread: one core's speed, as the
    // parallel search's workers run (the main thread has run this work
    // slower on this machine).
    Outcome oneWorker;
    if (only.empty()) {
        const auto single = makeParallelSearch(searched, engines, base, 1, settings, &runClock(),
                                               std::make_shared<SignalKit::SequentialUuidSource>(1));
        oneWorker = search({single.get()}, market, grid);
    }
    const std::size_t askedByOneWorker = chains->asked - askedByOne;

    // The sheet's search on every core.
    auto parallel = makeParallelSearch(searched, engines, base, cores, settings, &runClock(),
                                       std::make_shared<SignalKit::SequentialUuidSource>(1));
    const auto all = only == "one" ? Outcome{} : search({parallel.get()}, market, grid);
    const std::size_t askedByAll = chains->asked - askedByOne - askedByOneWorker;

    // What the machine gives that many threads: as many single-thread
    // searches of a slice of the grid at once, one worker each, sharing
    // nothing (each over its own copy of the bars), against one such search
    // alone. Each would take the lone search's time if the cores ran as fast
    // busy together as one does alone.
    auto slice = grid;
    slice.riskPerTrade.resize(std::min<std::size_t>(slice.riskPerTrade.size(), 1));
    slice.target1RR.resize(std::min<std::size_t>(slice.target1RR.size(), 1));
    const auto sliceSearch = [&] {
        return makeParallelSearch(std::make_shared<SearchMarket>(*searched), engines, base, 1, settings, &runClock(),
                                  std::make_shared<SignalKit::SequentialUuidSource>(1));
    };
    Outcome lone;
    Outcome ceiling;
    bool aloneAlike = true;
    if (only.empty()) {
        // The quickest of three: a lone thread on a busy machine loses its
        // core now and then, which would flatter the searches at once.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto first = sliceSearch();
            auto outcome = search({first.get()}, market, slice);
            if (attempt == 0 || outcome.seconds < lone.seconds) {
                lone = std::move(outcome);
            }
        }
        std::vector<std::unique_ptr<ParameterOptimizer>> alone;
        std::vector<ParameterOptimizer*> atOnce;
        for (int i = 0; i < cores; ++i) {
            alone.push_back(sliceSearch());
            atOnce.push_back(alone.back().get());
        }
        ceiling = search(atOnce, market, slice, &aloneAlike);
        aloneAlike = aloneAlike && ceiling.results == lone.results;
    }

    const auto combinations = LiveSimStudioKit::runCount(grid);
    std::printf("Standard depth, %lld combinations over %zu bars\n", static_cast<long long>(combinations),
                searched->bars.size());
    std::printf("one thread: %.2f s (%.1f combinations/s), CPU %.2f s\n", one.seconds,
                static_cast<double>(one.results.size()) / one.seconds, one.cpuSeconds);
    if (only.empty()) {
        std::printf("one worker thread: %.2f s (%.1f combinations/s), CPU %.2f s\n", oneWorker.seconds,
                    static_cast<double>(oneWorker.results.size()) / oneWorker.seconds, oneWorker.cpuSeconds);
    }
    std::printf("the sheet's search, %d workers: %.2f s (%.1f combinations/s), CPU %.2f s: %.1f cores busy\n", cores,
                all.seconds, static_cast<double>(all.results.size()) / all.seconds, all.cpuSeconds,
                all.cpuSeconds / all.seconds);
    std::printf("option chain questions answered on the main thread: one thread %zu, %d workers %zu\n", askedByOne,
                cores, askedByAll);
    // One core's speed: the quicker of the two single-thread runs.
    const Outcome& quicker = only.empty() && oneWorker.seconds < one.seconds ? oneWorker : one;
    const double oneCore = quicker.seconds;
    const double speedUp = oneCore / all.seconds;
    const double share = speedUp / cores;
    std::printf("speed-up %.2fx against the quicker single thread, on %d cores: %.1f%% of the cores "
                "(target %.0f%%: %s)\n",
                speedUp, cores, 100 * share,
                100 * targetShare, share >= targetShare ? "met" : "NOT MET");
    if (only.empty()) {
        // The share the cores reach running that many threads of this work,
        // whatever runs them.
        const double machineShare = lone.seconds / ceiling.seconds;
        std::printf("a slice of %lld combinations: alone %.2f s (the quickest of 3); %d at once, sharing nothing, %.2f s, CPU %.2f s: "
                    "%.1f cores busy, each at %.0f%% of its speed alone\n",
                    static_cast<long long>(LiveSimStudioKit::runCount(slice)), lone.seconds, cores, ceiling.seconds,
                    ceiling.cpuSeconds, ceiling.cpuSeconds / ceiling.seconds, 100 * machineShare);
        std::printf("the sheet's search reaches %.0f%% of what %d threads of this machine give\n",
                    100 * share / machineShare, cores);
        // CPU time per combination, which the cores other work takes moves
        // less than wall times: what the search spends beyond one thread's,
        // set against what the same threads sharing nothing spend beyond a
        // lone one's, says whether the extra is the search's or the machine's.
        const auto perRun = [](const Outcome& outcome, double runs) { return 1000 * outcome.cpuSeconds / runs; };
        const double sliceRuns = static_cast<double>(LiveSimStudioKit::runCount(slice));
        const double oneMs = perRun(quicker, static_cast<double>(combinations));
        const double allMs = perRun(all, static_cast<double>(combinations));
        const double loneMs = perRun(lone, sliceRuns);
        const double atOnceMs = perRun(ceiling, sliceRuns * cores);
        std::printf("CPU per combination: the quicker single thread %.1f ms, the sheet's search %.1f ms (%+.0f%%); a lone slice "
                    "%.1f ms, %d at once %.1f ms (%+.0f%%)\n",
                    oneMs, allMs, 100 * (allMs / oneMs - 1), loneMs, cores, atOnceMs, 100 * (atOnceMs / loneMs - 1));
    }
    std::printf("results digest, one thread: %016llx\n", static_cast<unsigned long long>(digest(one.results)));
    std::printf("results digest, %d workers: %016llx\n", cores, static_cast<unsigned long long>(digest(all.results)));
    const bool identical = one.results.size() == static_cast<std::size_t>(combinations) &&
                           one.results == all.results && aloneAlike &&
                           (!only.empty() || oneWorker.results == one.results);
    std::printf("results identical: %s\n", identical ? "yes" : "NO");
    return identical ? 0 : 1;
}
