// The V10 engine on a hand-checkable session: 20 settle bars from 14:30 UTC
// closing at 101, then a break of the prior-day high (102) at 14:51 held at
// 14:52, with VWAP at 100, ATR 1 and a bullish EMA stack. The replay's daily
// rules (settle bars, entry window, one signal per level, re-entry, limits)
// are shown by varying that day.
#include "Fixtures.h"

#include "signals/engines/V10BreakoutAcceptanceEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace SignalKitFixtures;
using namespace SignalKit;

constexpr int sessionStart = 14 * 60 + 30;

std::vector<Candle> sessionCandles(std::vector<Candle> afterSettle) {
    std::vector<Candle> candles;
    for (int j = 0; j < 20; ++j) {
        candles.push_back(flat(at(sessionStart + j), 101));
    }
    for (auto& candle : afterSettle) {
        candles.push_back(candle);
    }
    return candles;
}

std::vector<Candle> breakAndHold() {
    return {
        flat(at(sessionStart + 20), 101.5),
        candle(at(sessionStart + 21), 101.6, 102.9, 101.6, 102.5),
        candle(at(sessionStart + 22), 102.5, 103.0, 102.4, 102.8),
    };
}

MarketStateSnapshot sessionSnapshot(std::vector<Candle> candles) {
    auto s = snapshotOver(std::move(candles), 100, 1);
    s.vwapSlope = 0.02;
    s.pdh = 102;
    s.pdl = 95;
    s.orh = 103;
    s.orl = 97;
    s.ema9 = 101;
    s.ema20 = 100.5;
    s.ema50 = 100;
    s.ema200 = 99;
    s.mri = 1.0;
    s.rsi14 = 55;
    s.roc10 = 0.1;
    s.volRatio = 1.5;
    s.bodyRatio = 0.6;
    s.emaStackBull = 3;
    s.emaStackBear = 0;
    return s;
}

std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot, const StrategyConfig& config) {
    return V10BreakoutAcceptanceEngine(std::make_shared<SequentialUuidSource>()).evaluate(snapshot, config);
}

TEST(V10BreakoutAcceptanceEngineTests, BreakAndHoldOfThePriorDayHighOnTheLastBar) {
    const auto signal = evaluate(sessionSnapshot(sessionCandles(breakAndHold())), StrategyConfig::defaultMVP());
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->side, TradeSide::long_);
    EXPECT_EQ(signal->timestamp, at(sessionStart + 22));
    EXPECT_EQ(signal->triggerLevel, (KeyLevel{KeyLevelType::pdh, 102}));
    EXPECT_EQ(signal->entryModel, EntryModel::breakHold);
    EXPECT_EQ(signal->stopModel, StopModel::atrBased(1.5));
    EXPECT_EQ(signal->reasons,
              (std::vector<std::string>{"Break+hold PDH at 102.00", "MRI green (1.0)", "VWAP aligned", "Bullish regime",
                                        "Vol 1.5x", "Momentum 0.10", "Strong body"}));
    EXPECT_EQ(signal->confidence, 1.0);
    // The stop lies 1.5 ATR below the VWAP (the lower of it and the level):
    // 98.5, a risk of 4.3 from the close of 102.8, which the targets multiply.
    ASSERT_TRUE(signal->stopPrice.has_value());
    EXPECT_NEAR(*signal->stopPrice, 98.5, 1e-9);
    ASSERT_EQ(signal->targets.size(), 2u);
    EXPECT_NEAR(signal->targets[0].price, 107.1, 1e-9);
    EXPECT_NEAR(signal->targets[1].price, 111.4, 1e-9);
    EXPECT_EQ(signal->targets[0].rr, 1.0);
    EXPECT_EQ(signal->state, SignalState::confirmed);
}

