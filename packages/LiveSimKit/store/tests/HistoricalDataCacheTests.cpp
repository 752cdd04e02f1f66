// The candle cache on a real file: bars by time range, the header's span and
// count, bars stored twice held once, exact missing ranges (holes between
// batches, parts clipped to the request, fetched ranges without bars), the
// clears and the listing order.
#include "StoreFixtures.h"

#include "LiveSimKit/store/CachedCandle.h"
#include "LiveSimKit/store/HistoricalDataCache.h"
#include "platform/Clock/ManualClock.h"
#include "platform/ObjectStore/RecordTime.h"

#include <gtest/gtest.h>

namespace {

using namespace LiveSimKit;
using namespace LiveSimStoreFixtures;
using SignalKit::Timeframe;

// Gives each test a store file of its own and a fixed record time. Tests reopen the cache on that
// file when they need to see what was really written.
class HistoricalDataCacheTests : public ::testing::Test {
protected:
    std::filesystem::path path() const { return file.path(); }
    // Every call opens the same path, so a second cache sees the first one's bars only through the
    // file.
    HistoricalDataCache open() const {
        auto cache = HistoricalDataCache::open(false, false, path());
        EXPECT_TRUE(cache) << (cache ? "" : cache.error().description);
        return std::move(*cache);
    }
    // Turns pairs of minutes into ranges in the order given. Results are compared as vectors, so
    // missing ranges must come back in that order too.
    static std::vector<DateRange> ranges(std::initializer_list<std::pair<int, int>> minutes) {
        std::vector<DateRange> result;
        for (const auto& [from, to] : minutes) {
            result.push_back({minute(from), minute(to)});
        }
        return result;
    }

