/*
 * Runs bar lists through `AppSnapshotBuilder` and checks the one snapshot per bar that comes back,
 * where index i of the result belongs to bar i of the input. The expected levels are not typed in
 * but worked out again from the same bars by scanning a time interval, so a test fails when
 * builder and bars disagree. The cases cover what a snapshot may know at its bar, where an
 * indicator begins, and which setting alters the result.
 */
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "StudioFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace LiveSimStudioKit;
using namespace StudioFixtures;
using SignalKit::Candle;
using SignalKit::MarketStateSnapshot;
using SignalKit::SessionState;
using SignalKit::Timeframe;

namespace {

// A new builder is used for each call, so no state can pass from one build to the next and two
// results may be compared directly.
std::vector<MarketStateSnapshot> build(std::vector<Candle> candles, Timeframe timeframe = Timeframe::m1,
                                       const SignalKit::StrategyConfig& config = SignalKit::StrategyConfig::defaultMVP()) {
    return AppSnapshotBuilder().buildSnapshot("SPY", timeframe, std::move(candles), config);
}

// Friday 2026-03-06 with half an hour of pre-market, then Monday 2026-03-09.
std::vector<Candle> fridayAndMonday() {
    auto bars = sessionBars(dayOf(2026, 3, 6), 500, 390, true);
    const auto monday = sessionBars(dayOf(2026, 3, 9), 503, 390, true);
    bars.insert(bars.end(), monday.begin(), monday.end());
    return bars;
}

// The interval is half open: a bar at `to` is left out, which lets midnight or 10:00 serve as the
// end of one span and the start of the next. With no bar inside, the result stays at -1e300, which
// no real price equals.
double highOf(const std::vector<Candle>& bars, Clock::Instant from, Clock::Instant to) {
    double high = -1e300;
    for (const auto& bar : bars) {
        if (bar.timestamp >= from && bar.timestamp < to) {
            high = std::max(high, bar.high);
        }
    }
    return high;
}

double lowOf(const std::vector<Candle>& bars, Clock::Instant from, Clock::Instant to) {
    double low = 1e300;
    for (const auto& bar : bars) {
        if (bar.timestamp >= from && bar.timestamp < to) {
            low = std::min(low, bar.low);
        }
    }
    return low;
}

// The time has to belong to a bar. Otherwise `find_if` returns the end and the result is
// `bars.size()`, one past the last valid snapshot index.
std::size_t indexAt(const std::vector<Candle>& bars, Clock::Instant time) {
    return static_cast<std::size_t>(
        std::find_if(bars.begin(), bars.end(), [&](const Candle& c) { return c.timestamp == time; }) - bars.begin());
}

} // namespace

TEST(AppSnapshotBuilderTests, NoSnapshotSeesALaterBar) {
    const auto bars = fridayAndMonday();
    const auto full = build(bars);
    ASSERT_EQ(full.size(), bars.size());
    // Every snapshot equals the last snapshot built from the bars up to it
    // alone: nothing in it depends on what came after.
    for (std::size_t k = 1; k <= bars.size(); k += (k < 60 || (k > 420 && k < 480)) ? 1 : 13) {
        // k is a bar count, so the last snapshot of the prefix belongs to `full[k - 1]`. Lengths 1
        // to 60 are tried one by one, then each 13th from 73 to 424, then one by one up to 480,
        // then each 13th again, because rebuilding for every length would be slow.
        const auto prefix = build(std::vector<Candle>(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(k)));
        ASSERT_EQ(prefix.back(), full[k - 1]) << "bar " << k - 1;
    }
}

TEST(AppSnapshotBuilderTests, PreviousDayLevelsComeFromThePreviousTradingDay) {
    const auto bars = fridayAndMonday();
    const auto snapshots = build(bars);
    const auto friday = indexAt(bars, ny(2026, 3, 6, 15, 0));
    // Friday is the first day in the input, so even a bar late in its session has no earlier day
    // to take levels from.
    EXPECT_FALSE(snapshots[friday].pdh);
    EXPECT_FALSE(snapshots[friday].pdl);

    // 9:00 is before the open: the previous day's levels are already there in pre-market. The
    // expected values span Friday from midnight to midnight, so its pre-market bars count too.
    const auto monday = indexAt(bars, ny(2026, 3, 9, 9, 0));
    ASSERT_TRUE(snapshots[monday].pdh);
    EXPECT_EQ(*snapshots[monday].pdh, highOf(bars, ny(2026, 3, 6, 0, 0), ny(2026, 3, 7, 0, 0)));
    EXPECT_EQ(*snapshots[monday].pdl, lowOf(bars, ny(2026, 3, 6, 0, 0), ny(2026, 3, 7, 0, 0)));

    // A Tuesday after a holiday Monday reaches back to the Friday.
    auto holiday = sessionBars(dayOf(2026, 1, 16), 500, 30);
    const auto tuesday = sessionBars(dayOf(2026, 1, 20), 505, 30);
    holiday.insert(holiday.end(), tuesday.begin(), tuesday.end());
    const auto afterHoliday = build(holiday);
    ASSERT_TRUE(afterHoliday.back().pdh);
    EXPECT_EQ(*afterHoliday.back().pdh, highOf(holiday, ny(2026, 1, 16, 0, 0), ny(2026, 1, 17, 0, 0)));

    // A Monday whose Friday is missing from the input has none.
    const auto mondayOnly = build(sessionBars(dayOf(2026, 3, 9), 500, 30));
    EXPECT_FALSE(mondayOnly.back().pdh);
}

