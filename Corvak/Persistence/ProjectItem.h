// A project record of the main store's schema; nothing creates or reads one
// yet. status and priority are kept as their raw values.
#pragma once

#include "Corvak/Persistence/WorkspaceStatus.h"
#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ObjectStore {
class EntityDescription;
}

namespace Corvak {

struct ProjectItem {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string name;
    std::string projectDescription;
    ProjectStatus status = ProjectStatus::planning;
    Priority priority = Priority::medium;
    Clock::Instant startDate = ObjectStore::recordTime();
    std::optional<Clock::Instant> endDate;
    double progress = 0;
    std::string colorHex = "#007AFF";
    std::vector<std::string> tags;
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
