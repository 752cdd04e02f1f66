// The user administration's gateway on the hosted back end. It serves four
// tables: "profiles" (the users), "role_type_lookup" (read only),
// "user_permission_overrides" (one user's grants and revokes) and
// "permissions" (the page catalogue).
//
// Wire rules it keeps:
// - UUIDs travel in the canonical upper-case form, in bodies and filters.
// - Each operation takes the time once, as ISO 8601 UTC with milliseconds and
//   "Z", and writes it into every time field of its body.
// - An override is upserted on its pair (user_id, permission_key), merging
//   with the stored row, and always carries granted_at and expires_at (null:
//   a grant or revoke made here does not expire).
// - Enabling a page clears disabled_by and disabled_at; disabling records the
//   acting administrator (null when unknown) and the time.
// - Keys inside an in.() filter are always quoted and escaped.
// - A failed request or an answer that does not decode fails the operation
//   with that error; nothing is retried and no other data is used.
// - A profile change, a deletion and a page switch count the rows the back
//   end returns: none (no such row, or a row-level policy kept the signed-in
//   user from it) fails the operation, so nothing reports success unchanged.
//
// Stateless beyond its two references; operations may overlap.
#pragma once

#include "SettingsKit/UserManagement/UserManagementPersistence.h"

#include "platform/Coding/Json.h"

#include <functional>

namespace Backend {
class BackendClient;
}

namespace SettingsKit {

class SupabaseUserManagementGateway final : public UserManagementPersistence {
public:
    // The id of the signed-in administrator making a change, asked at each
    // override write and page switch; none when nobody is known.
    using ActorIdProvider = std::function<std::optional<QUuid>()>;

    SupabaseUserManagementGateway(Backend::BackendClient& client, ActorIdProvider actorIdProvider);

    Result<std::vector<UserProfileRow>> fetchUsers() override;
    Result<std::vector<RoleTypeLookup>> fetchRoleTypes() override;
    Result<UserProfileRow> createUser(QString username, std::optional<QString> firstName,
                                      std::optional<QString> lastName, std::optional<QString> email,
                                      QString systemRole, std::optional<QUuid> organizationId) override;
    Result<void> deleteUser(QUuid userId) override;
    Result<void> setUserActive(QUuid userId, bool isActive) override;
    Result<void> updateUserRole(QUuid userId, QString role) override;
    Result<void> updateUserOrganization(QUuid userId, std::optional<QUuid> organizationId) override;
    Result<QHash<QString, QString>> fetchOverrides(QUuid userId) override;
    Result<void> setOverride(QUuid userId, QString permissionKey, std::optional<QString> mode) override;
    Result<std::vector<PermissionDefinitionDTO>> fetchPermissionDefinitions() override;
    Result<void> setPageEnabled(QString permissionKey, bool isEnabled) override;
    Result<int> createPermissionDefinition(std::vector<PermissionDefinitionDTO> definitions) override;
    Result<int> deletePermissionDefinition(QStringList keysToKeep) override;

    // The in.() list of the keys, each quoted with '\' and '"' escaped.
    static QString quotedList(const QStringList& keys);

private:
    QString timestamp() const;
    Result<void> patchProfile(QUuid userId, Coding::Json body);

    Backend::BackendClient& m_client;
    ActorIdProvider m_actorIdProvider;
};

} // namespace SettingsKit
