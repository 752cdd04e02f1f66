// Corvak's admin console: the admin kit's dashboard for the signed-in user,
// with a fresh admin context on the session's back-end client and Corvak's
// screens in the dashboard's hooks. The users section holds the screens the
// host supplies: user management over Corvak's own roles and pages and the
// user roles screen (Corvak/UserAdmin).
#pragma once

#include "PeloxAdminKit/Console/PeloxAdminDashboard.h"

#include <QUuid>

#include <functional>
#include <optional>

class QWidget;

namespace Backend {
class BackendClient;
}
namespace PeloxAuth {
class AppConfig;
}

namespace Corvak {

struct AdminConsolePageOptions {
    // The signed-in administrator, recorded with the changes they make.
    std::function<std::optional<QUuid>()> actor;
    // The users section's screens, when the host has them: user management
    // over the host's roles and pages, and the user roles screen.
    PeloxAdminKit::AdminDashboardHooks::ContextScreen userManagementScreen;
    PeloxAdminKit::AdminDashboardHooks::ContextScreen userRolesScreen;
    // Lets the host reload the signed-in user's own profile after a change.
    std::function<QCoro::Task<>()> onUserProfileRefresh;
};

QWidget* makeAdminConsolePage(Backend::BackendClient& client, const PeloxAuth::AppConfig& config,
                              AdminConsolePageOptions options, QWidget* parent);

} // namespace Corvak
