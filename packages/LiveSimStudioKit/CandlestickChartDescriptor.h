// What assistive technology is told about the price chart beyond its spoken
// summary: a chart titled "Price" with a numeric time axis (seconds since
// 1970), a numeric price axis and one continuous series, "Close", with a
// point per visible bar. Screen readers get it as the chart's description;
// each point's label is the bar's prices ("Open 100.0, high 102.0, low
// 99.50, close 101.5"), made when asked rather than for every bar on every
// redraw.
//
// The axes always have width: the time axis spans at least one second
// (0...1 without bars), the price axis at least 0.01 (0...1 without bars).
// Bars come from the chart model, so none carries a price that is not finite.
#pragma once

#include "signals/market/Candle.h"

#include <span>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

struct ChartDescriptorAxis {
    std::string title;
    double lower = 0;
    double upper = 1;

    bool operator==(const ChartDescriptorAxis&) const = default;
};

struct CandlestickChartDescriptor {
    std::string title = "Price";
    std::string summary;
    ChartDescriptorAxis timeAxis{"Time", 0, 1};
    ChartDescriptorAxis priceAxis{"Price", 0, 1};
    std::string seriesName = "Close";
    std::vector<SignalKit::Candle> candles;

    // From the model's visible bars (in time order) and its spoken summary.
    static CandlestickChartDescriptor make(std::span<const SignalKit::Candle> candles, std::string summary);

    // A point of the series: its time in seconds since 1970, its close, and its label.
    double pointX(std::size_t index) const;
    double pointY(std::size_t index) const { return candles[index].close; }
    std::string pointLabel(std::size_t index) const;
};

} // namespace LiveSimStudioKit
