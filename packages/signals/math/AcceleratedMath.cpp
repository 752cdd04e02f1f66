/*
 * Computes sums, spread, moving averages, returns, risk figures and bar indicators over series of
 * doubles, with no state between calls. sumOf is the shared core of sum, mean, sma and vwap, and
 * sharpeRatio builds on mean and standardDeviation. Input that a function turns down yields zero
 * or an empty vector instead of an error, so callers check lengths themselves where the difference
 * matters. ema and atr return one result per input, while sma starts at the first full window and
 * returns is one shorter.
 */
#include "signals/math/AcceleratedMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace SignalKit::AcceleratedMath {

namespace {

// Four independent accumulators, so the loop vectorises without reordering
// permission from the compiler.
double sumOf(std::span<const double> values) {
    std::array<double, 4> partial{};
    const std::size_t count = values.size();
    std::size_t i = 0;
    // Ten values fill the lanes with the first eight, and the last two are added one by one below.
    // Another lane count or grouping can change the last bits of the result.
    for (; i + 4 <= count; i += 4) {
        partial[0] += values[i];
        partial[1] += values[i + 1];
        partial[2] += values[i + 2];
        partial[3] += values[i + 3];
    }
    double total = (partial[0] + partial[1]) + (partial[2] + partial[3]);
    for (; i < count; ++i) {
        total += values[i];
    }
    return total;
}

} // namespace

double sum(std::span<const double> values) {
    return values.empty() ? 0.0 : sumOf(values);
}

double mean(std::span<const double> values) {
    return values.empty() ? 0.0 : sumOf(values) / static_cast<double>(values.size());
}

// The sample form, dividing by count - 1, which is why fewer than two values give zero. For 1, 2,
// 3, 4 the mean is 2.5, the squares add up to 5, and the result is the root of 5 / 3, about 1.29.
double standardDeviation(std::span<const double> values) {
    const std::size_t count = values.size();
    if (count < 2) {
        return 0.0;
    }
    const double m = mean(values);
    std::array<double, 4> partial{};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            const double d = values[i + lane] - m;
            partial[lane] += d * d;
        }
    }
    double squares = (partial[0] + partial[1]) + (partial[2] + partial[3]);
    for (; i < count; ++i) {
        const double d = values[i] - m;
        squares += d * d;
    }
    return std::sqrt(squares / static_cast<double>(count - 1));
}

std::pair<double, double> minMax(std::span<const double> values) {
    if (values.empty()) {
        return {0.0, 0.0};
    }
    // Starting from the first value rather than zero keeps all-positive and all-negative series
    // right.
    double low = values[0];
    double high = values[0];
    for (const double value : values) {
        low = value < low ? value : low;
        high = value > high ? value : high;
    }
    return {low, high};
}

std::vector<double> sma(std::span<const double> values, std::ptrdiff_t window) {
    const auto count = static_cast<std::ptrdiff_t>(values.size());
    if (window <= 0 || window > count) {
        return {};
    }
    const auto w = static_cast<std::size_t>(window);
    // Result i averages values[i] up to values[i + w - 1], so five values with a window of 2 give
    // four results.
    std::vector<double> result(values.size() - w + 1, 0.0);
    const double divisor = static_cast<double>(window);
    // A running sum, summed afresh at the start of every block of `window`
    // results so rounding from the additions and removals never builds up
    // beyond one window's worth.
    for (std::size_t block = 0; block < result.size(); block += w) {
        double running = sumOf(values.subspan(block, w));
        result[block] = running / divisor;
        // The last block may be shorter than the window.
        const std::size_t blockEnd = std::min(block + w, result.size());
        for (std::size_t first = block + 1; first < blockEnd; ++first) {
            // Slides by one: the entering value is added and the one just left behind is removed.
            // For 1, 2, 3 and a window of 2, the sum goes from 3 to 5 and the averages are 1.5 and
            // 2.5.
            running += values[first + w - 1] - values[first - 1];
            result[first] = running / divisor;
        }
    }
    return result;
}

std::vector<double> ema(std::span<const double> values, std::ptrdiff_t period) {
    if (values.empty() || period <= 0) {
        return {};
    }
    // A longer period gives new values less weight: period 9 makes alpha 0.2.
    const double alpha = 2.0 / (static_cast<double>(period) + 1.0);
    std::vector<double> result(values.size(), 0.0);
    // Seeding with the first value gives a result from index 0 on, without a warm-up gap. With
    // period 9, the values 10, 20 give 10, 12.
    double previous = values[0];
    result[0] = previous;
    for (std::size_t i = 1; i < values.size(); ++i) {
        previous = previous + alpha * (values[i] - previous);
        result[i] = previous;
    }
    return result;
}

std::vector<double> returns(std::span<const double> values) {
    if (values.size() < 2) {
        return {};
    }
    std::vector<double> result(values.size() - 1, 0.0);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        // Simple returns as fractions of the earlier value: 100 then 110 gives 0.1.
        result[i] = (values[i + 1] - values[i]) / values[i];
    }
    return result;
}

std::vector<double> cumulativeReturns(std::span<const double> returnSeries) {
    std::vector<double> result(returnSeries.size(), 0.0);
    double growth = 1.0;
    for (std::size_t i = 0; i < returnSeries.size(); ++i) {
        // Results are growth factors, not gains, so no change reads as 1. Returns of 0.1 and -0.5
        // give 1.1 and 0.55.
        growth *= 1.0 + returnSeries[i];
        result[i] = growth;
    }
    return result;
}

