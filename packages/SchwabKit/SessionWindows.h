// The trading sessions of a day as closed intervals [start, end], for asking
// the broker for one price history per session. A day's sessions come from
// the broker's market hours when it gives them, else from the fixed New York
// hours: pre-market 04:00-09:30, regular 09:30-16:00, after-hours 16:00-20:00,
// none on weekends and market holidays.
//
// - fromMarketHours: every open entry of the equity market's hours, its
//   pre-market spans when asked for, its regular spans always, its
//   post-market spans when asked for; no open entry means a closed day (no
//   window); open entries without a readable span give the regular 09:30-16:00.
// - fromIntervals: spans whose start and end read as ISO 8601 internet
//   date-times (with, then without, fractional seconds) and end after they
//   start; others are skipped.
// - merge: sorted by start; a window that starts at or before the current
//   end extends it (touching windows merge, so 04:00-20:00 is one window).
// - clip: each window cut to [from, to], kept only when it still ends after
//   it starts; nothing when from is after to.
#pragma once

#include "market-data-api/Components/Schemas/Hours.h"
#include "platform/Clock/Instant.h"
#include "signals/time/MarketCalendar.h"

#include <chrono>
#include <vector>

namespace SchwabKit {

struct SessionWindow {
    Clock::Instant start{};
    Clock::Instant end{};

    bool operator==(const SessionWindow&) const = default;
};

namespace SessionWindows {

std::vector<SessionWindow> merge(std::vector<SessionWindow> windows);
std::vector<SessionWindow> clip(const std::vector<SessionWindow>& windows, Clock::Instant from, Clock::Instant to);
bool contains(Clock::Instant instant, const std::vector<SessionWindow>& windows);

std::vector<SessionWindow> fromIntervals(const std::vector<SchwabMarketDataAPI::Components::Schemas::Interval>& spans);

std::vector<SessionWindow> fromMarketHours(const std::vector<SchwabMarketDataAPI::Components::Schemas::Hours>& equity,
                                           std::chrono::year_month_day day, bool includePremarket,
                                           bool includeAfterHours, const SignalKit::MarketCalendar& calendar);

// The fixed-hours windows of a day, pre-market, regular, after-hours in that order.
std::vector<SessionWindow> fixedHours(std::chrono::year_month_day day, bool includePremarket, bool includeAfterHours,
                                      const SignalKit::MarketCalendar& calendar);

// 09:30 to 16:00 of the day in the market's zone.
SessionWindow regular(std::chrono::year_month_day day, const SignalKit::MarketCalendar& calendar);

} // namespace SessionWindows

} // namespace SchwabKit
