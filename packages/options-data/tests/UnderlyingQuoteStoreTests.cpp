#include "TestSupport.h"

#include "options-data/UnderlyingQuoteStore.h"

#include <gtest/gtest.h>

using namespace OptionsDataKit;

TEST(UnderlyingQuoteStore, WritesReplacesAndReadsBackBySymbolAndRange) {
    OptionsDataTesting::TemporaryFolder folder;
    auto database = OptionsDataTesting::openMigrated(folder / "marketdata.sqlite");
    ASSERT_TRUE(database);
    UnderlyingQuoteStore store(database);

    EXPECT_TRUE(store.upsert(std::vector<UnderlyingQuote>{}));
    ASSERT_TRUE(store.upsert(std::vector<UnderlyingQuote>{
        {"SPY", 1000, 500.0, 499.9, 500.1, 1e6}, {"SPY", 2000, 501.0, std::nullopt, std::nullopt, std::nullopt},
        {"QQQ", 1500, 400.0, std::nullopt, std::nullopt, std::nullopt}}));
    ASSERT_TRUE(store.upsert(UnderlyingQuote{"SPY", 1000, 502.0, std::nullopt, std::nullopt, std::nullopt}));

    EXPECT_FALSE(store.latest("SPY", 999).value());
    const auto latest = store.latest("SPY", 1999).value();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->last, 502.0);
    EXPECT_FALSE(latest->bid); // replaced whole, not merged

    const auto range = store.quotes("SPY", 1000, 2000).value();
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(range[0].ts, 1000);
    EXPECT_EQ(range[1].ts, 2000);
    EXPECT_TRUE(store.quotes("SPY", 2001, 3000).value().empty());
}

TEST(UnderlyingQuoteStore, NonFinitePricesAreStoredAsUnknown) {
    OptionsDataTesting::TemporaryFolder folder;
    auto database = OptionsDataTesting::openMigrated(folder / "marketdata.sqlite");
    ASSERT_TRUE(database);
    UnderlyingQuoteStore store(database);
    ASSERT_TRUE(store.upsert(UnderlyingQuote{"SPY", 1, std::numeric_limits<double>::infinity(),
                                             std::numeric_limits<double>::quiet_NaN(), 1.0, std::nullopt}));
    const auto stored = store.latest("SPY", 1).value().value();
    EXPECT_FALSE(stored.last);
    EXPECT_FALSE(stored.bid);
    EXPECT_EQ(stored.ask, 1.0);
}
