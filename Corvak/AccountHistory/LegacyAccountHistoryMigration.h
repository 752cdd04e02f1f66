// Copies the account-history cache rows that earlier versions kept in the
// main store into the cache store, once per installation (settings key
// "Corvak.didMigrateLegacyAccountHistoryCache", set only after the cache store
// saved). Rows match by account hash: the legacy row's masked number, blobs,
// fetch times and updatedAt replace the cache row's (also with none); an
// account without a cache row gets a new one. Legacy rows with an empty hash
// are skipped, and the legacy rows stay in the main store. A failed save
// prints "[AccountHistory] ..." and the next call tries again. Main thread.
#pragma once

namespace ObjectStore {
class Container;
}

namespace Corvak {

class AccountHistoryStore;

void migrateLegacyAccountHistoryCache(const ObjectStore::Container& mainStore, AccountHistoryStore& stores);

} // namespace Corvak
