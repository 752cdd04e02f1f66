// The administrator's state holder for page permissions and per-user
// overrides, shared by the page management screen and the user permissions
// editor. It owns a permission gateway on the back end and calls it directly.
//
// Rules it keeps:
// - Nothing throws: every failed call is kept in lastError, and the lists keep
//   what they showed before it. Only a successful load clears lastError.
// - A write that succeeds reloads what it changed (the catalogue after a page
//   switch, the user's overrides after an override change); a failed write
//   reloads nothing. Resetting a user's overrides empties the list without a
//   reload; a role change reloads nothing.
// - The acting administrator is recorded as granter and as disabler.
// - isLoading is one flag: it turns false when the first of overlapping loads
//   ends.
// - changed() follows every change of the observed state; setting an equal
//   list or flag emits nothing, setting lastError always does.
// Rights are not checked here: the back end decides what this administrator
// may write, and its refusal arrives in lastError. Main thread.
#pragma once

#include "PeloxAdminKit/Users/SupabasePermissionGateway.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace PeloxAdminKit {

class PermissionsAdminService : public QObject {
    Q_OBJECT
public:
    PermissionsAdminService(Backend::BackendClient& client, std::optional<QUuid> actorUserId,
                            SupabasePermissionGateway::TableNames tables, QObject* parent = nullptr);
    ~PermissionsAdminService() override;

    const std::vector<SettingsKit::PermissionDefinitionDTO>& definitions() const { return m_definitions; }
    const std::vector<SettingsKit::PermissionOverride>& selectedUserOverrides() const { return m_overrides; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<SettingsKit::PermissionError>& lastError() const { return m_lastError; }

    SupabasePermissionGateway& gateway() { return *m_gateway; }
    const std::optional<QUuid>& actorUserId() const { return m_actorUserId; }
    void setActorUserId(std::optional<QUuid> id) { m_actorUserId = id; }

    QCoro::Task<> loadDefinitions();
    QCoro::Task<> setPermissionEnabled(QString key, bool isEnabled);
    QCoro::Task<> loadOverrides(QUuid userId);
    QCoro::Task<> setOverride(QUuid userId, QString permissionKey, SettingsKit::PermissionOverrideMode mode,
                              std::optional<Clock::Instant> expiresAt);
    QCoro::Task<> clearOverride(QUuid userId, QString permissionKey);
    QCoro::Task<> resetOverrides(QUuid userId);
    // True once the back end took the role; a refusal arrives in lastError.
    QCoro::Task<bool> updateRole(QUuid userId, QString role);

signals:
    void changed();

private:
    void setLoading(bool loading);
    void setError(std::optional<SettingsKit::PermissionError> error);

    std::unique_ptr<SupabasePermissionGateway> m_gateway;
    std::optional<QUuid> m_actorUserId;
    std::vector<SettingsKit::PermissionDefinitionDTO> m_definitions;
    std::vector<SettingsKit::PermissionOverride> m_overrides;
    bool m_isLoading = false;
    std::optional<SettingsKit::PermissionError> m_lastError;
};

} // namespace PeloxAdminKit
