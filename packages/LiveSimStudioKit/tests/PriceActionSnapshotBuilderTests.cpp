/*
 * Checks the price action builder, which turns a list of candles into one market snapshot per
 * candle. Fixture sessions are joined into an input, built, and the snapshot at a bar's index is
 * compared with highs and lows worked out separately from the same bars. Further tests rebuild
 * from shortened inputs to show that later bars have no influence, and compare the result with the
 * studio's other builder field by field.
 */
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "LiveSimStudioKit/PriceActionSnapshotBuilder.h"
#include "StudioFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace LiveSimStudioKit;
using namespace StudioFixtures;
using SignalKit::Candle;
using SignalKit::MarketStateSnapshot;
using SignalKit::Timeframe;

namespace {

std::vector<MarketStateSnapshot> build(std::vector<Candle> candles) {
    return PriceActionSnapshotBuilder::shared().buildSnapshot("SPY", Timeframe::m1, std::move(candles),
                                                              SignalKit::StrategyConfig::v10Quality());
}

// Appends the days in the order given without sorting, so callers list the oldest day first.
std::vector<Candle> joined(std::initializer_list<std::vector<Candle>> days) {
    std::vector<Candle> bars;
    for (const auto& day : days) {
        bars.insert(bars.end(), day.begin(), day.end());
    }
    return bars;
}

// The starting values lie beyond any price used here, so the first bar in the window replaces
// both. A window without bars leaves high below low.
struct Extremes {
    double high = -1e300;
    double low = 1e300;
};

Extremes extremesOf(const std::vector<Candle>& bars, Clock::Instant from, Clock::Instant to) {
    Extremes e;
    for (const auto& bar : bars) {
        // The start counts and the end doesn't: a window from 9:30 to 10:00 takes the 9:59 bar but
        // not the 10:00 one.
        if (bar.timestamp >= from && bar.timestamp < to) {
            e.high = std::max(e.high, bar.high);
            e.low = std::min(e.low, bar.low);
        }
    }
    return e;
}

// The time must match a bar's timestamp exactly. The check is an EXPECT because gtest's ASSERT
// macros can't be used in a function that returns a value.
std::size_t indexAt(const std::vector<Candle>& bars, Clock::Instant time) {
    const auto found = std::find_if(bars.begin(), bars.end(), [&](const Candle& c) { return c.timestamp == time; });
    EXPECT_NE(found, bars.end());
    return static_cast<std::size_t>(found - bars.begin());
}

} // namespace

// Fixture days: the previous-day levels come from the previous trading day
// of the input, never from the day itself or a later bar.
TEST(PriceActionSnapshotBuilderTests, PreviousDayLevelsOnFixtureDays) {
    // 390 one-minute bars fill the session from 9:30 to 16:00. The last argument adds bars before
    // the open, which the 9:05 case below relies on.
    const auto friday = sessionBars(dayOf(2026, 3, 6), 500, 390, true);
    const auto monday = sessionBars(dayOf(2026, 3, 9), 503, 390, true);
    const auto holidayEve = sessionBars(dayOf(2026, 1, 16), 480, 390);
    const auto afterHoliday = sessionBars(dayOf(2026, 1, 20), 485, 390);
    // An empty previous means that the snapshot must carry neither level.
    struct Case {
        const char* name;
        std::vector<Candle> bars;
        Clock::Instant at;
        std::optional<Extremes> previous;
    };
    // The expected levels span the previous day from midnight to midnight, so its bars before the
    // open count too. The holiday case shows that the previous day is the last one with bars, here
    // Friday for a Tuesday, and not the calendar day before.
    const std::vector<Case> cases = {
        {"Monday after its Friday", joined({friday, monday}), ny(2026, 3, 9, 9, 5),
         extremesOf(friday, ny(2026, 3, 6, 0, 0), ny(2026, 3, 7, 0, 0))},
        {"Monday alone", monday, ny(2026, 3, 9, 15, 0), std::nullopt},
        {"first day of the input", joined({friday, monday}), ny(2026, 3, 6, 15, 0), std::nullopt},
        {"Tuesday after a holiday Monday", joined({holidayEve, afterHoliday}), ny(2026, 1, 20, 11, 0),
         extremesOf(holidayEve, ny(2026, 1, 16, 0, 0), ny(2026, 1, 17, 0, 0))},
    };
    for (const auto& c : cases) {
        const auto snapshots = build(c.bars);
        // Snapshots line up with the bars, so a bar's index is also the index of its snapshot.
        const auto& s = snapshots[indexAt(c.bars, c.at)];
        if (!c.previous) {
            EXPECT_FALSE(s.pdh) << c.name;
            EXPECT_FALSE(s.pdl) << c.name;
            continue;
        }
        ASSERT_TRUE(s.pdh && s.pdl) << c.name;
        EXPECT_EQ(*s.pdh, c.previous->high) << c.name;
        EXPECT_EQ(*s.pdl, c.previous->low) << c.name;
    }
}

