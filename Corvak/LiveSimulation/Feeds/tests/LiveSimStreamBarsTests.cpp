// The live stream's bar arithmetic: windows, bar starts, merging and the
// tick price.
#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"
#include "Corvak/LiveSimulation/Feeds/tests/LiveStreamTestBars.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace LiveStreamTesting;
using Corvak::LiveSimMarketDataStream;
using SignalKit::Timeframe;

// The bar arithmetic.

TEST(LiveStreamBars, WindowsAndRefetchTimesFollowTheTimeframe) {
    // The window counts bars, so its span grows with the timeframe: 840 one-minute bars cover 14
    // hours, 216 five-minute bars 18 hours and 120 fifteen-minute bars 30 hours.
    EXPECT_EQ(LiveSimMarketDataStream::candleWindow(Timeframe::m1), 840u);
    EXPECT_EQ(LiveSimMarketDataStream::candleWindow(Timeframe::m5), 216u);
    EXPECT_EQ(LiveSimMarketDataStream::candleWindow(Timeframe::m15), 120u);
    // One whole bar at m1, but half a bar at the longer timeframes: 150 of 300 seconds and 450 of
    // 900.
    EXPECT_EQ(LiveSimMarketDataStream::refetchInterval(Timeframe::m1), std::chrono::seconds(60));
    EXPECT_EQ(LiveSimMarketDataStream::refetchInterval(Timeframe::m5), std::chrono::seconds(150));
    EXPECT_EQ(LiveSimMarketDataStream::refetchInterval(Timeframe::m15), std::chrono::seconds(450));
}

TEST(LiveStreamBars, ABarStartsAtItsMinuteRoundedDownInTheGivenZone) {
    struct Case {
        const char* time;
        Timeframe timeframe;
        SignalKit::MarketTimeZone zone;
        const char* start;
    };
    // New York lies whole hours from UTC, so the first four cases would come out the same if the
    // rounding were done in UTC. Only the last tells the two apart: UTC rounding would give 16:05
    // instead of 16:03.
    const Case cases[] = {
        {"2024-06-14T16:07:42.5Z", Timeframe::m1, newYork, "2024-06-14T16:07:00Z"},
        {"2024-06-14T16:07:42Z", Timeframe::m5, newYork, "2024-06-14T16:05:00Z"},
        {"2024-06-14T16:07:42Z", Timeframe::m15, newYork, "2024-06-14T16:00:00Z"},
        {"2024-06-14T16:00:00Z", Timeframe::m15, newYork, "2024-06-14T16:00:00Z"},
        // Local 16:14 in a zone seven minutes east: its five-minute bar began at 16:10 there.
        {"2024-06-14T16:07:42Z", Timeframe::m5, SignalKit::MarketTimeZone::fixedOffset(std::chrono::minutes(7)),
         "2024-06-14T16:03:00Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LiveSimMarketDataStream::barStart(iso(c.time), c.timeframe, c.zone), iso(c.start)) << c.time;
    }
}

// Bars are matched by the start of their bar, not by equal timestamps: at m1 the fetched 16:00:30
// and the cached 16:00:00 both start at 16:00, so four bars go in and three come out. The result
// is in time order although the fetched bars are not.
TEST(LiveStreamBars, MergingKeepsOneBarPerStartTheFetchedOneWinningAndTheNewestWindow) {
    const std::vector<Candle> cached = {bar("2024-06-14T15:58:00Z", 1, 2, 0.5, 1.5), bar("2024-06-14T16:00:00Z", 1, 2, 0.5, 1.5)};
    const std::vector<Candle> fetched = {bar("2024-06-14T16:00:30Z", 3, 4, 2.5, 3.5), bar("2024-06-14T15:59:00Z", 5, 6, 4.5, 5.5)};
    const auto merged = LiveSimMarketDataStream::mergeCandles(fetched, cached, Timeframe::m1, newYork);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], cached[0]);
    EXPECT_EQ(merged[1], fetched[1]);
    // The fetched bar keeps its own time.
    EXPECT_EQ(merged[2], fetched[0]);

    std::vector<Candle> thousand;
    // Each close is the bar's index, so the closes show which bars survive: 1000 - 840 = 160 is
    // the oldest one kept.
    for (int i = 0; i < 1000; ++i) {
        Candle candle;
        candle.timestamp = iso("2024-06-13T08:00:00Z") + std::chrono::minutes(i);
        candle.close = i;
        thousand.push_back(candle);
    }
    const auto trimmed = LiveSimMarketDataStream::mergeCandles(thousand, {}, Timeframe::m1, newYork);
    ASSERT_EQ(trimmed.size(), 840u);
    EXPECT_EQ(trimmed.front().close, 160);
    EXPECT_EQ(trimmed.back().close, 999);
}

