#pragma once

// The statistics behind the facility scatter plot: a least-squares fit of
// y = a·x² + b·x + c over records read through two projections, the
// confidence band around the fitted curve, and the normal density.
//
// Records whose x or y is not a finite number are left out of every sum, so
// one facility of area 0 does not turn the whole curve into NaN. With fewer
// than three distinct x values the fit's coefficients are not finite, and
// with three records or fewer the band is unbounded; drawable() and
// drawableBand() then give nothing, so a chart never plots NaN or infinity.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Coding/Field.h"

namespace ChartComponents {

struct QuadraticRegression {
    double a = 0;
    double b = 0;
    double c = 0;

    static constexpr int coefficientCount = 3;

    // ŷ(x), computed as c + (x·(x·a) + x·b).
    double operator()(double x) const { return c + (x * (x * a) + x * b); }
    // The curve's value at x when it is a finite number.
    std::optional<double> drawable(double x) const {
        const double y = (*this)(x);
        return std::isfinite(y) ? std::optional(y) : std::nullopt;
    }
    bool isFinite() const { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

    template <typename Range, typename X, typename Y>
    static QuadraticRegression fit(const Range& records, X x, Y y);

    static constexpr std::string_view codingTypeName = "QuadraticRegression";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("a", &QuadraticRegression::a), Coding::field("b", &QuadraticRegression::b),
                       Coding::field("c", &QuadraticRegression::c));
};

struct ConfidenceBand {
    double yStart = 0;
    double yEnd = 0;
};

struct ConfidenceInterval {
    QuadraticRegression regression;
    std::int64_t dataCount = 0;
    std::int64_t degreeOfFreedom = 0;
    double meanX = 0;
    double sumOfSquareDifferences = 0;
    double squareOfStandardError = 0;
    double criticalValue = 0;

    template <typename Range, typename X, typename Y>
    static ConfidenceInterval make(const Range& records, X x, Y y, const QuadraticRegression& regression);

    // (−∞, +∞) with fewer than one degree of freedom; else ŷ ∓ w with
    // w = criticalValue·√(s²·((x − meanX)² / Sxx + 1/n)).
    ConfidenceBand operator()(double x) const;
    // The band at x when both ends are finite numbers.
    std::optional<ConfidenceBand> drawableBand(double x) const;
};

// The curve and band of a fit sampled at `samples` evenly spaced x from
// `from` to `to`, each only where it is finite: no curve for a fit without
// finite coefficients, no band with three records or fewer.
struct SampledFit {
    std::vector<double> curveKeys, curveValues;
    std::vector<double> bandKeys, bandLower, bandUpper;
};
SampledFit sampleFit(const ConfidenceInterval& interval, double from, double to, int samples);

// The normal probability density at x.
double normalDistribution(double x, double standardDeviation, double mean);

// 0.2125·ln(min(n − 3, 100)) + 3.53.
double regressionCriticalValue(std::int64_t degreeOfFreedom);

template <typename Range, typename X, typename Y>
QuadraticRegression QuadraticRegression::fit(const Range& records, X xOf, Y yOf) {
    double n = 0, sx = 0, sx2 = 0, sx3 = 0, sx4 = 0, sy = 0, sxy = 0, sx2y = 0;
    for (const auto& record : records) {
        const double x = xOf(record);
        const double y = yOf(record);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        const double x2 = x * x;
        n += 1;
        sx += x;
        sx2 += x2;
        sx3 += x * x2;
        sx4 += x2 * x2;
        sy += y;
        sxy += x * y;
        sx2y += x2 * y;
    }
    const double sxx = sx2 - (sx * sx) / n;
    const double sxyc = sxy - (sy * sx) / n;
    const double sxx2 = sx3 - (sx2 * sx) / n;
    const double sx2yc = sx2y - (sy * sx2) / n;
    const double sx2x2 = sx4 - (sx2 * sx2) / n;
    const double d = sx2x2 * sxx - sxx2 * sxx2;
    QuadraticRegression fitted;
    fitted.a = (sx2yc * sxx - sxyc * sxx2) / d;
    fitted.b = (sx2x2 * sxyc - sx2yc * sxx2) / d;
    fitted.c = ((sy - sx * fitted.b) - sx2 * fitted.a) / n;
    return fitted;
}

template <typename Range, typename X, typename Y>
ConfidenceInterval ConfidenceInterval::make(const Range& records, X xOf, Y yOf, const QuadraticRegression& regression) {
    ConfidenceInterval interval;
    interval.regression = regression;
    double sumX = 0;
    std::int64_t n = 0;
    for (const auto& record : records) {
        const double x = xOf(record);
        if (!std::isfinite(x) || !std::isfinite(yOf(record))) continue;
        sumX += x;
        ++n;
    }
    interval.dataCount = n;
    interval.degreeOfFreedom = n - 3;
    interval.meanX = sumX / static_cast<double>(n);
    double squares = 0, residuals = 0;
    for (const auto& record : records) {
        const double x = xOf(record);
        const double y = yOf(record);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        squares += (x - interval.meanX) * (x - interval.meanX);
        const double residual = y - regression(x);
        residuals += residual * residual;
    }
    interval.sumOfSquareDifferences = squares;
    interval.squareOfStandardError = residuals / static_cast<double>(interval.degreeOfFreedom);
    interval.criticalValue = regressionCriticalValue(interval.degreeOfFreedom);
    return interval;
}

} // namespace ChartComponents
