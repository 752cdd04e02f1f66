// The administrator's user screens over Corvak's roles and pages, for the
// Settings window and the admin console's dashboard:
// - the user management screen: the settings framework's user list with the
//   detail panel, page access grid, create panel and list actions, on the
//   session's back-end client, with Corvak's roles, their default pages and
//   an "Edit Permissions…" button that opens the selected user's permissions
//   editor (role, per-page overrides, reset to role defaults); Page
//   Management is offered only to a role that may switch pages for everyone;
// - the user roles screen: every profile's four role flags.
//
// installUserManagementPage() registers the Settings window's "Users" page,
// which opens the screen in a window, shown only to administrators and super administrators (the
// signed-in profile's flags, the roles whose default pages include user
// management); everyone else never sees it. The back end enforces every
// write. Main thread.
#pragma once

#include "Corvak/UserAdmin/CorvakAccess.h"

#include <QUuid>

#include <functional>
#include <optional>

class QWidget;

namespace Backend {
class BackendClient;
}

namespace Corvak {

class BackendSession;

inline constexpr const char* userManagementPageID = "corvak.userManagement";

struct UserAdminSession {
    // The session's back-end client; without one the screens say so.
    Backend::BackendClient* client = nullptr;
    // The signed-in user's id at the moment of a write.
    std::function<std::optional<QUuid>()> actor;
    // The signed-in user's role: decides whether Page Management is offered.
    CorvakRole viewerRole = CorvakRole::user;
};

// The signed-in user of a back-end session, with the role of its profile's flags.
UserAdminSession userAdminSession(const BackendSession& session);

struct UserAdminWidgets {
    QWidget* userManagement = nullptr;
    QWidget* userRoles = nullptr;
};

QWidget* makeUserManagementWidget(const UserAdminSession& session, QWidget* parent);
QWidget* makeUserRolesWidget(const UserAdminSession& session, QWidget* parent);
// Both screens, for the admin dashboard's users section.
UserAdminWidgets makeUserAdminWidgets(const UserAdminSession& session, QWidget* parent);

// The Settings page: what the screen does and a button that opens it in a
// window of its own (it needs more room than a settings page has).
QWidget* makeUserManagementSettingsPane(const UserAdminSession& session, QWidget* parent);

// Registers the "Users" page in the Settings window's "Corvak" section.
void installUserManagementPage(Backend::BackendClient& client, std::function<std::optional<QUuid>()> actor);

} // namespace Corvak
