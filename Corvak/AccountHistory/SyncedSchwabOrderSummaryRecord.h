// One user's flat summary of one order of one account: identifiers and state
// texts (the broker's wire texts, empty when absent), the primary leg, the
// quantities, limit price and times. Unique by (ownerUserID, accountHash,
// recordKey); the key is made by AccountHistorySyncProjectionStore.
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

struct SyncedSchwabOrderSummaryRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string broker = "schwab";
    std::string ownerUserID;
    std::string recordKey;
    std::string accountHash;
    std::string accountNumberMasked;
    std::string orderIdentifier;
    std::string orderType;
    std::string status;
    std::string session;
    std::string duration;
    std::string destination;
    std::string primarySymbol;
    std::string primaryDescription;
    std::string primaryInstruction;
    std::string primaryPositionEffect;
    double quantity = 0;
    double filledQuantity = 0;
    double remainingQuantity = 0;
    std::optional<double> limitPrice;
    std::optional<Clock::Instant> enteredAt;
    std::optional<Clock::Instant> closedAt;
    std::string tag;
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
