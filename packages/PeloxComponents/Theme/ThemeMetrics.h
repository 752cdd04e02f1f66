// The small value types theme groups answer with besides colours and fonts:
// insets, shadows, animations and the symbol-image settings.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"

#include <QEasingCurve>
#include <QPointF>

namespace PeloxComponents {

// Insets in points: top, leading, bottom, trailing.
struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;

    static EdgeInsets all(double value) { return {value, value, value, value}; }
    bool operator==(const EdgeInsets&) const = default;
};

// A drop shadow: colour, blur radius and offset (x right, y down), in points.
struct ThemeShadow {
    ThemeColor color;
    double radius = 0;
    QPointF offset;

    // The same colour with radius and both offsets multiplied by `factor`.
    ThemeShadow scaled(double factor) const { return {color, radius * factor, offset * factor}; }
    bool operator==(const ThemeShadow&) const = default;
};

// An animation curve: an ease-in-out over a duration, or a spring given by its
// response (seconds) and damping fraction, with a blend duration.
struct ThemeAnimation {
    enum class Kind { easeInOut, easeOut, linear, spring };

    Kind kind = Kind::easeInOut;
    double duration = 0.25;
    double response = 0.5;
    double dampingFraction = 0.825;
    double blendDuration = 0;
    double delay = 0;

    static ThemeAnimation easeInOut(double duration) { return {Kind::easeInOut, duration}; }
    static ThemeAnimation easeOut(double duration) { return {Kind::easeOut, duration}; }
    static ThemeAnimation spring(double response, double dampingFraction, double blendDuration = 0) {
        return {Kind::spring, response, response, dampingFraction, blendDuration};
    }
    ThemeAnimation delayed(double seconds) const {
        ThemeAnimation copy = *this;
        copy.delay = seconds;
        return copy;
    }

    // How long a Qt animation of this curve runs, in milliseconds.
    int durationMilliseconds() const;
    // The Qt curve closest to this animation.
    QEasingCurve easingCurve() const;

    bool operator==(const ThemeAnimation&) const = default;
};

enum class SymbolRenderingMode { monochrome, hierarchical, palette, multicolor };
enum class ImageScale { small, medium, large };
enum class SymbolVariants { none, fill, circle, square, rectangle, slash };

} // namespace PeloxComponents
