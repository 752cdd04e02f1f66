/*
 * Turns candles and a market snapshot into the lines drawn over the price chart. chartOverlays
 * runs the full path: indicatorOverlays derives the moving lines from the candles, then the last
 * close is held against the snapshot's key levels to find the nearest one on either side. Each
 * overlay carries a role, which displayName and lineStyle translate into a series name and a
 * stroke. The functions here keep no state between calls, so a new snapshot simply means building
 * the list again.
 */
#include "LiveSimStudioKit/ChartOverlays.h"

#include "LiveSimStudioKit/IndicatorSeries.h"

#include "signals/math/Indicators.h"

#include <algorithm>

namespace LiveSimStudioKit {

std::vector<ChartPoint> overlayPoints(std::span<const SignalKit::Candle> candles, std::span<const double> values) {
    // Bounding the loop by the shorter input keeps both index reads in range: five candles with
    // three values give three points, and the last two candles get none.
    const std::size_t count = std::min(candles.size(), values.size());
    std::vector<ChartPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back(ChartPoint{candles[i].timestamp, values[i]});
    }
    return points;
}

// Gives bare values without times; indicatorOverlays pairs them with the candles through
// overlayPoints.
std::vector<double> vwapPoints(std::span<const SignalKit::Candle> candles, const SignalKit::MarketTimeZone& zone) {
    return sessionVWAPSeries(candles, zone);
}

std::vector<double> emaValues(std::span<const double> values, int period) {
    std::vector<double> result;
    if (values.empty()) {
        return result;
    }
    result.reserve(values.size());
    // Seeded with the first value, so the line has no warm-up gap.
    SignalKit::ExponentialAverage ema(period);
    for (const double value : values) {
        ema.update(value);
        // Reading the average is valid here because update has just run, so a value exists from
        // the first pass on.
        result.push_back(*ema.value());
    }
    return result;
}

std::vector<ChartOverlay> indicatorOverlays(std::span<const SignalKit::Candle> candles,
                                            const SignalKit::MarketTimeZone& zone) {
    std::vector<ChartOverlay> overlays;
    if (candles.empty()) {
        return overlays;
    }
    // Both averages run over this one list of closes, in candle order; the order matters because
    // each average builds on the one before.
    std::vector<double> closes;
    closes.reserve(candles.size());
    for (const auto& candle : candles) {
        closes.push_back(candle.close);
    }
    overlays.push_back(ChartOverlay{"VWAP", overlayPoints(candles, vwapPoints(candles, zone)), ChartOverlayRole::vwap});
    overlays.push_back(ChartOverlay{"EMA20", overlayPoints(candles, emaValues(closes, 20)), ChartOverlayRole::ema20});
    overlays.push_back(ChartOverlay{"EMA50", overlayPoints(candles, emaValues(closes, 50)), ChartOverlayRole::ema50});
    return overlays;
}

// The order of the pushes is part of the result: resistanceLevel and supportLevel keep the first
// of several levels at one price, so moving a push can change which label is drawn.
std::vector<KeyLevelMark> keyLevels(const SignalKit::MarketStateSnapshot& snapshot) {
    std::vector<KeyLevelMark> levels;
    if (snapshot.pdh) {
        levels.push_back({"PDH", *snapshot.pdh});
    }
    if (snapshot.pdl) {
        levels.push_back({"PDL", *snapshot.pdl});
    }
    levels.push_back({"ORH", snapshot.orh});
    levels.push_back({"ORL", snapshot.orl});
    if (snapshot.valueArea) {
        levels.push_back({"VAH", snapshot.valueArea->valueHigh});
        levels.push_back({"VAL", snapshot.valueArea->valueLow});
        for (const double node : snapshot.valueArea->lvnNodes) {
            levels.push_back({"LVN", node});
        }
    }
    return levels;
}

