#include "Corvak/Account/AdminUserSurfaces.h"

#include "Corvak/Admin/AdminConsoleAccess.h"

#include "PeloxAdminKit/Users/PageManagementView.h"
#include "PeloxAdminKit/Users/PermissionsAdminService.h"
#include "PeloxAdminKit/Users/UserRolesManagementView.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QLabel>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

QWidget* adminSurfaceWithoutClient(QWidget* parent) {
    auto* label = new QLabel(QObject::tr("The back end is not available, so there are no users to manage."), parent);
    label->setObjectName(QStringLiteral("adminSurfaceNoClient"));
    label->setWordWrap(true);
    return label;
}

const QString userRolesSurfaceID = QStringLiteral("corvak.userRoles");
const QString pageManagementSurfaceID = QStringLiteral("corvak.pageManagement");

// The client whose surfaces are listed, so that a session going away takes
// off only its own.
const Backend::BackendClient*& listedClient() {
    static const Backend::BackendClient* client = nullptr;
    return client;
}

// A window opened for one of the surfaces shows every profile and writes with
// the session's token: it lives only as long as the console's access, as the
// console's own window does.
void closeWithAdminAccess(QWidget* window) {
    AdminConsoleAccess::shared().closeWhenRevoked(window);
}

void removeAdminUserSurfaces() {
    SettingsKit::removeDeveloperSurface(userRolesSurfaceID);
    SettingsKit::removeDeveloperSurface(pageManagementSurfaceID);
    listedClient() = nullptr;
}

void addAdminUserSurfaces(Backend::BackendClient& client, const std::function<std::optional<QUuid>()>& actor) {
    QPointer<Backend::BackendClient> weak(&client);
    listedClient() = &client;
    SettingsKit::addDeveloperSurface(
        {userRolesSurfaceID, QObject::tr("User Roles"),
         QObject::tr("Grant and remove the administrator, advertiser, moderator and super administrator roles"),
         QString::fromLatin1("person.3"_symbol), [weak](QWidget* parent) -> QWidget* {
             if (!weak) {
                 return adminSurfaceWithoutClient(parent);
             }
             auto* view = new PeloxAdminKit::UserRolesManagementView(
                 *weak, PeloxAdminKit::UserRoleConfiguration::allRoles(), {}, parent);
             view->setMinimumSize(900, 560);
             return view;
         },
         closeWithAdminAccess});
    SettingsKit::addDeveloperSurface(
        {pageManagementSurfaceID, QObject::tr("Page Management"),
         QObject::tr("Switch pages off and on for every user"), QString::fromLatin1("eye.slash"_symbol),
         [weak, actor](QWidget* parent) -> QWidget* {
             if (!weak) {
                 return adminSurfaceWithoutClient(parent);
             }
             auto* service = new PeloxAdminKit::PermissionsAdminService(
                 *weak, actor ? actor() : std::nullopt,
                 PeloxAdminKit::SupabasePermissionGateway::TableNames::standard(), parent);
             auto* view = new PeloxAdminKit::PageManagementView(*service, parent);
             service->setParent(view);
             view->setMinimumSize(720, 560);
             return view;
         },
         closeWithAdminAccess});
}

} // namespace

void installAdminUserSurfaces(Backend::BackendClient& client, std::function<std::optional<QUuid>()> actor) {
    auto& access = AdminConsoleAccess::shared();
    QPointer<Backend::BackendClient> weak(&client);
    const auto follow = [weak, actor](bool granted) {
        if (granted && weak) {
            addAdminUserSurfaces(*weak, actor);
        } else if (!granted) {
            removeAdminUserSurfaces();
        }
    };
    // A new session has nobody confirmed yet: the surfaces join the list
    // only when the access check answers "yes" for its user.
    QObject::connect(&access, &AdminConsoleAccess::grantedChanged, &client, follow);
    const Backend::BackendClient* raw = &client;
    QObject::connect(&client, &QObject::destroyed, &access, [raw] {
        if (listedClient() == raw) {
            removeAdminUserSurfaces();
        }
    });
}

} // namespace Corvak
