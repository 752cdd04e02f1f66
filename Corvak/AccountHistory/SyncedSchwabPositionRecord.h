// One user's record of one position of one account, from the first load that
// showed it: open while Schwab returns it, then closed with the values of its
// last sighting (the source of the closed positions). Unique by
// (ownerUserID, accountHash, recordKey).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <optional>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace Corvak {

struct SyncedSchwabPositionRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string broker = "schwab";
    std::string ownerUserID;
    std::string recordKey;
    std::string accountHash;
    std::string accountNumberMasked;
    std::string assetType;
    std::string symbol;
    std::string cusip;
    std::string instrumentDescription;
    double longQuantity = 0;
    double shortQuantity = 0;
    double averagePrice = 0;
    double marketValue = 0;
    double maintenanceRequirement = 0;
    double openProfitLoss = 0;
    double currentDayProfitLoss = 0;
    double currentDayProfitLossPercentage = 0;
    bool isOpen = true;
    Clock::Instant firstSeenAt = ObjectStore::recordTime();
    Clock::Instant lastSeenAt = ObjectStore::recordTime();
    std::optional<Clock::Instant> closedAt;
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
