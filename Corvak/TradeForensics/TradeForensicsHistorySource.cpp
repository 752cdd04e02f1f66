#include "Corvak/TradeForensics/TradeForensicsHistorySource.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"
#include "Corvak/Persistence/CorvakStorage.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"

#include "platform/ObjectStore/Context.h"

namespace Corvak {

TradeForensicsHistorySource::Access TradeForensicsHistorySource::capture(AccountHistoryStore& stores,
                                                                         const AccountDataScope& scope) {
    return {stores.cacheContainer().container, stores.syncContainer().container, scope.owner(),
            scope.cacheBelongsToCurrentUser(), loadWorkspaceSettings().algorithmsRepositoryPath};
}

TradeForensicsHistorySource::History TradeForensicsHistorySource::read(const Access& access) {
    History history;
    {
        ObjectStore::Context context(access.sync);
        using Record = SyncedSchwabAccountRecord;
        auto accounts = context.fetch(
            ObjectStore::FetchDescriptor<Record>().where(ObjectStore::key(&Record::ownerUserID) == access.ownerUserID));
        if (accounts) {
            for (const auto& account : *accounts) {
                history.syncedAccounts.push_back({account->accountNumberMasked, account->accountType});
            }
        }
    }
    if (!access.cacheIsOwners) {
        return history;
    }
    ObjectStore::Context context(access.cache);
    auto records = context.fetch<SchwabAccountHistoryCacheRecord>();
    if (!records) {
        return history;
    }
    // The blobs are moved into place first, so the views into them stay valid.
    std::vector<std::optional<std::size_t>> blobOf;
    history.blobs.reserve(records->size());
    for (const auto& record : *records) {
        if (record->transactionsData) {
            blobOf.push_back(history.blobs.size());
            history.blobs.push_back(record->transactionsData->string());
        } else {
            blobOf.push_back(std::nullopt);
        }
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        const auto& record = (*records)[i];
        std::optional<std::string_view> data;
        if (blobOf[i]) {
            data = std::string_view(history.blobs[*blobOf[i]]);
        }
        history.records.push_back({record->accountHash, record->accountNumberMasked, data});
    }
    return history;
}

TradeForensicsKit::TradeForensicsDashboardData TradeForensicsHistorySource::loadDashboard(const Access& access) {
    const auto history = read(access);
    return TradeForensicsKit::TradeForensicsDataService::buildDashboard(history.records, history.syncedAccounts,
                                                                        recentLimit, reviewLimit);
}

TradeForensicsKit::TradeForensicsExportSettings TradeForensicsHistorySource::exportSettings(const Access& access) {
    TradeForensicsKit::TradeForensicsExportSettings settings;
    settings.dataFolder = CorvakStorage::standard().legacyDirectory().toStdString();
    settings.researchCheckoutPath = access.researchCheckoutPath;
    settings.sourceStorePath = access.cache.configuration().url.string();
    return settings;
}

} // namespace Corvak
