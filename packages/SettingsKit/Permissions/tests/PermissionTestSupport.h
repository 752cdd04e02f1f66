// A host's role and permission types as the permission tests use them, and an
// in-process gateway that keeps the back end's rows in memory: it answers
// like a back end would, can hold its answers until released (a request in
// flight), can fail, counts calls and calls change handlers from any thread.
#pragma once

#include "SettingsKit/Permissions/PermissionPersistence.h"
#include "SettingsKit/Permissions/PermissionService.h"
#include "SettingsKit/Permissions/RolePermissionModel.h"

#include <QCoro/QCoroSignal>
#include <QObject>

#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace SettingsKitTests {

enum class Role { user, editor, admin };
// The unnamed argument picks the overload by type and its value is unused. The strings are what
// the gateway's rows hold for a role, and they match by exact case: "admin" reads as Role::admin,
// while "Admin" falls back to defaultRole().
constexpr auto codingEnumeration(Role) {
    return Coding::stringEnumeration<Role>("Role", {{Role::user, "user"}, {Role::editor, "editor"}, {Role::admin, "admin"}});
}
constexpr Role defaultRole(Role) { return Role::user; }

enum class Permission { viewDashboard, editPages, manageUsers, manageGlobalPages };
constexpr auto codingEnumeration(Permission) {
    return Coding::stringEnumeration<Permission>("Permission", {{Permission::viewDashboard, "view.dashboard"},
                                                                {Permission::editPages, "pages.edit"},
                                                                {Permission::manageUsers, "admin.manage_users"},
                                                                {Permission::manageGlobalPages, "admin.manage_global_pages"}});
}

using Matrix = SettingsKit::RolePermissionMatrix<Role, Permission>;

// Gives user one permission, editor two (its own pages.edit plus user's view.dashboard) and admin
// the whole enumeration, which is four. A new Permission case therefore reaches admin without an
// edit here, but changes the counts the tests expect.
inline Matrix sampleMatrix() {
    return Matrix([](Matrix::Builder& b) {
        b.assign(Role::user, {Permission::viewDashboard});
        b.inherit(Role::editor, Role::user, {Permission::editPages});
        b.grantAll(Role::admin);
    });
}

// Uses the key for the first two text fields alike, so a test that compares them cannot tell one
// from the other.
inline SettingsKit::PermissionDefinitionDTO definition(const char* key, bool enabled = true) {
    return SettingsKit::PermissionDefinitionDTO{QString::fromLatin1(key), QString::fromLatin1(key), QStringLiteral("Pages"),
                                                std::nullopt, enabled, std::nullopt, std::nullopt};
}

// Repeats the strings of Permission's coding enumeration by hand; a new case needs a row here too,
// or a catalogue made from these rows will lack it.
inline std::vector<SettingsKit::PermissionDefinitionDTO> allDefinitions() {
    return {definition("view.dashboard"), definition("pages.edit"), definition("admin.manage_users"),
            definition("admin.manage_global_pages")};
}

// Fetches copy their rows and the failure setting first, then wait in held(), then answer; writes
// do not wait. The mutex covers just the two handlers, so rows, settings and counters belong to
// the test's thread. QObject has to stay the first base class, as moc requires.
class FakePermissionGateway : public QObject, public SettingsKit::PermissionPersistence {
    Q_OBJECT
public:
    using Error = SettingsKit::PermissionError;

    // The back end's rows.
    std::map<QUuid, QString> roles;
    std::map<QUuid, std::vector<SettingsKit::PermissionOverride>> overrides;
    std::vector<SettingsKit::PermissionDefinitionDTO> definitions;

    // While set, fetches wait for release() before answering with the rows
    // as they were when asked.
    bool holding = false;
    // Shared by the three fetches and copied when a fetch starts, so setting or clearing it during
    // a hold leaves the requests in flight as they were.
    std::optional<Error> fetchFailure;
    std::optional<Error> upsertFailure;
    std::optional<Error> userSubscriptionFailure;

    int roleFetches = 0;
    int upserts = 0;
    int unsubscribes = 0;
    std::vector<SettingsKit::PermissionDefinitionDTO> upserted;

    // Ends the waits that exist at this moment. It leaves holding set, so a fetch started
    // afterwards waits for the next release().
    void release() { emit released(); }

