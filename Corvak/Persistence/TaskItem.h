// A task record of the main store's schema; nothing creates or reads one yet.
// projectId names a ProjectItem by its id; nothing checks it.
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

struct TaskItem {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string title;
    std::string taskDescription;
    TaskStatus status = TaskStatus::todo;
    Priority priority = Priority::medium;
    std::optional<Clock::Instant> dueDate;
    std::optional<Clock::Instant> completedDate;
    std::optional<double> estimatedHours;
    std::optional<double> actualHours;
    std::vector<std::string> tags;
    std::optional<ObjectStore::Uuid> projectId;
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
