/*
 * Maps permissions to and from their stored form and opens the store that keeps them. The UUID
 * helpers and the override conversions form the boundary: records hold standard strings and store
 * UUIDs, the rest of the package holds Qt types. The entity descriptions tell the store which
 * fields exist, and the schema joins both for makeContainer(), which settles on a configuration
 * and prepares its folder before opening.
 */
#include "SettingsKit/Permissions/PermissionRecords.h"

#include "platform/ObjectStore/Entity.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace SettingsKit {

// Goes through the RFC 4122 byte order, as toQUuid() does, so converting there and back gives the
// same id. Changing the order in one of them would break lookups by user in existing stores.
ObjectStore::Uuid toStoreUuid(const QUuid& id) {
    const QByteArray bytes = id.toRfc4122();
    ObjectStore::Uuid::Bytes raw{};
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), raw.size(), raw.begin());
    return ObjectStore::Uuid(raw);
}

QUuid toQUuid(const ObjectStore::Uuid& id) {
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(id.bytes().data()),
                                             static_cast<qsizetype>(id.bytes().size())));
}

const ObjectStore::EntityDescription& PermissionDefinitionRecord::storeEntity() {
    using R = PermissionDefinitionRecord;
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. A field added to the record must be listed here too, or the store does not know
    // of it.
    static const auto entity = ObjectStore::Entity<R>("PermissionDefinitionRecord")
                                   .field("key", &R::key, ObjectStore::unique)
                                   .field("displayName", &R::displayName)
                                   .field("section", &R::section)
                                   .field("permissionDescription", &R::permissionDescription)
                                   .field("isEnabled", &R::isEnabled)
                                   .field("disabledBy", &R::disabledBy)
                                   .field("disabledAt", &R::disabledAt)
                                   .field("createdAt", &R::createdAt);
    return entity;
}

const ObjectStore::EntityDescription& UserPermissionOverrideRecord::storeEntity() {
    using R = UserPermissionOverrideRecord;
    // The user id is indexed because both loading and replacing overrides select rows by it; it is
    // not unique, as one user can have several overrides.
    static const auto entity = ObjectStore::Entity<R>("UserPermissionOverrideRecord")
                                   .field("id", &R::id, ObjectStore::unique)
                                   .field("userId", &R::userId, ObjectStore::indexed)
                                   .field("permissionKey", &R::permissionKey)
                                   .field("mode", &R::mode)
                                   .field("grantedBy", &R::grantedBy)
                                   .field("grantedAt", &R::grantedAt)
                                   .field("expiresAt", &R::expiresAt);
    return entity;
}

UserPermissionOverrideRecord UserPermissionOverrideRecord::fromOverride(const PermissionOverride& entry) {
    UserPermissionOverrideRecord record;
    record.id = toStoreUuid(entry.id);
    record.userId = toStoreUuid(entry.userId);
    record.permissionKey = entry.permissionKey.toStdString();
    // Stored as the coder's text for the enum, the same form permissionOverride() parses back.
    record.mode = std::string(Coding::toString(entry.mode));
    if (entry.grantedBy) {
        record.grantedBy = toStoreUuid(*entry.grantedBy);
    }
    record.grantedAt = entry.grantedAt;
    record.expiresAt = entry.expiresAt;
    return record;
}

std::optional<PermissionOverride> UserPermissionOverrideRecord::permissionOverride() const {
    // Parsed before anything is built: a mode this code does not know gives no override at all,
    // instead of one with a default mode that could grant or revoke by accident. The loader skips
    // such rows.
    const auto parsed = Coding::fromString<PermissionOverrideMode>(mode);
    if (!parsed) {
        return std::nullopt;
    }
    PermissionOverride entry;
    entry.id = toQUuid(id);
    entry.userId = toQUuid(userId);
    entry.permissionKey = QString::fromStdString(permissionKey);
    entry.mode = *parsed;
    if (grantedBy) {
        entry.grantedBy = toQUuid(*grantedBy);
    }
    entry.grantedAt = grantedAt;
    entry.expiresAt = expiresAt;
    return entry;
}

namespace PermissionsSchema {

const ObjectStore::Schema& schema() {
    static const ObjectStore::Schema schema(
        {1, 0, 0}, ObjectStore::entities<PermissionDefinitionRecord, UserPermissionOverrideRecord>());
    return schema;
}

ObjectStore::Configuration defaultConfiguration() {
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty()) {
        name = QStringLiteral("SettingsKit");
    }
    // The generic location is shared by all applications, so the name is appended to keep stores
    // apart: an application called "Demo" gets Demo/permissions.sqlite below it.
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(name);
    ObjectStore::Configuration configuration;
    configuration.name = "Permissions";
    configuration.url = std::filesystem::path(folder.toStdString()) / "permissions.sqlite";
    return configuration;
}

tl::expected<ObjectStore::Container, ObjectStore::StoreError>
makeContainer(const std::vector<ObjectStore::Configuration>& configurations) {
    // Configurations after the first are ignored.
    const auto configuration = configurations.empty() ? defaultConfiguration() : configurations.front();
    if (!configuration.isStoredInMemoryOnly) {
        // The store's folder must exist; it holds the user's permissions only.
        PrivateFiles::OwnerOnly::folder(configuration.url.parent_path());
    }
    return ObjectStore::Container::open(schema(), configuration);
}

} // namespace PermissionsSchema

} // namespace SettingsKit
