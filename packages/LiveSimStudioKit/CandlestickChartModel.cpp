/*
 * Reduces candles, overlay lines and trade marks to the part a chart shows, and words that part
 * for speech and labels. Building runs in a fixed order: the bars are cut first, their first and
 * last times form the window, marks and lines are filtered by it, and the price range is measured
 * over what survived. Width and spoken summary are then read from the finished model. The free
 * functions format prices and counts and keep a requested bar count within limits.
 */
#include "LiveSimStudioKit/CandlestickChartModel.h"
#include "LiveSimStudioKit/StudioFormatters.h"

#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>

namespace LiveSimStudioKit {

namespace {

constexpr double rangeMarginFraction = 0.06;
constexpr double minimumSpan = 0.01;

// Levels are the roles that clipped stretches across the window instead of cutting to their
// points.
bool isLevel(ChartOverlayRole role) {
    return role == ChartOverlayRole::resistance || role == ChartOverlayRole::support;
}

// The finite bars in time order; the input is copied unchanged when it is
// already ordered, so the sort runs only for out-of-order input.
std::vector<SignalKit::Candle> orderedFiniteCandles(std::span<const SignalKit::Candle> candles) {
    std::vector<SignalKit::Candle> result;
    result.reserve(candles.size());
    for (const auto& candle : candles) {
        if (hasFinitePrices(candle)) {
            result.push_back(candle);
        }
    }
    // Equal timestamps count as ordered here, since the comparison is strict.
    const bool ordered = std::is_sorted(result.begin(), result.end(), [](const auto& a, const auto& b) {
        return a.timestamp < b.timestamp;
    });
    if (!ordered) {
        // Stability keeps bars that share a timestamp in their input order, so the newest bars
        // chosen later do not depend on the sort's whim.
        std::stable_sort(result.begin(), result.end(),
                         [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
    }
    return result;
}

struct TimeWindow {
    Clock::Instant first;
    Clock::Instant last;

    bool contains(Clock::Instant time) const { return time >= first && time <= last; }
};

// Returns nothing when the line has too little left to draw. Ordinary lines keep their own points,
// while a level keeps only a price and gets new timestamps from the window's ends.
std::optional<ChartOverlay> clipped(const ChartOverlay& overlay, const TimeWindow& window) {
    std::vector<ChartPoint> inside;
    for (const auto& point : overlay.points) {
        if (std::isfinite(point.value) && window.contains(point.timestamp)) {
            inside.push_back(point);
        }
    }
    if (!isLevel(overlay.role)) {
        if (inside.size() < 2) {
            return std::nullopt;
        }
        return ChartOverlay{overlay.name, std::move(inside), overlay.role};
    }
    // A level is one price: redraw it across the whole window, from the first
    // point inside the window, else from the line's first (finite) point.
    std::optional<double> level;
    // A level whose points all lie before the window, say one made in the morning and viewed in
    // the afternoon, is still drawn through the fallback below.
    if (!inside.empty()) {
        level = inside.front().value;
    } else {
        for (const auto& point : overlay.points) {
            if (std::isfinite(point.value)) {
                level = point.value;
                break;
            }
        }
    }
    if (!level) {
        return std::nullopt;
    }
    return ChartOverlay{overlay.name, {{window.first, *level}, {window.last, *level}}, overlay.role};
}

// Without a window the switched-on lines are kept whole, less their
// non-finite points, when at least two points remain.
std::optional<ChartOverlay> unclipped(const ChartOverlay& overlay) {
    ChartOverlay copy{overlay.name, {}, overlay.role};
    for (const auto& point : overlay.points) {
        if (std::isfinite(point.value)) {
            copy.points.push_back(point);
        }
    }
    if (copy.points.size() < 2) {
        return std::nullopt;
    }
    return copy;
}

} // namespace

bool CandlestickDisplayOptions::shows(ChartOverlayRole role) const {
    switch (role) {
    case ChartOverlayRole::vwap:
        return showVWAP;
    case ChartOverlayRole::ema20:
        return showEMA20;
    case ChartOverlayRole::ema50:
        return showEMA50;
    case ChartOverlayRole::resistance:
    case ChartOverlayRole::support:
        return showKeyLevels;
    }
    // Reached only by a value that none of the cases names.
    return false;
}

// Negative requests are raised to the smallest choice before the cast, because a negative int
// would become a huge unsigned number. With 2500 candles, a request of 3000 gives 2500 and one of
// -5 gives 25; with 300 candles, 3000 gives 2000.
int clampVisibleBars(int bars, std::size_t candleCount) {
    const auto upper = std::max<std::size_t>(candleCount, static_cast<std::size_t>(visibleBarChoices.back()));
    const auto lower = static_cast<std::size_t>(visibleBarChoices.front());
    const auto wanted = static_cast<std::size_t>(std::max(bars, visibleBarChoices.front()));
    return static_cast<int>(std::min(std::max(wanted, lower), upper));
}

bool hasFinitePrices(const SignalKit::Candle& candle) {
    return std::isfinite(candle.open) && std::isfinite(candle.high) && std::isfinite(candle.low) &&
           std::isfinite(candle.close);
}

// The order of the steps matters: the window needs the cut bars, and the range needs the lines and
// marks already filtered, or hidden ones would stretch the scale.
CandlestickChartModel CandlestickChartModel::build(std::span<const SignalKit::Candle> candles,
                                                   std::span<const ChartOverlay> overlays,
                                                   std::span<const ChartAnnotation> annotations, int visibleBars,
                                                   const CandlestickDisplayOptions& options) {
    CandlestickChartModel model;
    auto ordered = orderedFiniteCandles(candles);
    const auto count = static_cast<std::size_t>(std::max(visibleBars, 0));
    // Dropping from the front leaves the newest bars only because the list is in ascending order.
    // With 500 bars and a count of 200, the first 300 go; a count of 0 removes them all.
    if (count < ordered.size()) {
        ordered.erase(ordered.begin(), ordered.end() - static_cast<std::ptrdiff_t>(count));
    }
    model.visibleCandles = std::move(ordered);

    // Stays unset without bars, which tells the filters below to skip the time test rather than
    // reject everything.
    std::optional<TimeWindow> window;
    if (!model.visibleCandles.empty()) {
        window = TimeWindow{model.visibleCandles.front().timestamp, model.visibleCandles.back().timestamp};
    }

    if (options.showTradeMarkers) {
        for (const auto& annotation : annotations) {
            if (std::isfinite(annotation.value) && (!window || window->contains(annotation.timestamp))) {
                model.visibleAnnotations.push_back(annotation);
            }
        }
    }

    for (const auto& overlay : overlays) {
        if (!options.shows(overlay.role)) {
            continue;
        }
        // Both helpers return nothing for a line that cannot be drawn, so its role never reaches
        // seriesRoles.
        auto line = window ? clipped(overlay, *window) : unclipped(overlay);
        if (!line) {
            continue;
        }
        // Several lines may share a role, such as two resistance levels; the role is listed once
        // while each line is kept.
        if (std::find(model.seriesRoles.begin(), model.seriesRoles.end(), line->role) == model.seriesRoles.end()) {
            model.seriesRoles.push_back(line->role);
        }
        model.visibleOverlays.push_back(std::move(*line));
    }

    if (model.visibleCandles.empty()) {
        model.priceRange = PriceRange{0, 100};
        return model;
    }
    // Starting from a real bar rather than zero keeps zero out of the range unless a value reaches
    // it.
    double low = model.visibleCandles.front().low;
    double high = model.visibleCandles.front().high;
    auto widen = [&](double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    };
    for (const auto& candle : model.visibleCandles) {
        widen(candle.low);
        widen(candle.high);
    }
    for (const auto& overlay : model.visibleOverlays) {
        for (const auto& point : overlay.points) {
            widen(point.value);
        }
    }
    for (const auto& annotation : model.visibleAnnotations) {
        widen(annotation.value);
    }
    // The floor keeps the range from collapsing when all values are equal. Values from 100 to 110
    // have a span of 10 and a margin of 0.6, giving 99.4 to 110.6; a flat 50 gives 49.9994 to
    // 50.0006.
    const double span = std::max(high - low, minimumSpan);
    model.priceRange = PriceRange{low - rangeMarginFraction * span, high + rangeMarginFraction * span};
    return model;
}

// The limits are exclusive and differ by density: 60 bars give 6 inline and 7 expanded, while 120
// bars give 4 inline and 3 expanded.
double CandlestickChartModel::candleWidth(CandlestickDensity density) const {
    const auto bars = visibleCandles.size();
    if (density == CandlestickDensity::inlineChart) {
        if (bars < 30) return 11;
        if (bars < 60) return 8;
        if (bars < 100) return 6;
        if (bars < 160) return 4;
        return 3;
    }
    if (bars < 30) return 12;
    if (bars < 50) return 9;
    if (bars < 80) return 7;
    if (bars < 120) return 5;
    return 3;
}

std::string CandlestickChartModel::accessibilitySummary() const {
    if (visibleCandles.empty()) {
        return "Price chart, waiting for market data";
    }
    const auto& first = visibleCandles.front();
    const auto& last = visibleCandles.back();
    // High and low are taken from the bars again, because priceRange also covers lines, marks and
    // the margin.
    double high = first.high;
    double low = first.low;
    for (const auto& candle : visibleCandles) {
        high = std::max(high, candle.high);
        low = std::min(low, candle.low);
    }
    // The change is a fraction from the first visible open to the last close: 100 to 101.5 gives
    // 0.015. A zero open counts as no change, which avoids dividing by zero.
    const double change = first.open == 0 ? 0 : (last.close - first.open) / first.open;
    const char* direction = change > 0 ? "up" : (change < 0 ? "down" : "unchanged");
    std::size_t exits = 0;
    for (const auto& annotation : visibleAnnotations) {
        exits += annotation.kind == ChartAnnotationKind::exit ? 1 : 0;
    }
    // Every visible mark that is not an exit is counted as an entry.
    const std::size_t entries = visibleAnnotations.size() - exits;

    std::string text = "Price chart, " + std::to_string(visibleCandles.size()) + " bars";
    text += ", last close " + formatChartPrice(last.close);
    text += std::string(", ") + direction + " " + formatSignedPercent(2, change) + " over the visible range";
    text += ", high " + formatChartPrice(high) + ", low " + formatChartPrice(low);
    if (entries + exits > 0) {
        text += ", " + std::to_string(entries) + " entries and " + std::to_string(exits) + " exits marked";
    }
    return text;
}

// The number of decimals is chosen before rounding, so 999.96 takes the one-decimal branch and
// reads 1000.0.
std::string formatChartPrice(double value) {
    if (value >= 1000) {
        return Coding::printfText("%.0f", value);
    }
    if (value >= 100) {
        return Coding::printfText("%.1f", value);
    }
    return Coding::printfText("%.2f", value);
}

// Thousands are rounded to whole units, so 12,345 becomes 12K, while 1,250,000 and above keep one
// decimal of a million.
std::string formatCompactCount(double value) {
    if (value >= 1'000'000) {
        return Coding::printfText("%.1fM", value / 1'000'000);
    }
    if (value >= 1000) {
        return Coding::printfText("%.0fK", value / 1000);
    }
    return Coding::printfText("%.0f", value);
}

// Each price picks its own decimals, so one label can mix 102.0 with 99.50.
std::string candlePriceText(const SignalKit::Candle& candle) {
    return "Open " + formatChartPrice(candle.open) + ", high " + formatChartPrice(candle.high) + ", low " +
           formatChartPrice(candle.low) + ", close " + formatChartPrice(candle.close);
}

} // namespace LiveSimStudioKit
