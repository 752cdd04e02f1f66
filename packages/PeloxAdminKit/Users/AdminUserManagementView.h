// The admin panel's user list and the detail sheet of one user, over the
// users the panel's view model loaded (at most 100; the list loads nothing).
//
// The list: a search over e-mail and username, a chip row ("All Users", then
// one per role, each with its count over every user), a sort menu (Most
// Recent, Alphabetical, By Role) and one row per shown user; what it shows is
// the AdminUserList functions' result. A row opens UserDetailView with a copy
// of that user: identity, "User Information", "Recent Activity" (three sample
// entries, not read from any log) and the account actions, which act on the
// back end after a confirmation and report how it went; a profile change
// reloads the panel's users. Main thread.
#pragma once

#include "PeloxAdminKit/Console/AdminRecords.h"
#include "PeloxAdminKit/Users/AdminUserList.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace Clock {
class TimeSource;
}

namespace PeloxAdminKit {

class AdminPanelViewModel;
class AdminUserActionsPanel;

// The role's raw value ("super_admin", "admin", "moderator", "user").
QString adminUserRoleKey(UserRole role);

// One line of the detail's "User Information" or "Recent Activity" block.
struct AdminUserDetailLine {
    QString label;
    const char* symbol = nullptr;
    QString value;
    AdminColor color = AdminColor::gray;
    // The value is drawn in the primary text colour rather than `color`.
    bool primaryValue = true;
};

// Email, User ID (upper-case), Created, Last Sign In (only when known) and
// Status (green "Active" or gray "Inactive"); dates in the user's locale.
std::vector<AdminUserDetailLine> adminUserInformation(const AdminUser& user);
// "Signed in" (the last sign-in, else now), "Profile updated" (a day ago) and
// "Created new record" (two days ago), each with its time relative to now.
std::vector<AdminUserDetailLine> adminUserActivity(const AdminUser& user, Clock::Instant now);

// A role chip: title and count on a capsule, filled with the chip's colour when selected.
class AdminUserFilterChip : public QAbstractButton {
    Q_OBJECT
public:
    AdminUserFilterChip(QString title, QColor color, QWidget* parent = nullptr);
    void setCount(int count);
    int count() const { return m_count; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;
    QFont countFont() const;

    QString m_title;
    QColor m_color;
    int m_count = 0;
};

class UserDetailView : public QDialog {
    Q_OBJECT
public:
    UserDetailView(AdminUser user, AdminPanelViewModel& viewModel, const Clock::TimeSource& clock,
                   QWidget* parent = nullptr);

    const AdminUser& user() const { return m_user; }
    AdminUserActionsPanel* actions() const { return m_actions; }

private:
    AdminUser m_user;
    AdminUserActionsPanel* m_actions = nullptr;
};

class UserManagementView : public QWidget {
    Q_OBJECT
public:
    UserManagementView(AdminPanelViewModel& viewModel, const Clock::TimeSource& clock, QWidget* parent = nullptr);

    void setSearchText(const QString& text);
    QString searchText() const;
    // None is "All Users"; a selected chip stays selected when chosen again.
    void setSelectedRole(std::optional<UserRole> role);
    std::optional<UserRole> selectedRole() const { return m_selectedRole; }
    void setSortOrder(AdminUserSortOrder order);
    AdminUserSortOrder sortOrder() const { return m_sortOrder; }
    // The users on screen, in their order.
    std::vector<AdminUser> shownUsers() const;
    // Opens the detail of a copy of the user; the open detail, or null.
    UserDetailView* openUser(const AdminUser& user);
    UserDetailView* detail() const { return m_detail; }

private:
    void render();

    QPointer<AdminPanelViewModel> m_viewModel;
    const Clock::TimeSource& m_clock;
    QLineEdit* m_search = nullptr;
    QToolButton* m_sort = nullptr;
    std::vector<AdminUserFilterChip*> m_chips;
    QVBoxLayout* m_rows = nullptr;
    std::optional<UserRole> m_selectedRole;
    AdminUserSortOrder m_sortOrder = AdminUserSortOrder::recent;
    QPointer<UserDetailView> m_detail;
};

} // namespace PeloxAdminKit
