// Who sees a settings page: everyone, administrators (super administrators
// included) or super administrators only. Without a profile provider only
// pages for everyone are visible.
#pragma once

namespace SharedInterfaces {

class ProfileDataProvider;

enum class SettingsVisibility { everyone, adminOnly, superAdminOnly };

// Reads isAdmin first and isSuperAdmin only when it is still needed.
bool isVisible(SettingsVisibility visibility, const ProfileDataProvider* provider);
bool isVisible(SettingsVisibility visibility, bool isAdmin, bool isSuperAdmin);

constexpr bool requiresAdmin(SettingsVisibility visibility) {
    return visibility != SettingsVisibility::everyone;
}

constexpr bool requiresSuperAdmin(SettingsVisibility visibility) {
    return visibility == SettingsVisibility::superAdminOnly;
}

} // namespace SharedInterfaces
