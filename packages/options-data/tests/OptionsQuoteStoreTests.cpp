#include "TestSupport.h"

#include "options-data/OptionsQuoteStore.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace OptionsDataKit;
using OptionsDataTesting::optionQuote;
using OptionsDataTesting::utc;
using OptionsDataTesting::utcMs;

namespace {

constexpr std::int64_t march21 = 20250321;
constexpr std::int64_t march28 = 20250328;

class OptionsQuoteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = OptionsDataTesting::openMigrated(folder / "marketdata.sqlite");
        ASSERT_TRUE(database);
        store = std::make_unique<OptionsQuoteStore>(database);
    }

    void upsert(const std::vector<OptionQuote>& quotes) {
        const auto written = store->upsert(quotes);
        ASSERT_TRUE(written) << written.error().description();
    }

    OptionsDataTesting::TemporaryFolder folder;
    std::shared_ptr<SQLiteDatabase> database;
    std::unique_ptr<OptionsQuoteStore> store;
    const std::int64_t t0 = utcMs(2025, 3, 14, 15, 0);
};

} // namespace

TEST_F(OptionsQuoteStoreTest, AnEmptyUpsertSucceedsWithoutTouchingEvenAClosedDatabase) {
    database->close();
    EXPECT_TRUE(store->upsert(std::vector<OptionQuote>{}));
    EXPECT_FALSE(store->upsert(optionQuote("SPY", march21, OptionRight::call, 580000, t0)));
}

TEST_F(OptionsQuoteStoreTest, UpsertStoresTheDerivedMarkOnlyWhereBothSidesAreKnown) {
    auto withMark = optionQuote("SPY", march21, OptionRight::call, 581000, t0, 1.0, 1.2);
    withMark.mark = 1.15;
    upsert({optionQuote("SPY", march21, OptionRight::call, 580000, t0, 1.0, 1.2), withMark,
            optionQuote("SPY", march21, OptionRight::call, 582000, t0, 1.0)});

    const auto mark = [&](std::int64_t strike) {
        return store->latestQuote({"SPY", march21, OptionRight::call, strike}, t0).value().value().mark;
    };
    EXPECT_NEAR(mark(580000).value(), 1.1, 1e-12);
    EXPECT_EQ(mark(581000), 1.15);
    EXPECT_FALSE(mark(582000));
}

TEST_F(OptionsQuoteStoreTest, TheSameContractAndTimeKeepsOneRowWithTheLaterValues) {
    upsert({optionQuote("SPY", march21, OptionRight::put, 580000, t0, 1.0, 1.2)});
    auto second = optionQuote("SPY", march21, OptionRight::put, 580000, t0, 2.0, 2.2);
    second.volume = 5'000'000'000; // beyond 32 bits, and kept whole
    upsert({second});

    const auto stored = store->quotes(OptionContractKey{"SPY", march21, OptionRight::put, 580000}, t0, t0).value();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].bid, 2.0);
    EXPECT_EQ(stored[0].volume, 5'000'000'000);
}

TEST_F(OptionsQuoteStoreTest, AFailingQuoteRollsBackItsWholeBatch) {
    upsert({optionQuote("SPY", march21, OptionRight::call, 580000, t0 - 1000, 9.0, 9.5)});
    const auto failed = store->upsert(std::vector<OptionQuote>{
        optionQuote("SPY", march21, OptionRight::call, 580000, t0, 1.0, 1.2),
        optionQuote("SPY", march21, OptionRight::call, std::int64_t{1} << 32, t0, 1.0, 1.2)});
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().description(), "SQLite bind failed: bind int at 4");
    EXPECT_EQ(OptionsDataTesting::queryCount(*database, "SELECT COUNT(*) FROM option_quotes;"), 1);
}

