/*
 * Measures the axes of the chart's accessible description and serves its points on request. One
 * static call copies the bars and derives both ranges from them. The per-point methods then read
 * that copy, so a label costs nothing until it is asked for.
 */
#include "LiveSimStudioKit/CandlestickChartDescriptor.h"

#include "LiveSimStudioKit/CandlestickChartModel.h"

#include <algorithm>

namespace LiveSimStudioKit {

namespace {

double secondsSince1970(Clock::Instant instant) {
    return static_cast<double>(Clock::toEpochMilliseconds(instant)) / 1000.0;
}

} // namespace

CandlestickChartDescriptor CandlestickChartDescriptor::make(std::span<const SignalKit::Candle> candles,
                                                            std::string summary) {
    CandlestickChartDescriptor descriptor;
    descriptor.summary = std::move(summary);
    descriptor.candles.assign(candles.begin(), candles.end());
    if (candles.empty()) {
        return descriptor;
    }
    // The comparison is by timestamp alone, and both iterators can be dereferenced because the
    // empty case has already returned.
    const auto [earliest, latest] = std::minmax_element(
        candles.begin(), candles.end(), [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
    const double lowerTime = secondsSince1970(earliest->timestamp);
    descriptor.timeAxis.lower = lowerTime;
    // A single bar has equal first and last times, so the upper end moves one second later.
    descriptor.timeAxis.upper = std::max(secondsSince1970(latest->timestamp), lowerTime + 1);
    double low = candles.front().low;
    double high = candles.front().high;
    for (const auto& candle : candles) {
        low = std::min(low, candle.low);
        high = std::max(high, candle.high);
    }
    descriptor.priceAxis.lower = low;
    descriptor.priceAxis.upper = std::max(high, low + 0.01);
    return descriptor;
}

// The index is not checked; it must be below candles.size().
double CandlestickChartDescriptor::pointX(std::size_t index) const { return secondsSince1970(candles[index].timestamp); }

std::string CandlestickChartDescriptor::pointLabel(std::size_t index) const { return candlePriceText(candles[index]); }

} // namespace LiveSimStudioKit
