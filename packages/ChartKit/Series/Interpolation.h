// How a line or an area joins neighbouring points: straight segments, a
// monotone cubic curve (MonotoneCurve.h), or steps whose jump lies at the
// start of the interval (the next point's value holds across it), in its
// middle, or at its end (the point's value holds until the next point).
#pragma once

namespace ChartKit {

enum class Interpolation { linear, monotone, stepStart, stepCenter, stepEnd };

} // namespace ChartKit
