/*
 * Derives the run page's tiles, split, chart choice and rows from values already loaded, with no
 * state and no file access. The run kind picks the source: a candle fetch is described by its
 * bars, a back-test by named metrics in its summary. A missing input yields a dash, an empty list,
 * nullopt or a placeholder, so the view can tell what to leave out. Metric names such as "net_pnl"
 * are the contract with the scripts, and changing one here makes its figure vanish without an
 * error.
 */
#include "AlgorithmStudioKit/RunDocumentModel.h"

#include "AlgorithmStudioKit/StudioFormatting.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace AlgorithmStudioKit {

namespace {

// Names must match exactly, letter case included, and the first of several equal names wins.
std::optional<double> firstMetric(const AlgorithmRunSummary& summary, std::string_view name) {
    for (const auto& metric : summary.numericMetrics)
        if (metric.name == name) return metric.value;
    return std::nullopt;
}

std::size_t warmupCount(const std::vector<StudioCandlePoint>& candles) {
    return static_cast<std::size_t>(
        std::count_if(candles.begin(), candles.end(), [](const StudioCandlePoint& candle) { return candle.isWarmup; }));
}

// Callers use this as the guard before dereferencing the summary; one that exists but has no
// metrics counts as nothing to show.
bool hasNumericMetrics(const std::optional<AlgorithmRunSummary>& summary) {
    return summary && !summary->numericMetrics.empty();
}

std::string fixed(const char* format, double value) {
    return Coding::printfText(format, value);
}

} // namespace

std::string profitFactorText(const std::vector<double>& tradeResults) {
    double won = 0;
    double lost = 0;
    for (const double result : tradeResults) {
        if (result > 0) won += result;
        // Subtracting a negative result keeps the losses as a positive sum. Results of 120, -40,
        // -20 and 0 give 120 won and 60 lost, hence "2.00"; the zero counts on neither side.
        if (result < 0) lost -= result;
    }
    // Testing the losses first keeps the division from ever having a zero divisor.
    if (lost > 0) return fixed("%.2f", won / lost);
    if (won > 0) return "\u221e";
    return "\u2014";
}

std::vector<RunStatTile> runSummaryStats(AlgorithmRunKind kind, const std::optional<AlgorithmRunSummary>& summary,
                                         const std::vector<StudioCandlePoint>& candles, const WholeDollars& dollars,
                                         const std::optional<std::vector<double>>& tradeResults) {
    // A fetch without candles falls through to the summary's tiles. The non-empty test also
    // ensures that the infinities below are replaced by real prices before they are subtracted.
    if (kind == AlgorithmRunKind::fetchCandles && !candles.empty()) {
        const auto warmup = warmupCount(candles);
        double high = -std::numeric_limits<double>::infinity();
        double low = std::numeric_limits<double>::infinity();
        std::set<std::string> days;
        for (const auto& candle : candles) {
            // Warm-up bars count towards the range and the sessions too; only the "Trading bars"
            // figure leaves them out.
            high = std::max(high, candle.high);
            low = std::min(low, candle.low);
            // The first ten characters, the length of "yyyy-MM-dd", stand for the day, so bars
            // sharing them make one session. A shorter time stamp is used whole.
            days.insert(candle.timestamp.substr(0, 10));
        }
        return {{"Trading bars", std::to_string(candles.size() - warmup)},
                {"Warmup bars", std::to_string(warmup)},
                {"Range", dollars(high - low)},
                {"Sessions", std::to_string(days.size())}};
    }
    if (!hasNumericMetrics(summary)) return {};
    const std::string absent = "\u2014";
    // The dash depends on the metric being absent, not on its value, so a net P&L of 0 is still
    // formatted as money. The lambda dereferences the summary and must stay below the guard above.
    const auto tile = [&](std::string label, std::string_view name, const std::function<std::string(double)>& text) {
        const auto value = firstMetric(*summary, name);
        return RunStatTile{std::move(label), value ? text(*value) : absent};
    };
    std::vector<RunStatTile> tiles{tile("Net P&L", "net_pnl", dollars),
                                   tile("Win rate", "win_rate", [](double rate) { return formatWinRate(rate); })};
    if (firstMetric(*summary, "profit_factor"))
        tiles.push_back(tile("Profit factor", "profit_factor", [](double value) { return fixed("%.2f", value); }));
    else if (tradeResults)
        tiles.push_back({"Profit factor", profitFactorText(*tradeResults)});
    tiles.push_back(tile("Trades", "total_trades", [](double value) { return formatMetricNumber(value); }));
    return tiles;
}