TEST(AppSnapshotBuilderTests, OpeningRangeGrowsWithItsBarsAndIsFinalAfterwards) {
    const auto bars = fridayAndMonday();
    const auto snapshots = build(bars);
    const auto open = ny(2026, 3, 9, 9, 30);

    // Before 9:30 the range is the day's high so far. The interval ends at 9:11 so that the 9:10
    // bar itself is included.
    const auto premarket = indexAt(bars, ny(2026, 3, 9, 9, 10));
    EXPECT_EQ(snapshots[premarket].orh, highOf(bars, ny(2026, 3, 9, 0, 0), ny(2026, 3, 9, 9, 11)));

    // From 9:30 on the pre-market bars no longer count, and the range runs from the open through
    // the current bar.
    const auto during = indexAt(bars, ny(2026, 3, 9, 9, 45));
    EXPECT_EQ(snapshots[during].orh, highOf(bars, open, ny(2026, 3, 9, 9, 46)));
    EXPECT_EQ(snapshots[during].orl, lowOf(bars, open, ny(2026, 3, 9, 9, 46)));

    // The last bar that counts is 9:59. The bar at 10:00 already sees the finished range, and
    // 15:59, the last minute of the session, still sees the same one.
    const double finalHigh = highOf(bars, open, ny(2026, 3, 9, 10, 0));
    for (const auto& time : {ny(2026, 3, 9, 10, 0), ny(2026, 3, 9, 15, 59)}) {
        EXPECT_EQ(snapshots[indexAt(bars, time)].orh, finalHigh);
        EXPECT_EQ(snapshots[indexAt(bars, time)].orl, lowOf(bars, open, ny(2026, 3, 9, 10, 0)));
    }
}

TEST(AppSnapshotBuilderTests, ASingleCandle) {
    const auto snapshots = build({candle(ny(2026, 3, 9, 10, 0), 100, 101, 99, 100.5, 0)});
    ASSERT_EQ(snapshots.size(), 1u);
    const auto& s = snapshots[0];
    // With no previous close the range is just high minus low, 101 - 99 = 2. Both averages start
    // at the first close.
    EXPECT_EQ(s.atr14, 2.0);
    EXPECT_EQ(s.ema20, 100.5);
    EXPECT_EQ(s.ema50, 100.5);
    EXPECT_FALSE(s.rsi14);
    EXPECT_FALSE(s.tsi);
    EXPECT_EQ(s.vwap, 100.5); // no volume: the close
    EXPECT_EQ(s.vwapSlope, 0.0);
    // The only bar is at 10:00, after the opening range has ended, so its own high and low stand
    // in for the missing bars.
    EXPECT_EQ(s.orh, 101.0);
    EXPECT_EQ(s.orl, 99.0);
    EXPECT_FALSE(s.pdh);
    EXPECT_EQ(s.candleSeries.size(), 1u);
    EXPECT_EQ(build({}).size(), 0u);
}

TEST(AppSnapshotBuilderTests, IndicatorsStartWhereTheirWarmUpEnds) {
    std::vector<Candle> rising;
    for (int i = 0; i < 220; ++i) {
        const double close = 100 + i;
        rising.push_back(candle(ny(2026, 3, 9, 9, 30) + std::chrono::minutes(i), close - 0.5, close + 1, close - 1,
                                close));
    }
    const auto s = build(rising);
    // RSI needs 14 changes between closes, hence 15 bars: index 13 has 13 changes, index 14 the
    // first full set.
    EXPECT_FALSE(s[13].rsi14);
    ASSERT_TRUE(s[14].rsi14);
    // The closes never fall, so there is no loss to divide by. The expected value equals 100 - 100
    // / 101, a gain-to-loss ratio of 100 instead of infinity.
    EXPECT_DOUBLE_EQ(*s[14].rsi14, 99.00990099009901);
    EXPECT_FALSE(s[13].atrRatio);
    EXPECT_NE(s[13].atr14, 0.0); // the fallback before the ATR
    EXPECT_FALSE(s[32].atrRatio);
    EXPECT_TRUE(s[33].atrRatio);
    // The 200th close is at index 199. `mri` appears on the same bar as `ema200`, not earlier.
    EXPECT_FALSE(s[198].ema200);
    EXPECT_FALSE(s[198].mri);
    ASSERT_TRUE(s[199].ema200);
    EXPECT_TRUE(s[199].mri);
    // One change between closes is enough here, while a single candle has no value.
    EXPECT_TRUE(s[1].tsi);
    EXPECT_EQ(s[219].emaStackBull, 3);
    EXPECT_EQ(s[219].emaStackBear, 0);
    ASSERT_TRUE(s[219].roc10);
    // The close at index 219 is 319 and ten bars earlier it was 309, so the change is 10 / 309 in
    // percent.
    EXPECT_DOUBLE_EQ(*s[219].roc10, 10.0 / 309.0 * 100.0);
}

