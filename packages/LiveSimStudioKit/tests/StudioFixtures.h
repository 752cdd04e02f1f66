// Candle fixtures in New York time for the studio kit's tests.
#pragma once

#include "LiveSimStudioKit/MarketCalendar.h"
#include "signals/market/Candle.h"

#include <chrono>
#include <cmath>
#include <vector>

namespace StudioFixtures {

inline const LiveSimStudioKit::MarketCalendar& calendar() {
    static const LiveSimStudioKit::MarketCalendar value;
    return value;
}

inline LiveSimStudioKit::MarketCalendar::Day dayOf(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

inline Clock::Instant ny(int y, unsigned m, unsigned d, int hour, int minute) {
    return calendar().dateAt(dayOf(y, m, d), hour, minute);
}

inline SignalKit::Candle candle(Clock::Instant time, double open, double high, double low, double close,
                                double volume = 1000) {
    return SignalKit::Candle{time, open, high, low, close, volume};
}

// One-minute bars of a regular session from 9:30, a gentle wave whose level
// starts at `base`; `premarket` adds bars from 9:00.
inline std::vector<SignalKit::Candle> sessionBars(LiveSimStudioKit::MarketCalendar::Day day, double base, int count,
                                                  bool premarket = false) {
    std::vector<SignalKit::Candle> bars;
    const int first = premarket ? -30 : 0;
    for (int i = first; i < count; ++i) {
        const auto time = calendar().dateAt(day, 9, 30) + std::chrono::minutes(i);
        const double mid = base + 2.0 * std::sin(i / 25.0) + 0.01 * i;
        bars.push_back(candle(time, mid - 0.05, mid + 0.2 + 0.1 * std::fabs(std::cos(i / 7.0)), mid - 0.25,
                              mid + 0.05, 1000 + 10 * (i % 17)));
    }
    return bars;
}

} // namespace StudioFixtures
