// A counter for dropping stale results. Whoever starts a request takes a new
// generation; when the answer arrives it is applied only if its generation is
// still current, so a slow answer to an old request never overwrites the answer
// to a newer one. It complements cancellation where the old work cannot be
// stopped, or where stopping it is not worth the trouble.
//
// The counter is atomic: a worker may check isCurrent() to stop early.
#pragma once

#include <atomic>
#include <cstdint>

namespace Concurrency {

class Generation {
public:
    using Value = std::uint64_t;

    Generation() = default;
    Generation(const Generation&) = delete;
    Generation& operator=(const Generation&) = delete;

    // Starts a new generation and returns it; every earlier one becomes stale.
    Value next() { return m_current.fetch_add(1, std::memory_order_acq_rel) + 1; }

    Value current() const { return m_current.load(std::memory_order_acquire); }

    bool isCurrent(Value generation) const { return generation == current(); }

private:
    std::atomic<Value> m_current{0};
};

} // namespace Concurrency