TEST(PriceActionSnapshotBuilderTests, OpeningRangeBeforeDuringAndAfterItsHalfHour) {
    const auto bars = sessionBars(dayOf(2026, 3, 9), 503, 390, true);
    const auto snapshots = build(bars);
    const auto day = ny(2026, 3, 9, 0, 0);
    const auto open = ny(2026, 3, 9, 9, 30);
    // This is the end of the opening range, not the close of the market.
    const auto close = ny(2026, 3, 9, 10, 0);
    struct Case {
        Clock::Instant at;
        Extremes expected;
    };
    // extremesOf leaves out its end, so a window that should include the 9:45 bar has to end at
    // 9:46.
    const std::vector<Case> cases = {
        // Before the open: the day's range so far, not the later opening bars.
        {ny(2026, 3, 9, 9, 10), extremesOf(bars, day, ny(2026, 3, 9, 9, 11))},
        // 9:30 itself is inside the range, which grows with its bars.
        {open, extremesOf(bars, open, open + std::chrono::minutes(1))},
        {ny(2026, 3, 9, 9, 45), extremesOf(bars, open, ny(2026, 3, 9, 9, 46))},
        // 10:00 lies outside: from then on the range is final.
        {close, extremesOf(bars, open, close)},
        {ny(2026, 3, 9, 15, 59), extremesOf(bars, open, close)},
    };
    for (const auto& c : cases) {
        const auto& s = snapshots[indexAt(bars, c.at)];
        EXPECT_EQ(s.orh, c.expected.high);
        EXPECT_EQ(s.orl, c.expected.low);
    }
}

TEST(PriceActionSnapshotBuilderTests, NoSnapshotSeesALaterBar) {
    const auto bars = joined({sessionBars(dayOf(2026, 3, 6), 500, 390, true),
                              sessionBars(dayOf(2026, 3, 9), 503, 120, true)});
    const auto full = build(bars);
    ASSERT_EQ(full.size(), bars.size());
    // Rebuilding each prefix is costly, so k moves in steps of 17, except that it goes one by one
    // from 426 to 480.
    for (std::size_t k = 1; k <= bars.size(); k += (k > 420 && k < 480) ? 1 : 17) {
        // A prefix of k bars ends with bar k - 1, and its last snapshot must equal the one the
        // full input gave for that bar.
        const auto prefix = build(std::vector<Candle>(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(k)));
        ASSERT_EQ(prefix.back(), full[k - 1]) << "bar " << k - 1;
    }
}

