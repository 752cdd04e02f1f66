#include "Corvak/Admin/AdminConsolePage.h"

#include "Corvak/Navigation/AppSection.h"

#include "PeloxAdminKit/Console/AdminContext.h"
#include "PeloxAdminKit/Users/AdminUserManagementView.h"

#include "SettingsKit/UserManagement/SupabaseUserManagementGateway.h"
#include "SettingsKit/UserManagement/UserManagementService.h"
#include "SettingsKit/UserManagement/UserManagementView.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QPointer>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

// Corvak's roles of the profile table's "system_role".
SettingsKit::RoleCatalogue corvakRoles() {
    return {{{QStringLiteral("user"), QObject::tr("User"), QString::fromLatin1("person"_symbol), QColor(0x2f, 0x7d, 0xd1)},
             {QStringLiteral("admin"), QObject::tr("Administrator"), QString::fromLatin1("shield.fill"_symbol),
              QColor(0xd9, 0x48, 0x3b)}},
            QStringLiteral("user")};
}

// Corvak's pages: the main window's sections, each an administrator's by
// default and, but for the ones reserved for super administrators, a user's.
SettingsKit::UserAccessModel corvakAccess() {
    SettingsKit::UserAccessModel access;
    QSet<QString> everyone;
    QSet<QString> all;
    for (const auto section : AppSections::allCases) {
        const auto key = QStringLiteral("section.") + AppSections::rawValue(section);
        access.catalogue.push_back({key, AppSections::title(section), QObject::tr("Sections")});
        all.insert(key);
        if (!AppSections::requiresSuperAdmin(section)) {
            everyone.insert(key);
        }
    }
    access.defaultKeys.insert(QStringLiteral("user"), everyone);
    access.defaultKeys.insert(QStringLiteral("admin"), all);
    return access;
}

} // namespace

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
    hooks.userManagementScreen = [&client, actor = options.actor](PeloxAdminKit::AdminContext&, QWidget* owner) -> QWidget* {
        auto gateway = std::make_shared<SettingsKit::SupabaseUserManagementGateway>(
            client, [actor] { return actor ? actor() : std::optional<QUuid>(); });
        auto* host = new QWidget(owner);
        host->setObjectName(QStringLiteral("corvakUserManagement"));
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* service = new SettingsKit::UserManagementService(gateway, SharedInterfaces::standardOutputLines(), host);
        layout->addWidget(new SettingsKit::UserManagementView(*service, corvakRoles(), corvakAccess(), {}, true,
                                                              QStringList{QObject::tr("Sections")}, host));
        return host;
    };
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PeloxAdminKit::PeloxAdminDashboard(context, std::move(hooks), page));
    return page;
}

} // namespace Corvak
