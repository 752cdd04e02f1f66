// Paces replayed bars: the wait between releasing the bar at `from` and the
// bar at `to`. The instant clock never waits. The paced clock sleeps
// (to − from) ÷ speed on its time source, and not at all for a speed or gap
// that is not positive, or a wait under a nanosecond; a wait is capped at one
// day, so a tiny speed cannot stall a replay for years. A cancelled wait ends
// at once and is no error. Neither clock holds its caller while it sleeps.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

namespace LiveSimKit {

class ReplayClock {
public:
    virtual ~ReplayClock() = default;
    virtual QCoro::Task<> waitBetweenBars(Clock::Instant from, Clock::Instant to, double speed,
                                          Concurrency::CancellationToken token = {}) const = 0;
};

class InstantReplayClock final : public ReplayClock {
public:
    QCoro::Task<> waitBetweenBars(Clock::Instant from, Clock::Instant to, double speed,
                                  Concurrency::CancellationToken token = {}) const override;
};

class PacedReplayClock final : public ReplayClock {
public:
    // The time source must outlive the clock.
    explicit PacedReplayClock(const Clock::TimeSource& time) : time_(&time) {}

    // The wait for a gap at a speed: zero when no wait is due.
    static Clock::Duration waitFor(Clock::Instant from, Clock::Instant to, double speed);

    QCoro::Task<> waitBetweenBars(Clock::Instant from, Clock::Instant to, double speed,
                                  Concurrency::CancellationToken token = {}) const override;

private:
    const Clock::TimeSource* time_;
};

} // namespace LiveSimKit
