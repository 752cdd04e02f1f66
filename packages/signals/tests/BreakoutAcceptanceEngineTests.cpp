// The breakout acceptance engine on a hand-checkable day: a PDH break at
// 101, an extreme of 105 and a pullback to 103 (50 % of the 4-point
// extension), held above VWAP at 100 on accelerating volume.
#include "Fixtures.h"

#include "signals/engines/BreakoutAcceptanceSignalEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using namespace SignalKitFixtures;
using namespace SignalKit;

// The two inputs of one evaluation, kept together so that a test can change either before calling
// evaluate.
struct Fixture {
    MarketStateSnapshot snapshot;
    StrategyConfig config = StrategyConfig::defaultMVP();
};

// Index 4 is the bar under evaluation; tests that need another ending overwrite that element and
// leave the four bars before it as they are.
std::vector<Candle> breakoutCandles() {
    return {
        candle(at(600), 100.2, 100.6, 100.1, 100.5),
        candle(at(601), 100.5, 102.0, 100.4, 101.5), // crosses PDH 101
        candle(at(602), 101.5, 105.0, 101.4, 104.5), // the extreme
        candle(at(603), 104.5, 104.6, 103.0, 103.8), // pullback low 103
        candle(at(604), 103.8, 104.2, 103.6, 104.0),
    };
}

// Every level and volume is set here so that the unchanged fixture gives a confirmed signal. A
// test that changes one input can then put a missing signal down to that change. VWAP is the 100
// passed to snapshotOver.
Fixture breakoutFixture(std::vector<Candle> candles = breakoutCandles()) {
    Fixture fixture;
    fixture.snapshot = snapshotOver(std::move(candles), 100);
    auto& s = fixture.snapshot;
    s.volumeAvg = 1000;
    s.volumeNow = 1500;
    // The last close of 104 is above both this level and the opening-range high of 102; the
    // prior-day high is the one expected as trigger.
    s.pdh = 101;
    s.pdl = 95;
    s.orh = 102;
    s.orl = 96;
    // The upper edge comes first. At 100.5 it lies under the pullback low of 103, so the pullback
    // does not return into the area.
    s.valueArea = ValueArea{100.5, 99, {}, {}};
    return fixture;
}

// Each call builds a new engine with its own source counting from 1, so no state or id carries
// over from an earlier evaluation.
std::optional<TradeSignal> evaluate(const Fixture& fixture) {
    return BreakoutAcceptanceSignalEngine(std::make_shared<SequentialUuidSource>())
        .evaluate(fixture.snapshot, fixture.config);
}

TEST(BreakoutAcceptanceEngineTests, ProposesALongAfterAHeldBreakAndAnOrderlyPullback) {
    const auto signal = evaluate(breakoutFixture());
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->strategyType, StrategyType::breakoutAcceptance);
    EXPECT_EQ(signal->side, TradeSide::long_);
    EXPECT_EQ(signal->timestamp, at(604));
    EXPECT_EQ(signal->triggerLevel, (KeyLevel{KeyLevelType::pdh, 101}));
    EXPECT_EQ(signal->entryModel, EntryModel::reclaimHoldAfterPullback);
    EXPECT_EQ(signal->stopModel, StopModel::vwapInvalidation());
    // The stop stands at the VWAP, 4 below the close, and the targets are 1
    // and 2 of that risk.
    EXPECT_EQ(signal->stopPrice, std::optional<double>(100));
    // Fatal on purpose: the lines below index into targets.
    ASSERT_EQ(signal->targets.size(), 2u);
    EXPECT_EQ(signal->targets[0], (Target{"T1", 108, 1}));
    EXPECT_EQ(signal->targets[1], (Target{"T2", 112, 2}));
    // The order is part of the contract; other tests here read reasons[1] as the level and the
    // last entry as the withdrawal.
    EXPECT_EQ(signal->reasons, (std::vector<std::string>{"Direction filter: price above VWAP", "Key level break: PDH",
                                                         "Volume acceleration", "Acceptance hold 2 candles",
                                                         "Pullback 50.00%"}));
    EXPECT_DOUBLE_EQ(signal->confidence, 0.85);
    EXPECT_EQ(signal->state, SignalState::confirmed);
    EXPECT_EQ(signal->id.toString(), "00000000-0000-4000-8000-000000000001");
}

