/*
 * Computes the numbers behind the gallery's plots without drawing anything. The decision-boundary
 * part treats a rotated ellipse in two directions: one method maps a window point to a normalised
 * distance, the other maps an angle back to the curve. generate() labels random points by that
 * distance, and preview() feeds it a random source. The remaining functions hold no state.
 */
#include "ChartComponents/Gallery/PlotModels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace ChartComponents {

// Turns the offset from the centre by −alpha into the ellipse's own axes, then scales by the
// semi-axes, so neither r0 nor r1 may be zero.
double DecisionBoundaryPlotData::ellipseCoordinate(double x, double y) const {
    const double s = std::sin(alpha), c = std::cos(alpha);
    const double dx = x - xc, dy = y - yc;
    const double a = (c * dx + s * dy) / r0;
    const double b = (c * dy - s * dx) / r1;
    return a * a + b * b;
}

std::pair<double, double> DecisionBoundaryPlotData::boundaryPoint(double t) const {
    const double s = std::sin(alpha), c = std::cos(alpha);
    return {xc + std::cos(t) * r0 * c - std::sin(t) * r1 * s, yc + std::cos(t) * r0 * s + std::sin(t) * r1 * c};
}

tl::expected<DecisionBoundaryPlotData, std::string> DecisionBoundaryPlotData::generate(
    double aspectRatio, double minY, double maxY, double xc, double yc, double r0, double r1, double alpha,
    std::int64_t sampleCount, double baseProbability, double tightness, const std::function<double()>& uniform) {
    DecisionBoundaryPlotData data{aspectRatio, minY, maxY, xc, yc, r0, r1, alpha, {}};
    if (sampleCount < 0 || sampleCount > 100'000) return tl::unexpected(std::string("The sample count must lie in 0…100,000."));
    // With a count of zero the window and the axes go unchecked, and the result carries the
    // geometry with no elements.
    if (sampleCount > 0) {
        const double minX = data.minX(), maxX = data.maxX();
        if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY) ||
            minX > maxX || minY > maxY) {
            return tl::unexpected(std::string("The plotting window is inverted or not finite."));
        }
        // The negated comparison also refuses NaN, which r0 <= 0 would let through.
        if (!(r0 > 0) || !(r1 > 0)) return tl::unexpected(std::string("The ellipse's semi-axes must be positive."));
        data.elements.reserve(static_cast<std::size_t>(sampleCount));
        for (std::int64_t i = 0; i < sampleCount; ++i) {
            // Each point takes three draws in the order x, y, label; reordering them changes what
            // a seeded source yields.
            const double x = minX + (maxX - minX) * uniform();
            const double y = minY + (maxY - minY) * uniform();
            const double u = uniform();
            const double q = data.ellipseCoordinate(x, y);
            const bool inside = q <= 1;
            // With 0.3 and 0.8, a point on the curve (q = 1) keeps its side's label when u < 0.3,
            // while at the centre (q = 0) the threshold is 1.1, so it is always c2.
            const double threshold = baseProbability + std::abs(tightness * (q - 1));
            const bool agree = u < threshold;
            data.elements.push_back(
                {x, y, inside == agree ? DecisionBoundaryCategory::c2 : DecisionBoundaryCategory::c1});
        }
    }
    return data;
}

const DecisionBoundaryPlotData& DecisionBoundaryPlotData::preview() {
    static const DecisionBoundaryPlotData data = [] {
        std::mt19937_64 random(std::random_device{}());
        // The distribution excludes its upper bound, so the bound sits just above 1 to make 1
        // itself reachable.
        std::uniform_real_distribution<double> unit(0, std::nextafter(1.0, 2.0));
        // Dereferencing without a check relies on these constants passing generate()'s tests.
        return *generate(1, -2, 6, 2.1, 2.5, 3.6, 1.8, 0.12 * std::numbers::pi, 200, 0.3, 0.8,
                         [&] { return std::min(1.0, unit(random)); });
    }();
    return data;
}

std::pair<double, double> heartPoint(double t) {
    const double c = std::cos(t);
    return {std::pow(std::sin(t), 3) * 1.4142135623730951, c * ((2 - c) - c * c)};
}

std::pair<double, double> degreeBand(double xDegrees) {
    const double radians = xDegrees / 180 * std::numbers::pi;
    return {std::cos(radians), std::sin(radians)};
}

double onePlusXWhereNonNegative(double x) { return x >= 0 ? x + 1 : std::nan(""); }

SampledCurve sampleFunction(const std::function<double(double)>& f, double from, double to, int samples) {
    SampledCurve curve;
    // At least two samples keep the divisor count - 1 above zero; five samples from 0 to 1 step by
    // 0.25.
    const int count = std::clamp(samples, 2, 10'000);
    if (!std::isfinite(from) || !std::isfinite(to)) return curve;
    curve.keys.reserve(static_cast<std::size_t>(count));
    curve.values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = from + (to - from) * i / (count - 1);
        curve.keys.push_back(x);
        curve.values.push_back(f(x));
    }
    return curve;
}

double drawingProgress(double seconds) {
    const double p = seconds / 1.5;
    // Written as a negation so that NaN ends as fully drawn; 0.75 s gives 0.5.
    if (!(p < 1)) return 1;
    return std::max(0.0, p);
}

} // namespace ChartComponents
