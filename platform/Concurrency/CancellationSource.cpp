#include "platform/Concurrency/CancellationSource.h"

namespace Concurrency {

CancellationSource::CancellationSource(const CancellationToken& parent) {
    // The link holds its own copy of the stop state, so it stays valid when this
    // source is moved; it is unregistered when this source is destroyed.
    m_parentLink = parent.onCancelled([source = m_source]() mutable { source.request_stop(); });
}

} // namespace Concurrency
