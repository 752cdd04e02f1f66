/*
 * Turns run summaries, candles, equity points and comparison metrics into values ready to draw.
 * Each builder returns nothing when its input has nothing to plot, and otherwise fills in titles,
 * number formats and items. The trend and composition builders choose their source by the kind of
 * run, and a kind other than candle fetch or back-test gets neither chart. Bars and donut segments
 * go through one shared ordering step at the end, whereas line points and daily ranges keep the
 * order they arrive in.
 */
#include "AlgorithmStudioKit/ReportChartData.h"
#include "AlgorithmStudioKit/StudioFormatting.h"

#include <algorithm>
#include <cmath>

namespace AlgorithmStudioKit {

namespace {

// The sort is stable, so items with equal values stay in their incoming order.
template <typename T, typename Value>
void orderLargestFirst(std::vector<T>& items, Value value) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return value(a) > value(b); });
}

} // namespace

std::optional<ReportLineChart> trendChartData(AlgorithmRunKind kind, const std::optional<std::string>& symbol,
                                              const std::vector<StudioCandlePoint>& candles,
                                              const std::vector<StudioEquityPoint>& equity) {
    ReportLineChart chart;
    if (kind == AlgorithmRunKind::fetchCandles) {
        if (candles.empty()) return std::nullopt;
        const auto kept = downsampleReportPoints(candles);
        // x is the position in the thinned list, not a time, so gaps between candles take no room
        // on the axis. With 240 candles every second one is kept, and x = 1 stands for the candle
        // at index 2.
        for (std::size_t i = 0; i < kept.size(); ++i)
            chart.points.push_back({static_cast<double>(i), kept[i].close, leadingCharacters(kept[i].timestamp, 16)});
        chart.title = "Candle Path";
        chart.subtitle = symbol.value_or("Asset") + " close prices";
        chart.seriesName = "Close";
        chart.lineWidth = 2.5;
        chart.interpolation = ReportLineChart::Interpolation::linear;
        chart.valueFormat = "%.2f";
        return chart;
    }
    if (kind == AlgorithmRunKind::backtest) {
        if (equity.empty()) return std::nullopt;
        const auto kept = downsampleReportPoints(equity);
        for (std::size_t i = 0; i < kept.size(); ++i)
            chart.points.push_back({static_cast<double>(i), kept[i].equity, kept[i].label});
        chart.title = "Equity Curve";
        chart.subtitle = "Historical run equity";
        chart.seriesName = "Equity";
        chart.lineWidth = 3;
        chart.interpolation = ReportLineChart::Interpolation::catmullRom;
        chart.valueFormat = "%.0f";
        return chart;
    }
    return std::nullopt;
}

std::optional<ReportBarChart> keyMetricsChartData(const std::optional<AlgorithmRunSummary>& summary) {
    if (!summary) return std::nullopt;
    // A copy, since sorting must not reorder the caller's summary.
    auto metrics = summary->numericMetrics;
    std::stable_sort(metrics.begin(), metrics.end(), [](const AlgorithmMetricValue& a, const AlgorithmMetricValue& b) {
        return std::fabs(a.value) > std::fabs(b.value);
    });
    // The cut follows the sort by magnitude, so a large negative metric survives it while small
    // positive ones drop out.
    if (metrics.size() > 8) metrics.resize(8);
    if (metrics.empty()) return std::nullopt;
    ReportBarChart chart;
    chart.title = "Key Metrics";
    chart.subtitle = summary->title;
    chart.valueFormat = "%.4f";
    for (const auto& metric : metrics) chart.items.push_back({metric.name, metric.value, metric.detail});
    // The metrics are chosen by size but shown by signed value: -5, 3 and 1 are picked in that
    // order and come out as 3, 1, -5.
    orderLargestFirst(chart.items, [](const ReportBarChart::Item& item) { return item.value; });
    return chart;
}

std::optional<ReportDonutChart> compositionChartData(AlgorithmRunKind kind,
                                                     const std::optional<AlgorithmRunSummary>& summary,
                                                     const std::vector<StudioCandlePoint>& candles) {
    ReportDonutChart chart;
    if (kind == AlgorithmRunKind::fetchCandles) {
        if (candles.empty()) return std::nullopt;
        const auto warmup = static_cast<double>(
            std::count_if(candles.begin(), candles.end(), [](const StudioCandlePoint& c) { return c.isWarmup; }));
        chart.title = "Bar Composition";
        chart.innerRadiusRatio = 0.6;
        // The first segment is what remains after the warm-up bars: 100 candles with 20 of warm-up
        // give 80 and 20. Both segments are kept even when one is zero.
        chart.segments = {{"Trading", static_cast<double>(candles.size()) - warmup, "usable bars"},
                          {"Warmup", warmup, "indicator warmup"}};
    } else if (kind == AlgorithmRunKind::backtest) {
        if (!summary) return std::nullopt;
        // The first metric with exactly this name wins; without both the trade count and the win
        // rate there is no chart.
        const auto find = [&](const std::string& name) -> std::optional<double> {
            for (const auto& metric : summary->numericMetrics)
                if (metric.name == name) return metric.value;
            return std::nullopt;
        };
        const auto trades = find("total_trades");
        auto winRate = find("win_rate");
        if (!trades || !winRate) return std::nullopt;
        // Wins are rebuilt from the rate and rounded to whole trades: 7 trades at 0.5 give 3.5,
        // rounded to 4 wins, which leaves 3 losses. The floors at zero keep a segment from going
        // negative.
        const double wins = std::max(0.0, std::round(*trades * winRateFraction(*winRate)));
        const double losses = std::max(0.0, *trades - wins);
        chart.title = "Trade Outcome Mix";
        chart.innerRadiusRatio = 0.62;
        chart.segments = {{"Wins", wins, "winning trades"}, {"Losses", losses, "losing trades"}};
    } else {
        return std::nullopt;
    }
    orderLargestFirst(chart.segments, [](const ReportDonutChart::Segment& segment) { return segment.value; });
    return chart;
}

std::optional<ReportRangeChart> dailyRangeChartData(const std::vector<StudioCandlePoint>& candles) {
    const auto ranges = dailyRanges(candles, 8);
    if (ranges.empty()) return std::nullopt;
    ReportRangeChart chart;
    chart.title = "Daily Price Ranges";
    chart.subtitle = "High, low, and average close";
    for (const auto& range : ranges) chart.items.push_back({range.label, range.min, range.max, range.average, "daily range"});
    return chart;
}

std::optional<ReportBarChart> comparisonDeltaChartData(const AlgorithmComparisonSummary& summary) {
    if (summary.metrics.empty()) return std::nullopt;
    ReportBarChart chart;
    chart.title = "Metric Deltas";
    chart.subtitle = "Positive values favor the candidate run";
    chart.valueFormat = "%.4f";
    for (const auto& metric : summary.metrics)
        chart.items.push_back({metric.name, metric.delta, std::string("candidate - baseline")});
    // The order is by signed delta, so the largest drops come last.
    orderLargestFirst(chart.items, [](const ReportBarChart::Item& item) { return item.value; });
    return chart;
}

} // namespace AlgorithmStudioKit
