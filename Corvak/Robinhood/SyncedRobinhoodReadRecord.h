// One archived Robinhood read of one app user: the last finished value of an
// account read, stored by the read archive. A row is found by the pair
// (ownerUserID, recordKey); neither is unique, since copies of one store may
// both have inserted a row for the same pair before they were joined.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <optional>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace Corvak {

struct SyncedRobinhoodReadRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    // The app user's id as upper-case UUID text.
    std::string ownerUserID;
    std::string recordKey;
    std::string toolName;
    // JSON of the read's arguments (one object) and of its value.
    std::optional<ObjectStore::Bytes> argumentsJSON;
    std::optional<ObjectStore::Bytes> payloadJSON;
    std::optional<std::string> nextCursor;
    Clock::Instant fetchedAt = ObjectStore::recordTime();
    Clock::Instant createdAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
