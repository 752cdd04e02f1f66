// One metric in the spotlight: its label, its value as the host wrote it, its
// recent values (oldest first) and a one-line callout; and the sparkline's
// points in a W by H area (the lowest value on the bottom edge, the highest on
// the top edge, first and last point on the side edges).
#pragma once

#include <string>
#include <vector>

namespace CardGridCards {

struct MetricTrendData {
    std::string title;
    std::string value;
    std::vector<double> points;
    std::string callout;
    bool isPositive = true;

    static const MetricTrendData& sample();

    bool operator==(const MetricTrendData&) const = default;
};

struct ChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ChartPoint&) const = default;
};

// The open polyline's points through `values` scaled into W by H (y down);
// none for fewer than two values. A flat series lies on the bottom edge.
std::vector<ChartPoint> sparklinePoints(const std::vector<double>& values, double width, double height);

} // namespace CardGridCards
