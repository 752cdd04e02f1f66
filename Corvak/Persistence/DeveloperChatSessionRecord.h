// A chat transcript reference tied to an algorithm-studio run. The schema
// carries it from version 3.0.0 on; nothing creates or shows one.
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

struct DeveloperChatSessionRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();
    std::string title;
    std::optional<ObjectStore::Uuid> relatedRunID;
    std::string transcriptPath;
    std::string lastPromptPreview;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
