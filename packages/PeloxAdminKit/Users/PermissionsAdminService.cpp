/*
 * Runs permission reads and writes as coroutines over the gateway and publishes the outcome
 * through changed(). A load raises the loading flag, awaits the gateway, stores the list or the
 * error, and lowers the flag. Most writes end by awaiting the matching load, so their task
 * finishes after the list has been refreshed. Each coroutine holds a QPointer to the service and
 * checks it after the gateway answers, because the service may be destroyed while the call is
 * pending.
 */
#include "PeloxAdminKit/Users/PermissionsAdminService.h"

#include <QPointer>

namespace PeloxAdminKit {

PermissionsAdminService::PermissionsAdminService(Backend::BackendClient& client, std::optional<QUuid> actorUserId,
                                                 SupabasePermissionGateway::TableNames tables, QObject* parent)
    : QObject(parent), m_gateway(std::make_unique<SupabasePermissionGateway>(client, std::move(tables))),
      m_actorUserId(actorUserId) {}

PermissionsAdminService::~PermissionsAdminService() = default;

void PermissionsAdminService::setLoading(bool loading) {
    if (m_isLoading != loading) {
        m_isLoading = loading;
        emit changed();
    }
}

// Makes no comparison, unlike setLoading(), so the same refusal twice in a row reaches the
// listeners twice.
void PermissionsAdminService::setError(std::optional<SettingsKit::PermissionError> error) {
    m_lastError = std::move(error);
    emit changed();
}

// A lone load that brings a new list emits changed() four times: flag raised, list replaced, error
// cleared, flag lowered. With an equal list it is three, so listeners must cope with being called
// in between.
QCoro::Task<> PermissionsAdminService::loadDefinitions() {
    QPointer self(this);
    setLoading(true);
    auto fetched = co_await m_gateway->fetchPermissionDefinitions();
    // Once the service is gone its members must not be touched, so the fetched result is dropped.
    if (!self) {
        co_return;
    }
    if (fetched) {
        if (m_definitions != *fetched) {
            m_definitions = std::move(*fetched);
            emit changed();
        }
        setError(std::nullopt);
    } else {
        setError(fetched.error());
    }
    setLoading(false);
}

// The key is taken by value because the coroutine can outlive the caller's string. The loading
// flag stays down during the write itself and rises only with the reload.
QCoro::Task<> PermissionsAdminService::setPermissionEnabled(QString key, bool isEnabled) {
    QPointer self(this);
    const auto actor = m_actorUserId;
    auto written = co_await m_gateway->setPermissionEnabled(std::move(key), isEnabled, actor);
    if (!self) {
        co_return;
    }
    if (!written) {
        // This emits changed() although the catalogue is the same, which is how a screen learns of
        // the refusal.
        setError(written.error());
        co_return;
    }
    co_await loadDefinitions();
}

QCoro::Task<> PermissionsAdminService::loadOverrides(QUuid userId) {
    QPointer self(this);
    setLoading(true);
    auto fetched = co_await m_gateway->fetchOverrides(userId);
    if (!self) {
        co_return;
    }
    if (fetched) {
        if (m_overrides != *fetched) {
            m_overrides = std::move(*fetched);
            emit changed();
        }
        setError(std::nullopt);
    } else {
        setError(fetched.error());
    }
    setLoading(false);
}

// An empty expiresAt stores an override without an end, also when it replaces one that had an end.
QCoro::Task<> PermissionsAdminService::setOverride(QUuid userId, QString permissionKey,
                                                   SettingsKit::PermissionOverrideMode mode,
                                                   std::optional<Clock::Instant> expiresAt) {
    QPointer self(this);
    const auto actor = m_actorUserId;
    auto written = co_await m_gateway->upsertOverride(userId, std::move(permissionKey), mode, actor, expiresAt);
    if (!self) {
        co_return;
    }
    if (!written) {
        setError(written.error());
        co_return;
    }
    co_await loadOverrides(userId);
}

// Once the row is gone the reloaded list has no entry for the key, and overrideState() gives
// inherit for it.
QCoro::Task<> PermissionsAdminService::clearOverride(QUuid userId, QString permissionKey) {
    QPointer self(this);
    auto written = co_await m_gateway->deleteOverride(userId, std::move(permissionKey));
    if (!self) {
        co_return;
    }
    if (!written) {
        setError(written.error());
        co_return;
    }
    co_await loadOverrides(userId);
}

QCoro::Task<> PermissionsAdminService::resetOverrides(QUuid userId) {
    QPointer self(this);
    auto written = co_await m_gateway->deleteOverrides(userId);
    if (!self) {
        co_return;
    }
    if (!written) {
        setError(written.error());
        co_return;
    }
    // After deleting all of the user's rows the result is known to be empty, so no fetch is
    // needed. An error from an earlier call stays in place, as no load runs here.
    if (!m_overrides.empty()) {
        m_overrides.clear();
        emit changed();
    }
}

QCoro::Task<bool> PermissionsAdminService::updateRole(QUuid userId, QString role) {
    QPointer self(this);
    auto written = co_await m_gateway->updateRole(userId, std::move(role));
    if (self && !written) {
        setError(written.error());
    }
    // The result lives in the coroutine, not in the service, so the caller gets the true outcome
    // even if the service has been destroyed meanwhile.
    co_return written.has_value();
}

} // namespace PeloxAdminKit

#include "moc_PermissionsAdminService.cpp"
