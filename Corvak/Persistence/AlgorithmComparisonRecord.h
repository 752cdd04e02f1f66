// One comparison of a baseline run with a candidate run in the algorithm
// studio (main store, from schema version 3.0.0 on).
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

struct AlgorithmComparisonRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();
    std::string title;
    ObjectStore::Uuid baselineRunID = ObjectStore::Uuid::random();
    ObjectStore::Uuid candidateRunID = ObjectStore::Uuid::random();
    std::string artifactDirectoryPath;
    std::optional<ObjectStore::Bytes> comparisonData;
    std::optional<std::string> reportMarkdownPath;
    std::optional<std::string> reportPDFPath;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