// Where the two builders part: the extra indicators, the EMA stack and the
// candle window. Everything else matches bar for bar.
TEST(PriceActionSnapshotBuilderTests, DiffersFromTheStudioBuilderOnlyInItsThreePoints) {
    // Each close is 1 above the last, so the trend only points up and the bear stack must stay at
    // 0. Volumes cycle from 1000 to 1028 so that they aren't constant.
    std::vector<Candle> rising;
    for (int i = 0; i < 260; ++i) {
        const double close = 100 + i;
        rising.push_back(candle(ny(2026, 3, 9, 9, 30) + std::chrono::minutes(i), close - 0.5, close + 1, close - 1,
                                close, 1000 + 7 * (i % 5)));
    }
    const auto config = SignalKit::StrategyConfig::v10Quality();
    const auto priceAction = PriceActionSnapshotBuilder().buildSnapshot("SPY", Timeframe::m1, rising, config);
    const auto studio = AppSnapshotBuilder().buildSnapshot("SPY", Timeframe::m1, rising, config);
    ASSERT_EQ(priceAction.size(), studio.size());

    for (std::size_t i = 0; i < priceAction.size(); ++i) {
        const auto& s = priceAction[i];
        EXPECT_FALSE(s.ema9 || s.ema200 || s.mri || s.tsi || s.tsiSignal || s.roc10 || s.volRatio || s.bodyRatio)
            << "bar " << i;
        // The stack needs 50 bars: index 49 is the first to give 1.
        EXPECT_EQ(s.emaStackBull, i >= 49 ? 1 : 0) << "bar " << i;
        EXPECT_EQ(s.emaStackBear, 0) << "bar " << i;

        // The window holds at most 50 candles. At i = 49 it still starts at 0; at i = 50 it starts
        // at 1, and at i = 259 at 210.
        const std::size_t first = i + 1 > 50 ? i - 49 : 0;
        ASSERT_EQ(s.candleSeries.size(), i + 1 - first) << "bar " << i;
        EXPECT_EQ(s.candleSeries[0], rising[first]) << "bar " << i;
        // The windows are views into one shared store, so a long run doesn't hold a separate copy
        // of up to 50 candles for each bar.
        EXPECT_TRUE(s.candleSeries.sharesStorageWith(priceAction.back().candleSeries));

        // The fields that may differ are overwritten in a copy of the studio's snapshot. Comparing
        // the whole snapshots then catches a difference in the remaining fields without naming
        // them.
        auto aligned = studio[i];
        aligned.ema9 = aligned.ema200 = aligned.mri = aligned.tsi = aligned.tsiSignal = std::nullopt;
        aligned.roc10 = aligned.volRatio = aligned.bodyRatio = std::nullopt;
        aligned.emaStackBull = s.emaStackBull;
        aligned.emaStackBear = s.emaStackBear;
        aligned.candleSeries = s.candleSeries;
        ASSERT_EQ(s, aligned) << "bar " << i;
    }
    // The studio builder reaches 3 where this one stops at 1, so the stack really is a point of
    // difference.
    EXPECT_EQ(studio.back().emaStackBull, 3);
}

TEST(PriceActionSnapshotBuilderTests, ASingleCandleAndNone) {
    EXPECT_TRUE(build({}).empty());
    const auto s = build({candle(ny(2026, 3, 9, 9, 45), 100, 101, 99, 100.5, 300)});
    ASSERT_EQ(s.size(), 1u);
    // The bar at 9:45 forms the opening range by itself, even though the bars from 9:30 on are
    // absent.
    EXPECT_EQ(s[0].orh, 101.0);
    EXPECT_EQ(s[0].orl, 99.0);
    EXPECT_FALSE(s[0].pdh);
    EXPECT_EQ(s[0].volumeAvg, 300.0);
    // With no earlier close to compare with, the range is just high minus low: 101 - 99 = 2.
    EXPECT_EQ(s[0].atr14, 2.0);
    // For a single bar the volume cancels out, which leaves the mean of high, low and close, about
    // 100.17.
    EXPECT_DOUBLE_EQ(s[0].vwap, (101.0 + 99.0 + 100.5) / 3);
    EXPECT_EQ(s[0].sessionState, SignalKit::SessionState::open);
    EXPECT_EQ(s[0].emaStackBull + s[0].emaStackBear, 0);
}