// The quote is applied to the vector in place, and the result tells whether anything changed. Here
// now falls in the 16:00 bar.
TEST(LiveStreamBars, AQuoteUpdatesTheBarOfNowOpensTheNextOrLeavesANewerBarAlone) {
    const auto now = iso("2024-06-14T16:00:20Z");
    struct Case {
        const char* name;
        std::vector<Candle> before;
        double price;
        bool changed;
        std::vector<Candle> after;
    };
    // A first bar opens at the quote itself, a later one at the previous close. In the third case
    // that is 100.5, which also becomes the high, while the quote of 100.2 sets the low and the
    // close. Bars built from quotes have volume 0; a quote in an existing bar leaves its volume as
    // it was.
    const Case cases[] = {
        {"no bars", {}, 100, true, {bar("2024-06-14T16:00:00Z", 100, 100, 100, 100, 0)}},
        {"same bar", {bar("2024-06-14T16:00:00Z", 100, 101, 99, 100.5)}, 101.5, true,
         {bar("2024-06-14T16:00:00Z", 100, 101.5, 99, 101.5)}},
        {"next bar below the close",
         {bar("2024-06-14T15:59:00Z", 100, 101, 99, 100.5)},
         100.2,
         true,
         {bar("2024-06-14T15:59:00Z", 100, 101, 99, 100.5), bar("2024-06-14T16:00:00Z", 100.5, 100.5, 100.2, 100.2, 0)}},
        {"newer bar than the clock",
         {bar("2024-06-14T16:01:00Z", 100, 101, 99, 100.5)},
         105,
         false,
         {bar("2024-06-14T16:01:00Z", 100, 101, 99, 100.5)}},
    };
    for (const auto& c : cases) {
        auto candles = c.before;
        EXPECT_EQ(LiveSimMarketDataStream::applyQuote(candles, c.price, now, Timeframe::m1, newYork), c.changed) << c.name;
        EXPECT_EQ(candles, c.after) << c.name;
    }

    // A new bar beyond the window pushes the oldest out.
    std::vector<Candle> full;
    // The 120 bars fill the m15 window exactly and end at 21:45 on 13 June (119 * 15 minutes after
    // the first). The quote's bar is 16:00 on the 14th, and the gap between them is not filled:
    // one bar is added and one dropped.
    for (int i = 0; i < 120; ++i) {
        full.push_back(bar("2024-06-12T16:00:00Z", 1, 1, 1, 1));
        full.back().timestamp += std::chrono::minutes(15 * i);
    }
    // A copy, taken before the quote shifts the vector: the second bar is to become the front.
    const auto first = full[1];
    EXPECT_TRUE(LiveSimMarketDataStream::applyQuote(full, 2, now, Timeframe::m15, newYork));
    ASSERT_EQ(full.size(), 120u);
    EXPECT_EQ(full.front(), first);
    EXPECT_EQ(full.back().timestamp, iso("2024-06-14T16:00:00Z"));
}

// The steps build on one tick, so each price set earlier stays as the fallback for the later
// checks.
TEST(LiveStreamBars, TheTickPriceIsTheFirstPositiveOfLastBidAndAsk) {
    OptionsExpressionKit::LevelOneEquityTick tick;
    tick.symbol = "SPY";
    EXPECT_FALSE(LiveSimMarketDataStream::tickPrice(tick));
    tick.ask = 3;
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 3);
    tick.bid = 2;
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 2);
    // A last price of 0 is present but not positive, so the bid still counts.
    tick.last = 0;
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 2);
    tick.last = 1;
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 1);
    // NaN compares false with everything, so neither the last nor the bid is above 0 and the ask
    // of 3 from the first step is used.
    tick.last = -1;
    tick.bid = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 3);
}

} // namespace
