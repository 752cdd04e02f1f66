// The read side of a cancellation: a worker or a task checks isCancelled(), or
// registers a callback with onCancelled(), and stops early. Tokens are cheap to
// copy and safe to use from any thread; they come from a CancellationSource. A
// default-constructed token is never cancelled.
//
// A callback registered with onCancelled() runs exactly once: on the thread that
// cancels, inside CancellationSource::cancel(), or at once on the registering
// thread when the token is already cancelled. Destroying the returned
// registration unregisters the callback; if the callback is running on another
// thread at that moment, the destructor waits for it to return, so after the
// registration is gone the callback is not running and never will. A callback
// may destroy its own registration. Callbacks must not throw.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace Concurrency {

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&&) noexcept = default;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() = default;

    // False for the registration of a token that can never be cancelled.
    bool isActive() const { return m_callback != nullptr; }

    // Unregisters now, with the same guarantee as destruction.
    void reset() { m_callback.reset(); }

private:
    friend class CancellationToken;
    using Callback = std::stop_callback<std::function<void()>>;

    explicit CancellationRegistration(std::unique_ptr<Callback> callback) : m_callback(std::move(callback)) {}

    std::unique_ptr<Callback> m_callback;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool isCancelled() const noexcept { return m_token.stop_requested(); }

    // False for a token that can never be cancelled: the default token, or one
    // whose sources are all gone without cancelling.
    bool canBeCancelled() const noexcept { return m_token.stop_possible(); }

    [[nodiscard]] CancellationRegistration onCancelled(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    explicit CancellationToken(std::stop_token token) : m_token(std::move(token)) {}

    std::stop_token m_token;
};

} // namespace Concurrency