// An ATR of 2 gives a buffer of 0.10, while an ATR of 0.1 would give 0.005 and is raised to 0.01.
// A NaN fails the comparison and is returned as it is, so every later threshold test is false and
// no level is chosen.
double levelBuffer(const SignalKit::MarketStateSnapshot& snapshot) {
    const double buffer = snapshot.atr14 * 0.05;
    return buffer <= 0.01 ? 0.01 : buffer;
}

// With a close of 100 and an ATR of 2 the threshold is about 100.10: a level at 100.05 is passed
// over, and of 101 and 103 the first is taken.
std::optional<KeyLevelMark> resistanceLevel(const SignalKit::MarketStateSnapshot& snapshot, double close) {
    const double threshold = close + levelBuffer(snapshot);
    std::optional<KeyLevelMark> nearest;
    for (auto& level : keyLevels(snapshot)) {
        // Strictly lower only, so the first of equal prices stays.
        if (level.price > threshold && (!nearest || level.price < nearest->price)) {
            // Moving is fine because keyLevels returned a fresh list that this loop alone uses,
            // and later comparisons read the price from nearest.
            nearest = std::move(level);
        }
    }
    return nearest;
}

std::optional<KeyLevelMark> supportLevel(const SignalKit::MarketStateSnapshot& snapshot, double close) {
    const double threshold = close - levelBuffer(snapshot);
    std::optional<KeyLevelMark> nearest;
    for (auto& level : keyLevels(snapshot)) {
        // Mirrors resistanceLevel: the highest price under the threshold wins, and the strict
        // comparison again leaves the first of equal prices in place.
        if (level.price < threshold && (!nearest || level.price > nearest->price)) {
            nearest = std::move(level);
        }
    }
    return nearest;
}

std::vector<ChartOverlay> chartOverlays(std::span<const SignalKit::Candle> candles,
                                        const SignalKit::MarketStateSnapshot& snapshot,
                                        const SignalKit::MarketTimeZone& zone) {
    // Returning early also protects the front and back reads below, which need at least one
    // candle.
    if (candles.empty()) {
        return {};
    }
    auto overlays = indicatorOverlays(candles, zone);
    const double close = candles.back().close;
    // The overlay's name includes the level's label, as in "Resistance (PDH)", whereas displayName
    // gives the bare role. With a single candle both points share one timestamp.
    auto levelLine = [&](const KeyLevelMark& level, const std::string& kind, ChartOverlayRole role) {
        return ChartOverlay{kind + " (" + level.label + ")",
                            {ChartPoint{candles.front().timestamp, level.price},
                             ChartPoint{candles.back().timestamp, level.price}},
                            role};
    };
    if (const auto resistance = resistanceLevel(snapshot, close)) {
        overlays.push_back(levelLine(*resistance, "Resistance", ChartOverlayRole::resistance));
    }
    if (const auto support = supportLevel(snapshot, close)) {
        overlays.push_back(levelLine(*support, "Support", ChartOverlayRole::support));
    }
    return overlays;
}

std::string displayName(ChartOverlayRole role) {
    switch (role) {
    case ChartOverlayRole::vwap:
        return "VWAP";
    case ChartOverlayRole::ema20:
        return "EMA20";
    case ChartOverlayRole::ema50:
        return "EMA50";
    case ChartOverlayRole::resistance:
        return "Resistance";
    case ChartOverlayRole::support:
        return "Support";
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new role is not handled.
    return {};
}

ChartLineStyle lineStyle(ChartOverlayRole role) {
    switch (role) {
    case ChartOverlayRole::vwap:
        return {2.4, {}};
    case ChartOverlayRole::ema20:
        return {2.2, {}};
    case ChartOverlayRole::ema50:
        return {2.2, {6, 3}};
    case ChartOverlayRole::resistance:
    case ChartOverlayRole::support:
        return {2.0, {8, 4}};
    }
    return {};
}

} // namespace LiveSimStudioKit
