// The mean-reversion engine on a hand-checkable bar: VWAP 100, ATR 1, a
// close at 97.5 (2.5 ATRs below, under the value area 99 to 101) on a
// rejection candle with a lower wick twice its body.
#include "Fixtures.h"

#include "signals/engines/MeanReversionSignalEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SignalKitFixtures;
using namespace SignalKit;

// Inputs are held by value, so a test can change its own copy of the snapshot or the settings
// before evaluate reads both.
struct Fixture {
    MarketStateSnapshot snapshot;
    StrategyConfig config = StrategyConfig::defaultMVP();
};

// A prior bar that is no signal itself (its lower wick is short).
const Candle quietPrior = candle(at(600), 98.5, 98.6, 97.9, 98.0);
const Candle rejection = candle(at(601), 97.25, 97.6, 96.75, 97.5);

// The last candle is the bar being judged, so lists passed in must run from oldest to newest.
Fixture fixture(std::vector<Candle> candles = {quietPrior, rejection}) {
    Fixture f;
    f.snapshot = snapshotOver(std::move(candles), 100, 1);
    // The high comes first: 101 is the upper edge and 99 the lower. Swapping them would change
    // which side of the area the 97.5 close is on.
    f.snapshot.valueArea = ValueArea{101, 99, {}, {}};
    return f;
}

// Builds a new engine and id source on each call, so no result can depend on an earlier
// evaluation; whatever the engine knows of past bars comes from the snapshot's series.
std::optional<TradeSignal> evaluate(const Fixture& f) {
    return MeanReversionSignalEngine(std::make_shared<SequentialUuidSource>()).evaluate(f.snapshot, f.config);
}

TEST(MeanReversionEngineTests, ProposesALongBackToTheMeanAfterARejection) {
    const auto signal = evaluate(fixture());
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->strategyType, StrategyType::meanReversion);
    EXPECT_EQ(signal->side, TradeSide::long_);
    // The level that triggers the trade is the mean itself, 100, carried under the lvn type.
    EXPECT_EQ(signal->triggerLevel, (KeyLevel{KeyLevelType::lvn, 100}));
    EXPECT_EQ(signal->entryModel, EntryModel::rejectionBreakdown);
    EXPECT_EQ(signal->stopModel, StopModel::atrBased(1.5));
    ASSERT_TRUE(signal->stopPrice.has_value());
    // The close less 1.5 ATRs: 97.5 - 1.5 * 1 = 96.0. The reward ratios below divide by this same
    // 1.5.
    EXPECT_DOUBLE_EQ(*signal->stopPrice, 96.0);
    ASSERT_EQ(signal->targets.size(), 2u);
    // Stop 96.0, risk 1.5: the mean is 2.5 away (rr 5/3), the value-area high 3.5 (rr 7/3).
    EXPECT_EQ(signal->targets[0].label, "T1 (Mean)");
    EXPECT_EQ(signal->targets[0].price, 100);
    EXPECT_DOUBLE_EQ(signal->targets[0].rr, 2.5 / 1.5);
    EXPECT_EQ(signal->targets[1].label, "T2 (VA Edge)");
    EXPECT_EQ(signal->targets[1].price, 101);
    EXPECT_DOUBLE_EQ(signal->targets[1].rr, 3.5 / 1.5);
    EXPECT_EQ(signal->reasons,
              (std::vector<std::string>{"Extension: 2.50x ATR (req: 2.0x)", "Outside value area (below VAL)",
                                        "Rejection: 2.0x wick/body ratio"}));
    // Extension score 0.45, reward score capped at 0.2, plus 0.1.
    EXPECT_DOUBLE_EQ(signal->confidence, 0.75);
}

// The order of the reasons is part of what is compared, so moving a check inside the engine
// changes this result even if the trade stays the same.
TEST(MeanReversionEngineTests, ListsEveryConfirmationInTheOrderTheyAreChecked) {
    // The prior bar's high (97.5) lies under the rejection's (97.6): a
    // one-bar micro-structure break. Its body is too small to be a rejection.
    auto f = fixture({candle(at(600), 97.45, 97.5, 97.3, 97.46), rejection});
    f.config.meanReversion.microStructureBreakRequired = true;
    f.config.meanReversion.microStructureLookback = 1;
    const auto signal = evaluate(f);
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->state, SignalState::confirmed);
    EXPECT_EQ(signal->reasons,
              (std::vector<std::string>{"Extension: 2.50x ATR (req: 2.0x)", "Outside value area (below VAL)",
                                        "Rejection: 2.0x wick/body ratio", "Micro-structure break confirmed"}));

    // A confirmation that is switched off leaves no reason at all, and the remaining ones keep
    // their order. This differs from a required value area that is absent, which is reported as
    // N/A.
    f.config.meanReversion.requiresRejectionCandle = false;
    f.config.meanReversion.requireOutsideValueArea = false;
    const auto plain = evaluate(f);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->reasons,
              (std::vector<std::string>{"Extension: 2.50x ATR (req: 2.0x)", "Micro-structure break confirmed"}));
}

TEST(MeanReversionEngineTests, WithdrawsThePreviousLongWhenTheExtensionLowBreaks) {
    // The third bar has a low of 96.5 and a close of 96.74, both under the rejection bar's low of
    // 96.75. It is no rejection itself: it closes below its open, and its 0.24 lower wick is
    // shorter than its 0.26 body. The signal therefore comes from looking back at the bar before.
    const auto signal = evaluate(fixture({quietPrior, rejection, candle(at(602), 97.0, 97.1, 96.5, 96.74)}));
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->state, SignalState::invalidated);
    // The withdrawal is stamped with the bar that broke the low, not with the bar that gave the
    // long.
    EXPECT_EQ(signal->timestamp, at(602));
    EXPECT_EQ(signal->reasons.back(), "Extension low broken - trend continuation");
    EXPECT_EQ(signal->targets[1].price, 101);
}

