/*
 * Evaluates a fitted curve and its confidence band, and samples both for drawing. sampleFit asks
 * for the drawable forms, which turn non-finite results into gaps.
 */
#include "ChartComponents/Facilities/Regression.h"

#include <algorithm>
#include <limits>

namespace ChartComponents {

// The cap levels the value off at about 4.51 from 100 degrees of freedom; 1 degree gives 3.53.
double regressionCriticalValue(std::int64_t degreeOfFreedom) {
    return 0.2125 * std::log(static_cast<double>(std::min<std::int64_t>(degreeOfFreedom, 100))) + 3.53;
}

ConfidenceBand ConfidenceInterval::operator()(double x) const {
    // Returns before using the standard error and critical value, which are not meaningful below
    // one degree of freedom.
    if (degreeOfFreedom < 1) {
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    const double y = regression(x);
    const double w = criticalValue * std::sqrt(squareOfStandardError * ((x - meanX) * (x - meanX) / sumOfSquareDifferences +
                                                                        1.0 / static_cast<double>(dataCount)));
    return {y - w, y + w};
}

std::optional<ConfidenceBand> ConfidenceInterval::drawableBand(double x) const {
    const ConfidenceBand band = (*this)(x);
    if (!std::isfinite(band.yStart) || !std::isfinite(band.yEnd)) return std::nullopt;
    return band;
}

SampledFit sampleFit(const ConfidenceInterval& interval, double from, double to, int samples) {
    SampledFit fit;
    // At least two samples are needed, since the step divides by count - 1.
    if (samples < 2 || !std::isfinite(from) || !std::isfinite(to)) return fit;
    const int count = std::min(samples, 10'000);
    for (int i = 0; i < count; ++i) {
        // Both ends are included: 5 samples from 0 to 10 give 0, 2.5, 5, 7.5 and 10.
        const double x = from + (to - from) * i / (count - 1);
        if (const auto y = interval.regression.drawable(x)) {
            fit.curveKeys.push_back(x);
            fit.curveValues.push_back(*y);
        }
        // The band has its own keys because it can be absent where the curve exists, as with
        // exactly three records.
        if (const auto band = interval.drawableBand(x)) {
            fit.bandKeys.push_back(x);
            fit.bandLower.push_back(band->yStart);
            fit.bandUpper.push_back(band->yEnd);
        }
    }
    return fit;
}

double normalDistribution(double x, double standardDeviation, double mean) {
    const double z = (x - mean) / standardDeviation;
    return std::exp(z * z * -0.5) / (standardDeviation * 2.5066282746310002);
}

} // namespace ChartComponents
