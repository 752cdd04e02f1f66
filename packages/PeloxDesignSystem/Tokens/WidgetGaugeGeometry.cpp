/*
 * Turns values and sizes into the fractions, angles and offsets the gauges paint from. A raw value
 * is first reduced to a fraction in 0...1, and the ring or track function then derives its
 * measures from that fraction, the size and the density. Nothing is kept between calls.
 */
#include "PeloxDesignSystem/Tokens/WidgetGaugeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PeloxDesignSystem {

double gaugeFraction(double value, double minimum, double maximum) {
    // Written as a negated comparison so that a NaN bound also lands here, before the division.
    if (!(maximum > minimum) || !std::isfinite(value) || !std::isfinite(minimum) || !std::isfinite(maximum)) {
        return 0;
    }
    return std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
}

double progressFraction(std::optional<double> fraction) {
    if (!fraction || !std::isfinite(*fraction)) {
        return 0;
    }
    return std::clamp(*fraction, 0.0, 1.0);
}

std::string percentText(double fraction) {
    return std::to_string(static_cast<int>(std::lround(progressFraction(fraction) * 100))) + "%";
}

RingGeometry ringGeometry(double fraction, double diameter, std::optional<double> lineWidth, DesignDensity density) {
    const double v = std::clamp(fraction, 0.0, 1.0);
    RingGeometry ring;
    ring.lineWidth = lineWidth.value_or(density == DesignDensity::compact ? 8 : 12);
    ring.sweepDegrees = v * 360;
    ring.gradientEndDegrees = std::max(v * 360, 1.0);
    const double r = (diameter - ring.lineWidth) / 2;
    // Minus 90 moves zero to twelve o'clock. A fraction of 0.25 at diameter 120 and line width 12
    // gives r 54 and theta 0, so the knob sits at (54, 0), three o'clock.
    const double theta = (v * 360 - 90) * std::numbers::pi / 180;
    ring.knobX = r * std::cos(theta);
    ring.knobY = r * std::sin(theta);
    ring.knobDiameter = ring.lineWidth + 2;
    ring.labelInset = ring.lineWidth * 1.75;
    return ring;
}

TrackGeometry trackGeometry(double fraction, double width, DesignDensity density, double knobScale) {
    const double f = progressFraction(fraction);
    TrackGeometry track;
    const bool compact = density == DesignDensity::compact;
    track.barHeight = compact ? 4 : 6;
    track.knobDiameter = (compact ? 12 : 16) * knobScale;
    track.fillWidth = std::max(track.barHeight, f * width);
    // The knob centres on the fill's end but stays inside the track. At width 100 with a 16 point
    // knob, 0.5 gives 42, and 1 gives 84 instead of 92.
    track.knobOffset = std::min(std::max(width - track.knobDiameter, 0.0), std::max(f * width - track.knobDiameter / 2, 0.0));
    return track;
}

} // namespace PeloxDesignSystem
