// Run summaries: the set-up record, complete()'s figures (break-even trades
// are losses, infinite profit factors), the leaderboards' filters and order,
// the statistics, and the store on a real file.
#include "StoreFixtures.h"

#include "LiveSimKit/store/SimulationRunStore.h"
#include "platform/Clock/ManualClock.h"
#include "platform/ObjectStore/RecordTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace LiveSimKit;
using namespace LiveSimStoreFixtures;

// closedAt is set, so complete() counts the position; a test that needs one still open resets that
// field. Fields not set here keep their defaults.
VirtualPosition closed(double realizedPnL, std::optional<OptionType> type = OptionType::call, std::int64_t contracts = 1) {
    VirtualPosition position;
    position.openedAt = minute(0);
    position.closedAt = minute(30);
    position.realizedPnL = realizedPnL;
    position.optionType = type;
    position.contracts = contracts;
    return position;
}

// n decides both the id and the preset name: the same n is the same stored run, and a test can
// recognise a run by "Preset n". The capital of 100'000 makes one percent of return equal to
// 1'000, which the return checks below rely on.
SimulationRunRecord setUp(const std::string& symbol, std::uint64_t n) {
    return SimulationRunRecord::make(ObjectStore::Uuid(uuid(n).bytes), symbol, SignalKit::Timeframe::m5, minute(0),
                                     minute(390), "Preset " + std::to_string(n), SignalKit::StrategyConfig{}, 100'000,
                                     0.005, 1, 10);
}