TEST(V10BreakoutAcceptanceEngineTests, TheSignalCarriesItsStopAndItsTargetsAreMultiplesOfThatStopsRisk) {
    // The break-and-hold bar closes at 102.8 above the prior-day high of 102,
    // with VWAP 100 and ATR 1.
    struct Case {
        const char* description;
        double stopATRMultiplier;
        double minATRDistance;
        double target1RR;
        double target2RR;
        double stop;
        const char* anchor; // what the stop's rule counts its ATRs from
    };
    const Case cases[] = {
        {"the preset's multiples: 1.5 ATR below the VWAP", 1.5, 0.4, 0.8, 1.5, 98.5, "VWAP"},
        {"a wider multiple moves the stop with it", 3.0, 0.4, 1.0, 2.0, 97.0, "VWAP"},
        {"the structural stop nearer than the floor: the floor of 4 ATR holds", 0.5, 4.0, 1.0, 2.0, 98.8, "entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        auto config = StrategyConfig::defaultMVP();
        config.breakoutAcceptance.stopATRMultiplier = c.stopATRMultiplier;
        config.breakoutAcceptance.minATRDistance = c.minATRDistance;
        config.risk.target1RR = c.target1RR;
        config.risk.target2RR = c.target2RR;
        const auto signal = evaluate(sessionSnapshot(sessionCandles(breakAndHold())), config);
        ASSERT_TRUE(signal.has_value());
        ASSERT_TRUE(signal->stopPrice.has_value());
        EXPECT_NEAR(*signal->stopPrice, c.stop, 1e-9);
        EXPECT_EQ(signal->stopModel, StopModel::atrBased(c.stopATRMultiplier));
        const double risk = 102.8 - *signal->stopPrice;
        // With an ATR of 1, the distance in ATRs is the distance itself.
        ASSERT_TRUE(signal->stopDistanceATR.has_value());
        EXPECT_NEAR(*signal->stopDistanceATR, risk, 1e-9);
        EXPECT_EQ(signal->stopAnchor, std::optional<std::string>(c.anchor));
        ASSERT_EQ(signal->targets.size(), 2u);
        for (const auto& target : signal->targets) {
            EXPECT_NEAR(target.price - 102.8, target.rr * risk, 1e-9) << target.label;
        }
        EXPECT_EQ(signal->targets[0].rr, c.target1RR);
    }
}

TEST(V10BreakoutAcceptanceEngineTests, AnAbsentPriorDayLevelNeverBreaks) {
    auto snapshot = sessionSnapshot(sessionCandles(breakAndHold()));
    snapshot.pdh.reset();
    snapshot.pdl.reset();
    EXPECT_FALSE(evaluate(snapshot, StrategyConfig::defaultMVP()).has_value());
}

TEST(V10BreakoutAcceptanceEngineTests, ALevelSignalledOnAnEarlierBarIsQuietUnlessReentryIsAllowed) {
    auto candles = breakAndHold();
    candles.push_back(flat(at(sessionStart + 23), 102.9));
    candles.push_back(flat(at(sessionStart + 24), 102.95));
    candles.push_back(flat(at(sessionStart + 25), 102.98));
    auto config = StrategyConfig::defaultMVP();
    for (std::size_t bars = 4; bars <= 6; ++bars) {
        auto shortened = sessionCandles(std::vector<Candle>(candles.begin(), candles.begin() + bars));
        EXPECT_FALSE(evaluate(sessionSnapshot(shortened), config).has_value()) << bars;
    }
    config.breakoutAcceptance.allowReentry = true;
    config.breakoutAcceptance.reentryCooldownBars = 1;
    config.breakoutAcceptance.proximityATR = 0;
    const auto again = evaluate(sessionSnapshot(sessionCandles(candles)), config);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->timestamp, at(sessionStart + 25));
    EXPECT_EQ(again->triggerLevel.type, KeyLevelType::pdh);
}

TEST(V10BreakoutAcceptanceEngineTests, SettleBarsAndTheUtcEntryWindowDecideWhichBarsAreReplayed) {
    const auto snapshot = sessionSnapshot(sessionCandles(breakAndHold()));
    struct Case {
        const char* name;
        int settle;
        int hold;
        int from;
        int to;
        bool signals;
    };
    const Case cases[] = {
        {"settle bars cover the day", 23, 2, 14 * 60 + 50, 19 * 60 + 30, false},
        {"a negative settle count replays from the first bar", -5, 2, 14 * 60 + 50, 19 * 60 + 30, true},
        {"window opening on the signal bar", 20, 1, 14 * 60 + 52, 19 * 60 + 30, true},
        {"window opening a minute after it", 20, 1, 14 * 60 + 53, 19 * 60 + 30, false},
        {"window closing on the signal bar", 20, 2, 14 * 60 + 50, 14 * 60 + 52, true},
        {"window closing a minute before it", 20, 2, 14 * 60 + 50, 14 * 60 + 51, false},
    };
    for (const auto& testCase : cases) {
        auto config = StrategyConfig::defaultMVP();
        auto& b = config.breakoutAcceptance;
        b.orSettleBars = testCase.settle;
        b.holdCandlesRequired = testCase.hold;
        b.minEntryHourUTC = testCase.from / 60;
        b.minEntryMinuteUTC = testCase.from % 60;
        b.maxEntryHourUTC = testCase.to / 60;
        b.maxEntryMinuteUTC = testCase.to % 60;
        EXPECT_EQ(evaluate(snapshot, config).has_value(), testCase.signals) << testCase.name;
    }
}

