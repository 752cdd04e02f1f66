/*
 * Turns an animation's settings into the two values a Qt animation needs, a length in milliseconds
 * and an easing curve.
 */
#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <cmath>

namespace PeloxComponents {

int ThemeAnimation::durationMilliseconds() const {
    // A spring settles in about its response time divided by its damping.
    const double seconds = kind == Kind::spring ? response / std::max(dampingFraction, 0.1) : duration;
    // Zero, negative, infinite or NaN lengths become 0; the default spring gives 0.5 / 0.825,
    // about 606 ms.
    return std::isfinite(seconds) && seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : 0;
}

QEasingCurve ThemeAnimation::easingCurve() const {
    switch (kind) {
    case Kind::easeInOut:
        return QEasingCurve(QEasingCurve::InOutCubic);
    case Kind::easeOut:
        return QEasingCurve(QEasingCurve::OutCubic);
    case Kind::linear:
        return QEasingCurve(QEasingCurve::Linear);
    case Kind::spring:
        // Low damping overshoots, so it gets the curve that passes its end value and returns.
        return dampingFraction < 0.75 ? QEasingCurve(QEasingCurve::OutBack) : QEasingCurve(QEasingCurve::OutQuart);
    }
    return QEasingCurve(QEasingCurve::InOutCubic);
}

} // namespace PeloxComponents
