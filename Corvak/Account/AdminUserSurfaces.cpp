#include "Corvak/Account/AdminUserSurfaces.h"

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

} // namespace

void installAdminUserSurfaces(Backend::BackendClient& client, std::function<std::optional<QUuid>()> actor) {
    QPointer<Backend::BackendClient> weak(&client);
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.userRoles"), QObject::tr("User Roles"),
         QObject::tr("Grant and remove the administrator, advertiser, moderator and super administrator roles"),
         QString::fromLatin1("person.3"_symbol), [weak](QWidget* parent) -> QWidget* {
             if (!weak) {
                 return adminSurfaceWithoutClient(parent);
             }
             auto* view = new PeloxAdminKit::UserRolesManagementView(
                 *weak, PeloxAdminKit::UserRoleConfiguration::allRoles(), {}, parent);
             view->setMinimumSize(900, 560);
             return view;
         }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.pageManagement"), QObject::tr("Page Management"),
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
         }});
}

} // namespace Corvak