TEST_F(OptionsQuoteStoreTest, LatestQuoteAndRangesIncludeTheirBoundaries) {
    const OptionContractKey key{"SPY", march21, OptionRight::call, 580000};
    upsert({optionQuote("SPY", march21, OptionRight::call, 580000, t0, 1.0),
            optionQuote("SPY", march21, OptionRight::call, 580000, t0 + 5000, 1.1),
            optionQuote("SPY", march21, OptionRight::call, 580000, t0 + 10000, 1.2),
            optionQuote("SPY", march21, OptionRight::put, 580000, t0 + 5000, 2.0),
            optionQuote("QQQ", march21, OptionRight::call, 480000, t0 + 5000, 3.0)});

    EXPECT_FALSE(store->latestQuote(key, t0 - 1).value());
    EXPECT_EQ(store->latestQuote(key, t0).value()->bid, 1.0);
    EXPECT_EQ(store->latestQuote(key, t0 + 9999).value()->bid, 1.1);

    const auto range = store->quotes(key, t0, t0 + 10000).value();
    ASSERT_EQ(range.size(), 3u);
    EXPECT_EQ(range.front().ts, t0);
    EXPECT_EQ(range.back().ts, t0 + 10000);

    const auto bySymbol = store->quotes("SPY", t0 + 5000, t0 + 10000).value();
    ASSERT_EQ(bySymbol.size(), 3u);
    EXPECT_EQ(bySymbol.front().ts, t0 + 5000);
    EXPECT_EQ(bySymbol.back().ts, t0 + 10000);
    for (const auto& quote : bySymbol) {
        EXPECT_EQ(quote.key.symbol, "SPY");
    }
    EXPECT_TRUE(store->quotes("IWM", 0, t0 * 2).value().empty());
}

TEST_F(OptionsQuoteStoreTest, AvailableExpirationsCoverExactlyTheUtcDayOfTheGivenTime) {
    const auto midnight = utcMs(2025, 3, 14);
    const auto nextMidnight = utcMs(2025, 3, 15);
    upsert({optionQuote("SPY", march28, OptionRight::call, 580000, midnight),
            optionQuote("SPY", march21, OptionRight::call, 580000, nextMidnight - 1),
            optionQuote("SPY", 20250404, OptionRight::call, 580000, nextMidnight),
            optionQuote("SPY", 20250411, OptionRight::put, 580000, midnight + 1000),
            optionQuote("SPY", march21, OptionRight::call, 590000, midnight + 5000)});

    EXPECT_EQ(store->availableExpirations("SPY", OptionRight::call, utc(2025, 3, 14, 23, 59)).value(),
              (std::vector<std::int64_t>{march21, march28}));
    EXPECT_EQ(store->availableExpirations("SPY", OptionRight::call, utc(2025, 3, 15, 0, 0)).value(),
              (std::vector<std::int64_t>{20250404}));
    EXPECT_TRUE(store->availableExpirations("SPY", OptionRight::call, utc(2025, 3, 13, 12)).value().empty());
}

TEST_F(OptionsQuoteStoreTest, NearestExpirationTakesTheFirstFarEnoughElseTheLatest) {
    const auto day = utc(2025, 3, 14, 15);
    upsert({optionQuote("SPY", 20250314, OptionRight::call, 580000, t0),
            optionQuote("SPY", march21, OptionRight::call, 580000, t0),
            optionQuote("SPY", march28, OptionRight::call, 580000, t0),
            optionQuote("SPY", 20251399, OptionRight::call, 580000, t0)}); // not a date: skipped

    using Distance = OptionsQuoteStore::ExpirationDistance;
    EXPECT_EQ(store->nearestExpiration("SPY", OptionRight::call, day, 0).value(), (Distance{20250314, 0}));
    EXPECT_EQ(store->nearestExpiration("SPY", OptionRight::call, day, 1).value(), (Distance{march21, 7}));
    EXPECT_EQ(store->nearestExpiration("SPY", OptionRight::call, day, 8).value(), (Distance{march28, 14}));
    EXPECT_EQ(store->nearestExpiration("SPY", OptionRight::call, day, 60).value(), (Distance{march28, 14}));
    EXPECT_FALSE(store->nearestExpiration("SPY", OptionRight::call, utc(2025, 3, 10), 0).value());
}