TEST(SimulationRunRecord, SetUpKeepsTheConfigurationAndStartsWithoutAnOutcome) {
    const SimulationRunRecord defaults;
    EXPECT_EQ(defaults.startingCapital, 100'000);
    EXPECT_EQ(defaults.endingEquity, 100'000);
    EXPECT_EQ(defaults.riskPerTrade, 0.005);
    EXPECT_EQ(defaults.minContracts, 1);
    EXPECT_EQ(defaults.maxContracts, 10);
    EXPECT_FALSE(defaults.completedAt || defaults.durationSeconds || defaults.configJSON || defaults.sharpeRatio);

    SignalKit::StrategyConfig config;
    config.risk.target1RR = 1.25;
    const auto record = SimulationRunRecord::make(ObjectStore::Uuid::random(), "SPY", SignalKit::Timeframe::m15,
                                                  minute(0), minute(390), "Tuned", config, 50'000, 0.01, 2, 4);
    EXPECT_EQ(record.timeframe, "m15");
    // Ending equity follows the starting capital passed in, not the default 100'000, so a run
    // without an outcome shows no gain or loss.
    EXPECT_EQ(record.endingEquity, 50'000);
    EXPECT_EQ(record.config(), config);

    // With no configuration the record still holds JSON, the text null, and config() reads that
    // back as empty. An absent configJSON is a different state, the one a default-made record has.
    const auto bare = SimulationRunRecord::make(ObjectStore::Uuid::random(), "SPY", SignalKit::Timeframe::m1,
                                                minute(0), minute(1), "None", std::nullopt, 1, 0, 0, 0);
    EXPECT_EQ(bare.configJSON, ObjectStore::Bytes(std::string("null")));
    EXPECT_FALSE(bare.config());
}

TEST(SimulationRunRecord, CompleteComputesTheOutcomeFromClosedPositions) {
    Clock::ManualClock clock(minute(0));
    // The records are not handed a clock, yet completedAt below equals clock.now(): record time
    // comes from this source while it is in scope, so it has to be made before the first record.
    const ObjectStore::RecordTimeSource time(clock);
    struct Case {
        const char* name;
        std::vector<VirtualPosition> positions;
        double endingEquity;
        std::int64_t trades, wins, losses;
        double winRate, largestWin, largestLoss, averageWin, averageLoss, profitFactor;
        std::int64_t contracts, calls, puts;
    };
    // Carries a profit of 500 and counts as a call, so wrongly including it would show in the
    // trade, win and contract figures of the cases that hold it.
    VirtualPosition open = closed(500);
    open.closedAt.reset();
    const double inf = std::numeric_limits<double>::infinity();
    // Values follow the order of Case's fields. In "two wins and a loss" the wins 100 and 50
    // average 75, the profit factor is 150/30 = 5 and the contracts are 2 + 3 + 1 = 6; the
    // position without an option type counts as neither call nor put. largestLoss keeps its sign
    // (-30) while averageLoss is an amount (30). A break-even trade adds a loss of 0, so the win
    // rate drops to 50 % but the gross loss stays 0 and the factor infinite.
    const std::vector<Case> cases = {
        {"no positions", {}, 100'500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"open positions only", {open}, 99'000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"two wins and a loss", {closed(100, OptionType::call, 2), closed(50, OptionType::put, 3), closed(-30, std::nullopt, 1), open},
         100'120, 3, 2, 1, 200.0 / 3.0, 100, -30, 75, 30, 5, 6, 1, 1},
        {"wins only", {closed(80), closed(20)}, 100'100, 2, 2, 0, 100, 80, 0, 50, 0, inf, 2, 2, 0},
        {"break-even is a loss", {closed(80), closed(0)}, 100'080, 2, 1, 1, 50, 80, 0, 80, 0, inf, 2, 2, 0},
        {"losses only", {closed(-10), closed(-40)}, 99'950, 2, 0, 2, 0, 0, -40, 0, 25, 0, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationRunRecord record = setUp("SPY", 1);
        // The record was set up just before this step, so the duration is 90 seconds in each case
        // although the clock keeps running from one case to the next.
        clock.advance(std::chrono::seconds(90));
        record.complete(c.positions, c.endingEquity, std::nullopt, 1.1);
        EXPECT_EQ(record.completedAt, clock.now());
        EXPECT_DOUBLE_EQ(*record.durationSeconds, 90);
        // Profit comes from the ending equity and not from the positions: "no positions" ends at
        // 100'500 and so earns 500 with zero trades.
        EXPECT_DOUBLE_EQ(record.totalPnL, c.endingEquity - 100'000);
        EXPECT_DOUBLE_EQ(record.returnPercent, (c.endingEquity - 100'000) / 1'000);
        EXPECT_EQ(record.totalTrades, c.trades);
        EXPECT_EQ(record.winningTrades, c.wins);
        EXPECT_EQ(record.losingTrades, c.losses);
        EXPECT_DOUBLE_EQ(record.winRate, c.winRate);
        EXPECT_EQ(record.largestWin, c.largestWin);
        EXPECT_EQ(record.largestLoss, c.largestLoss);
        EXPECT_EQ(record.averageWin, c.averageWin);
        EXPECT_EQ(record.averageLoss, c.averageLoss);
        EXPECT_EQ(record.profitFactor, c.profitFactor);
        EXPECT_EQ(record.totalContracts, c.contracts);
        EXPECT_EQ(record.callTrades, c.calls);
        EXPECT_EQ(record.putTrades, c.puts);
        // A drawdown that is not given is stored as 0, while the Sharpe ratio stays optional and
        // is kept as passed.
        EXPECT_EQ(record.maxDrawdown, 0);
        EXPECT_EQ(record.sharpeRatio, 1.1);
    }
    SimulationRunRecord broke = setUp("SPY", 2);
    // Returns are relative to the starting capital, so with none the gain of 10 is divided by zero
    // and the percentage is not finite.
    broke.startingCapital = 0;
    broke.complete({}, 10, 0.2, std::nullopt);
    EXPECT_FALSE(std::isfinite(broke.returnPercent));
    EXPECT_EQ(broke.maxDrawdown, 0.2);
}

class SimulationRunStoreTests : public ::testing::Test {
protected:
    std::filesystem::path path() const { return file.path(); }
    // The flags ask for an in-memory store and for sync; both are off here. Calling it again opens
    // another store on the same file, which is how the tests see what reached the disk.
    SimulationRunStore open() const {
        auto store = SimulationRunStore::open(false, false, path());
        EXPECT_TRUE(store) << (store ? "" : store.error().description);
        return std::move(*store);
    }
    // A completed run with `trades` closed trades at the given win rate
    // (percent, of 10 or fewer trades), return and profit factor.
    SimulationRunRecord run(const std::string& symbol, std::uint64_t n, std::int64_t trades, std::int64_t wins,
                            double endingEquity) {
        SimulationRunRecord record = setUp(symbol, n);
        std::vector<VirtualPosition> positions;
        for (std::int64_t i = 0; i < trades; ++i) {
            // The wins come first and pay 100 times n each, and the other trades lose 50. Run 6
            // with 5 wins in 6 trades has a factor of 3000/50 = 60. The ending equity is passed
            // separately and need not match these sums.
            positions.push_back(closed(i < wins ? 100.0 * static_cast<double>(n) : -50.0));
        }
        record.complete(positions, endingEquity, std::nullopt, std::nullopt);
        return record;
    }

    StoreFile file{"simulation-runs.store"};
    // Has to stay declared before `time`, which is built from it and is destroyed first.
    Clock::ManualClock clock{minute(0)};
    ObjectStore::RecordTimeSource time{clock};
};

TEST_F(SimulationRunStoreTests, RunsPersistAndListNewestFirstByExactSymbol) {
    {
        SimulationRunStore store = open();
        for (std::uint64_t n = 1; n <= 3; ++n) {
            // Gives the runs different creation times; without the step "newest first" would have
            // no definite order.
            clock.advance(std::chrono::minutes(1));
            ASSERT_TRUE(store.save(setUp(n == 2 ? "spy" : "SPY", n)));
        }
        auto all = store.fetchAll();
        ASSERT_TRUE(all);
        // The front is the newest run, "Preset 3". The edit is made on the stored object, and
        // saveChanges() writes it before this store goes out of scope and the file is opened
        // afresh.
        all->front().edit().complete(std::vector<VirtualPosition>{closed(10)}, 100'010, 0.01, 0.5);
        ASSERT_TRUE(store.saveChanges());
    }
    SimulationRunStore store = open();
    const auto all = store.fetchAll();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ((*all)[0]->presetName, "Preset 3");
    EXPECT_EQ((*all)[2]->presetName, "Preset 1");
    EXPECT_TRUE((*all)[0]->isCompleted()) << "saveChanges wrote the completed run";
    EXPECT_EQ((*all)[0]->config(), SignalKit::StrategyConfig{});

    // Runs 1 and 3 match. Run 2 was saved as "spy", and neither letter case nor surrounding blanks
    // are evened out.
    const auto spy = store.fetchRuns("SPY");
    ASSERT_TRUE(spy);
    EXPECT_EQ(spy->size(), 2u);
    EXPECT_TRUE(store.fetchRuns(" SPY")->empty());

    // Removes the middle run, the one stored as "spy". No saveChanges() follows, yet a second
    // store on the file already sees two runs.
    ASSERT_TRUE(store.remove((*all)[1]));
    EXPECT_EQ(open().fetchAll()->size(), 2u);
    // An id that is already stored replaces its run instead of adding one, so the count stays at
    // two.
    ASSERT_TRUE(store.save(**spy->begin())) << "saving a stored id again";
    EXPECT_EQ(open().fetchAll()->size(), 2u);
}

TEST_F(SimulationRunStoreTests, LeaderboardsFilterAndRankInTheStore) {
    SimulationRunStore store = open();
    const std::vector<SimulationRunRecord> runs = {
        run("SPY", 1, 4, 4, 100'400),  // 4 trades: only on the return board
        run("SPY", 2, 5, 5, 101'000),  // no losses: infinite factor
        run("SPY", 3, 6, 3, 100'500),  // factor 900/150 = 6
        run("SPY", 4, 10, 6, 100'200), // factor 2400/200 = 12
        run("SPY", 5, 8, 4, 99'800),   // factor 2000/200 = 10
    };
    for (const auto& record : runs) {
        ASSERT_TRUE(store.save(record));
    }
    SimulationRunRecord huge = run("SPY", 6, 6, 5, 100'000);
    // A finite factor can also be too large for the profit factor board: this run is absent there
    // but ranks second by win rate with 5/6, about 83 %.
    huge.profitFactor = 1000;
    ASSERT_TRUE(store.save(huge));

    const auto names = [](const std::vector<SimulationRunStore::RunRef>& refs) {
        std::vector<std::string> result;
        for (const auto& ref : refs) {
            result.push_back(ref->presetName);
        }
        return result;
    };
    // Run 1 also won 100 % of its trades but has only 4 of them, so it is left out. The rest rank
    // 100 %, 83 % and 60 %.
    EXPECT_EQ(names(*store.topRunsByWinRate(3)), (std::vector<std::string>{"Preset 2", "Preset 6", "Preset 4"}));
    EXPECT_EQ(names(*store.topRunsByReturn(2)), (std::vector<std::string>{"Preset 2", "Preset 3"}));
    // The limit of 10 is not what shortens this list: the infinite factors and the 1000 are
    // filtered out, leaving 12, 10 and 6.
    EXPECT_EQ(names(*store.topRunsByProfitFactor(10)), (std::vector<std::string>{"Preset 4", "Preset 5", "Preset 3"}));
    EXPECT_TRUE(store.topRunsByReturn(0)->empty());
    // A limit of zero or less gives an empty list. Passed straight to SQLite, a negative LIMIT
    // would mean no limit at all.
    EXPECT_TRUE(store.topRunsByWinRate(-1)->empty());
}

TEST_F(SimulationRunStoreTests, StatisticsCountCompletedRunsOnly) {
    SimulationRunStore store = open();
    // With no runs there is nothing to average, and the figures stay at their defaults.
    EXPECT_EQ(*store.statistics(), SimulationStatistics{});
    ASSERT_TRUE(store.save(run("SPY", 1, 4, 3, 102'000)));  // +2 %, 75 % wins
    ASSERT_TRUE(store.save(run("QQQ", 2, 2, 0, 99'000)));   // -1 %, 0 % wins
    ASSERT_TRUE(store.save(setUp("IWM", 3)));               // never completed
    const auto statistics = store.statistics();
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->totalRuns, 3);
    EXPECT_EQ(statistics->completedRuns, 2);
    EXPECT_EQ(statistics->totalTrades, 6);
    // The mean of the runs' own rates, (75 + 0) / 2. Pooling the trades would give 3 wins of 6, or
    // 50. The run that was never completed counts in totalRuns but does not pull the averages
    // down.
    EXPECT_DOUBLE_EQ(statistics->overallWinRate, 37.5);
    EXPECT_DOUBLE_EQ(statistics->bestReturn, 2);
    EXPECT_DOUBLE_EQ(statistics->worstReturn, -1);
    EXPECT_DOUBLE_EQ(statistics->averageReturn, 0.5);
}

TEST_F(SimulationRunStoreTests, SyncIsNotAvailableAndIsNotRetried) {
    const auto synced = SimulationRunStore::open(false, true, path());
    ASSERT_FALSE(synced);
    EXPECT_EQ(synced.error().kind, ObjectStore::StoreError::Kind::syncUnavailable);
    // The refusal comes before anything is created, so no empty store file is left behind.
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_TRUE(SimulationRunStore::open(true, true, std::nullopt)) << "in memory, the platform chooses";
}

} // namespace
