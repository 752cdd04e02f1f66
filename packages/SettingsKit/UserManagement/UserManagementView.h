// The settings framework's user administration screen: a split view with the
// user list (search, role and organization filters with chips, a role menu on
// each row, loading, error and empty states, the count) on the left and, on
// the right, a placeholder, the selected user's detail panel or the panel
// that creates a user. The toolbar holds the filters, Add User, Refresh and,
// where allowed, Page Management.
//
// Every change goes through the service, which reloads the users after it.
// A failed role change or deletion is shown above the list; a failed deletion
// keeps the user selected. Filters never touch the selection. Each showing of
// the screen runs the service's full load once. Main thread.
#pragma once

#include "SettingsKit/UserManagement/UserListState.h"
#include "SettingsKit/UserManagement/UserManagementPanels.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace SettingsKit {

class UserManagementService;
class UserListModel;

class UserManagementView : public QWidget {
    Q_OBJECT
public:
    UserManagementView(UserManagementService& service, RoleCatalogue roles, UserAccessModel access,
                       std::vector<OrganizationOption> organizations, bool canManageGlobalPages,
                       std::optional<QStringList> pageManagementSectionOrder, QWidget* parent = nullptr);
    ~UserManagementView() override;

    const UserListFilter& filter() const { return m_filter; }
    void setSearchText(const QString& text);
    void setRoleFilter(std::optional<QString> roleKey);
    void setOrganizationFilter(std::optional<QUuid> organizationId);
    void clearFilters();

    const std::optional<UserProfileRow>& selectedUser() const { return m_selectedUser; }
    bool isCreatingNew() const { return m_isCreatingNew; }
    void selectUser(const UserProfileRow& user);
    void startCreating();
    // The users the list shows, in the service's order.
    std::vector<UserProfileRow> filteredUsers() const;
    const std::optional<QString>& actionError() const { return m_actionError; }

    // Stores the user's new role; one the signed-in user may not give is
    // not asked for.
    QCoro::Task<> changeRole(QUuid userId, QString roleKey);
    // The role menu of a row: one item per role the signed-in user may give,
    // and the user's current role (the default role for a text that names
    // none), disabled.
    QMenu* makeRoleMenu(const UserProfileRow& user, QWidget* parent);
    // Deletes the selected user (after the confirmation).
    QCoro::Task<> deleteSelectedUser();

signals:
    void stateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void usersDidChange();
    void renderList();
    void renderDetail();
    void rebuildFilterMenus();
    void confirmDelete();
    void showActionError(std::optional<QString> text);
    void openPageManagement();

    QPointer<UserManagementService> m_service;
    RoleCatalogue m_roles;
    UserAccessModel m_access;
    std::vector<OrganizationOption> m_organizations;
    bool m_canManageGlobalPages = false;
    std::optional<QStringList> m_pageSectionOrder;

    UserListFilter m_filter;
    UserSearchIndex m_index;
    std::vector<std::size_t> m_filtered;
    std::optional<UserProfileRow> m_selectedUser;
    bool m_isCreatingNew = false;
    std::optional<QString> m_actionError;

    QLineEdit* m_search = nullptr;
    QToolButton* m_roleFilter = nullptr;
    QToolButton* m_organizationFilter = nullptr;
    QPushButton* m_clearFilters = nullptr;
    QLabel* m_actionErrorLabel = nullptr;
    QStackedWidget* m_listStack = nullptr;
    QWidget* m_loadingPage = nullptr;
    QWidget* m_errorPage = nullptr;
    QWidget* m_listPage = nullptr;
    QWidget* m_noUsersPage = nullptr;
    QWidget* m_noMatchesPage = nullptr;
    QListView* m_list = nullptr;
    UserListModel* m_model = nullptr;
    QLabel* m_chips = nullptr;
    QLabel* m_count = nullptr;
    QStackedWidget* m_detailStack = nullptr;
    QWidget* m_placeholder = nullptr;
    QWidget* m_detailHost = nullptr;
    UMUserDetailPanel* m_detail = nullptr;
    UMCreateUserPanel* m_create = nullptr;
};

// The screen for a host's permission, organization and role types; the role
// controls offer `grantableRoles` only (every role without).
template <PermissionDisplayable Permission, OrganizationLookup Organization, RoleDisplayable Role>
UserManagementView* makeUserManagementView(UserManagementService& service,
                                           const RolePermissionMatrix<Role, Permission>& matrix,
                                           const std::vector<Organization>& organizations, bool canManageGlobalPages,
                                           std::optional<QStringList> pageManagementSectionOrder,
                                           std::optional<QList<Role>> grantableRoles = std::nullopt,
                                           QWidget* parent = nullptr) {
    UserAccessModel access{accessGridCatalogue<Permission>(), {}};
    for (const auto role : Coding::allCases<Role>()) {
        access.defaultKeys.insert(key(role), defaultPermissionKeys(role, matrix));
    }
    return new UserManagementView(service, roleCatalogue<Role>(std::move(grantableRoles)), std::move(access),
                                  organizationOptions(organizations),
                                  canManageGlobalPages, std::move(pageManagementSectionOrder), parent);
}

} // namespace SettingsKit
