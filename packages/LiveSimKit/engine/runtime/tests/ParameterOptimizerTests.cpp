// The parameter optimizer over real simulations of a small fixture: one run
// per combination measuring exactly that combination, progress, best-result
// choice, cancellation, and a parallel search that matches a serial one.
#include "RuntimeFixtures.h"

#include "LiveSimKit/engine/ConfigHasher.h"
#include "LiveSimKit/engine/runtime/ParameterOptimizer.h"
#include "LiveSimKit/engine/runtime/SearchStacks.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"
#include "testing/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <tuple>

#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace LiveSimKit {
namespace {

using namespace TestSupport;

std::vector<SignalKit::Candle> fixtureBars() {
    return minuteBars(newYork(5, 5, 10, 0), 40, 100, {0.6, -0.4, 0.3, -0.7});
}

// A complete stack over the fixture, owned by whichever thread builds it.
struct Stack {
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::shared_ptr<InMemorySessionStore> store = std::make_shared<InMemorySessionStore>();
    std::shared_ptr<LiveSimService> service;
    std::vector<SignalKit::StrategyConfig> configs; // what the factory was given
    SimStream<bool> gate;

    Stack(const Clock::TimeSource* time, StrategyPreset stored) {
        provider->bars["SPY"] = fixtureBars();
        service = std::make_shared<LiveSimService>(
            nullptr, LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()},
            std::make_shared<InMemoryPresetStore>(std::vector{stored}), store, nullptr,
            std::make_shared<LiveSimRecorder>(store, 50), nullptr, time);
        // Tests step the runs without turning the event loop: a run must not
        // pause for it however long a slice of work takes on a busy machine.
        service->setProcessingSlice(std::chrono::hours(1));
    }

    DataSourceFactory factory() {
        return [this](MarketReplayRequest, SignalKit::StrategyConfig config)
                   -> QCoro::Task<std::shared_ptr<MarketDataSource>> {
            configs.push_back(config);
            if (gate) {
                auto wait = gate;
                const auto opened = co_await wait->next();
                static_cast<void>(opened);
            }
            co_return std::make_shared<HistoricalMarketDataSource>(provider, std::make_shared<TestSnapshotBuilder>(),
                                                                   std::make_shared<InstantReplayClock>(), config);
        };
    }
};

class ParameterOptimizerTest : public ::testing::Test {
protected:
    Clock::ManualClock time{newYork(5, 6, 20, 0)};
    StrategyPreset stored{SignalKit::SequentialUuidSource(900).next(), "Stored", {}};
    Stack stack{&time, stored};
    SignalKit::StrategyConfig base;

    std::unique_ptr<ParameterOptimizer> serial() {
        return std::make_unique<ParameterOptimizer>(stack.service, stack.factory(), base, &time,
                                                    std::make_shared<SignalKit::SequentialUuidSource>(1));
    }

    SimStream<OptimizationProgress> run(ParameterOptimizer& optimizer, const ParameterGrid& grid,
                                        ExperimentScoringRule rule = ExperimentScoringRule::totalPnL) {
        return optimizer.optimize("SPY", SignalKit::Timeframe::m1, newYork(5, 5, 9, 30), newYork(5, 5, 16, 0), grid,
                                  rule);
    }
};

TEST_F(ParameterOptimizerTest, GridWithoutCombinationsFinishesWithNoValue) {
    auto optimizer = serial();
    auto grid = ParameterGrid::standard();
    grid.deltaMin = {0.7};
    EXPECT_TRUE(drain(run(*optimizer, grid)).empty());
    grid.deltaMin.clear();
    EXPECT_TRUE(drain(run(*optimizer, grid)).empty());
    EXPECT_TRUE(stack.configs.empty());
}

