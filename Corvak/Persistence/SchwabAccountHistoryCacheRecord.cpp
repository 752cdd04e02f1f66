#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& SchwabAccountHistoryCacheRecord::storeEntity() {
    static const auto entity = ObjectStore::Entity<SchwabAccountHistoryCacheRecord>("SchwabAccountHistoryCacheRecord")
        .field("id", &SchwabAccountHistoryCacheRecord::id)
        .field("accountHash", &SchwabAccountHistoryCacheRecord::accountHash, ObjectStore::indexed)
        .field("accountNumberMasked", &SchwabAccountHistoryCacheRecord::accountNumberMasked)
        .field("ordersData", &SchwabAccountHistoryCacheRecord::ordersData)
        .field("ordersFetchedAt", &SchwabAccountHistoryCacheRecord::ordersFetchedAt)
        .field("transactionsData", &SchwabAccountHistoryCacheRecord::transactionsData)
        .field("transactionsFetchedAt", &SchwabAccountHistoryCacheRecord::transactionsFetchedAt)
        .field("createdAt", &SchwabAccountHistoryCacheRecord::createdAt)
        .field("updatedAt", &SchwabAccountHistoryCacheRecord::updatedAt);
    return entity;
}

} // namespace Corvak
