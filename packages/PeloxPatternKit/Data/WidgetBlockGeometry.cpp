/*
 * Supplies the numbers widget blocks are drawn with: fractions, radii, bar and segment sizes, and
 * avatar measures. The list functions make two passes, one for the total or peak and one for the
 * results, and return one entry per input value so that positions still match. Avatar sides are
 * looked up by density in the design system's widget metrics.
 */
#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"

#include "PeloxDesignSystem/Tokens/DesignTokens.h"

#include <algorithm>
#include <cmath>

namespace PeloxPatternKit {

double clampFraction(double fraction) {
    // NaN needs its own test because it fails every comparison.
    if (std::isnan(fraction) || fraction < 0) {
        return 0;
    }
    return std::min(fraction, 1.0);
}

double innerCornerRadius(double widgetRadius, double widgetInset) {
    return std::max(widgetRadius - widgetInset, 4.0);
}

std::vector<double> normalizedFractions(const std::vector<double>& values) {
    // Starting at 0 means a list without positive values gives all zeros instead of a division by
    // zero.
    double largest = 0;
    for (double value : values) {
        largest = std::max(largest, value);
    }
    std::vector<double> result;
    result.reserve(values.size());
    for (double value : values) {
        result.push_back(largest > 0 ? std::max(value, 0.0) / largest : 0.0);
    }
    return result;
}

std::size_t limitedCount(std::size_t size, int limit) {
    // The sign is tested before the cast, which would turn a negative limit into a huge count.
    return limit <= 0 ? 0 : std::min(size, static_cast<std::size_t>(limit));
}

std::vector<std::optional<double>> segmentWidths(const std::vector<double>& values, double width, double gap) {
    double total = 0;
    std::size_t visible = 0;
    for (double value : values) {
        if (value > 0) {
            total += value;
            ++visible;
        }
    }
    // Only visible segments are separated by gaps: values 1, 0, 3 in width 100 with gap 4 leave
    // 96, giving 24, none and 72.
    const double left = visible == 0 ? 0 : std::max(width - static_cast<double>(visible - 1) * gap, 0.0);
    std::vector<std::optional<double>> result;
    result.reserve(values.size());
    for (double value : values) {
        result.push_back(value > 0 ? std::optional<double>(left * value / total) : std::nullopt);
    }
    return result;
}

std::vector<double> columnFillShares(const std::vector<double>& values) {
    // The peak is at least 1, so small values keep their own height: 0.2 and 0.5 stay as they are,
    // while 2 and 4 become 0.5 and 1.
    double peak = 1;
    for (double value : values) {
        peak = std::max(peak, value);
    }
    std::vector<double> result;
    result.reserve(values.size());
    for (double value : values) {
        // A negative value draws an empty column, never a fill below the track.
        result.push_back(std::isnan(value) ? 0 : std::max(value, 0.0) / peak);
    }
    return result;
}

double leadAvatarSide(PeloxDesignSystem::DesignDensity density) {
    return PeloxDesignSystem::WidgetMetrics::forDensity(density).leadAvatar;
}

double stackAvatarSide(PeloxDesignSystem::DesignDensity density) {
    return PeloxDesignSystem::WidgetMetrics::forDensity(density).stackAvatar;
}

bool avatarInitialsUseBody(double side, PeloxDesignSystem::DesignDensity density) {
    return side >= leadAvatarSide(density);
}

double avatarStackWidth(std::size_t count, double side) {
    // Each further avatar adds three quarters of a side, so three of side 40 take 100. Zero is
    // handled apart because the unsigned count - 1 would wrap around.
    return count == 0 ? 0 : side + static_cast<double>(count - 1) * side * 0.75;
}

} // namespace PeloxPatternKit
