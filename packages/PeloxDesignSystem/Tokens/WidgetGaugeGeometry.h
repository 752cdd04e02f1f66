// Where the parts of the widget gauges stand, worked out without drawing: the
// ring gauge's arc and knob, and the track progress bar's fill and knob.
#pragma once

#include "PeloxDesignSystem/Tokens/DesignTokens.h"

#include <optional>
#include <string>

namespace PeloxDesignSystem {

// A gauge's value as a fraction of its range, clamped to 0...1 (an empty or
// reversed range, or a value that is not a number, gives 0).
double gaugeFraction(double value, double minimum, double maximum);
// A progress fraction: none or not finite gives 0, else clamped to 0...1.
double progressFraction(std::optional<double> fraction);
// The fraction as the accessibility value reads it: whole per cent ("42%").
std::string percentText(double fraction);

struct RingGeometry {
    double lineWidth = 0;
    // Of the arc: degrees swept clockwise from twelve o'clock.
    double sweepDegrees = 0;
    // The gradient's end angle: the sweep, at least 1 degree.
    double gradientEndDegrees = 0;
    // The knob's centre relative to the ring's centre (y down) and its diameter.
    double knobX = 0;
    double knobY = 0;
    double knobDiameter = 0;
    // The labels' inner inset.
    double labelInset = 0;
};
// `lineWidth` none: 8 compact, 12 comfortable.
RingGeometry ringGeometry(double fraction, double diameter, std::optional<double> lineWidth, DesignDensity density);

struct TrackGeometry {
    double barHeight = 0;
    double knobDiameter = 0;
    double fillWidth = 0;
    double knobOffset = 0;
};
TrackGeometry trackGeometry(double fraction, double width, DesignDensity density, double knobScale = 1);

} // namespace PeloxDesignSystem