    // Calls the subscribed handlers, as a realtime channel does, from a thread
    // of its own.
    void notifyFromAnotherThread(int times = 1) {
        // The handler is copied under the lock and called without it. Were the lock kept until
        // join(), a handler that calls back into unsubscribe() would block on the mutex while this
        // thread waits for it.
        ChangeHandler user;
        {
            const std::lock_guard lock(m_mutex);
            user = m_userHandler;
        }
        // join() makes the calls complete before this returns, so a test can check their effect at
        // once. Without a subscription the loop condition is false from the start and nothing is
        // called.
        std::thread([user, times] {
            for (int i = 0; i < times && user; ++i) {
                user();
            }
        }).join();
    }
    bool hasUserSubscription() const {
        const std::lock_guard lock(m_mutex);
        return static_cast<bool>(m_userHandler);
    }
    bool hasGlobalSubscription() const {
        const std::lock_guard lock(m_mutex);
        return static_cast<bool>(m_globalHandler);
    }

    Result<std::optional<QString>> fetchRole(QUuid userId) override {
        ++roleFetches;
        std::optional<QString> role;
        // A user without a row gets a successful answer holding no role, which differs from a
        // failed fetch.
        if (const auto found = roles.find(userId); found != roles.end()) {
            role = found->second;
        }
        const auto failure = fetchFailure;
        co_await held();
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        co_return role;
    }
    Result<std::vector<SettingsKit::PermissionOverride>> fetchOverrides(QUuid userId) override {
        // operator[] adds an empty entry for an unknown user, so the answer is an empty list and
        // the map grows by that user.
        auto rows = overrides[userId];
        const auto failure = fetchFailure;
        co_await held();
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        co_return rows;
    }
    Result<std::vector<SettingsKit::PermissionDefinitionDTO>> fetchPermissionDefinitions() override {
        auto rows = definitions;
        const auto failure = fetchFailure;
        co_await held();
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        co_return rows;
    }
    Result<void> upsertPermissionDefinitions(std::vector<SettingsKit::PermissionDefinitionDTO> rows) override {
        ++upserts;
        // The call is counted and its rows kept before the failure check, so a test can see what
        // was sent even when the write fails; definitions changes on success alone.
        upserted = rows;
        if (upsertFailure) {
            co_return tl::unexpected(*upsertFailure);
        }
        // Replaces the whole list instead of merging by key: rows absent from the call are gone
        // afterwards.
        definitions = rows;
        co_return {};
    }
    // Reports success and stores nothing, as do the two deletes and setPermissionEnabled(). A test
    // that wants different rows edits overrides or definitions itself.
    Result<void> upsertOverride(QUuid, QString, SettingsKit::PermissionOverrideMode, std::optional<QUuid>,
                                std::optional<Clock::Instant>) override {
        co_return {};
    }
    Result<void> deleteOverride(QUuid, QString) override { co_return {}; }
    Result<void> deleteOverrides(QUuid) override { co_return {}; }
    Result<void> updateRole(QUuid userId, QString role) override {
        roles[userId] = role;
        co_return {};
    }
    Result<void> setPermissionEnabled(QString, bool, std::optional<QUuid>) override { co_return {}; }
    Result<void> subscribeToUser(QUuid, ChangeHandler onChange) override {
        // A failure returns before the handler is stored, so an earlier subscription stays in
        // place. On success the new handler replaces the old one, whichever user it was for.
        if (userSubscriptionFailure) {
            co_return tl::unexpected(*userSubscriptionFailure);
        }
        const std::lock_guard lock(m_mutex);
        m_userHandler = std::move(onChange);
        co_return {};
    }
    Result<void> subscribeToGlobal(ChangeHandler onChange) override {
        const std::lock_guard lock(m_mutex);
        m_globalHandler = std::move(onChange);
        co_return {};
    }
    QCoro::Task<> unsubscribe() override {
        ++unsubscribes;
        const std::lock_guard lock(m_mutex);
        m_userHandler = {};
        m_globalHandler = {};
        co_return;
    }

signals:
    void released();

private:
    // Looks at holding once and waits for one signal, so a single release() lets the fetch go on
    // even while holding is still true.
    QCoro::Task<> held() {
        if (holding) {
            co_await qCoro(this, &FakePermissionGateway::released);
        }
    }

    // Mutable so that the const subscription queries can lock it.
    mutable std::mutex m_mutex;
    ChangeHandler m_userHandler;
    ChangeHandler m_globalHandler;
};

} // namespace SettingsKitTests