TEST(BreakoutAcceptanceEngineTests, WithdrawsThePreviousBarsSignalWhenPriceClosesBackBelowVWAP) {
    auto candles = breakoutCandles();
    // The close of 99.9 is under the VWAP of 100, while the four earlier bars still hold the
    // break, so there is a previous signal to withdraw.
    candles[4] = candle(at(604), 103.8, 103.9, 99.8, 99.9);
    const auto signal = evaluate(breakoutFixture(candles));
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->state, SignalState::invalidated);
    EXPECT_EQ(signal->side, TradeSide::long_);
    EXPECT_EQ(signal->timestamp, at(604));
    // The five reasons of the original signal are kept and the withdrawal is appended as the
    // sixth.
    ASSERT_EQ(signal->reasons.size(), 6u);
    EXPECT_EQ(signal->reasons.back(), "VWAP invalidation");
    // The withdrawn signal is the previous bar's: its targets come from that bar's close.
    EXPECT_DOUBLE_EQ(signal->targets[0].price, 107.6);
}

TEST(BreakoutAcceptanceEngineTests, GatesEndTheEvaluationWithoutASignal) {
    struct Case {
        const char* name;
        // Edits the case's own fixture in place before it is evaluated.
        std::function<void(Fixture&)> change;
        bool signals;
    };
    // Several cases stand on either side of a limit. Volume passes at 1200, which is 1.2 times the
    // average of 1000, and fails at 1199.99. The pullback ratio is 2 / 4 = 0.5, so a minimum of
    // 0.5 admits it and a maximum of 0.49 does not. The pullback bar closes at 103.8, so a VWAP of
    // 103.8 passes and 103.81 fails, though the last close of 104 is above both. The last close
    // itself must be strictly above VWAP.
    const std::vector<Case> cases = {
        {"two candles", [](Fixture& f) { f.snapshot.candleSeries = f.snapshot.candleSeries.prefix(2); }, false},
        {"close at VWAP", [](Fixture& f) { f.snapshot.vwap = 104; }, false},
        {"no average volume", [](Fixture& f) { f.snapshot.volumeAvg = 0; }, false},
        {"volume just short", [](Fixture& f) { f.snapshot.volumeNow = 1199.99; }, false},
        {"volume exactly at the multiple", [](Fixture& f) { f.snapshot.volumeNow = 1200; }, true},
        {"hold of zero", [](Fixture& f) { f.config.breakoutAcceptance.holdCandlesRequired = 0; }, false},
        {"hold longer than the series", [](Fixture& f) { f.config.breakoutAcceptance.holdCandlesRequired = 6; },
         false},
        {"no allowed level", [](Fixture& f) { f.config.breakoutAcceptance.allowedLevels = {}; }, false},
        {"pullback ratio at the maximum", [](Fixture&) {}, true},
        {"pullback ratio at the minimum", [](Fixture& f) { f.config.breakoutAcceptance.pullbackFibMin = 0.5; }, true},
        {"pullback deeper than the maximum", [](Fixture& f) { f.config.breakoutAcceptance.pullbackFibMax = 0.49; },
         false},
        {"pullback low at the value-area high",
         [](Fixture& f) { f.snapshot.valueArea = ValueArea{103, 99, {}, {}}; }, false},
        {"no value area to return into", [](Fixture& f) { f.snapshot.valueArea.reset(); }, true},
        {"a pullback close one cent under VWAP", [](Fixture& f) { f.snapshot.vwap = 103.81; }, false},
        {"a pullback close exactly at VWAP", [](Fixture& f) { f.snapshot.vwap = 103.8; }, true},
        {"not a number volume", [](Fixture& f) { f.snapshot.volumeNow = std::nan(""); }, false},
        {"not a number close",
         [](Fixture& f) {
             auto candles = breakoutCandles();
             // Every ordered comparison with not a number is false, so a gate that only asks
             // whether the close is at or below VWAP would let this bar through.
             candles[4].close = std::nan("");
             f.snapshot.candleSeries = CandleSeries(candles);
         },
         false},
        {"infinite prior-day high",
         [](Fixture& f) {
             // Both highs are made infinite, because an opening-range high left at 102 would still
             // be a finite level to break and the result would no longer rest on the infinity.
             f.snapshot.pdh = std::numeric_limits<double>::infinity();
             f.snapshot.orh = std::numeric_limits<double>::infinity();
         },
         false},
    };
    for (const auto& testCase : cases) {
        // A new fixture per case keeps one case's change out of the next.
        auto fixture = breakoutFixture();
        testCase.change(fixture);
        const auto signal = evaluate(fixture);
        // A withdrawn signal also has a value, so the state is checked too; false therefore means
        // either nothing or an invalidated signal.
        EXPECT_EQ(signal.has_value() && signal->state == SignalState::confirmed, testCase.signals) << testCase.name;
    }
}

