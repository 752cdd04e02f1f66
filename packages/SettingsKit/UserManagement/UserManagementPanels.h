// The two panels the user management screen places in its detail pane: one
// user's detail (name, e-mail, role and organization, the permission access
// grid of the user's overrides, Delete and Close) and the panel that creates
// a user. Both go through the service; the screen reacts to their callbacks.
// Main thread.
#pragma once

#include "SettingsKit/UserManagement/PermissionAccessGrid.h"
#include "SettingsKit/UserManagement/UserListState.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace SettingsKit {

class UserManagementService;

// What the detail panel needs of the host's permission model.
struct UserAccessModel {
    std::vector<AccessGridPermission> catalogue;
    // The keys each role (by key) has by default.
    QHash<QString, QSet<QString>> defaultKeys;
};

// One user's detail. Role, organization and the active flag are edited here
// and stored together by "Save Changes", field by field (role, organization,
// active flag), each only when it differs from the row the panel was made
// with; the first refusal stops the save and is shown, the fields stored
// before it stay stored. Page overrides are stored one at a time as they are
// picked; the grid's defaults follow the role picker before it is saved.
class UMUserDetailPanel : public QWidget {
    Q_OBJECT
public:
    UMUserDetailPanel(UserProfileRow user, UserManagementService& service, RoleCatalogue roles, UserAccessModel access,
                      std::vector<OrganizationOption> organizations, std::function<void()> onDelete,
                      std::function<void()> onDismiss, QWidget* parent = nullptr);

    const UserProfileRow& user() const { return m_user; }
    const QHash<QString, QString>& overrides() const { return m_overrides; }
    bool isLoadingOverrides() const { return m_isLoadingOverrides; }

    const QString& selectedRole() const { return m_selectedRole; }
    // Picks the role to save: the stored one or one the signed-in user may
    // give; any other is ignored.
    void setSelectedRole(const QString& roleKey);
    const std::optional<QUuid>& selectedOrganization() const { return m_selectedOrganization; }
    void setSelectedOrganization(std::optional<QUuid> organizationId);
    bool isActive() const { return m_isActive; }
    void setActive(bool isActive);
    // The role the user has now (the default role for a text naming none).
    const QString& savedRole() const { return m_savedRole; }
    bool hasChanges() const;
    bool isSaving() const { return m_isSaving; }
    std::optional<QString> saveError() const;

    QCoro::Task<> loadOverrides();
    QCoro::Task<> storeOverride(QString key, std::optional<QString> mode);
    QCoro::Task<> saveChanges();

signals:
    void editsChanged();

private:
    void showSaveError(const std::optional<QString>& text);
    void editsDidChange();

    UserProfileRow m_user;
    QPointer<UserManagementService> m_service;
    RoleCatalogue m_roles;
    UserAccessModel m_access;
    QString m_savedRole;
    QString m_selectedRole;
    std::optional<QUuid> m_selectedOrganization;
    bool m_isActive = true;
    bool m_isSaving = false;
    QHash<QString, QString> m_overrides;
    bool m_isLoadingOverrides = true;
    PermissionAccessGrid* m_grid = nullptr;
    QLabel* m_saveError = nullptr;
    QComboBox* m_roleBox = nullptr;
    QComboBox* m_organizationBox = nullptr;
    QAbstractButton* m_activeSwitch = nullptr;
    QAbstractButton* m_saveButton = nullptr;
};

class UMCreateUserPanel : public QWidget {
    Q_OBJECT
public:
    UMCreateUserPanel(UserManagementService& service, RoleCatalogue roles, std::vector<OrganizationOption> organizations,
                      std::function<void(std::optional<UserProfileRow>)> onCreated, std::function<void()> onCancel,
                      QWidget* parent = nullptr);

    // Clears the fields for the next user.
    void reset();
    QCoro::Task<> create();

private:
    QPointer<UserManagementService> m_service;
    RoleCatalogue m_roles;
    std::vector<OrganizationOption> m_organizations;
    std::function<void(std::optional<UserProfileRow>)> m_onCreated;
    QLineEdit* m_username = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_email = nullptr;
    QComboBox* m_role = nullptr;
    QComboBox* m_organization = nullptr;
    QLabel* m_saveError = nullptr;
    bool m_isSaving = false;
};

} // namespace SettingsKit