TEST(V10BreakoutAcceptanceEngineTests, OnlyTheFirstLevelOfASideCanBeReturnedFromTheLastBar) {
    auto snapshot = sessionSnapshot(sessionCandles(breakAndHold()));
    snapshot.orh = 101.9;
    auto config = StrategyConfig::defaultMVP();
    config.breakoutAcceptance.proximityATR = 0.05;
    for (const int limit : {1, 3}) {
        config.breakoutAcceptance.maxSignalsPerDay = limit;
        const auto signal = evaluate(snapshot, config);
        ASSERT_TRUE(signal.has_value());
        EXPECT_EQ(signal->triggerLevel.type, KeyLevelType::pdh) << limit;
    }
    config.breakoutAcceptance.allowedLevels.erase(KeyLevelType::pdh);
    EXPECT_EQ(evaluate(snapshot, config)->triggerLevel.type, KeyLevelType::orh);
    config.breakoutAcceptance.maxSignalsPerDay = 0;
    EXPECT_FALSE(evaluate(snapshot, config).has_value());
}

TEST(V10BreakoutAcceptanceEngineTests, ALevelExactlyAtTheProximityDistanceMaySignalButNotCloser) {
    // PDH (102) signals at 14:51 with a hold of 1; ORH (102.5) breaks at 14:52, 0.5 ATR away.
    auto snapshot = sessionSnapshot(sessionCandles(breakAndHold()));
    snapshot.orh = 102.5;
    auto config = StrategyConfig::defaultMVP();
    config.breakoutAcceptance.holdCandlesRequired = 1;
    const auto signal = evaluate(snapshot, config);
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->triggerLevel.type, KeyLevelType::orh);
    config.breakoutAcceptance.proximityATR = 0.51;
    EXPECT_FALSE(evaluate(snapshot, config).has_value());
}

TEST(V10BreakoutAcceptanceEngineTests, OnlyTheLastCandlesUtcDayIsReplayed) {
    auto candles = sessionCandles(breakAndHold());
    std::vector<Candle> twoDays;
    for (int j = 0; j < 30; ++j) {
        twoDays.push_back(flat(at(sessionStart + j, -1), 103.5));
    }
    twoDays.insert(twoDays.end(), candles.begin(), candles.end());
    const auto oneDay = evaluate(sessionSnapshot(candles), StrategyConfig::defaultMVP());
    const auto withPriorDay = evaluate(sessionSnapshot(twoDays), StrategyConfig::defaultMVP());
    ASSERT_TRUE(oneDay.has_value());
    EXPECT_EQ(withPriorDay, oneDay);
}

TEST(V10BreakoutAcceptanceEngineTests, ReclaimModelWaitsForAPullbackToTheLevelAndAReclaim) {
    const std::vector<Candle> reclaim = {
        flat(at(sessionStart + 20), 101.5),
        candle(at(sessionStart + 21), 101.6, 102.9, 101.6, 102.5),
        candle(at(sessionStart + 22), 102.5, 102.6, 102.2, 102.3),
        candle(at(sessionStart + 23), 102.3, 103.0, 102.3, 102.9),
    };
    auto config = StrategyConfig::defaultMVP();
    config.breakoutAcceptance.entryModel = EntryModel::reclaimHoldAfterPullback;
    auto candles = sessionCandles(reclaim);
    EXPECT_FALSE(evaluate(sessionSnapshot(std::vector<Candle>(candles.begin(), candles.end() - 1)), config));
    const auto signal = evaluate(sessionSnapshot(candles), config);
    ASSERT_TRUE(signal.has_value());
    EXPECT_EQ(signal->reasons.front(), "Reclaim PDH at 102.00");
    EXPECT_EQ(signal->entryModel, EntryModel::reclaimHoldAfterPullback);
}

