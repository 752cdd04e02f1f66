// The signed-in user's effective page permissions: the user's role, overrides
// and the permission catalogue with its global switches, loaded from the back
// end through the gateway, kept in the local records so they are known before
// the back end answers, followed through the gateway's change notifications,
// and answered from a precomputed key set (hasPermission is a set lookup).
//
// Generic over the host's role and permission types through PermissionModel,
// made from the host's role matrix; the service itself works with keys.
//
// Rules it keeps:
// - Every failure is kept in lastError with the state from before it; nothing
//   throws. A failed cache write inside a successful refresh stays in lastError.
// - Every refresh carries the user and a generation; a result whose user or
//   generation is no longer current (reset(), or start() for another user,
//   came in between) is dropped, so it can neither assign the old user's role
//   nor write it into the new user's records. start() for another user resets
//   first.
// - Change notifications are coalesced: at most one refresh in flight and one
//   queued, so a burst of notifications costs one or two refreshes.
// - changed() is emitted after each change of the published state.
// Main thread.
#pragma once

#include "SettingsKit/Permissions/PermissionPersistence.h"
#include "SettingsKit/Permissions/RolePermissionModel.h"

#include "SharedInterfaces/PermissionEvaluating.h"
#include "platform/Clock/TimeSource.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ObjectStore {
class Context;
}

namespace SettingsKit {

// The host's role matrix as the service uses it: role names and keys.
struct PermissionModel {
    QString defaultRoleKey;
    // The key of the role of that name (the default role for none or an unknown one).
    std::function<QString(const std::optional<QString>& name)> roleNamed;
    std::function<QSet<QString>(const QString& role, const std::vector<PermissionOverride>& overrides,
                                const std::optional<QSet<QString>>& enabledKeys, const QSet<QString>& protectedKeys,
                                Clock::Instant now)>
        resolve;

    template <RoleRepresentable Role, PermissionRepresentable Permission>
    static PermissionModel of(RolePermissionMatrix<Role, Permission> matrix) {
        PermissionModel model;
        model.defaultRoleKey = key(defaultRole(Role{}));
        model.roleNamed = [](const std::optional<QString>& name) { return key(SettingsKit::roleFromRawValue<Role>(name)); };
        model.resolve = [matrix = std::move(matrix)](const QString& role,
                                                     const std::vector<PermissionOverride>& overrides,
                                                     const std::optional<QSet<QString>>& enabledKeys,
                                                     const QSet<QString>& protectedKeys, Clock::Instant now) {
            const Role typed = SettingsKit::roleFromRawValue<Role>(role);
            QSet<QString> keys;
            for (const auto permission :
                 EffectivePermissions::resolve(typed, matrix, overrides, enabledKeys, protectedKeys, now)) {
                keys.insert(key(permission));
            }
            return keys;
        };
        return model;
    }
};

class PermissionService : public QObject, public SharedInterfaces::PermissionEvaluating {
    Q_OBJECT
public:
    using CatalogSeedProvider = std::function<std::vector<PermissionDefinitionDTO>()>;

    PermissionService(PermissionModel model, std::shared_ptr<PermissionPersistence> persistence,
                      std::weak_ptr<ObjectStore::Context> modelContext, const Clock::TimeSource& clock,
                      CatalogSeedProvider catalogSeedProvider = {},
                      QSet<QString> protectedKeys = EffectivePermissions::defaultProtectedKeys(),
                      QObject* parent = nullptr);
    ~PermissionService() override;

    const std::optional<QUuid>& currentUserId() const { return m_currentUserId; }
    const QString& currentRole() const { return m_currentRole; }
    template <RoleRepresentable Role>
    Role currentRoleAs() const {
        return roleFromRawValue<Role>(m_currentRole);
    }
    // The keys of the effective permissions.
    const QSet<QString>& effectivePermissions() const { return m_effectiveKeys; }
    const std::vector<PermissionOverride>& overrides() const { return m_overrides; }
    const std::vector<PermissionDefinitionDTO>& permissionDefinitions() const { return m_definitions; }
    const std::optional<Clock::Instant>& lastSyncedAt() const { return m_lastSyncedAt; }
    bool isUsingCachedData() const { return m_usingCache; }
    const std::optional<PermissionError>& lastError() const { return m_lastError; }

    std::weak_ptr<ObjectStore::Context> modelContext() const { return m_modelContext; }
    void setModelContext(std::weak_ptr<ObjectStore::Context> context) { m_modelContext = std::move(context); }
    const QSet<QString>& protectedKeys() const { return m_protectedKeys; }
    void setProtectedKeys(QSet<QString> keys) { m_protectedKeys = std::move(keys); }

    bool hasPermission(const QString& permissionKey) const override { return m_effectiveKeys.contains(permissionKey); }
    bool isAllowed(const QString& permissionKey) const { return hasPermission(permissionKey); }
    template <PermissionRepresentable Permission>
    bool has(Permission permission) const {
        return hasPermission(key(permission));
    }

    // Sign-in: serves `userId` (resetting first when another user is served),
    // loads the local records, refreshes and subscribes to changes.
    QCoro::Task<> start(QUuid userId);
    // Reloads role, overrides and catalogue from the back end; joins a refresh
    // already running for the same user, queueing at most one more.
    QCoro::Task<> refresh();
    // Sign-out: ends the subscriptions and returns to the signed-out state.
    QCoro::Task<> reset();

    // Refreshes started (each costs three requests); for observers and tests.
    int refreshesStarted() const { return m_refreshesStarted; }

signals:
    void changed();
    void refreshSettled();

private:
    struct Relay;

    void loadCachedData(QUuid userId);
    void recomputeEffectivePermissions();
    std::optional<PermissionError> persistToCache();
    QCoro::Task<> refreshOnce(QUuid userId, std::uint64_t generation);
    QCoro::Task<> subscribeToRealtime(QUuid userId, std::uint64_t generation);
    void clearState();
    bool isCurrent(QUuid userId, std::uint64_t generation) const {
        return m_generation == generation && m_currentUserId == userId;
    }

    PermissionModel m_model;
    std::shared_ptr<PermissionPersistence> m_persistence;
    std::weak_ptr<ObjectStore::Context> m_modelContext;
    const Clock::TimeSource* m_clock;
    CatalogSeedProvider m_seed;
    QSet<QString> m_protectedKeys;

    std::optional<QUuid> m_currentUserId;
    QString m_currentRole;
    QSet<QString> m_effectiveKeys;
    std::vector<PermissionOverride> m_overrides;
    std::vector<PermissionDefinitionDTO> m_definitions;
    std::optional<Clock::Instant> m_lastSyncedAt;
    bool m_usingCache = false;
    std::optional<PermissionError> m_lastError;

    std::uint64_t m_generation = 0;
    bool m_refreshRunning = false;
    std::uint64_t m_runningGeneration = 0;
    bool m_refreshQueued = false;
    int m_refreshesStarted = 0;
    std::shared_ptr<Relay> m_relay;
};

} // namespace SettingsKit
