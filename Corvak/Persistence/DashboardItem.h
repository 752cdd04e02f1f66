// A dashboard tile. The app state starts with the sample tiles
// (WorkspaceSamples.h), which live in memory only; the type keeps its table
// in every schema version of the main store.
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

struct DashboardItem {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string title;
    std::string subtitle;
    std::string icon = "circle";
    std::string colorHex = "#007AFF";
    std::string status;
    bool isFavorite = false;
    Clock::Instant lastUpdated = ObjectStore::recordTime();
    std::int64_t sortOrder = 0;

    static const ObjectStore::EntityDescription& storeEntity();

    bool operator==(const DashboardItem&) const = default;
};

} // namespace Corvak