TEST(AppSnapshotBuilderTests, SessionStatesByNewYorkTimeOfDay) {
    struct Case {
        int hour;
        int minute;
        SessionState state;
    };
    // Each boundary minute belongs to the session it starts: 9:29 is still pre-market, 9:30 is
    // open. The night before 4:00 has no state of its own and counts as after hours.
    const std::vector<Case> cases = {{9, 29, SessionState::premarket}, {9, 30, SessionState::open},
                                     {10, 0, SessionState::regular},   {16, 0, SessionState::afterhours},
                                     {3, 59, SessionState::afterhours}, {4, 0, SessionState::premarket}};
    for (const auto& c : cases) {
        const auto s = build({candle(ny(2026, 3, 9, c.hour, c.minute), 1, 1, 1, 1)});
        EXPECT_EQ(s[0].sessionState, c.state) << c.hour << ":" << c.minute;
    }
}

TEST(AppSnapshotBuilderTests, CandleWindowsShareOneStorageAndStopAtTwoThousand) {
    std::vector<Candle> bars;
    for (int day = 0; day < 7; ++day) {
        const auto session = sessionBars(dayOf(2026, 3, 2 + static_cast<unsigned>(day)), 500, 390);
        bars.insert(bars.end(), session.begin(), session.end());
    }
    // Seven days of 390 bars make 2730, cut here to 2500 so that the last window must drop its
    // oldest 500.
    bars.resize(2500);
    const auto s = build(bars);
    ASSERT_EQ(s.back().candleSeries.size(), 2000u);
    // 2500 - 2000 = 500, so the last window starts at bar 500, while the window at index 10 holds
    // bars 0 to 10. Sharing one storage spares a copy of up to 2000 candles per snapshot.
    EXPECT_EQ(s.back().candleSeries[0], bars[500]);
    EXPECT_EQ(s[10].candleSeries.size(), 11u);
    EXPECT_TRUE(s.back().candleSeries.sharesStorageWith(s[10].candleSeries));
}

TEST(AppSnapshotBuilderTests, VolumeAverageSpansTheLookbackInBars) {
    SignalKit::StrategyConfig config;
    config.breakoutAcceptance.volumeLookbackMinutes = 20;
    std::vector<Candle> bars;
    for (int i = 0; i < 6; ++i) {
        bars.push_back(candle(ny(2026, 3, 9, 10, 0) + std::chrono::minutes(5 * i), 1, 1, 1, 1, 100.0 * (i + 1)));
    }
    // 20 minutes are 4 bars of 5 minutes, so the average takes the last four volumes, the current
    // bar included: 1800 / 4 = 450.
    const auto m5 = build(bars, Timeframe::m5, config);
    EXPECT_DOUBLE_EQ(m5[5].volumeAvg, (300.0 + 400 + 500 + 600) / 4);
    // The timeframe argument sets the bar count, not the spacing of the candles, which are still 5
    // minutes apart. 20 / 15 leaves one whole bar, the current one, so average and volume are both
    // 600 and the ratio is 1.
    const auto m15 = build(bars, Timeframe::m15, config);
    EXPECT_DOUBLE_EQ(m15[5].volumeAvg, 600.0);
    ASSERT_TRUE(m15[5].volRatio);
    EXPECT_DOUBLE_EQ(*m15[5].volRatio, 1.0);
}

TEST(AppSnapshotBuilderTests, ConfigurationsBuildAlikeExactlyWhenTheyBuildTheSameSnapshots) {
    // What a search's combinations change, and the one setting the builder reads.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(SignalKit::StrategyConfig&);
        bool alike;
    };
    const Case cases[] = {
        {"risk per trade", [](SignalKit::StrategyConfig& c) { c.risk.target1RR = 2.75; }, true},
        {"extension multiple", [](SignalKit::StrategyConfig& c) { c.meanReversion.extensionATRMultiplier = 2.6; },
         true},
        {"volume acceleration", [](SignalKit::StrategyConfig& c) { c.breakoutAcceptance.volumeAccelMultiplier = 3; },
         true},
        {"volume lookback", [](SignalKit::StrategyConfig& c) { c.breakoutAcceptance.volumeLookbackMinutes = 7; },
         false},
    };
    const auto bars = fridayAndMonday();
    const auto base = SignalKit::StrategyConfig::defaultMVP();
    const auto built = build(bars, Timeframe::m1, base);
    for (const auto& c : cases) {
        // Each case starts from the unchanged base, so one change cannot hide or cause the result
        // of another.
        auto changed = base;
        c.change(changed);
        // Both checks share one expectation. The first asks the quick comparison of settings, the
        // second builds for real, so a setting that the builder starts to read without
        // `buildsAlike` knowing shows up only if a case here changes it.
        EXPECT_EQ(AppSnapshotBuilder::buildsAlike(base, changed), c.alike) << c.name;
        EXPECT_EQ(build(bars, Timeframe::m1, changed) == built, c.alike) << c.name;
    }
}
