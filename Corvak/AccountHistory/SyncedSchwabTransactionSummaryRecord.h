// One user's flat summary of one transaction of one account: identifiers and
// type texts (wire texts, empty when absent), the primary transfer item, the
// amounts, the total of the fees and the dates. Unique by (ownerUserID,
// accountHash, recordKey); the key is made by AccountHistorySyncProjectionStore.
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

struct SyncedSchwabTransactionSummaryRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string broker = "schwab";
    std::string ownerUserID;
    std::string recordKey;
    std::string accountHash;
    std::string accountNumberMasked;
    std::string activityIdentifier;
    std::string orderIdentifier;
    std::string positionIdentifier;
    std::string transactionType;
    std::string status;
    std::string subAccount;
    std::string activityType;
    std::string primarySymbol;
    std::string primaryDescription;
    std::string positionEffect;
    std::optional<double> quantity;
    std::optional<double> price;
    std::optional<double> cost;
    std::optional<double> netAmount;
    double feesTotal = 0;
    std::optional<Clock::Instant> eventDate;
    std::optional<Clock::Instant> settlementDate;
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
