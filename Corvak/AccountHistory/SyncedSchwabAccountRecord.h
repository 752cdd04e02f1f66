// One user's summary of one Schwab account in the saved account history: its
// type, day-trading flag and round trips, its headline balances at the last
// snapshot, its number of positions, and when its orders and transactions
// were last recorded. Unique by (ownerUserID, accountHash): the store refuses
// a second row with the same key, and the writers update the row they find.
// An empty ownerUserID means the row has no owner yet.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace Corvak {

struct SyncedSchwabAccountRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string broker = "schwab";
    std::string ownerUserID;
    std::string accountHash;
    std::string accountNumberMasked;
    std::string accountType;
    bool isDayTrader = false;
    std::int64_t roundTrips = 0;
    double liquidationValue = 0;
    double cashBalance = 0;
    double availableFunds = 0;
    double buyingPower = 0;
    double dayTradingBuyingPower = 0;
    std::int64_t positionsCount = 0;
    std::optional<Clock::Instant> ordersSyncedAt;
    std::optional<Clock::Instant> transactionsSyncedAt;
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
