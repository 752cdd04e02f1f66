#include "Corvak/Robinhood/SyncedRobinhoodReadRecord.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& SyncedRobinhoodReadRecord::storeEntity() {
    static const auto entity = ObjectStore::Entity<SyncedRobinhoodReadRecord>("SyncedRobinhoodReadRecord")
        .field("id", &SyncedRobinhoodReadRecord::id)
        .field("ownerUserID", &SyncedRobinhoodReadRecord::ownerUserID, ObjectStore::indexed)
        .field("recordKey", &SyncedRobinhoodReadRecord::recordKey)
        .field("toolName", &SyncedRobinhoodReadRecord::toolName)
        .field("argumentsJSON", &SyncedRobinhoodReadRecord::argumentsJSON)
        .field("payloadJSON", &SyncedRobinhoodReadRecord::payloadJSON)
        .field("nextCursor", &SyncedRobinhoodReadRecord::nextCursor)
        .field("fetchedAt", &SyncedRobinhoodReadRecord::fetchedAt)
        .field("createdAt", &SyncedRobinhoodReadRecord::createdAt);
    return entity;
}

} // namespace Corvak
