// One entry of the app state's list of recently used things: a plain value,
// never stored. relatedId names the record concerned, when there is one.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Uuid.h"

#include <optional>
#include <string>

namespace Corvak {

struct RecentItem {
    enum class RecentItemType { project, task, document, action };

    ObjectStore::Uuid id;
    std::string title;
    std::string subtitle;
    std::string icon;
    Clock::Instant timestamp;
    RecentItemType type = RecentItemType::action;
    std::optional<ObjectStore::Uuid> relatedId;

    bool operator==(const RecentItem&) const = default;
};

} // namespace Corvak
