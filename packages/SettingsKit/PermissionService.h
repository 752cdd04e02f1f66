// The settings framework's page-permission service: which permission keys the
// signed-in user holds, by role, with per-user overrides and the permission
// definitions of the back end.
//
// What exists so far is its session: start(userId) makes the service serve a
// user, reset() returns it to the signed-out state (no user, the default role
// with that role's permissions, no overrides or definitions, no sync time, no
// cached data in use, no error). Loading cached definitions and refreshing
// them from the back end's permission gateway join start() when that gateway
// exists. Main thread; every change of the published state emits changed().
#pragma once

#include "platform/Clock/Instant.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace SettingsKit {

class PermissionService : public QObject {
    Q_OBJECT
public:
    // The permissions each role holds without overrides.
    using PermissionMatrix = std::function<QSet<QString>(const QString& role)>;

    explicit PermissionService(QString defaultRole = QStringLiteral("user"), PermissionMatrix matrix = {},
                               QObject* parent = nullptr);

    const std::optional<QUuid>& currentUserId() const { return m_currentUserId; }
    const QString& currentRole() const { return m_role; }
    const QSet<QString>& effectivePermissions() const { return m_effective; }
    const QSet<QString>& overrides() const { return m_overrides; }
    const QSet<QString>& definitions() const { return m_definitions; }
    const std::optional<Clock::Instant>& lastSyncTime() const { return m_lastSync; }
    bool isUsingCachedData() const { return m_usingCache; }
    const std::optional<QString>& lastError() const { return m_lastError; }

    bool hasPermission(const QString& key) const { return m_effective.contains(key); }

    // Serves `userId` from now on.
    QCoro::Task<> start(QUuid userId);
    // Back to the signed-out state.
    QCoro::Task<> reset();

signals:
    void changed();

private:
    QString m_defaultRole;
    PermissionMatrix m_matrix;
    std::optional<QUuid> m_currentUserId;
    QString m_role;
    QSet<QString> m_effective;
    QSet<QString> m_overrides;
    QSet<QString> m_definitions;
    std::optional<Clock::Instant> m_lastSync;
    bool m_usingCache = false;
    std::optional<QString> m_lastError;
};

} // namespace SettingsKit
