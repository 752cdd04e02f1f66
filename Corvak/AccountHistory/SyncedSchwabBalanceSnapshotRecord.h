// One user's balances of one account on one calendar day (the start of that
// day in `day`); the last capture of the day overwrites the day's row. Unique
// by (ownerUserID, recordKey), so a day is never counted twice.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace Corvak {

struct SyncedSchwabBalanceSnapshotRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string broker = "schwab";
    std::string ownerUserID;
    std::string recordKey;
    std::string accountHash;
    std::string accountNumberMasked;
    Clock::Instant day = ObjectStore::recordTime();
    double liquidationValue = 0;
    double cashBalance = 0;
    double availableFunds = 0;
    double buyingPower = 0;
    double dayTradingBuyingPower = 0;
    std::int64_t positionsCount = 0;
    Clock::Instant capturedAt = ObjectStore::recordTime();
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
