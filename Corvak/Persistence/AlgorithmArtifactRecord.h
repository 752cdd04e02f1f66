// One file an algorithm-studio run left in its artifact folder (main store,
// from schema version 3.0.0 on); runID names the run.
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

struct AlgorithmArtifactRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    ObjectStore::Uuid runID = ObjectStore::Uuid::random();
    Clock::Instant createdAt = ObjectStore::recordTime();
    std::string artifactKindRaw = "summary";
    std::string displayName;
    std::string relativePath;
    std::int64_t sizeBytes = 0;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
