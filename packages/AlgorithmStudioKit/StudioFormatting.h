// The texts the studio shows for numbers and names that the research
// checkout writes: metric values, signed differences between two runs, metric
// keys as titles, win rates, file counts, and the thinning of long series
// before they are charted.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

// A value within 0.0001 of an integer prints as that integer (2.99995 as 3);
// any other value with four decimals (2.5 as 2.5000); nan and inf as printf
// prints them.
std::string formatMetricNumber(double value);
// The difference between two runs: "+" before a positive value, three
// decimals where formatMetricNumber has four (1.5 as +1.500, 0 as 0).
std::string formatSignedMetricNumber(double value);
// "total_trades" and "max-DRAWDOWN" read "Total Trades" and "Max Drawdown";
// the word "pnl" reads "P&L" ("net_pnl" is "Net P&L"), as the tiles name it.
std::string metricDisplayName(std::string_view key);

// What a metric's detail says its value is: money ("USD" or "$"), a
// percentage ("%"), something else the detail names, or a plain number.
enum class MetricUnit { none, money, percent, other };
MetricUnit metricUnit(const std::optional<std::string>& detail);
// Money for text that leaves the app: two decimals, thousands grouped with
// commas, the sign before the dollar sign ("$1,234.50", "-$12.00").
std::string formatMoneyText(double value);

// A win rate is a fraction of 1 up to 1 and a percentage above it (the
// checkout writes both); these give it as a fraction and as a percentage.
double winRateFraction(double rate);
double winRatePercent(double rate);
// The percentage with one decimal and a "%" sign: 0.625 and 62.5 read 62.5%.
std::string formatWinRate(double rate);

// A text the checkout wrote ("2025-05-30 to 2025-06-13") with each day in
// ISO form, standing on its own (not inside a longer run of digits or a
// date-time), written as `day` gives it; an impossible day stays as it is.
std::string withShownDays(std::string_view text, const std::function<std::string(int year, int month, int day)>& day);

// "1 file", "0 files", "2 files".
std::string fileCountText(std::size_t count);

inline constexpr std::size_t studioChartPointLimit = 150;

// The positions a chart keeps of `count` points: all of them up to `limit`,
// otherwise every step-th from the first, step = count / limit.
std::vector<std::size_t> thinnedPositions(std::size_t count, std::size_t limit = studioChartPointLimit);

template <typename T>
std::vector<T> thinned(const std::vector<T>& points, std::size_t limit = studioChartPointLimit) {
    std::vector<T> kept;
    for (const auto position : thinnedPositions(points.size(), limit)) kept.push_back(points[position]);
    return kept;
}

} // namespace AlgorithmStudioKit