TEST(BreakoutAcceptanceEngineTests, AnExtremeOnTheLastBarLeavesNoPullback) {
    auto candles = breakoutCandles();
    // The high of 105.5 passes the earlier 105 and moves the extreme to the last index, after
    // which no bar is left to pull back.
    candles[4] = candle(at(604), 103.8, 105.5, 103.6, 105.2);
    EXPECT_FALSE(evaluate(breakoutFixture(candles)).has_value());
}

TEST(BreakoutAcceptanceEngineTests, PicksTheOpeningRangeHighWhenThePriorDayHighIsNotBroken) {
    auto fixture = breakoutFixture();
    // Bar 602 trades up to 105 but closes exactly at 104.5, so no close is above this level. The
    // opening-range high then takes over at 101, which keeps the extension at 4 and the pullback
    // at 50 %.
    fixture.snapshot.pdh = 104.5;
    fixture.snapshot.orh = 101;
    const auto signal = evaluate(fixture);
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->triggerLevel.type, KeyLevelType::orh);
    EXPECT_EQ(signal->reasons[1], "Key level break: ORH");
}

TEST(BreakoutAcceptanceEngineTests, LowVolumeNodesCountOnlyBelowTheCloseForALong) {
    auto fixture = breakoutFixture();
    // With only this type allowed, the broken prior-day and opening-range highs cannot supply the
    // trigger.
    fixture.config.breakoutAcceptance.allowedLevels = {KeyLevelType::lvn};
    fixture.snapshot.valueArea = ValueArea{100.5, 99, {}, {104.5, 106}};
    EXPECT_FALSE(evaluate(fixture).has_value());
    // Of the nodes below the close of 104 the nearest, 101, is chosen over 98; 104.5 is nearer
    // still but lies above.
    fixture.snapshot.valueArea = ValueArea{100.5, 99, {}, {98, 101, 104.5}};
    const auto signal = evaluate(fixture);
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->triggerLevel, (KeyLevel{KeyLevelType::lvn, 101}));
}

TEST(BreakoutAcceptanceEngineTests, KeyLevelHelpersFollowTheirRules) {
    using Engine = BreakoutAcceptanceSignalEngine;
    const ValueArea area{0, 0, {}, {95, 100, 105}};
    // A long looks for the nearest node below the price, a short for the nearest above. With none
    // on that side the nearest on the other side is returned: 95 for a long at 90, 105 for a short
    // at 110. A result alone is therefore no proof that the level was broken.
    EXPECT_EQ(Engine::nearestLVN(TradeSide::long_, area, 102), 100);
    EXPECT_EQ(Engine::nearestLVN(TradeSide::long_, area, 90), 95);
    EXPECT_EQ(Engine::nearestLVN(TradeSide::short_, area, 102), 105);
    EXPECT_EQ(Engine::nearestLVN(TradeSide::short_, area, 110), 105);
    EXPECT_FALSE(Engine::nearestLVN(TradeSide::long_, ValueArea{}, 100).has_value());

    // The closes cross 100 upwards at index 1 and 3 and downwards at index 2; the latest crossing
    // in the asked direction counts.
    const std::vector<Candle> crossings = {flat(at(0), 99), flat(at(1), 101), flat(at(2), 99.5), flat(at(3), 100.5)};
    EXPECT_EQ(Engine::lastCrossIndex(crossings, TradeSide::long_, 100), 3u);
    EXPECT_EQ(Engine::lastCrossIndex(crossings, TradeSide::short_, 100), 2u);
    // A crossing needs a bar before it, so a single candle has none.
    EXPECT_FALSE(Engine::lastCrossIndex(std::span(crossings).first(1), TradeSide::long_, 100).has_value());
}

} // namespace