TEST_F(OptionsQuoteStoreTest, LookupFindsTheNearestInTimeThenStrikeWithinBothTolerances) {
    upsert({optionQuote("SPY", march21, OptionRight::call, 580000, t0 - 3000, 1.0),
            optionQuote("SPY", march21, OptionRight::call, 581000, t0 - 1000, 2.0),
            optionQuote("SPY", march21, OptionRight::call, 579000, t0 - 1000, 3.0),
            optionQuote("SPY", march28, OptionRight::call, 580000, t0, 4.0),
            optionQuote("SPY", march21, OptionRight::put, 580000, t0, 5.0)});
    const auto at = Clock::fromEpochMilliseconds(t0);

    // Strike tolerance 0: only 580, nearest in time of any expiry.
    auto found = store->lookup("SPY", at, OptionRight::call, std::nullopt, 5000, 580.0, 0).value();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->quote.bid, 4.0);
    EXPECT_EQ(found->method, OptionQuoteLookupMethod::exact);
    EXPECT_EQ(found->sourceDistanceSeconds, 0.0);

    // With the expiry given, other expiries drop out.
    found = store->lookup("SPY", at, OptionRight::call, march21, 5000, 580.0, 0).value();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->quote.bid, 1.0);
    EXPECT_EQ(found->sourceDistanceSeconds, 3.0);

    // A wider strike tolerance prefers the nearer time over the nearer strike.
    found = store->lookup("SPY", at, OptionRight::call, march21, 5000, 580.4, 1.0).value();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->quote.bid, 2.0);
    EXPECT_NEAR(found->sourceDistanceStrike, 0.6, 1e-9);

    EXPECT_FALSE(store->lookup("SPY", at, OptionRight::call, march21, 500, 580.0, 0).value());
    EXPECT_FALSE(store->lookup("SPY", at, OptionRight::call, march21, 5000, 580.5, 0.4).value());
    const auto bad = store->lookup("SPY", at, OptionRight::call, march21, 5000, std::nan(""), 0);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, SQLiteDatabaseError::Kind::invalidArgument);
}

TEST_F(OptionsQuoteStoreTest, InterpolationBlendsTheNearestStrikesAroundTheRequest) {
    auto lower = optionQuote("SPY", march21, OptionRight::call, 100000, t0, 1.0, 1.2);
    lower.volume = 10;
    lower.delta = 0.5;
    lower.iv = 0.2;
    auto upper = optionQuote("SPY", march21, OptionRight::call, 102000, t0 - 2000, 2.0, 2.2);
    upper.volume = 15;
    upper.delta = 0.4;
    // A farther-in-time row of the lower strike must not replace the nearer one.
    auto stale = optionQuote("SPY", march21, OptionRight::call, 100000, t0 - 4000, 9.0, 9.2);
    upsert({lower, upper, stale});
    const auto at = Clock::fromEpochMilliseconds(t0);

    const auto result = store->lookupWithInterpolation("SPY", at, OptionRight::call, march21, 5000, 101.0).value();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->method, OptionQuoteLookupMethod::interpolated);
    EXPECT_DOUBLE_EQ(result->quote.bid.value(), 1.5);
    EXPECT_DOUBLE_EQ(result->quote.mark.value(), 1.6);
    EXPECT_DOUBLE_EQ(result->quote.delta.value(), 0.45);
    EXPECT_EQ(result->quote.volume, 13); // 12.5 rounds away from zero
    EXPECT_FALSE(result->quote.iv);      // only one side knows it
    EXPECT_EQ(result->quote.key, (OptionContractKey{"SPY", march21, OptionRight::call, 101000}));
    EXPECT_EQ(result->quote.ts, t0);
    EXPECT_EQ(result->sourceDistanceStrike, 1.0);
    EXPECT_EQ(result->sourceDistanceSeconds, 2.0);

    const auto stored = store->lookupWithInterpolation("SPY", at, OptionRight::call, march21, 5000, 100.0).value();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->method, OptionQuoteLookupMethod::exact);
    EXPECT_EQ(stored->quote.bid, 1.0);

    EXPECT_FALSE(store->lookupWithInterpolation("SPY", at, OptionRight::call, march21, 5000, 99.0).value());
    EXPECT_FALSE(store->lookupWithInterpolation("SPY", at, OptionRight::call, march21, 5000, 103.0).value());
    EXPECT_FALSE(store->lookupWithInterpolation("SPY", at, OptionRight::put, march21, 5000, 101.0).value());
}

