#pragma once

// What the facility panels say about themselves besides their charts: the
// spoken label and value of the histogram, heatmap and scatterplot panels,
// and the opacity of a histogram bar under the highlight. Plain texts in the
// panels' own words; counts and years are written as plain integers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ChartComponents/Facilities/FacilityRecord.h"

namespace ChartComponents {

// "Breakdown histogram showing Technology distribution".
std::string breakdownHistogramLabel(BreakdownCategory category);
// "7 categories displayed".
std::string breakdownHistogramValue(std::size_t displayed);
// 0.8 while nothing is highlighted or the bar is the highlighted one, else 0.4.
double breakdownBarOpacity(const std::optional<std::string>& selected, std::string_view value);

// "Heatmap showing Count by Capacity".
std::string heatmapLabel(std::string_view title);
// "Data from 2005 to 2021".
std::string heatmapValue(std::int64_t startYear, std::int64_t endYear);

// "Scatterplot showing Capacity Density Analysis by Longitude"; the kind is
// its raw value.
std::string scatterplotLabel(std::string_view title, std::string_view coordinateKind);
std::string scatterplotValue();

} // namespace ChartComponents
