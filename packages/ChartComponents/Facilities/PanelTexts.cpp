/*
 * Builds the panels' label and value texts by joining fixed wording with the caller's titles,
 * counts and years, and picks the opacity of a histogram bar.
 */
#include "ChartComponents/Facilities/PanelTexts.h"

namespace ChartComponents {

std::string breakdownHistogramLabel(BreakdownCategory category) {
    return "Breakdown histogram showing " + std::string(breakdownDescription(category)) + " distribution";
}

std::string breakdownHistogramValue(std::size_t displayed) {
    return std::to_string(displayed) + " categories displayed";
}

// With "c-si" selected, the "c-si" bar gets 0.8 and "cpv" gets 0.4. A selection that matches no
// bar dims them all.
double breakdownBarOpacity(const std::optional<std::string>& selected, std::string_view value) {
    return !selected || *selected == value ? 0.8 : 0.4;
}

std::string heatmapLabel(std::string_view title) { return "Heatmap showing " + std::string(title); }

std::string heatmapValue(std::int64_t startYear, std::int64_t endYear) {
    return "Data from " + std::to_string(startYear) + " to " + std::to_string(endYear);
}

std::string scatterplotLabel(std::string_view title, std::string_view coordinateKind) {
    return "Scatterplot showing " + std::string(title) + " by " + std::string(coordinateKind);
}

std::string scatterplotValue() { return "Includes regression line and confidence intervals"; }

} // namespace ChartComponents
