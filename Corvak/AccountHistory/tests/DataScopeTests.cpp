// Binding the stores to the signed-in user: every case of activate (first
// sign-in, the same user, another user, sign-out, a cache that cannot be
// cleared, the one-time claim of ownerless history and its retry), and the
// one-time move of legacy cache rows out of a main store.
#include "AccountHistoryTestSupport.h"

#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/LegacyAccountHistoryMigration.h"
#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabPositionRecord.h"
#include "Corvak/Persistence/CorvakSchema.h"

#include <QSettings>

namespace {

using namespace AccountHistoryTesting;
using Corvak::AccountDataScope;
using Corvak::AccountHistoryCacheStore;

const std::string ada = "0A1B2C3D-0000-4000-8000-000000000001";
const std::string bob = "0A1B2C3D-0000-4000-8000-000000000002";

class DataScopeTest : public StoresTest {
protected:
    void cacheAccount(const std::string& hash) {
        auto context = cacheContext();
        AccountHistoryCacheStore::saveRecord(hash, "***1111", context);
        ASSERT_TRUE(context.save().has_value());
    }
    std::int64_t cachedAccounts() { return count<Corvak::SchwabAccountHistoryCacheRecord>(stores->cacheContainer().container); }
    std::optional<std::string> ownerKey() {
        const auto value = QSettings().value(AccountDataScope::ownerKey);
        return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
    }
    bool claimFlag() { return QSettings().value(AccountDataScope::didClaimKey, false).toBool(); }
    void addOwnerless(bool withSummaries = true) {
        auto context = syncContext();
        context.insert(Corvak::SyncedSchwabAccountRecord{.accountHash = "H"});
        if (withSummaries) {
            context.insert(Corvak::SyncedSchwabOrderSummaryRecord{.recordKey = "H-order-1", .accountHash = "H"});
            context.insert(Corvak::SyncedSchwabPositionRecord{.recordKey = "H-position-EQUITY-SPY", .accountHash = "H"});
        }
        ASSERT_TRUE(context.save().has_value());
    }
    template <typename Record>
    std::int64_t ownedBy(const std::string& owner) {
        using ObjectStore::key;
        auto context = syncContext();
        return *context.count<Record>(key(&Record::ownerUserID) == owner);
    }
};

TEST_F(DataScopeTest, FirstSignInTakesOverTheCacheAndClaimsOwnerlessHistoryOnce) {
    cacheAccount("H");
    addOwnerless();
    scope->activate(ada);
    EXPECT_EQ(scope->currentUserID(), ada);
    EXPECT_EQ(ownerKey(), ada);
    EXPECT_EQ(cachedAccounts(), 1); // not cleared: the first owner takes it over
    EXPECT_TRUE(scope->cacheBelongsToCurrentUser());
    EXPECT_EQ(ownedBy<Corvak::SyncedSchwabAccountRecord>(ada), 1);
    EXPECT_EQ(ownedBy<Corvak::SyncedSchwabOrderSummaryRecord>(ada), 1);
    EXPECT_EQ(ownedBy<Corvak::SyncedSchwabPositionRecord>(""), 1); // positions are never claimed
    EXPECT_TRUE(claimFlag());

    // The same user again changes nothing; later ownerless rows stay ownerless.
    addOwnerless(false);
    scope->activate(ada);
    EXPECT_EQ(cachedAccounts(), 1);
    EXPECT_EQ(ownedBy<Corvak::SyncedSchwabAccountRecord>(""), 1);
}

TEST_F(DataScopeTest, AnotherUserOrASignOutEmptiesTheCache) {
    scope->activate(ada);
    cacheAccount("H");
    scope->activate(bob);
    EXPECT_EQ(cachedAccounts(), 0);
    EXPECT_EQ(ownerKey(), bob);
    EXPECT_TRUE(scope->cacheBelongsToCurrentUser());

    cacheAccount("H");
    scope->activate(std::nullopt);
    EXPECT_EQ(cachedAccounts(), 0);
    EXPECT_FALSE(ownerKey().has_value());
    EXPECT_FALSE(scope->currentUserID().has_value());
    EXPECT_EQ(scope->owner(), "");

    // Nobody again with no recorded owner: only the current user changes.
    scope->activate(std::nullopt);
    EXPECT_FALSE(ownerKey().has_value());
}

TEST_F(DataScopeTest, ACacheThatCannotBeClearedStaysThePreviousUsersAndHidden) {
    // Ada's cache in a store that refuses to save: the clear cannot be saved.
    {
        auto writable = std::make_unique<Corvak::AccountHistoryStore>(folder.path());
        AccountDataScope first(*writable);
        first.activate(ada);
        ObjectStore::Context context(writable->cacheContainer().container);
        AccountHistoryCacheStore::saveRecord("H", "***1111", context);
        ASSERT_TRUE(context.save().has_value());
    }
    Corvak::AccountHistoryStore refusing(
        readOnlyContainer(folder.path() + "/CorvakAccountHistoryCache.store", "CorvakAccountHistoryCache",
                          Corvak::AccountHistoryStore::cacheSchema()),
        Corvak::AccountHistoryStore::openSyncContainer(folder.path() + "/CorvakAccountHistorySync.store"));
    AccountDataScope later(refusing);
    later.activate(bob);
    EXPECT_EQ(ownerKey(), ada); // the owner does not move
    EXPECT_FALSE(later.cacheBelongsToCurrentUser());
    ASSERT_TRUE(later.cacheFailureMessage().has_value());
    EXPECT_TRUE(later.cacheFailureMessage()->startsWith("The previous user's account history could not be removed"));
    EXPECT_EQ(count<Corvak::SchwabAccountHistoryCacheRecord>(refusing.cacheContainer().container), 1);

    // Ada signing in again finds her own cache.
    later.activate(ada);
    EXPECT_TRUE(later.cacheBelongsToCurrentUser());
    EXPECT_FALSE(later.cacheFailureMessage().has_value());
}

TEST_F(DataScopeTest, AFailedClaimKeepsTheFlagUnsetAndIsRetriedForTheNextUser) {
    addOwnerless();
    Corvak::AccountHistoryStore refusing(
        Corvak::AccountHistoryStore::openCacheContainer(folder.path() + "/CorvakAccountHistoryCache.store"),
        readOnlyContainer(folder.path() + "/CorvakAccountHistorySync.store", "CorvakAccountHistorySync",
                          Corvak::AccountHistoryStore::syncSchema()));
    AccountDataScope failing(refusing);
    failing.activate(ada);
    EXPECT_FALSE(claimFlag());
    EXPECT_EQ(ownedBy<Corvak::SyncedSchwabAccountRecord>(""), 1);

    scope->activate(bob);
    EXPECT_TRUE(claimFlag());
    EXPECT_EQ(ownedBy<Corvak::SyncedSchwabAccountRecord>(bob), 1);
}

TEST_F(DataScopeTest, LegacyCacheRowsMoveOutOfAMainStoreOnce) {
    // A main store of schema 4 as an earlier version left it.
    const auto mainFile = folder.filePath("CorvakData.store");
    auto main = ObjectStore::Container::open(Corvak::SchemaV4::schema(),
                                             {.name = "CorvakData", .url = mainFile.toStdString()});
    ASSERT_TRUE(main.has_value());
    {
        // C and D already have cache rows: C's is newer than its legacy row, D's older.
        auto context = cacheContext();
        auto c = AccountHistoryCacheStore::saveRecord("C", "***9999", context);
        c.edit().transactionsData = ObjectStore::Bytes(std::string("[1]"));
        c.edit().updatedAt = iso("2025-06-01T00:00:00Z");
        auto d = AccountHistoryCacheStore::saveRecord("D", "***4444", context);
        d.edit().ordersData = ObjectStore::Bytes(std::string("[\"kept\"]"));
        d.edit().updatedAt = iso("2023-01-01T00:00:00Z");
        ASSERT_TRUE(context.save().has_value());
    }
    {
        ObjectStore::Context legacy(*main);
        Corvak::SchwabAccountHistoryCacheRecord a{.accountHash = "A", .accountNumberMasked = "***0001"};
        a.ordersData = ObjectStore::Bytes(std::string("[]"));
        a.ordersFetchedAt = iso("2024-01-01T00:00:00Z");
        a.updatedAt = iso("2024-01-01T00:00:00Z");
        legacy.insert(a);
        legacy.insert(Corvak::SchwabAccountHistoryCacheRecord{.accountHash = "B", .accountNumberMasked = "***0002"});
        legacy.insert(Corvak::SchwabAccountHistoryCacheRecord{.accountHash = "", .accountNumberMasked = "***0003"});
        // Older than C's cache row, with nothing in it.
        legacy.insert(Corvak::SchwabAccountHistoryCacheRecord{.accountHash = "C", .accountNumberMasked = "",
                                                              .updatedAt = iso("2024-01-01T00:00:00Z")});
        // Newer than D's cache row: its transactions come in, its empty orders take nothing.
        Corvak::SchwabAccountHistoryCacheRecord d{.accountHash = "D", .accountNumberMasked = ""};
        d.transactionsData = ObjectStore::Bytes(std::string("[2]"));
        d.updatedAt = iso("2024-01-01T00:00:00Z");
        legacy.insert(d);
        ASSERT_TRUE(legacy.save().has_value());
    }
    Corvak::migrateLegacyAccountHistoryCache(*main, *stores);
    auto context = cacheContext();
    const auto a = AccountHistoryCacheStore::fetchRecord("A", context);
    const auto b = AccountHistoryCacheStore::fetchRecord("B", context);
    const auto c = AccountHistoryCacheStore::fetchRecord("C", context);
    const auto d = AccountHistoryCacheStore::fetchRecord("D", context);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_EQ((*a)->accountNumberMasked, "***0001");
    EXPECT_EQ((*a)->ordersData, ObjectStore::Bytes(std::string("[]")));
    EXPECT_EQ((*a)->updatedAt, iso("2024-01-01T00:00:00Z"));
    EXPECT_EQ((*b)->accountNumberMasked, "***0002");
    EXPECT_FALSE((*b)->transactionsData.has_value());
    EXPECT_EQ((*c)->accountNumberMasked, "***9999");
    EXPECT_EQ((*c)->transactionsData, ObjectStore::Bytes(std::string("[1]")));
    EXPECT_EQ((*c)->updatedAt, iso("2025-06-01T00:00:00Z"));
    EXPECT_EQ((*d)->accountNumberMasked, "***4444");
    EXPECT_EQ((*d)->ordersData, ObjectStore::Bytes(std::string("[\"kept\"]")));
    EXPECT_EQ((*d)->transactionsData, ObjectStore::Bytes(std::string("[2]")));
    EXPECT_EQ((*d)->updatedAt, iso("2024-01-01T00:00:00Z"));
    EXPECT_EQ(*context.count<Corvak::SchwabAccountHistoryCacheRecord>(), 4); // the empty hash is skipped
    EXPECT_TRUE(QSettings().value("Corvak.didMigrateLegacyAccountHistoryCache").toBool());
    {
        ObjectStore::Context legacy(*main);
        EXPECT_EQ(*legacy.count<Corvak::SchwabAccountHistoryCacheRecord>(), 5); // left in place
    }

    // Once migrated, later runs do nothing.
    (*a).edit().accountNumberMasked = "***changed";
    ASSERT_TRUE(context.save().has_value());
    Corvak::migrateLegacyAccountHistoryCache(*main, *stores);
    auto again = cacheContext();
    EXPECT_EQ((*AccountHistoryCacheStore::fetchRecord("A", again))->accountNumberMasked, "***changed");
}

// A main store whose legacy rows cannot be read has not been migrated.
TEST_F(DataScopeTest, AMigrationThatCannotReadTheMainStoreIsRetriedLater) {
    const auto unreadable = Corvak::AccountHistoryStore::openSyncContainer(folder.path() + "/Unreadable.store");
    Corvak::migrateLegacyAccountHistoryCache(unreadable.container, *stores);
    EXPECT_FALSE(QSettings().value("Corvak.didMigrateLegacyAccountHistoryCache", false).toBool());
}

TEST_F(DataScopeTest, AMigrationThatCannotSaveIsRetriedLater) {
    auto main = ObjectStore::Container::open(Corvak::SchemaV4::schema(),
                                             {.name = "CorvakData", .url = folder.filePath("CorvakData.store").toStdString()});
    ASSERT_TRUE(main.has_value());
    {
        ObjectStore::Context legacy(*main);
        legacy.insert(Corvak::SchwabAccountHistoryCacheRecord{.accountHash = "A"});
        ASSERT_TRUE(legacy.save().has_value());
    }
    Corvak::AccountHistoryStore refusing(
        readOnlyContainer(folder.path() + "/CorvakAccountHistoryCache.store", "CorvakAccountHistoryCache",
                          Corvak::AccountHistoryStore::cacheSchema()),
        Corvak::AccountHistoryStore::openSyncContainer(folder.path() + "/CorvakAccountHistorySync.store"));
    Corvak::migrateLegacyAccountHistoryCache(*main, refusing);
    EXPECT_FALSE(QSettings().value("Corvak.didMigrateLegacyAccountHistoryCache", false).toBool());
    Corvak::migrateLegacyAccountHistoryCache(*main, *stores);
    EXPECT_TRUE(QSettings().value("Corvak.didMigrateLegacyAccountHistoryCache", false).toBool());
    EXPECT_EQ(cachedAccounts(), 1);
}

} // namespace
