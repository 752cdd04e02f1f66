// The two object stores of the Schwab account history:
// - the local cache "CorvakAccountHistoryCache": one SchwabAccountHistoryCacheRecord
//   per account with the orders and transactions last fetched;
// - the saved history "CorvakAccountHistorySync": per-user summaries of
//   accounts, orders, transactions, positions and daily balance snapshots.
//   Despite its name it is kept on this computer only: it opens locally.
//
// Each store is one file "<name>.store" in the application's store folder
// (CorvakStorage::storeLocation), created readable and writable by the owner
// only (0600). The cache is at schema version 1.0.0 without a migration plan.
// The saved history is at 1.1.0: its plan carries a 1.0.0 store forward by
// dropping the indexes on the owner alone of order and transaction summaries
// (their unique key starts with the owner), keeping every row. A store that cannot
// be opened falls back to a store in memory, so no store failure stops the
// program, and keeps one sentence for the user; openFailureMessage() gives the
// saved history's sentence first. No path moves, deletes or replaces a file.
//
// The process shares one pair of containers (shared()), each opened once on
// first use and never reopened; tests open their own pair in a folder of
// their choice. Diagnostic lines go to standard output with the prefix
// "[AccountHistoryStore] ".
#pragma once

#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Migration.h"

#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace Corvak {

// A container and, when it had to fall back to memory, the sentence for the user.
struct AccountHistoryContainer {
    ObjectStore::Container container;
    std::optional<QString> failure;
};

class AccountHistoryStore {
public:
    static const char* const cacheStoreName; // "CorvakAccountHistoryCache"
    static const char* const syncStoreName;  // "CorvakAccountHistorySync"

    static const ObjectStore::Schema& cacheSchema();
    // The five record types of the saved history, in schema order.
    static const ObjectStore::Schema& syncSchema();
    // From 1.0.0 to syncSchema().
    static const ObjectStore::MigrationPlan& syncMigrationPlan();

    // Opens a store file; on failure the in-memory container with its sentence.
    static AccountHistoryContainer openCacheContainer(const QString& file);
    static AccountHistoryContainer openSyncContainer(const QString& file);
    static ObjectStore::Container makeInMemoryContainer(const std::string& name, const ObjectStore::Schema& schema);

    // A pair of stores whose files lie in `folder` (opened on first use).
    explicit AccountHistoryStore(QString folder);
    // A pair already opened (tests hand in stores that refuse to save).
    AccountHistoryStore(AccountHistoryContainer cache, AccountHistoryContainer sync);
    AccountHistoryStore(const AccountHistoryStore&) = delete;
    AccountHistoryStore& operator=(const AccountHistoryStore&) = delete;

    // The process's pair, in the application's store folder.
    static AccountHistoryStore& shared();

    const AccountHistoryContainer& cacheContainer();
    const AccountHistoryContainer& syncContainer();
    // The saved history's failure, else the cache's, else none. Opens both
    // stores if they are still closed, the saved history first.
    std::optional<QString> openFailureMessage();

private:
    // Empty for the shared pair: the location comes from CorvakStorage.
    QString m_folder;
    std::once_flag m_cacheOnce;
    std::once_flag m_syncOnce;
    std::optional<AccountHistoryContainer> m_cache;
    std::optional<AccountHistoryContainer> m_sync;

    QString fileFor(const char* name) const;
};

} // namespace Corvak
