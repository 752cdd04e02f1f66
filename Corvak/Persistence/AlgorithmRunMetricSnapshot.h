// One numeric metric captured from an algorithm-studio run (main store, from
// schema version 3.0.0 on); runID names the run.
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

struct AlgorithmRunMetricSnapshot {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    ObjectStore::Uuid runID = ObjectStore::Uuid::random();
    Clock::Instant capturedAt = ObjectStore::recordTime();
    std::string key;
    std::string label;
    double value = 0;
    std::optional<std::string> unit;
    std::int64_t sortOrder = 0;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
