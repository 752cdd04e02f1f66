// The user record of the main store's schema. Nothing creates or reads one
// yet; the type keeps its table in every schema version.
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

struct AppUser {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string email;
    std::string displayName;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> avatarURLString;
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant lastActiveAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
