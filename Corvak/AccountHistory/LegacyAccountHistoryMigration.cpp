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

std::vector<ObjectStore::Ref<SchwabAccountHistoryCacheRecord>> allRecords(ObjectStore::Context& context) {
    auto rows = context.fetch<SchwabAccountHistoryCacheRecord>();
    return rows ? std::move(*rows) : std::vector<ObjectStore::Ref<SchwabAccountHistoryCacheRecord>>{};
}

} // namespace

void migrateLegacyAccountHistoryCache(const ObjectStore::Container& mainStore, AccountHistoryStore& stores) {
    QSettings settings;
    if (settings.value(migratedKey, false).toBool()) {
        return;
    }
    ObjectStore::Context source(mainStore);
    ObjectStore::Context cache(stores.cacheContainer().container);
    const auto legacy = allRecords(source);
    std::unordered_map<std::string, ObjectStore::Ref<SchwabAccountHistoryCacheRecord>> lookup;
    for (const auto& row : allRecords(cache)) {
        lookup.emplace(row->accountHash, row);
    }
    for (const auto& row : legacy) {
        if (row->accountHash.empty()) {
            continue;
        }
        auto found = lookup.find(row->accountHash);
        if (found == lookup.end()) {
            SchwabAccountHistoryCacheRecord made;
            made.accountHash = row->accountHash;
            made.accountNumberMasked = row->accountNumberMasked;
            found = lookup.emplace(row->accountHash, cache.insert(std::move(made))).first;
        }
        auto& target = found->second.edit();
        target.accountNumberMasked = row->accountNumberMasked;
        target.ordersData = row->ordersData;
        target.ordersFetchedAt = row->ordersFetchedAt;
        target.transactionsData = row->transactionsData;
        target.transactionsFetchedAt = row->transactionsFetchedAt;
        target.updatedAt = row->updatedAt;
    }
    if (auto saved = cache.save(); !saved) {
        std::printf("[AccountHistory] Legacy cache migration could not be saved; it will be retried next launch: %s\n",
                    saved.error().description.c_str());
        std::fflush(stdout);
        return;
    }
    settings.setValue(migratedKey, true);
}

} // namespace Corvak
