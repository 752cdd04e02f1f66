// The signed-in user's page permissions for the Settings window and the main
// window's sections: the settings framework's permission service over
// Corvak's roles and page catalogue, reading the back end's role, overrides
// and "permissions" table through the permission gateway on the session's
// client, started by the permissions bridge for each user who signs in and
// reset at sign-out or a change of user. An empty "permissions" table is
// filled with Corvak's own catalogue, so page management lists the app's
// pages.
//
// What it answers (hasPermission):
// - an administrator's key ("admin.…") only from the back end's own answer
//   for the current user: never before the first refresh, never from cached
//   data, and not after a refresh failed (until the next one succeeds);
// - any other key from the service once it holds an answer for the user;
//   before that (nobody signed in yet, or the first answer still on its
//   way) from the default role's pages, so the window does not empty itself
//   while it waits.
// changed() follows every change of the service's state. Main thread.
#pragma once

#include "SharedInterfaces/PermissionEvaluating.h"

#include "platform/Clock/TimeSource.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

namespace Backend {
class BackendClient;
}
namespace PeloxAuth {
class SupabaseAuthManager;
template <typename Service>
class SupabasePermissionsBridge;
} // namespace PeloxAuth
namespace SettingsKit {
class PermissionService;
}

namespace Corvak {

class PagePermissions : public QObject, public SharedInterfaces::PermissionEvaluating {
    Q_OBJECT
public:
    // Watches `auth` and reads through `client`; both outlive this object.
    PagePermissions(PeloxAuth::SupabaseAuthManager& auth, Backend::BackendClient& client,
                    const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~PagePermissions() override;

    bool hasPermission(const QString& permissionKey) const override;

    SettingsKit::PermissionService& service() const { return *m_service; }

    // True for the keys only the back end's answer may grant.
    static bool isAdministratorKey(const QString& permissionKey);

signals:
    void changed();

private:
    std::shared_ptr<SettingsKit::PermissionService> m_service;
    std::unique_ptr<PeloxAuth::SupabasePermissionsBridge<SettingsKit::PermissionService>> m_bridge;
    QSet<QString> m_defaultKeys;
};

} // namespace Corvak
