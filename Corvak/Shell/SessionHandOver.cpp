/*
 * Sets the app's signed-in flag, then awaits the user steps one after another in a task that stops
 * before its next step once a later run has taken over.
 */
#include "Corvak/Shell/SessionHandOver.h"

namespace Corvak {

SessionHandOver::SessionHandOver(AppState& state, QList<BackendServices::UserStep> steps, QObject* parent)
    : QObject(parent), m_state(&state), m_steps(std::move(steps)) {}

void SessionHandOver::handleSessionChange(const Key& key) {
    if (m_state) {
        m_state->setAuthenticated(key.isSignedIn);
    }
    // An id left in a signed-out key is dropped here.
    run(key.isSignedIn ? key.userID : std::nullopt);
}

void SessionHandOver::handOverLocalUser() {
    run(localUserID());
}

void SessionHandOver::run(std::optional<QUuid> userID) {
    const auto generation = m_generation.next();
    auto steps = m_steps;
    auto* generations = &m_generation;
    m_task.start([steps, userID, generation, generations,
                  self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        for (const auto& step : steps) {
            // `self` is tested before `generations`, which points into this object and dangles
            // once it is gone.
            if (token.isCancelled() || !self || !generations->isCurrent(generation)) {
                co_return;
            }
            co_await step(userID, token);
        }
    });
}

} // namespace Corvak

#include "moc_SessionHandOver.cpp"
