/*
 * Holds one process-wide pointer to the source recordTime() reads; null means the system clock.
 */
#include "platform/ObjectStore/RecordTime.h"

#include "platform/Clock/SystemClock.h"

#include <atomic>

namespace ObjectStore {

namespace {

std::atomic<const Clock::TimeSource*>& installedSource() {
    static std::atomic<const Clock::TimeSource*> source{nullptr};
    return source;
}

} // namespace

Clock::Instant recordTime() {
    const Clock::TimeSource* source = installedSource().load(std::memory_order_acquire);
    return source ? source->now() : Clock::SystemClock::shared().now();
}

// The exchange installs the new source and yields the one to restore in one step. Only the address
// is kept, so the source must outlive this object.
RecordTimeSource::RecordTimeSource(const Clock::TimeSource& source)
    : m_previous(installedSource().exchange(&source, std::memory_order_acq_rel)) {}

RecordTimeSource::~RecordTimeSource() {
    installedSource().store(m_previous, std::memory_order_release);
}

} // namespace ObjectStore
