// The admin console's screen for the role flags of user profiles: it reads
// the whole profile table through the back-end client, lists the profiles
// sorted by name with a search field and a row of role chips (each with the
// count of its holders among all loaded users), and opens the role sheet of a
// clicked profile. It writes nothing itself and reloads after every change the
// sheet reports. A failed load keeps the rows it had and shows the error.
//
// Self-contained: a host builds it from the back-end client, a role
// configuration (UserRoleConfiguration::standard() by default) and an optional
// profile refresh, run when the signed-in user's own roles change. Each showing
// reads the table (unless a read is under way); Refresh (or F5) reads it again.
// Main thread.
#pragma once

#include "PeloxAdminKit/Users/UserRoleDetailSheet.h"
#include "PeloxAdminKit/Users/UserRoleList.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QHBoxLayout;

namespace PeloxAdminKit {

class UserRoleListModel;
class UserRoleChip;

class UserRolesManagementView : public QWidget {
    Q_OBJECT
public:
    UserRolesManagementView(Backend::BackendClient& client, UserRoleConfiguration configuration,
                            ProfileRefresh onUserProfileRefresh = {}, QWidget* parent = nullptr);
    ~UserRolesManagementView() override;

    const UserRoleConfiguration& configuration() const { return m_configuration; }
    const std::vector<UserRoleItem>& users() const { return m_users; }
    std::vector<UserRoleItem> filteredUsers() const;
    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    UserRoleFilter selectedFilter() const { return m_filter; }
    void setSelectedFilter(UserRoleFilter filter);
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // Loads started (by showing, Refresh or a change in the sheet).
    int loadsStarted() const { return m_loadsStarted; }

    QCoro::Task<> loadUsers();
    // Opens the role sheet of the user; none while one is open.
    UserRoleDetailSheet* openSheet(const UserRoleItem& user);
    UserRoleDetailSheet* sheet() const { return m_sheet; }

signals:
    void stateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildChips();
    void render();

    Backend::BackendClient& m_client;
    UserRoleConfiguration m_configuration;
    ProfileRefresh m_onUserProfileRefresh;
    std::vector<UserRoleItem> m_users;
    UserRoleSearchIndex m_index;
    std::vector<std::size_t> m_shown;
    QString m_searchText;
    UserRoleFilter m_filter = UserRoleFilter::all;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    int m_loadsStarted = 0;

    QLineEdit* m_search = nullptr;
    QHBoxLayout* m_chipRow = nullptr;
    std::vector<UserRoleChip*> m_chips;
    QLabel* m_error = nullptr;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_loadingPage = nullptr;
    QWidget* m_listPage = nullptr;
    QWidget* m_emptyPage = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyMessage = nullptr;
    QListView* m_list = nullptr;
    UserRoleListModel* m_model = nullptr;
    QPointer<UserRoleDetailSheet> m_sheet;
};

} // namespace PeloxAdminKit