TEST_F(ParameterOptimizerTest, SingleCombinationRunsExactlyItsConfigurationAsTheOnlyPreset) {
    auto optimizer = serial();
    const auto values = drain(run(*optimizer, ParameterGrid::standard()));
    ASSERT_EQ(values.size(), 1u);
    const auto& progress = values[0];
    EXPECT_EQ(progress.currentCombination, 1);
    EXPECT_EQ(progress.totalCombinations, 1);
    EXPECT_EQ(progress.percentComplete(), 100);
    ASSERT_TRUE(progress.bestResult);
    ASSERT_EQ(progress.allResults().size(), 1u);
    EXPECT_EQ(*progress.bestResult, progress.allResults()[0]);
    EXPECT_EQ(progress.bestResult->combination, progress.currentParams);
    EXPECT_GT(progress.bestResult->totalTrades, 0);

    ASSERT_EQ(stack.configs.size(), 1u);
    EXPECT_EQ(stack.configs[0], progress.currentParams.apply(base));
    // The stored preset never ran: every account figure belongs to one fresh
    // preset, and the session carries the applied configuration's hash.
    const auto sessions = stack.store->sessionIDs();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(stack.store->session(sessions[0])->configHash, ConfigHasher::hash(stack.configs[0]));
    std::set<std::string> messages;
    const auto events = stack.store->fetchEvents(sessions[0]);
    for (const auto& event : *events) {
        if (event.kind == SimEventKind::metricsUpdated) {
            messages.insert(*event.message);
        }
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(*messages.begin(), SimEvent::presetMessage(stored.id));
}

TEST_F(ParameterOptimizerTest, EachRunMeasuresItsOwnCombinationAndTheBestIsTheEarliestHighest) {
    auto optimizer = serial();
    auto grid = ParameterGrid::standard();
    grid.holdCandlesRequired = {2, 3, 5};
    grid.target1RR = {0.5, 1.0};
    const auto values = drain(run(*optimizer, grid));
    ASSERT_EQ(values.size(), 6u);
    const auto results = values.back().allResults();
    ASSERT_EQ(results.size(), 6u);
    std::set<double> distinct;
    const OptimizationResult* best = &results[0];
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(values[i].currentCombination, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(values[i].currentParams, results[i].combination);
        EXPECT_EQ(stack.configs[i], results[i].combination.apply(base));
        distinct.insert(results[i].totalPnL);
        if (results[i].totalPnL > best->totalPnL) {
            best = &results[i];
        }
        EXPECT_EQ(values[i].bestResult->id, best->id) << i;
    }
    EXPECT_GT(distinct.size(), 1u); // the combinations really differ
    EXPECT_EQ(values.back().bestResult->id, best->id);
    EXPECT_EQ(values[2].percentComplete(), 50);
}

TEST_F(ParameterOptimizerTest, CancelDuringTheThirdRunSendsThreeValues) {
    stack.gate = makeSimStream<bool>();
    auto optimizer = serial();
    auto grid = ParameterGrid::standard();
    grid.riskPerTrade = {0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008, 0.009, 0.010};
    Collector<OptimizationProgress> reader(run(*optimizer, grid));
    stack.gate->push(true);
    stack.gate->push(true);
    EXPECT_EQ(reader.values->size(), 2u);
    optimizer->cancel();
    stack.gate->push(true);
    EXPECT_TRUE(*reader.finished);
    ASSERT_EQ(reader.values->size(), 3u);
    EXPECT_EQ(reader.values->back().totalCombinations, 10);
    EXPECT_EQ(stack.configs.size(), 3u);
}

// One worker and several give what a serial search gives, value by value and
// result by result.
TEST_F(ParameterOptimizerTest, ParallelSearchGivesTheSerialResults) {
    auto grid = ParameterGrid::quick();
    grid.holdCandlesRequired = {2, 3};
    const auto serialValues = drain(run(*serial(), grid));
    ASSERT_EQ(serialValues.size(), 24u);

    const Clock::TimeSource* clock = &time;
    const auto preset = stored;
    for (const int workers : {1, 4}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        // Each worker builds its own stack on its own thread; the stacks live
        // as long as the workers do.
        auto stacks = std::make_shared<std::vector<std::shared_ptr<Stack>>>();
        auto guard = std::make_shared<std::mutex>();
        ParameterOptimizer::StackFactory factory = [clock, preset, stacks, guard] {
            auto built = std::make_shared<Stack>(clock, preset);
            {
                const std::lock_guard lock(*guard);
                stacks->push_back(built);
            }
            return ParameterOptimizer::SimulationStack{built->service, built->factory()};
        };
        ParameterOptimizer parallel(factory, workers, base, &time,
                                    std::make_shared<SignalKit::SequentialUuidSource>(1));
        const auto parallelValues = drain(run(parallel, grid));
        ASSERT_EQ(parallelValues.size(), serialValues.size());
        for (std::size_t i = 0; i < serialValues.size(); ++i) {
            EXPECT_EQ(parallelValues[i].currentCombination, serialValues[i].currentCombination);
            EXPECT_EQ(parallelValues[i].currentParams, serialValues[i].currentParams);
            EXPECT_EQ(parallelValues[i].bestResult, serialValues[i].bestResult);
        }
        EXPECT_EQ(parallelValues.back().allResults(), serialValues.back().allResults());
        const std::lock_guard lock(*guard);
        EXPECT_EQ(stacks->size(), static_cast<std::size_t>(workers));
    }
}

// The search over bars fetched once, each worker building its own service
// and replay of them, gives the results of a serial search over a provider
// of the same bars, on several threads: it runs what the studio's search
// runs, on every core.
TEST_F(ParameterOptimizerTest, ASearchOverFetchedBarsOnEveryWorkerGivesTheSerialResults) {
    auto grid = ParameterGrid::quick();
    grid.holdCandlesRequired = {2, 3};
    const auto serialValues = drain(run(*serial(), grid));
    ASSERT_EQ(serialValues.size(), 24u);

    auto market = std::make_shared<SearchMarket>();
    market->bars = fixtureBars();
    market->builder = std::make_shared<const TestSnapshotBuilder>();
    auto threads = std::make_shared<std::set<std::thread::id>>();
    auto guard = std::make_shared<std::mutex>();
    const EnginesFactory engines = [threads, guard] {
        {
            const std::lock_guard lock(*guard);
            threads->insert(std::this_thread::get_id());
        }
        return LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()};
    };
    auto search = makeParallelSearch(market, engines, base, 3, {}, &time,
                                     std::make_shared<SignalKit::SequentialUuidSource>(1));
    const auto values = drain(run(*search, grid));
    ASSERT_EQ(values.size(), serialValues.size());
    EXPECT_EQ(values.back().allResults(), serialValues.back().allResults());
    EXPECT_EQ(values.back().bestResult, serialValues.back().bestResult);
    const std::lock_guard lock(*guard);
    EXPECT_EQ(threads->size(), 3u) << "one stack on each worker's own thread";
    EXPECT_EQ(threads->count(std::this_thread::get_id()), 0u);
}