double maxDrawdown(std::span<const double> values) {
    if (values.size() < 2) {
        return 0.0;
    }
    double peak = values[0];
    double worst = 0.0;
    for (const double value : values) {
        // The peak is raised before the drop is measured, so a new high counts as no drawdown. For
        // 100, 120, 90, 130 the worst is (120 - 90) / 120 = 0.25.
        peak = std::max(peak, value);
        worst = std::max(worst, (peak - value) / peak);
    }
    return worst;
}

double sharpeRatio(std::span<const double> returnSeries, double riskFreeRate, double periodsPerYear) {
    if (returnSeries.size() < 2) {
        return 0.0;
    }
    const double deviation = standardDeviation(returnSeries);
    // A constant series whose mean does not round back to its values (0.1
    // three times) leaves a deviation of a few units in the last place, which
    // would read as a ratio of about 1e16: a deviation within the rounding
    // of the mean's sum counts as none.
    double largest = 0.0;
    for (const double value : returnSeries) {
        largest = std::max(largest, std::fabs(value));
    }
    const double rounding =
        std::numeric_limits<double>::epsilon() * largest * static_cast<double>(returnSeries.size());
    // Written as a negation so that a not-a-number deviation also returns zero.
    if (!(deviation > rounding)) {
        return 0.0;
    }
    // riskFreeRate is a yearly rate and is split evenly over the periods, while the ratio is
    // scaled up by the square root of their number. With 252 periods, a rate of 0.0252 takes
    // 0.0001 off the mean.
    return (mean(returnSeries) - riskFreeRate / periodsPerYear) / deviation * std::sqrt(periodsPerYear);
}

std::vector<double> multiply(std::span<const double> a, std::span<const double> b) {
    // A length mismatch gives the same empty result as two empty inputs.
    if (a.size() != b.size()) {
        return {};
    }
    std::vector<double> result(a.size(), 0.0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        result[i] = a[i] * b[i];
    }
    return result;
}

std::vector<double> add(std::span<const double> a, std::span<const double> b) {
    // Same length rule as multiply.
    if (a.size() != b.size()) {
        return {};
    }
    std::vector<double> result(a.size(), 0.0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        result[i] = a[i] + b[i];
    }
    return result;
}

std::vector<double> scale(std::span<const double> values, double factor) {
    std::vector<double> result(values.size(), 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        result[i] = values[i] * factor;
    }
    return result;
}

std::vector<double> normalize(std::span<const double> values) {
    if (values.empty()) {
        return {};
    }
    const auto [low, high] = minMax(values);
    // The prefilled 0.5 is the answer for a constant series, whose zero range cannot be divided
    // by. Otherwise the lowest value maps to 0 and the highest to about 1: 2, 4, 6 become 0, 0.5,
    // 1.
    std::vector<double> result(values.size(), 0.5);
    if (high > low) {
        const double reciprocal = 1.0 / (high - low);
        for (std::size_t i = 0; i < values.size(); ++i) {
            result[i] = (values[i] - low) * reciprocal;
        }
    }
    return result;
}

std::vector<double> atr(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                        std::ptrdiff_t period) {
    const std::size_t count = highs.size();
    // The period must be smaller than the bar count: period 14 needs at least 15 bars.
    if (lows.size() != count || closes.size() != count || count == 0 || period <= 0 ||
        period >= static_cast<std::ptrdiff_t>(count)) {
        return {};
    }
    // The true range and its exponential average in one pass, with the same
    // arithmetic as ema() over the true-range series.
    const double alpha = 2.0 / (static_cast<double>(period) + 1.0);
    std::vector<double> result(count, 0.0);
    // The first bar has no previous close, so its high-low range alone seeds the average.
    double average = highs[0] - lows[0];
    result[0] = average;
    for (std::size_t i = 1; i < count; ++i) {
        const double range = highs[i] - lows[i];
        const double up = std::fabs(highs[i] - closes[i - 1]);
        const double down = std::fabs(lows[i] - closes[i - 1]);
        // The previous close brings gaps between bars into the range. With high 12, low 11 and
        // previous close 9, the candidates are 1, 3 and 2, so the true range is 3.
        const double trueRange = std::max(std::max(range, up), down);
        average = average + alpha * (trueRange - average);
        result[i] = average;
    }
    return result;
}

double vwap(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
            std::span<const double> volumes) {
    const std::size_t count = highs.size();
    if (lows.size() != count || closes.size() != count || volumes.size() != count || count == 0) {
        return 0.0;
    }
    std::array<double, 4> weighted{};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            const std::size_t k = i + lane;
            // Each bar counts with the average of its high, low and close, weighted by its volume.
            // Bars averaging 10 and 20 with volumes 100 and 300 give 7000 / 400 = 17.5.
            weighted[lane] += (highs[k] + lows[k] + closes[k]) / 3.0 * volumes[k];
        }
    }
    double total = (weighted[0] + weighted[1]) + (weighted[2] + weighted[3]);
    for (; i < count; ++i) {
        total += (highs[i] + lows[i] + closes[i]) / 3.0 * volumes[i];
    }
    const double volume = sumOf(volumes);
    // Guards the division and also catches a not-a-number total, which fails every comparison.
    if (!(volume > 0)) {
        return 0.0;
    }
    return total / volume;
}

} // namespace SignalKit::AcceleratedMath
