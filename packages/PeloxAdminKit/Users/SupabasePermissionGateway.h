// The permission gateway on the hosted back end: a user's role (the
// "system_role" column of the profile table), the permission catalogue and
// per-user overrides, read and written through PostgREST, and two realtime
// channels that report changes: "rbac:user:<ID>" (the user's profile row and
// override rows) and "rbac:global" (every row of the catalogue).
//
// Wire rules it keeps:
// - UUIDs travel upper case, in bodies, filters and channel names.
// - Dates are written as ISO 8601 UTC with milliseconds and read with or
//   without a fraction.
// - An override is upserted on its pair (user_id, permission_key) and always
//   carries granted_by, granted_at (the time of this write) and expires_at
//   (null: it does not expire), so a new grant never inherits an old expiry
//   or granter. This is the same contract the user-management gateway keeps.
// - Enabling a page clears disabled_by and disabled_at; disabling records the
//   acting administrator (null when unknown) and the time.
// - A role change and a page switch count the rows the back end returns:
//   none (no such row, or a row-level policy kept the signed-in user from
//   it) fails the operation, so nothing reports success unchanged.
// - A failed request or an answer that does not decode fails the operation
//   with that error; nothing is retried. A failed channel join is not an error:
//   the channel stays in its slot and rejoins when the connection returns.
//
// Table operations may overlap; the channel operations run on the main thread,
// one at a time per slot. Change handlers run on the main thread, once per event.
#pragma once

#include "SettingsKit/Permissions/PermissionPersistence.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace Backend {
class BackendClient;
class RealtimeChannel;
} // namespace Backend

namespace PeloxAdminKit {

class SupabasePermissionGateway final : public SettingsKit::PermissionPersistence {
public:
    struct TableNames {
        QString profiles;
        QString permissions;
        QString userPermissionOverrides;

        // "profiles", "permissions" and "user_permission_overrides".
        static TableNames standard();
        bool operator==(const TableNames&) const = default;
    };

    SupabasePermissionGateway(Backend::BackendClient& client, TableNames tables);
    ~SupabasePermissionGateway() override;

    const TableNames& tables() const { return m_tables; }

    Result<std::optional<QString>> fetchRole(QUuid userId) override;
    Result<std::vector<SettingsKit::PermissionOverride>> fetchOverrides(QUuid userId) override;
    Result<std::vector<SettingsKit::PermissionDefinitionDTO>> fetchPermissionDefinitions() override;
    Result<void> upsertPermissionDefinitions(std::vector<SettingsKit::PermissionDefinitionDTO> definitions) override;
    Result<void> upsertOverride(QUuid userId, QString permissionKey, SettingsKit::PermissionOverrideMode mode,
                                std::optional<QUuid> grantedBy, std::optional<Clock::Instant> expiresAt) override;
    Result<void> deleteOverride(QUuid userId, QString permissionKey) override;
    Result<void> deleteOverrides(QUuid userId) override;
    Result<void> updateRole(QUuid userId, QString role) override;
    Result<void> setPermissionEnabled(QString key, bool isEnabled, std::optional<QUuid> by) override;
    Result<void> subscribeToUser(QUuid userId, ChangeHandler onChange) override;
    Result<void> subscribeToGlobal(ChangeHandler onChange) override;
    QCoro::Task<> unsubscribe() override;

    // The channel names, for hosts and tests.
    static QString userChannelName(const QUuid& userId);
    static QString globalChannelName();
    bool hasUserChannel() const { return !m_userChannel.isNull(); }
    bool hasGlobalChannel() const { return !m_globalChannel.isNull(); }

private:
    QCoro::Task<> dropChannel(QPointer<Backend::RealtimeChannel>& slot);
    QString now() const;

    Backend::BackendClient& m_client;
    TableNames m_tables;
    QPointer<Backend::RealtimeChannel> m_userChannel;
    QPointer<Backend::RealtimeChannel> m_globalChannel;
    // Listeners hold this weakly: once the gateway is gone they call nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace PeloxAdminKit
