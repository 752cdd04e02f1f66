/*
 * Supplies the default set of protected permission keys, built once and shared by reference.
 */
#include "SettingsKit/Permissions/RolePermissionModel.h"

namespace SettingsKit::EffectivePermissions {

const QSet<QString>& defaultProtectedKeys() {
    static const QSet<QString> keys{QStringLiteral("admin.manage_global_pages")};
    return keys;
}

} // namespace SettingsKit::EffectivePermissions
