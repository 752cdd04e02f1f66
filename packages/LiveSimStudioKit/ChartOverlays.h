// The lines drawn over the studio's candlestick chart: VWAP, EMA 20 and EMA
// 50 computed from the chart's candles, and at most one resistance and one
// support line taken from the snapshot's key levels.
//
// - The VWAP restarts at the first candle of each New York day (the same day
//   the snapshot builder uses), with the typical price (high + low + close) / 3
//   weighted by volume; a day without volume so far shows the close.
// - The chart's EMAs are seeded with the first close and have no warm-up gap.
// - Key levels, in this order: PDH and PDL (when the snapshot has them), ORH,
//   ORL, then VAH, VAL and every LVN of the value area when there is one.
// - Resistance is the nearest level strictly above close + buffer, support
//   the nearest strictly below close − buffer, with buffer = 5 % of ATR(14)
//   but at least 0.01 (a non-finite ATR draws neither). Levels at one price
//   keep the key-level order, so PDH wins over ORH.
// - A level line spans the chart: two points at the level's price, at the
//   first and the last candle.
//
// The overlays are rebuilt whole for every snapshot; building them is linear
// in the candles (at most 2,000 on the chart).
#pragma once

#include "signals/market/Candle.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/time/MarketTimeZone.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

enum class ChartOverlayRole { vwap, ema20, ema50, resistance, support };

inline constexpr std::array<ChartOverlayRole, 5> allChartOverlayRoles = {
    ChartOverlayRole::vwap, ChartOverlayRole::ema20, ChartOverlayRole::ema50, ChartOverlayRole::resistance,
    ChartOverlayRole::support};

// How a line of one role is stroked: its width and, for dashed lines, the
// lengths on and off in points (empty for a solid line).
struct ChartLineStyle {
    double width = 1;
    std::vector<double> dashPattern;

    bool operator==(const ChartLineStyle&) const = default;
};

// "VWAP", "EMA20", "EMA50", "Resistance", "Support": the series name of a
// role in the chart and its legend.
std::string displayName(ChartOverlayRole role);
ChartLineStyle lineStyle(ChartOverlayRole role);

struct ChartPoint {
    Clock::Instant timestamp{};
    double value = 0;

    bool operator==(const ChartPoint&) const = default;
};

// Told apart by role: the chart holds at most one overlay of each.
struct ChartOverlay {
    std::string name;
    std::vector<ChartPoint> points;
    ChartOverlayRole role = ChartOverlayRole::vwap;

    bool operator==(const ChartOverlay&) const = default;
};

struct KeyLevelMark {
    std::string label;
    double price = 0;

    bool operator==(const KeyLevelMark&) const = default;
};

// Pairs candles and values by index, up to the shorter of the two.
std::vector<ChartPoint> overlayPoints(std::span<const SignalKit::Candle> candles, std::span<const double> values);
std::vector<double> vwapPoints(std::span<const SignalKit::Candle> candles, const SignalKit::MarketTimeZone& zone);
// The exponential average of `values` seeded with the first one: as many
// values as given, the first equal to the first input (a period below 1 counts
// as 1).
std::vector<double> emaValues(std::span<const double> values, int period);
// VWAP, EMA20 and EMA50; none without candles.
std::vector<ChartOverlay> indicatorOverlays(std::span<const SignalKit::Candle> candles,
                                            const SignalKit::MarketTimeZone& zone);

std::vector<KeyLevelMark> keyLevels(const SignalKit::MarketStateSnapshot& snapshot);
double levelBuffer(const SignalKit::MarketStateSnapshot& snapshot);
std::optional<KeyLevelMark> resistanceLevel(const SignalKit::MarketStateSnapshot& snapshot, double close);
std::optional<KeyLevelMark> supportLevel(const SignalKit::MarketStateSnapshot& snapshot, double close);

// The chart's whole overlay list for its candles and the latest snapshot:
// the indicator lines, then at most one resistance and one support line.
std::vector<ChartOverlay> chartOverlays(std::span<const SignalKit::Candle> candles,
                                        const SignalKit::MarketStateSnapshot& snapshot,
                                        const SignalKit::MarketTimeZone& zone);

} // namespace LiveSimStudioKit
