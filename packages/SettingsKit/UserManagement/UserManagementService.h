// The one state holder of the user administration: the users and role types
// last loaded through the gateway, whether a full load is running, and the
// message of the last failed load. Lives on the main thread.
//
// Rules it keeps:
// - Operations that change a user (role, organization, active flag, creation,
//   deletion) never patch the list: after the gateway confirms, the whole list
//   is reloaded. Their failures go back to the caller and change nothing here.
// - A failed load or reload is logged as one line ("⚠️
//   UserManagementService.<step> failed: <text>") and kept in errorMessage;
//   the lists it did not replace keep their contents. A successful reload
//   clears the message, so the error state ends as soon as the users are back.
//   While the role types failed to load they are stale, so a reload fetches
//   them again and the message stays until they are back too.
// - Overrides, definitions and page switches pass through and touch no field.
#pragma once

#include "SettingsKit/UserManagement/UserManagementPersistence.h"

#include "SharedInterfaces/ConsoleLines.h"

#include <QObject>

#include <memory>
#include <utility>

namespace SettingsKit {

class UserManagementService : public QObject {
    Q_OBJECT
public:
    template <typename T>
    using Result = UserManagementPersistence::Result<T>;

    explicit UserManagementService(std::shared_ptr<UserManagementPersistence> persistence,
                                   SharedInterfaces::ConsoleLines console = SharedInterfaces::standardOutputLines(),
                                   QObject* parent = nullptr);
    ~UserManagementService() override;

    const std::vector<UserProfileRow>& users() const { return m_users; }
    const std::vector<RoleTypeLookup>& roleTypes() const { return m_roleTypes; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    UserManagementPersistence& persistence() const { return *m_persistence; }

    void setUsers(std::vector<UserProfileRow> users);
    void setRoleTypes(std::vector<RoleTypeLookup> roleTypes);
    void setLoading(bool isLoading);
    void setErrorMessage(std::optional<QString> message);

    // Users, then role types; failures are logged and shown, never returned.
    QCoro::Task<> loadAll();
    QCoro::Task<> reloadUsers();

    Result<void> updateUserRole(QUuid userId, QString role);
    Result<void> updateUserOrganization(QUuid userId, std::optional<QUuid> organizationId);
    Result<void> setUserActive(QUuid userId, bool isActive);
    // The row the gateway gave, not one from the reloaded list.
    Result<UserProfileRow> createUser(QString username, std::optional<QString> firstName,
                                      std::optional<QString> lastName, std::optional<QString> email,
                                      QString systemRole, std::optional<QUuid> organizationId);
    Result<void> deleteUser(QUuid userId);

    Result<QHash<QString, QString>> fetchOverrides(QUuid userId);
    Result<void> setOverride(QUuid userId, QString permissionKey, std::optional<QString> mode);
    Result<std::vector<PermissionDefinitionDTO>> fetchPermissionDefinitions();
    Result<void> setPageEnabled(QString permissionKey, bool isEnabled);
    Result<int> insertMissingPermissionDefinitions(std::vector<PermissionDefinitionDTO> definitions);
    Result<int> deleteStalePermissionDefinitions(QStringList keysToKeep);
    // Inserts the new definitions, then deletes the stored ones not among
    // them; a failed deletion keeps the insertions.
    Result<std::pair<int, int>> syncPermissionDefinitions(std::vector<PermissionDefinitionDTO> definitions);

    // The text of an error in log lines and messages: a decoding error names
    // its kind, type or key, place and the decoder's sentence.
    static QString describe(const UserManagementError& error);
    // The keys joined with "."; a key without text as "[N]"; "<root>" for none.
    static QString codingPathText(const std::vector<Coding::CodingKey>& path);

signals:
    void usersChanged();
    void roleTypesChanged();
    void isLoadingChanged();
    void errorMessageChanged();

private:
    void logFailure(const QString& step, const QString& text);
    // Fetches the role types; false (with the message shown) when that failed.
    QCoro::Task<bool> loadRoleTypes();
    Result<void> afterChange(tl::expected<void, UserManagementError> outcome);

    std::shared_ptr<UserManagementPersistence> m_persistence;
    SharedInterfaces::ConsoleLines m_console;
    std::vector<UserProfileRow> m_users;
    std::vector<RoleTypeLookup> m_roleTypes;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    // The last fetch of the role types failed: the list is stale.
    bool m_roleTypesStale = false;
};

} // namespace SettingsKit
