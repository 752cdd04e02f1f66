/*
 * Supplies the shared metric sample and scales a series of values to evenly spaced sparkline
 * points.
 */
#include "CardGridKit/Cards/Models/MetricTrendData.h"

#include <algorithm>

namespace CardGridCards {

const MetricTrendData& MetricTrendData::sample() {
    static const MetricTrendData data{"Savings Rate", "24%", {12, 14, 13, 16, 18, 17, 21, 20, 23, 24},
                                      "Up 6 pts vs last month", true};
    return data;
}

std::vector<ChartPoint> sparklinePoints(const std::vector<double>& values, double width, double height) {
    std::vector<ChartPoint> points;
    if (values.size() < 2) {
        return points;
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // The floor keeps a flat series from dividing by zero.
    const double range = std::max(*high - *low, 0.0001);
    const double step = width / static_cast<double>(values.size() - 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Subtracting from height flips the axis, as y grows downward. With the sample's range of
        // 12 to 24 and a height of 40, the value 18 lands at y = 20.
        points.push_back({step * static_cast<double>(i), height - height * ((values[i] - *low) / range)});
    }
    return points;
}

} // namespace CardGridCards
