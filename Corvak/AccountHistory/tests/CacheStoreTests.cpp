// The local account-history cache: the cache date rule and the forms of the
// two blobs, the merge of several accounts with its 900-second freshness, and
// the record look-up, all against real store files.
#include "AccountHistoryTestSupport.h"

#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/SchwabCachedTransaction.h"
#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"

#include "SchwabKit/AccountHistory.h"

#include <chrono>

namespace {

using namespace AccountHistoryTesting;
using namespace std::chrono_literals;
using Corvak::AccountHistoryCacheStore;
using Json = Coding::Json;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

const Clock::Instant now = iso("2025-03-07T15:00:00Z");

TEST(CacheDateRule, ReadsEveryFormTheCacheHasStored) {
    struct Case {
        const char* json; // the value of "time" in a cached transaction
        std::optional<const char*> expected; // ISO instant, or none for null
        bool fails = false;
    };
    const Case cases[] = {
        {"1700000000", "2023-11-14T22:13:20Z"},
        {"1700000000000", "2023-11-14T22:13:20Z"},
        {"1700000000.5", "2023-11-14T22:13:20.5Z"},
        {"100000000000", "5138-11-16T09:46:40Z"}, // at the boundary: still seconds
        {"\"1700000000000\"", "2023-11-14T22:13:20Z"},
        {"\" 2024-01-02 \"", "2024-01-02T00:00:00Z"},
        {"\"2024-03-05T14:30:00.123+0000\"", "2024-03-05T14:30:00.123Z"},
        {"\"2024-03-05T14:30:00Z\"", "2024-03-05T14:30:00Z"},
        {"null", std::nullopt},
        {"\"\"", std::nullopt, true},
        {"\"   \"", std::nullopt, true},
        {"\"March 5\"", std::nullopt, true},
        {"true", std::nullopt, true},
    };
    for (const auto& c : cases) {
        const std::string blob = std::string(R"([{"activityId":1,"time":)") + c.json + "}]";
        auto decoded = Coding::decode<std::vector<Corvak::SchwabCachedTransaction>>(
            blob, AccountHistoryCacheStore::transactionDecoderOptions());
        if (c.fails) {
            EXPECT_FALSE(decoded.has_value()) << c.json;
            continue;
        }
        ASSERT_TRUE(decoded.has_value()) << c.json << ": " << decoded.error().debugDescription;
        const auto& time = decoded->front().time;
        if (c.expected) {
            ASSERT_TRUE(time.has_value()) << c.json;
            EXPECT_EQ(*time, iso(*c.expected)) << c.json;
        } else {
            EXPECT_FALSE(time.has_value()) << c.json;
        }
    }
    EXPECT_EQ(AccountHistoryCacheStore::parseCachedDate("  1700000000  "), iso("2023-11-14T22:13:20Z"));
    EXPECT_FALSE(AccountHistoryCacheStore::parseCachedDate(" \n").has_value());
}

TEST(CacheMirrorTypes, AWronglyTypedKeyFailsTheWholeArray) {
    const auto options = AccountHistoryCacheStore::transactionDecoderOptions();
    const std::string good =
        R"([{"activityId":1,"transferItems":[{"amount":2,"instrument":{"assetType":"OPTION","strikePrice":450,)"
        R"("expirationDate":"2024-06-21"}}],"unknownKey":[1,2]}])";
    auto decoded = Coding::decode<std::vector<Corvak::SchwabCachedTransaction>>(good, options);
    ASSERT_TRUE(decoded.has_value()) << decoded.error().debugDescription;
    const auto& instrument = *decoded->front().transferItems->front().instrument;
    EXPECT_EQ(instrument.strikePrice, 450.0);
    EXPECT_EQ(instrument.expirationDate, iso("2024-06-21T00:00:00Z"));
    const std::string bad = R"([{"activityId":1},{"activityId":"two"}])";
    EXPECT_FALSE((Coding::decode<std::vector<Corvak::SchwabCachedTransaction>>(bad, options).has_value()));
}

class CacheStoreTest : public StoresTest {
protected:
    void writeOrders(const std::string& hash, const std::string& blob, std::optional<Clock::Instant> fetchedAt) {
        auto context = cacheContext();
        auto record = AccountHistoryCacheStore::saveRecord(hash, "***1234", context);
        record.edit().ordersData = ObjectStore::Bytes(blob);
        record.edit().ordersFetchedAt = fetchedAt;
        ASSERT_TRUE(context.save().has_value());
    }
    void writeTransactions(const std::string& hash, const std::string& blob, Clock::Instant fetchedAt) {
        auto context = cacheContext();
        auto record = AccountHistoryCacheStore::saveRecord(hash, "", context);
        record.edit().transactionsData = ObjectStore::Bytes(blob);
        record.edit().transactionsFetchedAt = fetchedAt;
        ASSERT_TRUE(context.save().has_value());
    }
    std::optional<AccountHistoryCacheStore::CachedOrders> loadOrders(std::vector<std::string> hashes) {
        auto context = cacheContext();
        return AccountHistoryCacheStore::loadOrders(hashes, context, now);
    }
    static std::string ordersBlob(std::vector<Json> orders) {
        std::vector<Schemas::Order> values;
        for (const auto& json : orders) {
            values.push_back(fromJson<Schemas::Order>(json));
        }
        return *AccountHistoryCacheStore::encodeOrders(values);
    }
};

TEST_F(CacheStoreTest, TransactionBlobsOfAllThreeFormsReadBack) {
    // The broker's objects with sorted keys and ISO dates; the decoded
    // transactions re-encoded with millisecond dates; and the fallback "[]".
    const std::string raw =
        R"([{"activityId":7,"time":"2024-06-10T14:00:00+0000","tradeDate":"2024-06-10","type":"TRADE"}])";
    const auto decoded = fromJson<Schemas::Transaction>(Json{{"activityId", 8}, {"time", "2024-06-11T14:00:00Z"}});
    const std::string reencoded = SchwabKit::AccountHistory::encodeTransactionsJSON({decoded});
    struct Case {
        std::string blob;
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {{raw, {7}}, {reencoded, {8}}, {"[]", {}}};
    for (const auto& c : cases) {
        writeTransactions("H", c.blob, now - 60s);
        auto context = cacheContext();
        const auto loaded = AccountHistoryCacheStore::loadTransactions({"H"}, context, now);
        ASSERT_TRUE(loaded.has_value()) << c.blob;
        std::vector<std::int64_t> ids;
        for (const auto& t : loaded->items) {
            ids.push_back(*t.activityId);
        }
        EXPECT_EQ(ids, c.ids) << c.blob;
        EXPECT_TRUE(loaded->isFresh);
    }
    EXPECT_NE(reencoded.find("1718114400000"), std::string::npos) << reencoded;
}

TEST_F(CacheStoreTest, AnOrdersBlobWithTextDatesCountsAsNotCached) {
    writeOrders("H", R"([{"orderId":1,"enteredTime":"2024-06-10T14:00:00Z"}])", now);
    EXPECT_FALSE(loadOrders({"H"}).has_value());
    writeOrders("H", ordersBlob({Json{{"orderId", 1}, {"enteredTime", "2024-06-10T14:00:00Z"}}}), now);
    ASSERT_TRUE(loadOrders({"H"}).has_value());
    EXPECT_EQ(loadOrders({"H"})->items.front()->enteredTime, iso("2024-06-10T14:00:00Z"));
}

TEST_F(CacheStoreTest, FreshnessHoldsOnlyWhenEveryAccountWasFetchedWithin900Seconds) {
    const auto blob = ordersBlob({Json{{"orderId", 1}}});
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::optional<Clock::Duration>>> records; // hash, age (negative: future)
        std::vector<std::string> asked;
        bool present;
        bool fresh;
    };
    using D = std::optional<Clock::Duration>;
    const Case cases[] = {
        {"nothing asked", {{"A", D(0s)}}, {}, false, false},
        {"one fresh, one never cached", {{"A", D(300s)}}, {"A", "B"}, true, false},
        {"2 and 20 minutes", {{"A", D(120s)}, {"B", D(1200s)}}, {"A", "B"}, true, false},
        {"10 minutes ahead", {{"A", D(-600s)}}, {"A"}, true, true},
        {"exactly 900 seconds", {{"A", D(900s)}}, {"A"}, true, true},
        {"901 seconds", {{"A", D(901s)}}, {"A"}, true, false},
        {"no fetch time", {{"A", std::nullopt}}, {"A"}, true, false},
        {"the same account twice", {{"A", D(60s)}}, {"A", "A"}, true, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        // Each case has accounts of its own.
        const std::string prefix = std::to_string(index++) + "-";
        for (const auto& [hash, age] : c.records) {
            writeOrders(prefix + hash, blob, age ? std::optional(now - *age) : std::nullopt);
        }
        std::vector<std::string> asked;
        for (const auto& hash : c.asked) {
            asked.push_back(prefix + hash);
        }
        const auto loaded = loadOrders(asked);
        ASSERT_EQ(loaded.has_value(), c.present) << c.name;
        if (loaded) {
            EXPECT_EQ(loaded->isFresh, c.fresh) << c.name;
            EXPECT_EQ(loaded->items.size(), 1u) << c.name; // repeats across accounts and asks count once
        }
    }
}

TEST_F(CacheStoreTest, MergedListsAreNewestFirstWithTheLatestFetchTime) {
    writeOrders("A", ordersBlob({Json{{"orderId", 1}, {"enteredTime", "2024-01-01T10:00:00Z"}}, Json{{"orderId", 2}}}),
                now - 120s);
    writeOrders("B", ordersBlob({Json{{"orderId", 3}, {"enteredTime", "2024-02-01T10:00:00Z"}}}), now - 1200s);
    const auto loaded = loadOrders({"A", "B"});
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->items.size(), 3u);
    EXPECT_EQ(loaded->items[0]->orderId, 3);
    EXPECT_EQ(loaded->items[1]->orderId, 1);
    EXPECT_EQ(loaded->items[2]->orderId, 2); // undated last
    EXPECT_EQ(loaded->fetchedAt, now - 120s);

    writeTransactions("T", R"([{"activityId":1,"settlementDate":"2024-03-09T00:00:00Z"},)"
                           R"({"activityId":2,"time":"2024-03-08T00:00:00Z"},)"
                           R"({"activityId":3,"tradeDate":"2024-03-07","time":"2024-03-10T00:00:00Z"},)"
                           R"({"activityId":4}])",
                      now);
    auto context = cacheContext();
    const auto transactions = AccountHistoryCacheStore::loadTransactions({"T"}, context, now);
    ASSERT_TRUE(transactions.has_value());
    std::vector<std::int64_t> ids;
    for (const auto& t : transactions->items) {
        ids.push_back(*t.activityId);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST_F(CacheStoreTest, SaveRecordKeepsAStoredNumberWhenGivenNone) {
    {
        auto context = cacheContext();
        const auto made = AccountHistoryCacheStore::saveRecord("H", "", context);
        EXPECT_EQ(made->accountNumberMasked, "");
        made.edit().accountNumberMasked = "***6789";
        ASSERT_TRUE(context.save().has_value());
    }
    auto context = cacheContext();
    const auto found = AccountHistoryCacheStore::saveRecord("H", "", context);
    EXPECT_EQ(found->accountNumberMasked, "***6789");
    EXPECT_EQ(AccountHistoryCacheStore::saveRecord("H", "***0001", context)->accountNumberMasked, "***0001");
    ASSERT_TRUE(context.save().has_value());
    EXPECT_EQ(count<Corvak::SchwabAccountHistoryCacheRecord>(reopen(folder.path(), true)), 1);
}

TEST_F(CacheStoreTest, StoreFilesAreReadableByTheOwnerOnly) {
    stores->cacheContainer();
    stores->syncContainer();
    for (const auto* name : {"/CorvakAccountHistoryCache.store", "/CorvakAccountHistorySync.store"}) {
        EXPECT_EQ(QFile::permissions(folder.path() + name), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ReadUser | QFileDevice::WriteUser)
            << name;
    }
}

TEST(AccountHistoryStoreOpening, AFileThatIsNoStoreFallsBackToMemoryWithItsSentence) {
    Testing::TemporaryFolder folder;
    folder.writeFile("CorvakAccountHistorySync.store", "this is not a database, only text");
    Corvak::AccountHistoryStore stores(folder.path());
    const auto message = stores.openFailureMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith("Saved account history could not be opened. Nothing was deleted, but new history "
                                    "is not being saved until this is fixed. ("))
        << message->toStdString();
    EXPECT_TRUE(message->endsWith(")"));
    EXPECT_TRUE(stores.syncContainer().container.configuration().isStoredInMemoryOnly);
    // Saving goes on in memory, and the file is left exactly as it was.
    ObjectStore::Context context(stores.syncContainer().container);
    context.insert(Corvak::SyncedSchwabAccountRecord{});
    EXPECT_TRUE(context.save().has_value());
    EXPECT_EQ(folder.readFile("CorvakAccountHistorySync.store"), QByteArray("this is not a database, only text"));
    EXPECT_FALSE(stores.cacheContainer().failure.has_value());
}

} // namespace
