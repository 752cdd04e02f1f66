#include "Corvak/Shell/PagePermissions.h"

#include "Corvak/UserAdmin/CorvakAccess.h"

#include "PeloxAdminKit/Users/SupabasePermissionGateway.h"
#include "PeloxAuth/SupabasePermissionsBridge.h"
#include "SettingsKit/Permissions/PermissionService.h"

namespace Corvak {

PagePermissions::PagePermissions(PeloxAuth::SupabaseAuthManager& auth, Backend::BackendClient& client,
                                 const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent) {
    auto model = SettingsKit::PermissionModel::of(CorvakAccess::matrix());
    const auto& protectedKeys = SettingsKit::EffectivePermissions::defaultProtectedKeys();
    m_defaultKeys = model.resolve(model.defaultRoleKey, {}, std::nullopt, protectedKeys, clock.now());
    // Administrator rights never come from the default role, whatever the matrix says.
    erase_if(m_defaultKeys, [](const QString& key) { return isAdministratorKey(key); });
    auto gateway = std::make_shared<PeloxAdminKit::SupabasePermissionGateway>(
        client, PeloxAdminKit::SupabasePermissionGateway::TableNames::standard());
    // No local records: what the window shows comes from the back end's answer
    // (or the default role's pages until it arrives), never from a copy on disk.
    m_service = std::make_shared<SettingsKit::PermissionService>(
        std::move(model), std::move(gateway), std::weak_ptr<ObjectStore::Context>(), clock,
        [] { return CorvakAccess::pageDefinitions(); }, protectedKeys);
    connect(m_service.get(), &SettingsKit::PermissionService::changed, this, &PagePermissions::changed);
    m_bridge = std::make_unique<PeloxAuth::SupabasePermissionsBridge<SettingsKit::PermissionService>>(auth, m_service,
                                                                                                      clock);
    m_bridge->start();
}

PagePermissions::~PagePermissions() = default;

bool PagePermissions::isAdministratorKey(const QString& permissionKey) {
    return permissionKey.startsWith(QLatin1String("admin."));
}

bool PagePermissions::hasPermission(const QString& permissionKey) const {
    const auto& service = *m_service;
    const bool answered = service.currentUserId() && service.lastSyncedAt().has_value();
    if (isAdministratorKey(permissionKey)) {
        // Only the back end's latest answer opens an administrator's page.
        return answered && !service.isUsingCachedData() && service.hasPermission(permissionKey);
    }
    if (!answered && !(service.currentUserId() && service.isUsingCachedData())) {
        return m_defaultKeys.contains(permissionKey);
    }
    return service.hasPermission(permissionKey);
}

} // namespace Corvak

#include "moc_PagePermissions.cpp"