TEST(MeanReversionEngineTests, EachConfirmationAndTheRiskRulesCanRefuseTheTrade) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
        bool signals;
    };
    // The last two cases set the reward floor at half the risk. With the mean 2.5 away, a stop of
    // 5 ATRs gives 2.5 / 5 = 0.5 and is accepted, while 5.01 gives about 0.499 and is refused.
    const std::vector<Case> cases = {
        {"one candle", [](Fixture& f) { f.snapshot.candleSeries = f.snapshot.candleSeries.droppingLast(); }, false},
        {"zero ATR", [](Fixture& f) { f.snapshot.atr14 = 0; }, false},
        {"ATR not a number", [](Fixture& f) { f.snapshot.atr14 = std::nan(""); }, false},
        {"close at the mean", [](Fixture& f) { f.snapshot.vwap = 97.5; }, false},
        {"stretch short of the multiple", [](Fixture& f) { f.config.meanReversion.extensionATRMultiplier = 2.6; },
         false},
        {"stretch exactly the multiple", [](Fixture& f) { f.config.meanReversion.extensionATRMultiplier = 2.5; },
         true},
        {"close on the value-area low", [](Fixture& f) { f.snapshot.valueArea = ValueArea{101, 97.5, {}, {}}; },
         false},
        {"rejection candle closing below its open",
         [](Fixture& f) {
             // The lower wick is 97.5 - 96.5 = 1.0 against a body of 0.3, well over the ratio, so
             // the refusal comes from the direction of the body.
             f.snapshot.candleSeries = CandleSeries({quietPrior, candle(at(601), 97.8, 97.9, 96.5, 97.5)});
         },
         false},
        {"micro-structure break over no bars",
         [](Fixture& f) {
             f.config.meanReversion.microStructureBreakRequired = true;
             // An empty window has no high to exceed, and that counts as no break rather than as
             // one trivially met.
             f.config.meanReversion.microStructureLookback = 0;
         },
         false},
        {"micro-structure lookback longer than the series",
         [](Fixture& f) {
             f.config.meanReversion.microStructureBreakRequired = true;
             // This is the largest signed 32-bit value, so adding even one to it in that width
             // would overflow. A window the series cannot fill must simply refuse.
             f.config.meanReversion.microStructureLookback = 2'147'483'647;
         },
         false},
        {"no stop distance", [](Fixture& f) { f.config.meanReversion.stopATRMultiplier = 0; }, false},
        {"mean closer than half the risk", [](Fixture& f) { f.config.meanReversion.stopATRMultiplier = 5.01; }, false},
        {"mean exactly half the risk", [](Fixture& f) { f.config.meanReversion.stopATRMultiplier = 5; }, true},
    };
    for (const auto& testCase : cases) {
        // Starts from a fresh fixture each time, so one case's change cannot leak into the next.
        auto f = fixture();
        testCase.change(f);
        const auto signal = evaluate(f);
        // An invalidated signal counts as a refusal here, so has_value alone would not be enough.
        EXPECT_EQ(signal.has_value() && signal->state == SignalState::confirmed, testCase.signals) << testCase.name;
    }
}

TEST(MeanReversionEngineTests, MeanAndValueAreaFallBacksKeepTheirLabels) {
    auto f = fixture();
    f.config.meanReversion.meanType = MeanType::ema50;
    // With ema50 chosen but not yet set on the snapshot, the target is the VWAP of 100. Once a
    // value is present, as below, it takes over.
    EXPECT_EQ(evaluate(f)->targets[0].price, 100);
    f.snapshot.ema50 = 99.9;
    EXPECT_EQ(evaluate(f)->targets[0].price, 99.9);

    f = fixture();
    f.snapshot.valueArea.reset();
    const auto signal = evaluate(f);
    ASSERT_TRUE(signal.has_value());
    // The default settings ask for a close outside the value area, yet a missing area does not
    // block the trade. The second target then falls back to the mean, 100, under its usual label.
    EXPECT_EQ(signal->reasons[1], "Value area: N/A");
    EXPECT_EQ(signal->targets[1].label, "T2 (VA Edge)");
    EXPECT_EQ(signal->targets[1].price, 100);
}

// The window is the bars just before the last one, and the last bar's high or low is what must
// pass it.
TEST(MeanReversionEngineTests, AMicroStructureBreakNeedsTheLastBarBeyondTheWindow) {
    const std::vector<Candle> bars = {candle(at(0), 1, 10, 5, 6), candle(at(1), 1, 9, 6, 6), candle(at(2), 1, 10.5, 4, 6)};
    // Over two bars the window's highest high is 10 and its lowest low 5. The last bar reaches
    // 10.5 and 4, so it breaks both ways, although its close of 6 passes neither.
    EXPECT_TRUE(MeanReversionSignalEngine::microStructureBreak(bars, TradeSide::long_, 2));
    EXPECT_TRUE(MeanReversionSignalEngine::microStructureBreak(bars, TradeSide::short_, 2));
    // A lookback of 3 needs four bars, three for the window and one to judge, and there are three
    // here.
    EXPECT_FALSE(MeanReversionSignalEngine::microStructureBreak(bars, TradeSide::long_, 3));
    // With the first two bars alone, the last high is 9 against a window high of 10.
    EXPECT_FALSE(MeanReversionSignalEngine::microStructureBreak(std::span(bars).first(2), TradeSide::long_, 1));
}

} // namespace
