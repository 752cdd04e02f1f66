// The write side of a cancellation: whoever owns an operation keeps its source,
// hands out tokens, and calls cancel() when the operation's result is no longer
// wanted. cancel() is idempotent and safe from any thread; the callbacks
// registered on its tokens run inside the first call, on the calling thread.
//
// A source made from a parent token is linked: it is cancelled when the parent
// is (at once if the parent already is), and can still be cancelled on its own
// without touching the parent. Destroying a source does not cancel it; its
// tokens then simply can never be cancelled.
#pragma once

#include "platform/Concurrency/CancellationToken.h"

namespace Concurrency {

class CancellationSource {
public:
    CancellationSource() = default;
    explicit CancellationSource(const CancellationToken& parent);

    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource() = default;

    CancellationToken token() const { return CancellationToken(m_source.get_token()); }

    // Returns true for the call that cancelled, false when already cancelled.
    bool cancel() { return m_source.request_stop(); }

    bool isCancelled() const { return m_source.stop_requested(); }

private:
    std::stop_source m_source;
    CancellationRegistration m_parentLink;
};

} // namespace Concurrency
