/*
 * Turns a callback into a registration that owns it.
 */
#include "platform/Concurrency/CancellationToken.h"

namespace Concurrency {

CancellationRegistration CancellationToken::onCancelled(std::function<void()> callback) const {
    if (!m_token.stop_possible()) {
        return {};
    }
    // std::stop_callback cannot move, so the heap keeps it in place.
    return CancellationRegistration(std::make_unique<CancellationRegistration::Callback>(m_token, std::move(callback)));
}

} // namespace Concurrency
