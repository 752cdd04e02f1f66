// The time zone in which market days, weekdays and wall-clock bars are
// counted. Nothing here reads the machine's zone: callers name the zone, and
// the market's own zone is America/New_York from the system's time-zone
// database.
//
// When the database lacks a zone, newYork() falls back to a fixed offset of
// five hours west of UTC (New York standard time) so results stay defined;
// isFallback() tells callers that daylight saving is then not applied.
#pragma once

#include "platform/Clock/Instant.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace date {
class time_zone;
} // namespace date

namespace SignalKit {

// A wall-clock time with no zone attached, microseconds since the local epoch.
using LocalTime = std::chrono::local_time<Clock::Duration>;

class MarketTimeZone {
public:
    static MarketTimeZone newYork();
    static MarketTimeZone utc();
    static MarketTimeZone fixedOffset(std::chrono::minutes eastOfUtc);
    // A zone of the system database; empty when it has no such zone.
    static std::optional<MarketTimeZone> named(std::string_view name);

    std::string name() const;
    bool isFallback() const { return fallback_; }

    LocalTime toLocal(Clock::Instant instant) const;
    // The instant of a wall-clock time: the earlier of two for a time that
    // occurs twice, the end of the gap for a time that a clock change skips.
    Clock::Instant toInstant(LocalTime local) const;

    // 1 for Sunday through 7 for Saturday.
    int weekday(Clock::Instant instant) const;

private:
    MarketTimeZone(const date::time_zone* zone, std::chrono::minutes offset, bool fallback)
        : zone_(zone), offset_(offset), fallback_(fallback) {}

    const date::time_zone* zone_ = nullptr;
    std::chrono::minutes offset_{0};
    bool fallback_ = false;
};

} // namespace SignalKit
