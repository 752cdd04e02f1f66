#pragma once

// What the gallery's function plots and decision-boundary plot show, as
// plain functions: the labelled points around a rotated ellipse, the
// boundary itself, the four fixed function charts and the drawing progress
// of the interactive sine plot.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <tl/expected.hpp>

namespace ChartComponents {

enum class DecisionBoundaryCategory { c1, c2 };

struct DecisionBoundaryElement {
    double x = 0;
    double y = 0;
    DecisionBoundaryCategory category = DecisionBoundaryCategory::c1;
    double pointOpacity() const { return category == DecisionBoundaryCategory::c1 ? 0.6 : 0.8; }
};

struct DecisionBoundaryPlotData {
    double aspectRatio = 1;
    double minY = -2;
    double maxY = 6;
    double xc = 2.1;
    double yc = 2.5;
    double r0 = 3.6;
    double r1 = 1.8;
    double alpha = 0.37699111843077515;
    std::vector<DecisionBoundaryElement> elements;

    double minX() const { return aspectRatio * (maxY - minY) * -0.25; }
    double maxX() const { return aspectRatio * 3 * (maxY - minY) * 0.25; }
    // a² + b² of the point in the ellipse's own axes; inside when ≤ 1.
    double ellipseCoordinate(double x, double y) const;
    // The boundary at parameter t (0…2π).
    std::pair<double, double> boundaryPoint(double t) const;

    // Draws `sampleCount` points uniformly over the window and labels them:
    // c2 inside the ellipse and c1 outside, swapped with a probability that
    // falls from 1 − baseProbability on the curve as |q − 1| grows. `uniform`
    // gives numbers in [0, 1]. Refuses a negative count (or above 100,000),
    // an inverted or non-finite window and semi-axes that are not positive.
    static tl::expected<DecisionBoundaryPlotData, std::string> generate(
        double aspectRatio, double minY, double maxY, double xc, double yc, double r0, double r1, double alpha,
        std::int64_t sampleCount, double baseProbability, double tightness, const std::function<double()>& uniform);
    // 200 points, made once.
    static const DecisionBoundaryPlotData& preview();
};

// The heart of the parametric plot at t: (√2·sin³t, cos t·((2 − cos t) − cos²t)).
std::pair<double, double> heartPoint(double t);
// The band of the limited sampling domain at x degrees: (cos, sin) of x.
std::pair<double, double> degreeBand(double xDegrees);
// 1 + x for x ≥ 0, NaN (no value) otherwise.
double onePlusXWhereNonNegative(double x);

struct SampledCurve {
    std::vector<double> keys, values;
};
// f at `samples` evenly spaced x from `from` to `to` (samples bounded to 2…10,000).
SampledCurve sampleFunction(const std::function<double(double)>& f, double from, double to, int samples);

// The share of the interactive sine curve drawn `seconds` after it came on
// screen: 0 before, 1 from 1.5 s on (and for NaN).
double drawingProgress(double seconds);

} // namespace ChartComponents