std::optional<RunComposition> runComposition(AlgorithmRunKind kind, const std::optional<AlgorithmRunSummary>& summary,
                                             const std::vector<StudioCandlePoint>& candles) {
    if (kind == AlgorithmRunKind::fetchCandles && !candles.empty()) {
        const auto warmup = static_cast<double>(warmupCount(candles));
        const auto total = static_cast<double>(candles.size());
        return RunComposition{std::to_string(candles.size()),
                              "bars",
                              std::nullopt,
                              {{"trading", "Trading", total - warmup, SegmentRole::info},
                               {"warmup", "Warmup", warmup, SegmentRole::tertiaryText}}};
    }
    // A split needs both the trade count and the win rate, so a back-test lacking either gets
    // none, though its tiles still appear.
    if (kind != AlgorithmRunKind::backtest || !hasNumericMetrics(summary)) return std::nullopt;
    const auto trades = firstMetric(*summary, "total_trades");
    const auto rate = firstMetric(*summary, "win_rate");
    if (!trades || !rate) return std::nullopt;
    // Wins are rebuilt from the rate and rounded to whole trades: 7 trades at a fraction of 0.57
    // give 3.99, so 4 wins and 3 losses. Losses are the remainder, which puts break-even trades
    // among them. The lower bound of 0 keeps a segment from going negative, for instance when the
    // fraction exceeds 1.
    const double wins = std::max(0.0, std::round(*trades * winRateFraction(*rate)));
    const double losses = std::max(0.0, *trades - wins);
    return RunComposition{formatMetricNumber(*trades),
                          "trades",
                          formatWinRate(*rate) + " won",
                          {{"wins", "Wins", wins, SegmentRole::success},
                           {"losses", "Losses", losses, SegmentRole::error}}};
}

RunMainChart runMainChart(AlgorithmRunKind kind, const std::vector<StudioCandlePoint>& candles,
                          const std::vector<StudioEquityPoint>& equity) {
    switch (kind) {
    case AlgorithmRunKind::fetchCandles:
        return candles.empty() ? RunMainChart::unavailable : RunMainChart::closePrice;
    case AlgorithmRunKind::backtest:
        return equity.empty() ? RunMainChart::unavailable : RunMainChart::equity;
    default:
        return RunMainChart::none;
    }
}

std::vector<AlgorithmMetricValue> largestMetrics(const std::optional<AlgorithmRunSummary>& summary,
                                                 std::size_t limit) {
    if (!summary) return {};
    auto metrics = summary->numericMetrics;
    // Sorting by absolute value ranks a loss of -900 above a gain of 500, while the value returned
    // keeps its sign. The sort works on a copy, so the summary's own order is untouched.
    std::stable_sort(metrics.begin(), metrics.end(), [](const AlgorithmMetricValue& left, const AlgorithmMetricValue& right) {
        return std::fabs(left.value) > std::fabs(right.value);
    });
    if (metrics.size() > limit) metrics.resize(limit);
    return metrics;
}

std::optional<RunFactRow> runSymbolRow(AlgorithmRunKind kind, const std::optional<std::string>& symbol,
                                       const std::vector<std::string>& studySymbols) {
    // A study whose symbol list is empty falls back to the run's own symbol below.
    if (kind == AlgorithmRunKind::stockResearch && !studySymbols.empty()) {
        std::string joined;
        for (const auto& each : studySymbols) joined += (joined.empty() ? "" : ", ") + each;
        return RunFactRow{studySymbols.size() == 1 ? "Symbol" : "Symbols", joined};
    }
    if (symbol && !symbol->empty()) return RunFactRow{"Symbol", *symbol};
    return std::nullopt;
}

std::vector<RunProgressPoint> runProgressPoints(const std::vector<AlgorithmEvent>& events) {
    std::vector<RunProgressPoint> points;
    for (const auto& event : events)
        if (event.progress) points.push_back({event.id, event.timestamp, *event.progress * 100});
    return points;
}

} // namespace AlgorithmStudioKit
