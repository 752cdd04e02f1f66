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

class UMUserDetailPanel : public QWidget {
    Q_OBJECT
public:
    UMUserDetailPanel(UserProfileRow user, UserManagementService& service, RoleCatalogue roles, UserAccessModel access,
                      std::vector<OrganizationOption> organizations, std::function<void()> onDelete,
                      std::function<void()> onDismiss, QWidget* parent = nullptr);

    const UserProfileRow& user() const { return m_user; }
    const QHash<QString, QString>& overrides() const { return m_overrides; }
    bool isLoadingOverrides() const { return m_isLoadingOverrides; }

    QCoro::Task<> loadOverrides();
    QCoro::Task<> storeOverride(QString key, std::optional<QString> mode);

private:
    void showSaveError(const std::optional<QString>& text);

    UserProfileRow m_user;
    QPointer<UserManagementService> m_service;
    QHash<QString, QString> m_overrides;
    bool m_isLoadingOverrides = true;
    PermissionAccessGrid* m_grid = nullptr;
    QLabel* m_saveError = nullptr;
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