TEST(V10BreakoutAcceptanceEngineTests, ABrokenLevelThatTakesTooLongToPullBackStartsOver) {
    // Break at 14:51, away from the level at 14:52, back at it at 14:53, reclaimed at 14:54.
    const std::vector<Candle> slow = {
        flat(at(sessionStart + 20), 101.5),
        candle(at(sessionStart + 21), 101.6, 102.9, 101.6, 102.5),
        candle(at(sessionStart + 22), 102.5, 102.8, 102.5, 102.7),
        candle(at(sessionStart + 23), 102.7, 102.7, 102.2, 102.3),
        candle(at(sessionStart + 24), 102.3, 103.0, 102.3, 102.9),
    };
    auto config = StrategyConfig::defaultMVP();
    config.breakoutAcceptance.entryModel = EntryModel::reclaimHoldAfterPullback;
    const auto snapshot = sessionSnapshot(sessionCandles(slow));
    EXPECT_TRUE(evaluate(snapshot, config).has_value());
    config.breakoutAcceptance.maxPullbackBars = 0;
    EXPECT_FALSE(evaluate(snapshot, config).has_value());
}

TEST(V10BreakoutAcceptanceEngineTests, PriceActionScoringReplacesTheReasonsAndSurvivesZeroWeights) {
    const auto snapshot = sessionSnapshot(sessionCandles(breakAndHold()));
    auto config = StrategyConfig::defaultMVP();
    auto& b = config.breakoutAcceptance;
    b.usePriceActionScoring = true;
    const auto scored = evaluate(snapshot, config);
    ASSERT_TRUE(scored.has_value());
    EXPECT_EQ(scored->reasons.front(), "Break+hold PDH at 102.00");
    EXPECT_NE(std::find(scored->reasons.begin(), scored->reasons.end(), "EMA stack 3/3"), scored->reasons.end());
    EXPECT_GT(scored->confidence, 0.65);

    b.paCandleQualityWeight = b.paMomentumWeight = b.paPullbackWeight = b.paTrendWeight = 0;
    EXPECT_FALSE(evaluate(snapshot, config).has_value());
    // The total is 0 / 0.0001, so the confidence is exactly 0.3; a floor of 0.3 lets it through.
    config.premiumExit.minConfidence = 0.3;
    const auto floor = evaluate(snapshot, config);
    ASSERT_TRUE(floor.has_value());
    EXPECT_EQ(floor->confidence, 0.3);
}

TEST(V10BreakoutAcceptanceEngineTests, FiltersBlockOnTheirOwnIndicators) {
    struct Case {
        const char* name;
        std::function<void(MarketStateSnapshot&, StrategyConfig&)> change;
        bool signals;
    };
    auto redZone = [](MarketStateSnapshot& s, StrategyConfig& c, double mri) {
        c.breakoutAcceptance.useMRIFilter = true;
        c.breakoutAcceptance.mriBlockRed = true;
        s.mri = mri;
    };
    const std::vector<Case> cases = {
        {"MRI above the red zone", [&](auto& s, auto& c) { redZone(s, c, 3.5); }, false},
        {"MRI yellow below the red zone", [&](auto& s, auto& c) { redZone(s, c, 2.5); }, true},
        {"MRI above the long red zone",
         [&](auto& s, auto& c) {
             redZone(s, c, 2.5);
             c.breakoutAcceptance.mriRedZoneLong = 2.0;
         },
         false},
        {"no volume ratio with volume required", [](auto& s, auto&) { s.volRatio.reset(); }, false},
        {"no volume ratio without the requirement",
         [](auto& s, auto& c) {
             s.volRatio.reset();
             c.breakoutAcceptance.requireVolume = false;
         },
         true},
        {"RSI above the long extreme", [](auto& s, auto&) { s.rsi14 = 80; }, false},
        {"ATR not a number", [](auto& s, auto&) { s.atr14 = std::nan(""); }, false},
        {"ATR zero", [](auto& s, auto&) { s.atr14 = 0; }, false},
        {"body ratio below the minimum", [](auto& s, auto& c) {
             c.breakoutAcceptance.minBodyRatio = 0.7;
             (void)s;
         },
         false},
        {"against a bearish trend vote", [](auto& s, auto& c) {
             c.breakoutAcceptance.requireRegime = true;
             s.ema9 = 99;
             s.ema20 = 100;
             s.ema50 = 101;
             s.vwapSlope = -0.02;
         },
         false},
        {"TSI on the wrong side", [](auto& s, auto& c) {
             c.breakoutAcceptance.tsiConfirmation = true;
             s.tsi = -0.1;
             s.tsiSignal = -0.2;
         },
         false},
    };
    for (const auto& testCase : cases) {
        auto snapshot = sessionSnapshot(sessionCandles(breakAndHold()));
        auto config = StrategyConfig::defaultMVP();
        testCase.change(snapshot, config);
        EXPECT_EQ(evaluate(snapshot, config).has_value(), testCase.signals) << testCase.name;
    }
    EXPECT_FALSE(evaluate(sessionSnapshot({}), StrategyConfig::defaultMVP()).has_value());
}

