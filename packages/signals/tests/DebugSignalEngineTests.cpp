// The diagnostic engine: its line per bar and its signal away from VWAP.
#include "Fixtures.h"

#include "signals/engines/DebugSignalEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace SignalKitFixtures;
using namespace SignalKit;

// Collects what an engine writes. The engine's callback holds a pointer to this object, so it has
// to outlive every engine made from it, and lines from several engines add up in the same vector.
struct Recorded {
    std::vector<std::string> lines;
    DebugSignalEngine engine(std::int64_t interval) {
        // The line arrives as a view; emplace_back builds an owned string, so nothing depends on
        // the text living on after the call.
        return DebugSignalEngine(interval, [this](std::string_view line) { lines.emplace_back(line); },
                                 std::make_shared<SequentialUuidSource>());
    }
};

// All bars close at VWAP except the last, so the distance under test comes from lastClose alone.
// The average true range is fixed at 0.5.
MarketStateSnapshot bars(int count, double lastClose, double vwap = 100) {
    std::vector<Candle> candles;
    for (int i = 0; i < count; ++i) {
        candles.push_back(flat(at(600 + i), i + 1 == count ? lastClose : vwap));
    }
    auto snapshot = snapshotOver(candles, vwap, 0.5);
    return snapshot;
}

TEST(DebugSignalEngineTests, StaysSilentBelowThreeBars) {
    Recorded recorded;
    EXPECT_FALSE(recorded.engine(3).evaluate(bars(2, 101), StrategyConfig::defaultMVP()).has_value());
    EXPECT_TRUE(recorded.lines.empty());
}

TEST(DebugSignalEngineTests, WritesTheBarLineAndNeedsMoreThanACentOfDistance) {
    Recorded recorded;
    // Bar 3 is on the interval of 3, so only the distance of 0.008 holds the signal back. The line
    // is still written, with 0.008 / 100 = 0.00008 rounded to 0.0001.
    EXPECT_FALSE(recorded.engine(3).evaluate(bars(3, 100.008), StrategyConfig::defaultMVP()).has_value());
    EXPECT_EQ(recorded.lines,
              (std::vector<std::string>{"[DEBUG ENGINE] Bar 3: close=100.01 vwap=100.00 deviation=0.0001 atr=0.50"}));
}

TEST(DebugSignalEngineTests, SignalsAwayFromVWAPOnTheIntervalOrABigEnoughDeviation) {
    Recorded recorded;
    // A close below VWAP makes it a short with a risk of 0.5, so the targets lie at 99.5 - 0.5 =
    // 99.0 and 99.5 - 1.0 = 98.5.
    const auto signal = recorded.engine(3).evaluate(bars(3, 99.5), StrategyConfig::defaultMVP());
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->side, TradeSide::short_);
    EXPECT_EQ(signal->targets[0], (Target{"T1", 99.0, 1.0}));
    EXPECT_EQ(signal->targets[1], (Target{"T2", 98.5, 2.0}));
    EXPECT_EQ(signal->reasons, (std::vector<std::string>{"Debug signal - bar 3", "Deviation: 0.50%"}));
    EXPECT_EQ(signal->confidence, 0.8);
    EXPECT_EQ(signal->stopModel, StopModel::vwapInvalidation());
    EXPECT_EQ(recorded.lines.back(), "[DEBUG ENGINE] GENERATING SIGNAL: short at 99.50 stop=100.00");

    // Off the interval a deviation of exactly 0.1 % is not enough; more is.
    EXPECT_FALSE(recorded.engine(5).evaluate(bars(4, 100.1), StrategyConfig::defaultMVP()).has_value());
    // Bar 4 is not a multiple of 5, so the deviation of 0.2 % carries this signal by itself.
    EXPECT_TRUE(recorded.engine(5).evaluate(bars(4, 100.2), StrategyConfig::defaultMVP()).has_value());
    // A close at VWAP on the interval: no distance, no signal.
    EXPECT_FALSE(recorded.engine(4).evaluate(bars(4, 100), StrategyConfig::defaultMVP()).has_value());
}

TEST(DebugSignalEngineTests, AnIntervalOfZeroLeavesOnlyTheDeviationTest) {
    Recorded recorded;
    // Integer remainder by 0 is undefined, so the interval has to be tested before it is used. The
    // deviation of 0.05 % is then too small on its own.
    EXPECT_FALSE(recorded.engine(0).evaluate(bars(4, 100.05), StrategyConfig::defaultMVP()).has_value());
    EXPECT_TRUE(recorded.engine(0).evaluate(bars(4, 101), StrategyConfig::defaultMVP()).has_value());
    // In C++ 4 % -2 is 0, so a negative interval still matches bar 4, and the same 0.05 distance
    // that was refused above now signals.
    EXPECT_TRUE(recorded.engine(-2).evaluate(bars(4, 100.05), StrategyConfig::defaultMVP()).has_value());
}

} // namespace
