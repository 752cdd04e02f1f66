/*
 * Carries a user's permissions from sign-in to sign-out: start() fills the state from the local
 * records, lets a refresh replace it with the back end's answer, then subscribes, and
 * notifications lead to further refreshes. Role, overrides and catalogue are the inputs from which
 * the effective key set is recomputed after a load. A co_await can outlast both the service and
 * the signed-in user, so the coroutines keep a QPointer to the service and the user and generation
 * they began with, and check these before using members again.
 */
#include "SettingsKit/Permissions/PermissionService.h"

#include "SettingsKit/Permissions/PermissionRecords.h"

#include "platform/ObjectStore/Context.h"
#include "platform/ObjectStore/Predicate.h"

#include <QCoreApplication>
#include <QPointer>

#include <QCoro/QCoroSignal>

#include <atomic>
#include <map>
#include <set>

namespace SettingsKit {

namespace {

PermissionError storeError(const ObjectStore::StoreError& error) {
    return PermissionError{QStringLiteral("The local permission records failed: ") +
                           QString::fromStdString(error.description)};
}

std::optional<std::string> toStd(const std::optional<QString>& text) {
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

PermissionDefinitionDTO fromRecord(const PermissionDefinitionRecord& record) {
    PermissionDefinitionDTO definition;
    definition.key = QString::fromStdString(record.key);
    definition.displayName = QString::fromStdString(record.displayName);
    definition.section = QString::fromStdString(record.section);
    if (record.permissionDescription) {
        definition.permissionDescription = QString::fromStdString(*record.permissionDescription);
    }
    definition.isEnabled = record.isEnabled;
    if (record.disabledBy) {
        definition.disabledBy = toQUuid(*record.disabledBy);
    }
    definition.disabledAt = record.disabledAt;
    return definition;
}

// Leaves key and createdAt alone: the key identifies the row, and the creation time is set once,
// on insert.
void copyInto(PermissionDefinitionRecord& record, const PermissionDefinitionDTO& definition) {
    record.displayName = definition.displayName.toStdString();
    record.section = definition.section.toStdString();
    record.permissionDescription = toStd(definition.permissionDescription);
    record.isEnabled = definition.isEnabled;
    record.disabledBy = definition.disabledBy ? std::optional(toStoreUuid(*definition.disabledBy)) : std::nullopt;
    record.disabledAt = definition.disabledAt;
}

// Compares exactly the fields copyInto() writes. A field added there must be added here as well,
// or a change to it alone would not reach the store.
bool sameValues(const PermissionDefinitionRecord& a, const PermissionDefinitionRecord& b) {
    return a.displayName == b.displayName && a.section == b.section &&
           a.permissionDescription == b.permissionDescription && a.isEnabled == b.isEnabled &&
           a.disabledBy == b.disabledBy && a.disabledAt == b.disabledAt;
}

} // namespace

// What a change handler holds: it may be called on any thread after the
// service is gone, so it reaches the service only through the main thread.
// A burst of notifications that arrives before the main thread gets to the
// first one schedules a single refresh.
struct PermissionService::Relay {
    // Read on the main thread only, since a QPointer gives no protection against the object being
    // destroyed on another thread.
    QPointer<PermissionService> service;
    // Atomic because handlers on several threads may race to set it; the one that finds it false
    // posts the refresh.
    std::atomic<bool> scheduled{false};
};

// The role starts from m_model and not from the model parameter, which has been moved from by
// then; this relies on m_model being declared before m_currentRole.
PermissionService::PermissionService(PermissionModel model, std::shared_ptr<PermissionPersistence> persistence,
                                     std::weak_ptr<ObjectStore::Context> modelContext, const Clock::TimeSource& clock,
                                     CatalogSeedProvider catalogSeedProvider, QSet<QString> protectedKeys,
                                     QObject* parent)
    : QObject(parent), m_model(std::move(model)), m_persistence(std::move(persistence)),
      m_modelContext(std::move(modelContext)), m_clock(&clock), m_seed(std::move(catalogSeedProvider)),
      m_protectedKeys(std::move(protectedKeys)), m_currentRole(m_model.defaultRoleKey),
      m_relay(std::make_shared<Relay>()) {
    m_relay->service = this;
}

PermissionService::~PermissionService() = default;

QCoro::Task<> PermissionService::start(QUuid userId) {
    QPointer<PermissionService> self(this);
    // Starting again for the same user skips the reset, so the loaded state stays visible while it
    // is reloaded.
    if (m_currentUserId && *m_currentUserId != userId) {
        co_await reset();
        if (!self) {
            co_return;
        }
    }
    m_currentUserId = userId;
    // Taken after reset(), which raises the generation. An earlier value would fail the check
    // after the refresh, and the new user would get no subscription.
    const std::uint64_t generation = m_generation;
    emit changed();
    // Runs without suspending, so cached permissions are in place before the first request goes
    // out.
    loadCachedData(userId);
    co_await refresh();
    if (!self || !isCurrent(userId, generation)) {
        co_return;
    }
    co_await subscribeToRealtime(userId, generation);
}

void PermissionService::loadCachedData(QUuid userId) {
    const auto context = m_modelContext.lock();
    if (!context) {
        return;
    }
    auto definitions = context->fetch<PermissionDefinitionRecord>();
    if (!definitions) {
        m_lastError = storeError(definitions.error());
        emit changed();
        return;
    }
    m_definitions.clear();
    for (const auto& record : *definitions) {
        m_definitions.push_back(fromRecord(*record));
    }
    using ObjectStore::key;
    // Only this user's rows are read, whereas the catalogue above is loaded whole because all
    // users share it.
    auto overrides = context->fetch(ObjectStore::FetchDescriptor<UserPermissionOverrideRecord>().where(
        key(&UserPermissionOverrideRecord::userId) == toStoreUuid(userId)));
    if (!overrides) {
        m_lastError = storeError(overrides.error());
        emit changed();
        return;
    }
    m_overrides.clear();
    for (const auto& record : *overrides) {
        if (auto entry = record->permissionOverride()) {
            m_overrides.push_back(std::move(*entry));
        }
    }
    recomputeEffectivePermissions();
    m_usingCache = true;
    emit changed();
}

void PermissionService::recomputeEffectivePermissions() {
    // Absent and empty differ: with no catalogue loaded the resolver gets no set, while a
    // catalogue whose entries are all disabled gives it an empty one. Entries a (enabled) and b
    // (disabled) give {a}.
    std::optional<QSet<QString>> enabledKeys;
    if (!m_definitions.empty()) {
        enabledKeys.emplace();
        for (const auto& definition : m_definitions) {
            if (definition.isEnabled) {
                enabledKeys->insert(definition.key);
            }
        }
    }
    // Expiry is judged against the time of this call, so an override that runs out later keeps its
    // effect until the next recomputation.
    m_effectiveKeys = m_model.resolve(m_currentRole, m_overrides, enabledKeys, m_protectedKeys, m_clock->now());
}

QCoro::Task<> PermissionService::refresh() {
    if (!m_currentUserId) {
        co_return;
    }
    const QUuid userId = *m_currentUserId;
    const std::uint64_t generation = m_generation;
    QPointer<PermissionService> self(this);
    // Calls made during a pass share one flag: if A is running and B and C arrive, both wait and a
    // single second pass serves them, two passes for three calls. A running refresh of an older
    // generation is not joined, since its result will be dropped.
    if (m_refreshRunning && m_runningGeneration == generation) {
        // Joins the running refresh; one more runs after it for everything
        // that asked meanwhile.
        m_refreshQueued = true;
        // The signal is also emitted by reset() and by a refresh of an older generation that ends
        // late, so the conditions are tested again after every wake-up.
        while (self && m_refreshRunning && m_runningGeneration == generation && m_generation == generation) {
            co_await qCoro(this, &PermissionService::refreshSettled);
        }
        co_return;
    }
    m_refreshRunning = true;
    m_runningGeneration = generation;
    do {
        // Cleared before the pass, not after it, so that a request arriving while the pass is
        // suspended still causes another one.
        m_refreshQueued = false;
        co_await refreshOnce(userId, generation);
        if (!self) {
            co_return;
        }
    } while (m_refreshQueued && isCurrent(userId, generation));
    // A refresh that outlived a reset must not clear the flag of its successor: if generation 0 is
    // still waiting when generation 1 starts, m_runningGeneration is 1 and the older one leaves
    // the flag set.
    if (m_runningGeneration == generation) {
        m_refreshRunning = false;
    }
    emit refreshSettled();
}

QCoro::Task<> PermissionService::refreshOnce(QUuid userId, std::uint64_t generation) {
    ++m_refreshesStarted;
    QPointer<PermissionService> self(this);
    // A copy of the shared pointer keeps the gateway alive if the service is destroyed during a
    // request.
    auto persistence = m_persistence;
    // All three requests are started before the first is awaited, so they overlap and the wait is
    // about that of the slowest, not the sum.
    auto roleRequest = persistence->fetchRole(userId);
    auto overridesRequest = persistence->fetchOverrides(userId);
    auto definitionsRequest = persistence->fetchPermissionDefinitions();
    // Every request is awaited; after the first failure the others' outcome
    // does not matter.
    auto role = co_await std::move(roleRequest);
    auto overrides = co_await std::move(overridesRequest);
    auto definitions = co_await std::move(definitionsRequest);
    if (!self || !isCurrent(userId, generation)) {
        co_return;
    }
    std::optional<PermissionError> failure;
    if (!role) {
        failure = role.error();
    } else if (!overrides) {
        failure = overrides.error();
    } else if (!definitions) {
        failure = definitions.error();
    }
    // Nothing has been assigned yet, so one failed request leaves role, overrides and catalogue as
    // they were, never a mix of old and new.
    if (failure) {
        m_lastError = std::move(failure);
        m_usingCache = m_lastSyncedAt.has_value();
        emit changed();
        co_return;
    }
    std::vector<PermissionDefinitionDTO> chosen = std::move(*definitions);
    // The seed fills only a catalogue the back end reports as empty; existing rows are not touched
    // by it.
    if (chosen.empty() && m_seed) {
        chosen = m_seed();
        if (!chosen.empty()) {
            const auto seeded = co_await persistence->upsertPermissionDefinitions(chosen);
            static_cast<void>(seeded); // the seed is used whether or not the back end took it
            if (!self || !isCurrent(userId, generation)) {
                co_return;
            }
        }
    }
    // There is no suspension from here to changed(), so other main-thread code cannot see a new
    // role paired with old overrides. The inputs must be assigned before the key set is
    // recomputed.
    m_definitions = std::move(chosen);
    m_currentRole = m_model.roleNamed(*role);
    m_overrides = std::move(*overrides);
    recomputeEffectivePermissions();
    m_lastSyncedAt = m_clock->now();
    m_usingCache = false;
    // Success clears an earlier error; a failed cache write is reported while the fresh state
    // stays in use.
    m_lastError = persistToCache();
    emit changed();
}

// Makes the store mirror the state in memory with a single save. With rows a and b stored and b
// and c fetched, b is compared, c inserted and a removed. A missing context or user counts as
// nothing to do, not as a failure.
std::optional<PermissionError> PermissionService::persistToCache() {
    const auto context = m_modelContext.lock();
    if (!context || !m_currentUserId) {
        return std::nullopt;
    }
    // Pending edits are dropped on every failure, so a half-made update cannot go out with a later
    // save on this context.
    auto fail = [&](const ObjectStore::StoreError& error) {
        context->rollback();
        return storeError(error);
    };
    auto records = context->fetch<PermissionDefinitionRecord>();
    if (!records) {
        return fail(records.error());
    }
    std::map<std::string, ObjectStore::Ref<PermissionDefinitionRecord>> byKey;
    for (const auto& record : *records) {
        byKey.emplace(record->key, record);
    }
    std::set<std::string> noted;
    const auto now = m_clock->now();
    for (const auto& definition : m_definitions) {
        const std::string key = definition.key.toStdString();
        noted.insert(key);
        if (const auto found = byKey.find(key); found != byKey.end()) {
            // Rows that did not change are left alone, so a steady catalogue
            // costs no writes.
            PermissionDefinitionRecord updated = *found->second;
            copyInto(updated, definition);
            if (!sameValues(updated, *found->second)) {
                copyInto(found->second.edit(), definition);
            }
        } else {
            PermissionDefinitionRecord record;
            record.key = key;
            copyInto(record, definition);
            record.createdAt = now;
            // Noted in the map as well, so a key that occurs twice in the catalogue updates the
            // new row instead of inserting a second one with the same unique key.
            byKey.emplace(key, context->insert(std::move(record)));
        }
    }
    for (const auto& [key, record] : byKey) {
        if (!noted.contains(key)) {
            context->remove(record);
        }
    }
    using ObjectStore::key;
    // Overrides are replaced as a whole, which also drops those deleted in the back end; rows of
    // other users stay.
    auto removed = context->removeAll<UserPermissionOverrideRecord>(key(&UserPermissionOverrideRecord::userId) ==
                                                                    toStoreUuid(*m_currentUserId));
    if (!removed) {
        return fail(removed.error());
    }
    for (const auto& entry : m_overrides) {
        context->insert(UserPermissionOverrideRecord::fromOverride(entry));
    }
    if (auto saved = context->save(); !saved) {
        return fail(saved.error());
    }
    return std::nullopt;
}

QCoro::Task<> PermissionService::subscribeToRealtime(QUuid userId, std::uint64_t generation) {
    QPointer<PermissionService> self(this);
    auto persistence = m_persistence;
    // Weak, so a handler the gateway still holds after the service is gone finds no relay and does
    // nothing.
    const std::weak_ptr<Relay> relay = m_relay;
    auto handler = [relay] {
        const auto held = relay.lock();
        if (!held || held->scheduled.exchange(true)) {
            return;
        }
        // Posted to the application object, which lives on the main thread, and not to the
        // service, which may be destroyed while the handler runs elsewhere.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [held] {
                // Cleared before the refresh starts: a notification that comes during it then
                // schedules another, which refresh() turns into one queued pass.
                held->scheduled = false;
                if (held->service) {
                    held->service->refresh();
                }
            },
            Qt::QueuedConnection);
    };
    const auto user = co_await persistence->subscribeToUser(userId, handler);
    if (!self || !isCurrent(userId, generation)) {
        co_return;
    }
    if (!user) {
        m_lastError = user.error();
        emit changed();
        co_return;
    }
    const auto global = co_await persistence->subscribeToGlobal(handler);
    if (!self || !isCurrent(userId, generation)) {
        co_return;
    }
    if (!global) {
        m_lastError = global.error();
        emit changed();
    }
}

// Leaves the generation, the refresh flags and the protected keys alone; the first two still steer
// refreshes in flight.
void PermissionService::clearState() {
    m_currentUserId.reset();
    m_currentRole = m_model.defaultRoleKey;
    m_effectiveKeys.clear();
    m_overrides.clear();
    m_definitions.clear();
    m_lastSyncedAt.reset();
    m_usingCache = false;
    m_lastError.reset();
}

QCoro::Task<> PermissionService::reset() {
    // Results of refreshes still in flight belong to the old generation and
    // are dropped when they arrive.
    ++m_generation;
    m_refreshQueued = false;
    clearState();
    emit changed();
    // Releases callers waiting in refresh() for the old generation, which would otherwise sit
    // until its requests came back.
    emit refreshSettled();
    // Unsubscribing comes last, so the signed-out state is visible at once and does not depend on
    // how long the gateway takes.
    auto persistence = m_persistence;
    co_await persistence->unsubscribe();
}

} // namespace SettingsKit

#include "moc_PermissionService.cpp"