// Near the end of a search, a combination goes to a worker that has nothing
// to run, not behind another worker's run: with two workers and three
// combinations, the third runs on the worker that finished the second while
// the first is still held.
TEST_F(ParameterOptimizerTest, TheLastCombinationGoesToAnIdleWorkerNotBehindARun) {
    auto grid = ParameterGrid::standard();
    grid.holdCandlesRequired = {2, 3, 5};
    struct Seen {
        std::mutex guard;
        std::vector<std::pair<std::thread::id, std::int64_t>> runs;
        std::vector<std::shared_ptr<Stack>> stacks;
        std::atomic<bool> released{false};
    };
    auto seen = std::make_shared<Seen>();
    const Clock::TimeSource* clock = &time;
    const auto preset = stored;
    ParameterOptimizer::StackFactory factory = [clock, preset, seen] {
        auto built = std::make_shared<Stack>(clock, preset);
        {
            const std::lock_guard lock(seen->guard);
            seen->stacks.push_back(built);
        }
        DataSourceFactory sources = [built, seen](MarketReplayRequest,
                                                 SignalKit::StrategyConfig config)
            -> QCoro::Task<std::shared_ptr<MarketDataSource>> {
            const auto hold = config.breakoutAcceptance.holdCandlesRequired;
            {
                const std::lock_guard lock(seen->guard);
                seen->runs.emplace_back(std::this_thread::get_id(), hold);
            }
            // The first combination's run is held until the test lets it go.
            while (hold == 2 && !seen->released) {
                const bool slept =
                    co_await Concurrency::sleep(Clock::SystemClock::shared(), std::chrono::milliseconds(2));
                static_cast<void>(slept);
            }
            co_return std::make_shared<HistoricalMarketDataSource>(built->provider,
                                                                   std::make_shared<TestSnapshotBuilder>(),
                                                                   std::make_shared<InstantReplayClock>(), config);
        };
        return ParameterOptimizer::SimulationStack{built->service, std::move(sources)};
    };
    ParameterOptimizer parallel(factory, 2, base, &time, std::make_shared<SignalKit::SequentialUuidSource>(1));
    Collector<OptimizationProgress> reader(run(parallel, grid));
    const bool othersRan = Testing::waitUntil([&] {
        const std::lock_guard lock(seen->guard);
        return seen->runs.size() == 3;
    });
    seen->released = true;
    EXPECT_TRUE(othersRan) << "the last combination waited behind the held run";
    ASSERT_TRUE(Testing::waitUntil([&] { return *reader.finished; }));
    EXPECT_EQ(reader.values->size(), 3u);
    const std::lock_guard lock(seen->guard);
    ASSERT_EQ(seen->runs.size(), 3u);
    std::map<std::int64_t, std::thread::id> threadOf;
    for (const auto& [thread, hold] : seen->runs) {
        threadOf[hold] = thread;
    }
    ASSERT_EQ(threadOf.size(), 3u);
    EXPECT_NE(threadOf[3], threadOf[2]);
    EXPECT_EQ(threadOf[5], threadOf[3]);
}

