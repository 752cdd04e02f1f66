// What the studio's candlestick chart draws, reduced from all of the studio's
// candles, lines and trade marks to one window of bars:
//
// - Candles arrive in any order; they are sorted (stably) by time only when
//   they are out of order, so the common case costs one check per redraw.
// - The window is the newest `visibleBars` bars; a count of zero or below
//   shows no bars.
// - Marks are kept when they fall inside the window's time span (bounds
//   included), or all of them when there are no bars.
// - Indicator lines keep their points inside the window and vanish with fewer
//   than two; a level line is redrawn across the whole window at the value of
//   its first point inside it (else its first point at all).
// - The price range covers the bars, the lines and the marks, with a 6 %
//   margin of the span (at least 0.01) at both ends; 0...100 without bars.
// - Prices that are not finite (NaN, infinities) are left out everywhere: a
//   bar with one is not drawn, a line point or mark with one is dropped, so
//   neither the range, the drawing nor the spoken summary ever sees one.
//
// Building is a linear pass (plus the sort when needed); the chart rebuilds
// the model for every redraw and keeps only its own view state.
#pragma once

#include "LiveSimStudioKit/ChartAnnotations.h"
#include "LiveSimStudioKit/ChartOverlays.h"
#include "signals/market/Candle.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

// The chart's five display switches, all on by default.
struct CandlestickDisplayOptions {
    bool showTradeMarkers = true;
    bool showVWAP = true;
    bool showEMA20 = true;
    bool showEMA50 = true;
    bool showKeyLevels = true;

    bool shows(ChartOverlayRole role) const;
    bool operator==(const CandlestickDisplayOptions&) const = default;
};

// The chart embedded in the studio is inline; the enlarged one is expanded.
enum class CandlestickDensity { inlineChart, expanded };

struct PriceRange {
    double lower = 0;
    double upper = 100;

    bool operator==(const PriceRange&) const = default;
};

struct CandlestickChartModel {
    std::vector<SignalKit::Candle> visibleCandles;
    std::vector<ChartOverlay> visibleOverlays;
    std::vector<ChartAnnotation> visibleAnnotations;
    PriceRange priceRange;
    // The roles of visibleOverlays, each once, in order of first appearance.
    std::vector<ChartOverlayRole> seriesRoles;

    static CandlestickChartModel build(std::span<const SignalKit::Candle> candles,
                                       std::span<const ChartOverlay> overlays,
                                       std::span<const ChartAnnotation> annotations, int visibleBars,
                                       const CandlestickDisplayOptions& options);

    // The candle body width in points; narrower as more bars are shown.
    double candleWidth(CandlestickDensity density) const;

    // The chart's spoken description: "Price chart, 42 bars, last close 101.5,
    // up +1.50% over the visible range, high 102.0, low 99.50, 1 entries and 1
    // exits marked"; "Price chart, waiting for market data" without bars.
    std::string accessibilitySummary() const;
};

// The bar windows the chart offers, smallest first.
inline constexpr std::array<int, 8> visibleBarChoices = {25, 50, 100, 200, 400, 800, 1200, 2000};

// A bar window kept between 25 and the larger of the candle count and 2000:
// a wider window survives only while that many candles exist.
int clampVisibleBars(int bars, std::size_t candleCount);

// True when all four prices of the bar are finite.
bool hasFinitePrices(const SignalKit::Candle& candle);

// The text of a price: "%.0f" from 1000, "%.1f" from 100, else "%.2f"
// (negative values and non-numbers too).
std::string formatChartPrice(double value);

// A volume in short form: "1.2M" from a million, "12K" from a thousand,
// else the whole number ("950").
std::string formatCompactCount(double value);

// The label of one bar, spoken and shown on inspection: "Open 100.0, high
// 102.0, low 99.50, close 101.5".
std::string candlePriceText(const SignalKit::Candle& candle);

} // namespace LiveSimStudioKit
