// The local copy of the permission catalogue and of users' overrides, kept in
// the object store (one SQLite file, owner-only) so that permissions resolve
// at start-up and while the back end cannot be reached. Catalogue rows are
// shared by every user of the store and unique by key; override rows belong
// to one user and are unique by id.
#pragma once

#include "SettingsKit/Permissions/RolePermissionModel.h"

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Uuid.h"

#include <QUuid>

#include <tl/expected.hpp>

#include <optional>
#include <string>
#include <vector>

namespace SettingsKit {

ObjectStore::Uuid toStoreUuid(const QUuid& id);
QUuid toQUuid(const ObjectStore::Uuid& id);

struct PermissionDefinitionRecord {
    std::string key;
    std::string displayName;
    std::string section;
    std::optional<std::string> permissionDescription;
    bool isEnabled = true;
    std::optional<ObjectStore::Uuid> disabledBy;
    std::optional<Clock::Instant> disabledAt;
    Clock::Instant createdAt{};

    static const ObjectStore::EntityDescription& storeEntity();
};

struct UserPermissionOverrideRecord {
    ObjectStore::Uuid id;
    ObjectStore::Uuid userId;
    std::string permissionKey;
    // "GRANT" or "REVOKE"; any other text converts to no override.
    std::string mode;
    std::optional<ObjectStore::Uuid> grantedBy;
    Clock::Instant grantedAt{};
    std::optional<Clock::Instant> expiresAt;

    static UserPermissionOverrideRecord fromOverride(const PermissionOverride& entry);
    std::optional<PermissionOverride> permissionOverride() const;

    static const ObjectStore::EntityDescription& storeEntity();
};

namespace PermissionsSchema {

// Version 1.0.0 with the two record types, catalogue first.
const ObjectStore::Schema& schema();
// "permissions.sqlite" in the application's data folder (made owner-only).
ObjectStore::Configuration defaultConfiguration();
// Opens the first given configuration, or the default one for none.
tl::expected<ObjectStore::Container, ObjectStore::StoreError>
makeContainer(const std::vector<ObjectStore::Configuration>& configurations = {});

} // namespace PermissionsSchema

} // namespace SettingsKit
