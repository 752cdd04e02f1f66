#include "Corvak/AccountHistory/LegacyAccountHistoryMigration.h"

#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"

#include "platform/ObjectStore/Context.h"

#include <QSettings>

#include <cstdio>
#include <unordered_map>

namespace Corvak {

namespace {

const QString migratedKey = QStringLiteral("Corvak.didMigrateLegacyAccountHistoryCache");

void printRetry(const char* what, const std::string& error) {
    std::printf("[AccountHistory] Legacy cache migration %s; it will be retried next launch: %s\n", what, error.c_str());
    std::fflush(stdout);
}

// A legacy row's values go into a cache row only where the cache row is not
// newer, and only the values the legacy row holds: an older or emptier copy
// never takes what the cache already has.
void copyLegacyValues(const SchwabAccountHistoryCacheRecord& legacy, SchwabAccountHistoryCacheRecord& target,
                      bool madeForIt) {
    if (!madeForIt && target.updatedAt > legacy.updatedAt) {
        return;
    }
    if (madeForIt || !legacy.accountNumberMasked.empty()) {
        target.accountNumberMasked = legacy.accountNumberMasked;
    }
    if (madeForIt || legacy.ordersData) {
        target.ordersData = legacy.ordersData;
        target.ordersFetchedAt = legacy.ordersFetchedAt;
    }
    if (madeForIt || legacy.transactionsData) {
        target.transactionsData = legacy.transactionsData;
        target.transactionsFetchedAt = legacy.transactionsFetchedAt;
    }
    target.updatedAt = legacy.updatedAt;
}

} // namespace

void migrateLegacyAccountHistoryCache(const ObjectStore::Container& mainStore, AccountHistoryStore& stores) {
    QSettings settings;
    if (settings.value(migratedKey, false).toBool()) {
        return;
    }
    ObjectStore::Context source(mainStore);
    ObjectStore::Context cache(stores.cacheContainer().container);
    // A store that cannot be read is not one without legacy rows: nothing is
    // marked done until both were read and the copy saved.
    const auto legacy = source.fetch<SchwabAccountHistoryCacheRecord>();
    if (!legacy) {
        printRetry("could not read the main store", legacy.error().description);
        return;
    }
    const auto cached = cache.fetch<SchwabAccountHistoryCacheRecord>();
    if (!cached) {
        printRetry("could not read the cache store", cached.error().description);
        return;
    }
    std::unordered_map<std::string, ObjectStore::Ref<SchwabAccountHistoryCacheRecord>> lookup;
    for (const auto& row : *cached) {
        lookup.emplace(row->accountHash, row);
    }
    for (const auto& row : *legacy) {
        if (row->accountHash.empty()) {
            continue;
        }
        auto found = lookup.find(row->accountHash);
        const bool madeForIt = found == lookup.end();
        if (madeForIt) {
            SchwabAccountHistoryCacheRecord fresh;
            fresh.accountHash = row->accountHash;
            fresh.accountNumberMasked = row->accountNumberMasked;
            found = lookup.emplace(row->accountHash, cache.insert(std::move(fresh))).first;
        }
        // Two legacy rows of one account: the later in time wins, as against a cache row.
        copyLegacyValues(*row, found->second.edit(), madeForIt);
    }
    if (auto saved = cache.save(); !saved) {
        printRetry("could not be saved", saved.error().description);
        return;
    }
    settings.setValue(migratedKey, true);
}

} // namespace Corvak
