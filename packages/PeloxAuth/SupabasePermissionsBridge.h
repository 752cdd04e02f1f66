// Ties the session owner to the settings framework's page-permission service:
// while started, it looks at the signed-in user every 0.25 seconds (on the
// injected clock) and, when the user changed since the last look, starts the
// service for the new user or, on sign-out, resets it. A change from one user
// straight to another starts the service for the new user with no reset in
// between; stop() cancels the watcher and resets the service.
//
// Rules it keeps:
// - Each look is awaited before the next sleep, so service calls never overlap.
// - lastUserId is set before the service call is awaited.
// - The watcher holds the bridge's state, not the bridge: a bridge that is
//   destroyed cancels its watcher, which ends at its next check.
//
// Generic over the permission service (anything with start(QUuid) and reset()
// returning awaitable tasks), as the service is generic over its role type.
// The application starts one for its page permissions when it has a back end.
// Main thread.
#pragma once

#include "PeloxAuth/SupabaseAuthManager.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>
#include <QUuid>

#include <chrono>
#include <memory>
#include <optional>

namespace PeloxAuth {

template<typename Service>
class SupabasePermissionsBridge {
public:
    static constexpr Clock::Duration pollInterval = std::chrono::milliseconds(250);

    SupabasePermissionsBridge(SupabaseAuthManager& auth, std::shared_ptr<Service> service, const Clock::TimeSource& clock)
        : m_state(std::make_shared<State>(&auth, std::move(service), &clock)) {}

    bool isWatching() const { return m_watcher.isRunning(); }
    const std::optional<QUuid>& lastUserId() const { return m_state->lastUserId; }

    // Starts the watcher unless one runs.
    void start() {
        if (m_watcher.isRunning()) {
            return;
        }
        auto state = m_state;
        m_watcher.start([state](Concurrency::CancellationToken token) { return watch(state, token); });
    }

    // Cancels the watcher and resets the service.
    QCoro::Task<> stop() {
        m_watcher.cancel();
        auto state = m_state;
        co_await state->service->reset();
        state->lastUserId.reset();
    }

    // One look at the signed-in user.
    QCoro::Task<> refresh() {
        auto state = m_state;
        co_await refreshState(state);
    }

private:
    struct State {
        State(SupabaseAuthManager* owner, std::shared_ptr<Service> permissions, const Clock::TimeSource* time)
            : auth(owner), service(std::move(permissions)), clock(time) {}
        QPointer<SupabaseAuthManager> auth;
        std::shared_ptr<Service> service;
        const Clock::TimeSource* clock;
        std::optional<QUuid> lastUserId;
    };

    static QCoro::Task<> refreshState(std::shared_ptr<State> state) {
        std::optional<QUuid> userId;
        if (state->auth && state->auth->currentUser()) {
            userId = state->auth->currentUser()->id;
        }
        if (userId == state->lastUserId) {
            co_return;
        }
        state->lastUserId = userId;
        if (userId) {
            co_await state->service->start(*userId);
        } else {
            co_await state->service->reset();
        }
    }

    static QCoro::Task<> watch(std::shared_ptr<State> state, Concurrency::CancellationToken token) {
        while (!token.isCancelled()) {
            co_await refreshState(state);
            if (token.isCancelled()) {
                co_return;
            }
            const bool slept = co_await Concurrency::sleep(*state->clock, pollInterval, token);
            static_cast<void>(slept);
        }
    }

    std::shared_ptr<State> m_state;
    Concurrency::TaskOwner m_watcher; // last member: cancelled first on destruction
};

} // namespace PeloxAuth