    StoreFile file{"historical-data-cache.store"};
    // The clock must be declared before the time source built from it. Minute -1'000 lies before
    // every range these tests use, so a record's time cannot pass for the time of a bar.
    Clock::ManualClock clock{minute(-1'000)};
    ObjectStore::RecordTimeSource time{clock};
};

TEST_F(HistoricalDataCacheTests, StoredBarsReadBackByInclusiveRangeAndTheHeaderFollows) {
    {
        HistoricalDataCache cache = open();
        auto shuffled = bars(30);
        // After the swap the batch begins with minute 29 and ends with minute 0. A header that
        // took its span from the first and last element would come out backwards; it has to look
        // for the minimum and maximum.
        std::swap(shuffled[0], shuffled[29]);
        ASSERT_TRUE(cache.storeCandles(shuffled, "SPY", Timeframe::m1));
        ASSERT_TRUE(cache.storeCandles({}, "SPY", Timeframe::m1)) << "an empty batch changes nothing";
    }
    HistoricalDataCache cache = open();
    // Minutes 5 to 9 with both ends included are five bars, which is bars(5, 5).
    const auto window = cache.fetchCandles("SPY", Timeframe::m1, minute(5), minute(9));
    ASSERT_TRUE(window);
    EXPECT_EQ(*window, bars(5, 5))
        << "both ends are included, oldest first";
    EXPECT_EQ(cache.cachedDateRange("SPY", Timeframe::m1), (DateRange{minute(0), minute(29)}));
    EXPECT_EQ(*cache.totalCandleCount(), 30);
    // Reads the file directly to pin the stored id: symbol, timeframe and UTC time, with minute 0
    // at 13:30. If this format changed, a bar stored again would no longer meet its earlier row by
    // id.
    EXPECT_EQ(file.scalar("SELECT id FROM CachedCandle WHERE timestamp = (SELECT MIN(timestamp) FROM CachedCandle)")
                  .value_or(""),
              "SPY_m1_2024-06-12T13:30:00Z");

    // Another timeframe of the same symbol is a separate entry. It has no span, the whole request
    // is missing, and fetching gives an empty list instead of an error.
    EXPECT_FALSE(cache.cachedDateRange("SPY", Timeframe::m5));
    EXPECT_FALSE(cache.hasCachedData("SPY", Timeframe::m5, minute(0), minute(10)));
    EXPECT_EQ(cache.missingRanges("SPY", Timeframe::m5, minute(0), minute(10)), ranges({{0, 10}}));
    EXPECT_TRUE(cache.fetchCandles("SPY", Timeframe::m5, minute(0), minute(10))->empty());
}

TEST_F(HistoricalDataCacheTests, BarsStoredAgainAreHeldOnceWithTheirNewerPrices) {
    HistoricalDataCache cache = open();
    ASSERT_TRUE(cache.storeCandles(bars(20), "SPY", Timeframe::m1));
    // This batch covers minutes 10 to 29, so ten bars repeat minutes 10 to 19 of the first batch
    // and ten are new.
    auto revised = bars(20, 10);
    revised[0].close += 1;
    // A copy of the bar at minute 11 goes to the end with another volume, so one batch now holds
    // the same key twice.
    revised.push_back(revised[1]);
    revised.back().volume = 5;
    ASSERT_TRUE(cache.storeCandles(revised, "SPY", Timeframe::m1));

    // 20 + 21 bars were offered for 30 distinct minutes. The header's count is checked besides the
    // rows, because adding up batch sizes would give 41.
    EXPECT_EQ(file.count("CachedCandle"), 30);
    EXPECT_EQ(*cache.totalCandleCount(), 30);
    const auto held = cache.fetchCandles("SPY", Timeframe::m1, minute(0), minute(40));
    ASSERT_TRUE(held);
    ASSERT_EQ(held->size(), 30u);
    // The held bars start at minute 0 without a gap, so the index equals the minute: index 10 is
    // revised[0].
    EXPECT_EQ((*held)[10].close, revised[0].close);
    EXPECT_EQ((*held)[11].volume, 5) << "of two bars at one time in a batch, the later one";
    EXPECT_EQ(cache.cachedDateRange("SPY", Timeframe::m1), (DateRange{minute(0), minute(29)}));
}

TEST_F(HistoricalDataCacheTests, MissingRangesAreExactlyThePartsOfTheRequestNotHeld) {
    HistoricalDataCache cache = open();
    // Held: 0-30 and 90-120; 31-32 joins the first (no bar fits between).
    ASSERT_TRUE(cache.storeCandles(bars(31, 0), "SPY", Timeframe::m1));
    ASSERT_TRUE(cache.storeCandles(bars(31, 90), "SPY", Timeframe::m1));
    // Minute 31 is one m1 step after minute 30, so the held stretch grows to 0-32 instead of a
    // second one starting beside it.
    ASSERT_TRUE(cache.storeCandles(bars(2, 31), "SPY", Timeframe::m1));
    // The header gives only the outer span and runs across the hole from 32 to 90. It cannot
    // answer whether a range is held; missingRanges must do that.
    EXPECT_EQ(cache.cachedDateRange("SPY", Timeframe::m1), (DateRange{minute(0), minute(120)}));

    struct Case {
        int from, to;
        std::vector<DateRange> missing;
    };
    // A missing range meets the held stretches at their edge bars: the hole is 32 to 90, not 33 to
    // 89. Fetching it may bring those two bars again, which is harmless because bars are held once
    // per time. For -30 to 150 the answer has three parts: before, between and after the held
    // stretches.
    const std::vector<Case> cases = {
        {0, 120, ranges({{32, 90}})},            // the hole between the batches
        {45, 75, ranges({{45, 75}})},            // inside the hole: the whole request
        {0, 32, {}},                             // exactly a held stretch
        {10, 20, {}},
        {-30, 150, ranges({{-30, 0}, {32, 90}, {120, 150}})},
        {-30, -10, ranges({{-30, -10}})},        // wholly before: clipped to the request
        {130, 140, ranges({{130, 140}})},        // wholly after
        {32, 33, ranges({{32, 33}})},            // the first bar after a held end
        {120, 120, {}},                          // one held instant
        {121, 121, ranges({{121, 121}})},        // one instant not held
        {50, 40, {}},                            // an end before the start asks for nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(cache.missingRanges("SPY", Timeframe::m1, minute(c.from), minute(c.to)), c.missing);
        // The two questions must agree: a request is held exactly when nothing is missing. A
        // request that ends before it starts therefore counts as held.
        EXPECT_EQ(cache.hasCachedData("SPY", Timeframe::m1, minute(c.from), minute(c.to)), c.missing.empty());
    }
}

TEST_F(HistoricalDataCacheTests, FetchedRangeIsHeldEvenWhereItHadNoBars) {
    HistoricalDataCache cache = open();
    // The last argument names the range that was asked for, which reaches beyond the bars
    // received. Recording it keeps quiet stretches from being reported as missing again and again.
    ASSERT_TRUE(cache.storeCandles(bars(10, 0, 100), "SPY", Timeframe::m5, DateRange{minute(-60), minute(600)}));
    // This range has no bars at all and begins where the previous one ends, at minute 600. The two
    // must join, so that -60 to 2'000 is one held stretch.
    ASSERT_TRUE(cache.storeCandles({}, "SPY", Timeframe::m5, DateRange{minute(600), minute(2'000)}));
    EXPECT_TRUE(cache.hasCachedData("SPY", Timeframe::m5, minute(-60), minute(2'000)));
    // With a fetched range given, the span follows that range and not the first and last bar. The
    // count still covers bars only.
    EXPECT_EQ(cache.cachedDateRange("SPY", Timeframe::m5), (DateRange{minute(-60), minute(2'000)}));
    EXPECT_EQ(*cache.totalCandleCount(), 10);

    // A backwards range is refused when storing, unlike a backwards request, which merely asks for
    // nothing.
    const auto backwards = cache.storeCandles({}, "SPY", Timeframe::m5, DateRange{minute(10), minute(0)});
    ASSERT_FALSE(backwards);
    EXPECT_EQ(backwards.error().kind, ObjectStore::StoreError::Kind::invalidRequest);
}

TEST_F(HistoricalDataCacheTests, FailedStoreLeavesNothingBehindAndReadsTreatAFailingStoreAsEmpty) {
    HistoricalDataCache cache = open();
    ASSERT_TRUE(cache.storeCandles(bars(5), "SPY", Timeframe::m1));
    // The trigger makes SQLite abort every insert of a bar, which stands in for a disk that fails
    // in the middle of a save.
    file.execute("CREATE TRIGGER refuse BEFORE INSERT ON CachedCandle BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const auto refused = cache.storeCandles(bars(5, 100), "SPY", Timeframe::m1);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().description.find("disk full"), std::string::npos);
    file.execute("DROP TRIGGER refuse");
    // Saving through the same cache object is the point: refused bars still waiting in it would be
    // written now, giving 11 rows instead of 5 + 1 = 6.
    ASSERT_TRUE(cache.storeCandles(bars(1, 50), "QQQ", Timeframe::m1));
    EXPECT_EQ(file.count("CachedCandle"), 6) << "the refused bars did not ride along with a later save";
    EXPECT_EQ(cache.missingRanges("SPY", Timeframe::m1, minute(0), minute(4)), std::vector<DateRange>{});
    EXPECT_EQ(*cache.totalCandleCount(), 6);

    // The bars are still in the file, but what is held can no longer be read. Both questions
    // return no error, so they answer "not held", which leads a caller to fetch again instead of
    // trusting a gap.
    file.execute("DROP TABLE CachedCoverage");
    EXPECT_FALSE(cache.hasCachedData("SPY", Timeframe::m1, minute(0), minute(4)));
    EXPECT_EQ(cache.missingRanges("SPY", Timeframe::m1, minute(0), minute(4)), ranges({{0, 4}}));
}

TEST_F(HistoricalDataCacheTests, ClearsForgetOnePairOrEverythingAndListingReadsNumbersAsNumbers) {
    HistoricalDataCache cache = open();
    // The symbols are stored in an order that differs from the expected listing, so the listing
    // has to sort them.
    for (const char* symbol : {"X10", "x2", "SPY"}) {
        ASSERT_TRUE(cache.storeCandles(bars(3), symbol, Timeframe::m1));
    }
    ASSERT_TRUE(cache.storeCandles(bars(4), "SPY", Timeframe::m5));
    const auto listed = cache.allCachedSymbols();
    ASSERT_TRUE(listed);
    std::vector<std::string> keys;
    for (const auto& header : *listed) {
        keys.push_back(header.symbolTimeframeKey);
    }
    ASSERT_EQ(keys.size(), 4u);
    // Only the symbol is compared here, which leaves the order of SPY's two timeframes open.
    EXPECT_EQ(keys[0].substr(0, 3), "SPY");
    // Comparing characters would put "X10" before "x2", both by letter case and because '1' comes
    // before '2'. The listing ignores case and compares 2 with 10 as numbers.
    EXPECT_EQ(keys[2], "x2_m1");
    EXPECT_EQ(keys[3], "X10_m1");

    // Clearing works on one symbol and timeframe together: 3 of the 13 bars go, and SPY's m5 bars
    // stay among the remaining 10.
    ASSERT_TRUE(cache.clearCache("SPY", Timeframe::m1));
    EXPECT_FALSE(cache.cachedDateRange("SPY", Timeframe::m1));
    EXPECT_TRUE(cache.fetchCandles("SPY", Timeframe::m1, minute(0), minute(10))->empty());
    EXPECT_TRUE(cache.hasCachedData("SPY", Timeframe::m5, minute(0), minute(3)));
    EXPECT_EQ(cache.fetchCandles("SPY", Timeframe::m5, minute(0), minute(10))->size(), 4u);
    EXPECT_EQ(*cache.totalCandleCount(), 10);

    ASSERT_TRUE(cache.clearAllCache());
    EXPECT_EQ(*cache.totalCandleCount(), 0);
    EXPECT_EQ(file.count("CachedCandle"), 0);
    // The coverage rows must go along with the bars. If they stayed, the cache would report ranges
    // as held whose bars no longer exist.
    EXPECT_EQ(file.count("CachedCoverage"), 0);
    EXPECT_FALSE(cache.hasCachedData("SPY", Timeframe::m5, minute(0), minute(3)));
}

} // namespace