TEST_F(OptionsQuoteStoreTest, InterpolationTakesAStrikeStoredAThousandthOffAsTheExactOne) {
    // A strike of 4999.9999999 that was cut to thousandths on its way in is
    // stored as 4999.999: it is the 5000 contract, not a neighbour to blend.
    const auto truncated = static_cast<std::int64_t>(4999.9999999 * 1000.0);
    ASSERT_EQ(truncated, 4'999'999);
    upsert({optionQuote("SPX", march21, OptionRight::call, 4'995'000, t0, 10.0, 10.4),
            optionQuote("SPX", march21, OptionRight::call, truncated, t0, 8.0, 8.4),
            optionQuote("SPX", march21, OptionRight::call, 5'005'000, t0, 6.0, 6.4),
            optionQuote("SPX", march21, OptionRight::call, 5'009'998, t0, 4.0, 4.4)});
    const auto at = Clock::fromEpochMilliseconds(t0);

    const auto found = store->lookupWithInterpolation("SPX", at, OptionRight::call, march21, 5000, 5000.0).value();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->method, OptionQuoteLookupMethod::exact);
    EXPECT_EQ(found->quote.key.strikeX1000, truncated);
    EXPECT_EQ(found->quote.bid, 8.0);
    EXPECT_DOUBLE_EQ(found->sourceDistanceStrike, 0.001);

    // Two thousandths off is another contract: 5009.998 is not taken for
    // 5010, and with nothing stored above 5010 there is nothing to blend.
    EXPECT_FALSE(store->lookupWithInterpolation("SPX", at, OptionRight::call, march21, 5000, 5010.0).value());
}

TEST_F(OptionsQuoteStoreTest, InterpolationWithoutAnExpiryStaysWithinTheNearestExpiry) {
    // The nearest expiry on or after the day has only the lower strike; a later
    // expiry has the upper one. Blending across them would mix two contracts.
    upsert({optionQuote("SPY", march21, OptionRight::call, 100000, t0, 1.0),
            optionQuote("SPY", march28, OptionRight::call, 102000, t0, 2.0),
            optionQuote("SPY", march28, OptionRight::call, 98000, t0, 3.0)});
    const auto at = Clock::fromEpochMilliseconds(t0);
    EXPECT_FALSE(store->lookupWithInterpolation("SPY", at, OptionRight::call, std::nullopt, 5000, 101.0).value());

    upsert({optionQuote("SPY", march21, OptionRight::call, 104000, t0, 5.0)});
    const auto result = store->lookupWithInterpolation("SPY", at, OptionRight::call, std::nullopt, 5000, 101.0).value();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->quote.key.expiryYYYYMMDD, march21);
    EXPECT_DOUBLE_EQ(result->quote.bid.value(), 2.0); // 1.0 + 0.25 × (5.0 − 1.0)

    // The exact step keeps to that expiry as well: 98 exists only for March 28.
    EXPECT_FALSE(store->lookupWithInterpolation("SPY", at, OptionRight::call, std::nullopt, 5000, 98.0).value());
}
