// The orders and transactions last fetched from Schwab for one account, each
// half a JSON blob with its fetch time. The account-history cache keeps these
// in a store of its own; the main store's schema carries the type from version
// 4.0.0 on. accountHash is the lookup key (indexed; not unique: the cache
// looks a record up before it inserts one).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace Corvak {

struct SchwabAccountHistoryCacheRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string accountHash;
    std::string accountNumberMasked;
    std::optional<ObjectStore::Bytes> ordersData;
    std::optional<Clock::Instant> ordersFetchedAt;
    std::optional<ObjectStore::Bytes> transactionsData;
    std::optional<Clock::Instant> transactionsFetchedAt;
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
