#include "PeloxComponents/DesignSystemUtilities/DesignSystemUtilities.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PeloxComponents::DesignSystemUtilities {

RadialGradientSpec glowGradient(const ThemeColor& base, double intensity) {
    return {{base.opacity(intensity), base.opacity(0.5 * intensity), base.opacity(0)}, 0, 100};
}

ThemeColor color(const ThemeColor& base, double opacity) {
    return base.opacity(opacity);
}

void withStaggeredAnimation(int index, double delay, const ThemeAnimation& animation,
                            const std::function<void(const ThemeAnimation&)>& action) {
    if (action) {
        action(animation.delayed(delay * index));
    }
}

void animateCount(int from, int to, int steps, double duration, double delay,
                  std::function<void(int value, const ThemeAnimation& animation)> update,
                  const Scheduler& scheduler) {
    // Fewer than one step has no step time, and a duration or delay that is
    // not a number has no schedule: nothing is animated rather than dividing
    // by zero or converting a non-finite wait.
    if (steps < 1 || !update || !std::isfinite(duration) || !std::isfinite(delay)) {
        return;
    }
    const Scheduler schedule = scheduler ? scheduler : Scheduler([](std::chrono::milliseconds wait, std::function<void()> run) {
        QTimer::singleShot(wait, std::move(run));
    });
    const double span = static_cast<double>(to) - static_cast<double>(from);
    const double stepTime = duration / steps;
    const ThemeAnimation animation = ThemeAnimation::easeOut(stepTime);
    for (int i = 0; i <= steps; ++i) {
        const int value = from + static_cast<int>(std::trunc(static_cast<double>(i) / steps * span));
        const double milliseconds = std::clamp((delay + stepTime * i) * 1000, 0.0,
                                               static_cast<double>(std::numeric_limits<int>::max()));
        const auto wait = std::chrono::milliseconds(std::llround(milliseconds));
        schedule(wait, [update, value, animation] { update(value, animation); });
    }
}

ThemeAnimation smoothSpring() {
    return ThemeAnimation::spring(0.6, 0.8, 0);
}

ThemeAnimation quickSpring() {
    return ThemeAnimation::spring(0.3, 0.7, 0);
}

void paintGlow(QPainter& painter, const QRectF& rect, const ThemeColor& base, double intensity, ColorScheme scheme) {
    const RadialGradientSpec glow = glowGradient(base, intensity);
    const double radius = std::min(rect.width(), rect.height()) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow.toGradient(rect, scheme));
    painter.drawEllipse(rect.center(), radius, radius);
    painter.restore();
}

} // namespace PeloxComponents::DesignSystemUtilities
