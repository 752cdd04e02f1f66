// A reusable view of one role's default permissions and one user's
// overrides: every permission of the host's catalogue, grouped by section,
// with a mark for the role's default, a "Globally disabled" badge where the
// page is switched off for everyone, and a Default / Grant / Revoke choice.
//
// The grid changes nothing itself: a choice is reported through onToggle
// (permission key and "GRANT", "REVOKE" or none for Default) and the owner
// stores it and passes the new overrides in (setOverrides). Until then every
// control shows the state derived from the overrides it was last given.
// What a row shows is computed by accessGridSections(); main thread.
#pragma once

#include "SettingsKit/Permissions/RolePermissionModel.h"
#include "SettingsKit/UserManagement/UserManagementRecords.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace SettingsKit {

// The segments of a row's choice, in order; the raw values are the labels.
enum class PermissionOverrideState { roleDefault, granted, revoked };

QString rawValue(PermissionOverrideState state);
// Exactly "Default", "Grant" or "Revoke"; nothing for any other text.
std::optional<PermissionOverrideState> permissionOverrideState(const QString& rawValue);
// The mode a choice sends: none, "GRANT" or "REVOKE".
std::optional<QString> overrideMode(PermissionOverrideState state);
// "GRANT" grants, "REVOKE" revokes, anything else (case counts) is Default.
PermissionOverrideState overrideState(const QHash<QString, QString>& overrides, const QString& key);

// One permission of the host's catalogue as the grid shows it.
struct AccessGridPermission {
    QString key;
    QString displayName;
    QString section;
    bool operator==(const AccessGridPermission&) const = default;
};

struct AccessGridRow {
    QString key;
    QString displayName;
    bool hasByDefault = false;
    bool isGloballyDisabled = false;
    PermissionOverrideState state = PermissionOverrideState::roleDefault;
    bool operator==(const AccessGridRow&) const = default;
};

struct AccessGridSection {
    QString name;
    std::vector<AccessGridRow> rows;
    bool operator==(const AccessGridSection&) const = default;
};

// The distinct sections in order of first appearance in the catalogue.
QStringList defaultSectionOrder(const std::vector<AccessGridPermission>& catalogue);

// The blocks in `sectionOrder` (names without permissions skipped, a name
// listed twice shown twice, unnamed sections left out), each with its
// permissions in catalogue order.
std::vector<AccessGridSection> accessGridSections(const std::vector<AccessGridPermission>& catalogue,
                                                  const QSet<QString>& defaultKeys,
                                                  const QHash<QString, QString>& overrides,
                                                  const QSet<QString>& globallyDisabled,
                                                  const QStringList& sectionOrder);

// The catalogue of a host's permission type, in its case order.
template <PermissionDisplayable Permission>
std::vector<AccessGridPermission> accessGridCatalogue() {
    std::vector<AccessGridPermission> catalogue;
    for (const auto permission : Coding::allCases<Permission>()) {
        catalogue.push_back({key(permission), displayName(permission), section(permission)});
    }
    return catalogue;
}

// The keys the role has by default; none for a role without an entry.
template <RoleRepresentable Role, PermissionRepresentable Permission>
QSet<QString> defaultPermissionKeys(Role role, const RolePermissionMatrix<Role, Permission>& matrix) {
    QSet<QString> keys;
    for (const auto permission : matrix.permissions(role)) {
        keys.insert(key(permission));
    }
    return keys;
}

class PermissionAccessGrid : public QWidget {
    Q_OBJECT
public:
    using ToggleHandler = std::function<QCoro::Task<>(QString key, std::optional<QString> mode)>;

    PermissionAccessGrid(std::vector<AccessGridPermission> catalogue, QSet<QString> defaultKeys,
                         QHash<QString, QString> overrides, QSet<QString> globallyDisabled,
                         std::optional<QStringList> sectionOrder, ToggleHandler onToggle, QWidget* parent = nullptr);

    void setOverrides(QHash<QString, QString> overrides);
    void setGloballyDisabled(QSet<QString> keys);
    void setDefaultKeys(QSet<QString> keys);
    const QStringList& sectionOrder() const { return m_sectionOrder; }

private:
    void render();
    void choose(const QString& key, PermissionOverrideState state);

    std::vector<AccessGridPermission> m_catalogue;
    QSet<QString> m_defaultKeys;
    QHash<QString, QString> m_overrides;
    QSet<QString> m_globallyDisabled;
    QStringList m_sectionOrder;
    ToggleHandler m_onToggle;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace SettingsKit
