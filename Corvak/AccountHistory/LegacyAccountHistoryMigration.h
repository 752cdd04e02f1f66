// Copies the account-history cache rows that earlier versions kept in the
// main store into the cache store, once per installation (settings key
// "Corvak.didMigrateLegacyAccountHistoryCache", set only after the cache store
// saved). Rows match by account hash: a legacy row's masked number, orders
// and transactions (each with its fetch time) and updatedAt go into a cache row
// that is not newer than it, each only where the legacy row holds one, so an
// older or emptier copy never takes what the cache has; an account without a
// cache row gets a new one. Legacy rows with an empty hash are skipped, and the
// legacy rows stay in the main store. A store that cannot be read, or a save
// that fails, prints "[AccountHistory] ..." and the next call tries again.
// Main thread.
#pragma once

namespace ObjectStore {
class Container;
}

namespace Corvak {

class AccountHistoryStore;

void migrateLegacyAccountHistoryCache(const ObjectStore::Container& mainStore, AccountHistoryStore& stores);

} // namespace Corvak