// Option chains on the test's thread whose contract follows the underlying
// price asked: which thread asked what, and how often.
class PricedChains final : public OptionChainProvider {
public:
    using Question = std::tuple<std::string, SignalKit::TradeSide, Clock::Instant, double>;

    std::vector<Question> questions;
    std::set<std::thread::id> threads;

    QCoro::Task<tl::expected<std::optional<OptionQuote>, std::string>> fetchChainForExpiration(
        std::string symbol, SignalKit::TradeSide side, Clock::Instant day, double underlyingPrice) override {
        questions.emplace_back(symbol, side, day, underlyingPrice);
        threads.insert(std::this_thread::get_id());
        OptionQuote quote;
        quote.contractSymbol = symbol + " C" + std::to_string(static_cast<int>(underlyingPrice));
        quote.strike = std::round(underlyingPrice);
        quote.expiration = day;
        quote.bid = underlyingPrice / 200;
        quote.ask = underlyingPrice / 190;
        quote.delta = 0.5;
        co_return std::optional<OptionQuote>(quote);
    }
};

// The workers of a search price their contracts on the caller's chains, asked
// on the caller's thread, and each question goes there once however many
// combinations trade on that bar: the results are a serial search's over the
// same chains, which asks anew for every combination.
TEST_F(ParameterOptimizerTest, ASearchAsksTheCallersChainsEachQuestionOnceOnTheirOwnThread) {
    auto grid = ParameterGrid::quick();
    grid.holdCandlesRequired = {2, 3};

    auto serialChains = std::make_shared<PricedChains>();
    auto store = std::make_shared<InMemorySessionStore>();
    auto service = std::make_shared<LiveSimService>(
        nullptr, LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()},
        std::make_shared<InMemoryPresetStore>(std::vector{stored}), store, nullptr, nullptr, serialChains, &time,
        std::make_shared<SignalKit::SequentialUuidSource>(5000));
    service->setProcessingSlice(std::chrono::hours(1));
    ParameterOptimizer priced(service, stack.factory(), base, &time,
                              std::make_shared<SignalKit::SequentialUuidSource>(1));
    const auto serialValues = drain(run(priced, grid));
    ASSERT_EQ(serialValues.size(), 24u);
    const auto unpriced = drain(run(*serial(), grid));
    ASSERT_EQ(unpriced.size(), 24u);
    EXPECT_NE(unpriced.back().allResults(), serialValues.back().allResults()) << "the quotes price the trades";

    auto chains = std::make_shared<PricedChains>();
    QObject home;
    auto market = std::make_shared<SearchMarket>();
    market->bars = fixtureBars();
    market->builder = std::make_shared<const TestSnapshotBuilder>();
    market->optionChains = chains;
    market->chainsHome = &home;
    const EnginesFactory engines = [] { return LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()}; };
    auto search = makeParallelSearch(market, engines, base, 3, {}, &time,
                                     std::make_shared<SignalKit::SequentialUuidSource>(1));
    const auto values = drain(run(*search, grid));
    ASSERT_EQ(values.size(), serialValues.size());
    EXPECT_EQ(values.back().allResults(), serialValues.back().allResults());

    const std::set<PricedChains::Question> distinct(serialChains->questions.begin(), serialChains->questions.end());
    ASSERT_LT(distinct.size(), serialChains->questions.size()) << "combinations trade on the same bars";
    EXPECT_EQ(chains->questions.size(), distinct.size());
    EXPECT_EQ(std::set<PricedChains::Question>(chains->questions.begin(), chains->questions.end()), distinct);
    EXPECT_EQ(chains->threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

// A question the chains' thread can no longer take (its object is gone) is
// read as no quote: the search runs to its end and estimates the contracts.
TEST_F(ParameterOptimizerTest, ASearchWhoseChainsAreGoneEstimatesItsContracts) {
    auto grid = ParameterGrid::quick();
    grid.holdCandlesRequired = {2, 3};
    const auto unpriced = drain(run(*serial(), grid));

    auto chains = std::make_shared<PricedChains>();
    auto market = std::make_shared<SearchMarket>();
    market->bars = fixtureBars();
    market->builder = std::make_shared<const TestSnapshotBuilder>();
    market->optionChains = chains;
    {
        QObject gone;
        market->chainsHome = &gone;
    }
    const EnginesFactory engines = [] { return LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()}; };
    auto search = makeParallelSearch(market, engines, base, 3, {}, &time,
                                     std::make_shared<SignalKit::SequentialUuidSource>(1));
    const auto values = drain(run(*search, grid));
    ASSERT_EQ(values.size(), unpriced.size());
    EXPECT_EQ(values.back().allResults(), unpriced.back().allResults());
    EXPECT_TRUE(chains->questions.empty());
}

} // namespace
} // namespace LiveSimKit