TEST(V10BreakoutAcceptanceEngineTests, ViewsAndCopiedSnapshotsGiveTheSameSignal) {
    auto candles = sessionCandles(breakAndHold());
    std::swap(candles[3], candles[4]); // out of time order: the day is gathered by copying
    for (const auto& series : {sessionCandles(breakAndHold()), candles}) {
        const auto snapshot = sessionSnapshot(series);
        const auto& config = StrategyConfig::defaultMVP();
        const V10BreakoutAcceptanceEngine engine(std::make_shared<SequentialUuidSource>());
        const auto day = V10BreakoutAcceptanceEngine::candlesOfDay(snapshot.candleSeries, snapshot.timestamp);
        MarketStateSnapshot copied;
        const auto byCopy = engine.evaluateDay(snapshot, day.candles, config, [&](auto dayCandles, std::size_t j) {
            copied = snapshot.replacing(CandleSeries(std::vector<Candle>(dayCandles.begin(), dayCandles.begin() + j + 1)),
                                        dayCandles[j].timestamp);
            return SnapshotView::of(copied);
        });
        const auto byView = evaluate(snapshot, config);
        ASSERT_TRUE(byView.has_value());
        EXPECT_EQ(byCopy, byView);
    }
}

TEST(V10BreakoutAcceptanceEngineTests, ScoresFollowTheirTables) {
    using Engine = V10BreakoutAcceptanceEngine;
    const Candle bar = candle(at(0), 100, 101, 99.8, 100.9);
    const auto quality = Engine::candleQualityScore(bar, TradeSide::long_, std::nullopt, 1.0);
    // body 0.9 ATR: 0.25; no body ratio: 0.125; close at 1.1 / 1.2 of the range; bullish body 0.15; 0.075.
    EXPECT_NEAR(quality.score, 0.25 + 0.125 + 1.1 / 1.2 * 0.15 + 0.15 + 0.075, 1e-12);
    EXPECT_EQ(quality.reasons, (std::vector<std::string>{"Body 0.90 ATR", "Close near extreme", "Bullish body"}));

    EXPECT_EQ(Engine::momentumScore(bar, {}, TradeSide::long_, 1.5, 1).reasons,
              (std::vector<std::string>{"No prior bars"}));
    const std::vector<Candle> recent = {candle(at(0), 99, 100, 98.9, 99.9), candle(at(1), 99.9, 100.5, 99.8, 100.4)};
    const auto momentum = Engine::momentumScore(bar, recent, TradeSide::long_, 1.5, 0.5);
    EXPECT_NEAR(momentum.score, 0.3 + 2.0 / 3 * 0.2 + 0.15 + 0.1 + 0.125, 1e-12);
    EXPECT_EQ(momentum.reasons,
              (std::vector<std::string>{"New swing high", "2/3 directional bars", "Vol 1.5x", "RSI aligned"}));

    Engine::LevelState state;
    EXPECT_EQ(Engine::pullbackScore(bar, state, TradeSide::long_, 100).reasons,
              (std::vector<std::string>{"No breakout range"}));
    state.breakoutHigh = 101.5;
    state.breakoutLow = 99.5;
    const Candle pulledBack = candle(at(2), 100, 101, 99.8, 100.7);
    const auto pullback = Engine::pullbackScore(pulledBack, state, TradeSide::long_, 100);
    // m = (101.5 - 100.7) / 2 = 0.4: the full 0.35, "Fib 40%"; holds VWAP 0.3; bar range 1.2 / 2 < 0.7: 0.15.
    EXPECT_NEAR(pullback.score, 0.35 + 0.3 + 0.15, 1e-9);
    EXPECT_EQ(pullback.reasons, (std::vector<std::string>{"Fib 40%", "Holds VWAP"}));
}

} // namespace
