// Observations arranged for drawing: the categories and series in the order
// they first appear, and per series the value at each category (not a
// number where a series has none) or, for scatter plots, the points.
#pragma once

#include "PeloxPatternKit/Data/ChartData.h"

#include <string>
#include <vector>

namespace PeloxPatternKit {

struct ChartSeriesData {
    std::string name;
    // Per category, in category order; NaN where the series has no value.
    std::vector<double> values;
    // Scatter plots: the samples' positions and values, in sample order.
    std::vector<double> positions;
    std::vector<double> points;
};

struct ChartSeriesSet {
    std::vector<std::string> categories;
    std::vector<ChartSeriesData> series;
};

// The samples must have passed ChartData::validationMessage for the kind.
ChartSeriesSet buildChartSeries(std::span<const ChartSample> samples, ChartKind kind);

} // namespace PeloxPatternKit
