/*
 * Works out which stretch of the trading day a recording missed and fills it with fetched bars.
 * openingGap comes first, its result bounds what openingBarsBefore keeps, and withOpeningBars puts
 * those bars in front of the recorded ones.
 */
#include "LiveSimStudioKit/RecordedSessionOpening.h"

#include <algorithm>
#include <chrono>

namespace LiveSimStudioKit {

std::optional<OpeningGap> openingGap(Clock::Instant recordingStart, const MarketCalendar& calendar) {
    if (!calendar.isTradingDay(recordingStart)) {
        return std::nullopt;
    }
    const auto open = calendar.marketOpen(recordingStart);
    if (recordingStart <= open) {
        return std::nullopt;
    }
    return OpeningGap{open, std::min(recordingStart, calendar.marketClose(recordingStart))};
}

std::vector<SignalKit::Candle> openingBarsBefore(std::span<const SignalKit::Candle> fetched, const OpeningGap& gap,
                                                 SignalKit::Timeframe timeframe, const MarketCalendar& calendar) {
    // The recorded bars are buckets counted from the New York day; the one
    // the recording starts in is its first bar, partly filled or not.
    const std::chrono::minutes length{SignalKit::barMinutes(timeframe)};
    // A recording from 10:07 with 5-minute bars starts 607 minutes into the day; 607 / 5 * 5 =
    // 605, so its first bar begins at 10:05. The fetched 10:00 bar ends just then and is kept; the
    // 10:05 bar is dropped.
    const auto dayStart = calendar.startOfDay(gap.recordingStart);
    const auto firstRecordedBar =
        dayStart + std::chrono::floor<std::chrono::minutes>(gap.recordingStart - dayStart) / length * length;
    std::vector<SignalKit::Candle> bars;
    for (const auto& bar : fetched) {
        if (bar.timestamp >= gap.open && bar.timestamp + length <= firstRecordedBar) {
            bars.push_back(bar);
        }
    }
    std::stable_sort(bars.begin(), bars.end(),
                     [](const SignalKit::Candle& a, const SignalKit::Candle& b) { return a.timestamp < b.timestamp; });
    return bars;
}

std::vector<SignalKit::Candle> withOpeningBars(std::span<const SignalKit::Candle> opening,
                                               std::vector<SignalKit::Candle> recorded) {
    std::vector<SignalKit::Candle> joined(opening.begin(), opening.end());
    // Nothing is sorted or checked for overlap here; the order holds because openingBarsBefore
    // stops short of the first recorded bar.
    joined.insert(joined.end(), std::make_move_iterator(recorded.begin()), std::make_move_iterator(recorded.end()));
    return joined;
}

} // namespace LiveSimStudioKit
