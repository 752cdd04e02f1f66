/*
 * Checks the arithmetic on trading-session windows and the eviction rule of the candle cache.
 * Windows come either from the calendar's fixed hours or from decoded market-hours JSON, and are
 * then merged, clipped and tested for containment as UTC instants. The cache tests store and look
 * up candles under keys that differ by a single number. The fixtures share one calendar and one
 * ordinary trading Friday.
 */
#include "SchwabKit/HistoricalCandleCache.h"
#include "SchwabKit/SessionWindows.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabKit;
using namespace std::chrono;
namespace Schemas = SchwabMarketDataAPI::Components::Schemas;

Clock::Instant iso(const char* text) {
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

const SignalKit::MarketCalendar calendar;
constexpr year_month_day friday{year{2024}, June, day{14}};

TEST(SessionWindows, FixedHoursFollowTheCalendar) {
    // In June New York is four hours behind UTC, so 04:00 to 20:00 local is 08:00Z to 00:00Z the
    // next day. Merging turns the touching pre-market, regular and post-market windows into one.
    EXPECT_EQ(SessionWindows::merge(SessionWindows::fixedHours(friday, true, true, calendar)),
              (std::vector<SessionWindow>{{iso("2024-06-14T08:00:00Z"), iso("2024-06-15T00:00:00Z")}}));
    EXPECT_EQ(SessionWindows::fixedHours(friday, false, false, calendar),
              (std::vector<SessionWindow>{{iso("2024-06-14T13:30:00Z"), iso("2024-06-14T20:00:00Z")}}));
    // 15 June 2024 is a Saturday and 19 June is the Juneteenth holiday; both give no windows even
    // with extended hours requested.
    EXPECT_TRUE(SessionWindows::fixedHours(year_month_day{year{2024}, June, day{15}}, true, true, calendar).empty());
    EXPECT_TRUE(SessionWindows::fixedHours(year_month_day{year{2024}, June, day{19}}, true, true, calendar).empty());
    // Winter: 09:30 New York is 14:30 UTC.
    EXPECT_EQ(SessionWindows::regular(year_month_day{year{2024}, January, day{5}}, calendar).start,
              iso("2024-01-05T14:30:00Z"));
}

std::vector<Schemas::Hours> equityHours(const char* text) {
    auto decoded = Coding::decode<std::vector<Schemas::Hours>>(text, Coding::DecoderOptions{});
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void. The
    // empty vector below lets the test carry on after a failed decode.
    EXPECT_TRUE(decoded.has_value());
    return decoded ? *decoded : std::vector<Schemas::Hours>{};
}

TEST(SessionWindows, ReadsMarketHours) {
    const auto open = equityHours(R"([{"isOpen": true, "sessionHours": {
        "preMarket": [{"start": "2024-06-14T07:00:00-04:00", "end": "2024-06-14T09:30:00-04:00"}],
        "regularMarket": [{"start": "2024-06-14T09:30:00.000-04:00", "end": "2024-06-14T16:00:00-04:00"},
                          {"start": "bad", "end": "2024-06-14T16:00:00-04:00"},
                          {"start": "2024-06-14T16:00:00-04:00", "end": "2024-06-14T16:00:00-04:00"}],
        "postMarket": [{"start": "2024-06-14T16:00:00-04:00", "end": "2024-06-14T20:00:00-04:00"}]}}])");
    // Pre-market is left out because its flag is false. The span with a bad start and the one of
    // zero length are skipped without spoiling the good one. The two remaining windows touch at
    // 20:00Z but stay separate, since merging is a step of its own.
    EXPECT_EQ(SessionWindows::fromMarketHours(open, friday, false, true, calendar),
              (std::vector<SessionWindow>{{iso("2024-06-14T13:30:00Z"), iso("2024-06-14T20:00:00Z")},
                                          {iso("2024-06-14T20:00:00Z"), iso("2024-06-15T00:00:00Z")}}));
    EXPECT_TRUE(SessionWindows::fromMarketHours(equityHours(R"([{"isOpen": false}])"), friday, true, true, calendar).empty());
    // Open without a readable span: regular hours, even when pre-market was asked for.
    EXPECT_EQ(SessionWindows::fromMarketHours(equityHours(R"([{"isOpen": true, "sessionHours": {"preMarket": []}}])"), friday,
                                              true, false, calendar),
              (std::vector<SessionWindow>{SessionWindows::regular(friday, calendar)}));
}

TEST(SessionWindows, MergeClipAndContain) {
    const auto a = iso("2024-06-14T10:00:00Z");
    // Deliberately out of order: merge has to sort first. 10:00-11:00 and 11:00-11:30 touch and
    // become 10:00-11:30, while 12:00-13:00 stays apart.
    const std::vector<SessionWindow> windows = {{a + hours(2), a + hours(3)}, {a, a + hours(1)},
                                                {a + hours(1), a + minutes(90)}};
    const auto merged = SessionWindows::merge(windows);
    EXPECT_EQ(merged, (std::vector<SessionWindow>{{a, a + minutes(90)}, {a + hours(2), a + hours(3)}}));
    // Clipping to 10:30-12:00 shortens the first window to 10:30-11:30 and drops the second, which
    // would start and end at 12:00.
    EXPECT_EQ(SessionWindows::clip(merged, a + minutes(30), a + hours(2)),
              (std::vector<SessionWindow>{{a + minutes(30), a + minutes(90)}}));
    // A range whose end lies before its start yields nothing.
    EXPECT_TRUE(SessionWindows::clip(merged, a + hours(2), a).empty());
    // The end of a window counts as inside: 11:30:00 is contained, 11:30:01 is not.
    EXPECT_TRUE(SessionWindows::contains(a + minutes(90), merged));
    EXPECT_FALSE(SessionWindows::contains(a + minutes(90) + seconds(1), merged));
}

HistoricalCandleCache::Key key(int n) {
    // Both n and n + 1 go into the key, so each n gives a distinct key while the other parts stay
    // the same.
    return {"SPY", "m1", n, n + 1, false, false, 0};
}

TEST(HistoricalCandleCache, EvictsByStoreOrderNotByReads) {
    HistoricalCandleCache cache;
    const std::vector<SignalKit::Candle> candles{{iso("2024-06-14T13:30:00Z"), 1, 2, 0.5, 1.5, 100}};
    cache.store(candles, key(0));
    // Key 0 and keys 1 to 23 make 24 entries, which fill the cache without evicting anything.
    for (int n = 1; n <= 23; ++n) {
        cache.store({}, key(n));
    }
    EXPECT_EQ(cache.lookup(key(0)), candles); // read, but not protected
    // The 25th key pushes out key 0, the one stored longest ago, although it was just read.
    cache.store({}, key(24));
    EXPECT_FALSE(cache.lookup(key(0)).has_value());
    EXPECT_EQ(cache.size(), 24u);
    // Storing a present key moves it to the end without growing the cache.
    cache.store(candles, key(1));
    EXPECT_EQ(cache.accessOrder().size(), 24u);
    EXPECT_EQ(cache.accessOrder().back(), key(1));
    auto other = key(1);
    // Every part of the key counts: a different warm-up length alone is a miss.
    other.warmupBars = 1;
    EXPECT_FALSE(cache.lookup(other).has_value());
}

} // namespace
