// The gateway of the user administration: every back-end access of the user
// management service goes through one of these thirteen operations. The
// service and the screens know no table, column or query; a conformer
// (SupabaseUserManagementGateway on the hosted back end) does.
//
// What callers rely on from any conformer:
// - fetchUsers gives the users newest first; fetchRoleTypes only active role
//   types, in ascending sort order.
// - setOverride with a mode stores the user's single override of that key,
//   replacing an earlier one; without a mode it removes it.
// - createPermissionDefinition inserts only definitions whose key is not
//   stored yet and gives how many it inserted.
// - deletePermissionDefinition deletes every stored definition whose key is
//   not in the list and gives how many; an empty list deletes nothing.
// - createUser creates an active user with an id of its choosing.
//
// Operations are awaited from the main thread; a conformer does its network
// work elsewhere and allows overlapping calls.
#pragma once

#include "SettingsKit/Permissions/PermissionPersistence.h"
#include "SettingsKit/UserManagement/UserManagementRecords.h"

#include "platform/Coding/DecodingError.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <optional>
#include <vector>

namespace SettingsKit {

// A failed gateway operation: an answer that could not be read keeps its
// decoding error (so the message can say where), any other failure its
// sentence for the user.
struct UserManagementError {
    QString message;
    std::optional<Coding::DecodingError> decoding;

    static UserManagementError make(QString message) { return UserManagementError{std::move(message), std::nullopt}; }
    bool operator==(const UserManagementError&) const = default;
};

class UserManagementPersistence {
public:
    template <typename T>
    using Result = QCoro::Task<tl::expected<T, UserManagementError>>;

    virtual ~UserManagementPersistence() = default;

    virtual Result<std::vector<UserProfileRow>> fetchUsers() = 0;
    virtual Result<std::vector<RoleTypeLookup>> fetchRoleTypes() = 0;
    virtual Result<UserProfileRow> createUser(QString username, std::optional<QString> firstName,
                                              std::optional<QString> lastName, std::optional<QString> email,
                                              QString systemRole, std::optional<QUuid> organizationId) = 0;
    virtual Result<void> deleteUser(QUuid userId) = 0;
    virtual Result<void> setUserActive(QUuid userId, bool isActive) = 0;
    virtual Result<void> updateUserRole(QUuid userId, QString role) = 0;
    // No organization takes the user out of the one it has.
    virtual Result<void> updateUserOrganization(QUuid userId, std::optional<QUuid> organizationId) = 0;
    // Permission key to mode ("GRANT" or "REVOKE").
    virtual Result<QHash<QString, QString>> fetchOverrides(QUuid userId) = 0;
    virtual Result<void> setOverride(QUuid userId, QString permissionKey, std::optional<QString> mode) = 0;
    virtual Result<std::vector<PermissionDefinitionDTO>> fetchPermissionDefinitions() = 0;
    virtual Result<void> setPageEnabled(QString permissionKey, bool isEnabled) = 0;
    virtual Result<int> createPermissionDefinition(std::vector<PermissionDefinitionDTO> definitions) = 0;
    virtual Result<int> deletePermissionDefinition(QStringList keysToKeep) = 0;
};

} // namespace SettingsKit
