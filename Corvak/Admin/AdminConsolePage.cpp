#include "Corvak/Admin/AdminConsolePage.h"

#include "PeloxAdminKit/Console/AdminContext.h"
#include "PeloxAdminKit/Users/AdminUserManagementView.h"

#include "platform/Backend/BackendClient.h"

#include <QVBoxLayout>

namespace Corvak {

QWidget* makeAdminConsolePage(Backend::BackendClient& client, const PeloxAuth::AppConfig& config,
                              AdminConsolePageOptions options, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("adminConsolePage"));
    auto configuration = PeloxAdminKit::AdminPanelConfiguration::from(config);
    configuration.onUserProfileRefresh = options.onUserProfileRefresh;
    auto* context = new PeloxAdminKit::AdminContext(client, std::move(configuration), page);
    PeloxAdminKit::AdminDashboardHooks hooks;
    // The figures' "now" is the client's, the one its sessions expire by.
    hooks.clock = &client.clock();
    hooks.userRolesScreen = options.userRolesScreen;
    // The admin panel's users: the searchable list with each user's detail and account actions.
    hooks.panelUsersScreen = [&client](PeloxAdminKit::AdminPanelViewModel& viewModel, QWidget* owner) -> QWidget* {
        return new PeloxAdminKit::UserManagementView(viewModel, client.clock(), owner);
    };
    hooks.userManagementScreen = options.userManagementScreen;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PeloxAdminKit::PeloxAdminDashboard(context, std::move(hooks), page));
    return page;
}

} // namespace Corvak
