// What the histogram, heatmap and scatterplot panels say about themselves,
// and the histogram's bar opacity under the highlight.
#include <gtest/gtest.h>

#include "ChartComponents/Facilities/PanelTexts.h"

namespace ChartComponents {
namespace {

// Each row builds its text while the array is initialised, so the loop only compares finished
// strings. 12345 must print without a grouping separator, and -12000 must keep its minus sign.
TEST(PanelTexts, SpokenLabelsAndValues) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {breakdownHistogramLabel(BreakdownCategory::technology), "Breakdown histogram showing Technology distribution"},
        {breakdownHistogramLabel(BreakdownCategory::axisType), "Breakdown histogram showing Axis Type distribution"},
        {breakdownHistogramLabel(BreakdownCategory::state), "Breakdown histogram showing State distribution"},
        {breakdownHistogramValue(7), "7 categories displayed"},
        {breakdownHistogramValue(0), "0 categories displayed"},
        {breakdownHistogramValue(12345), "12345 categories displayed"},
        {heatmapLabel("Count by Capacity"), "Heatmap showing Count by Capacity"},
        {heatmapValue(2005, 2021), "Data from 2005 to 2021"},
        {heatmapValue(-12000, 10000), "Data from -12000 to 10000"},
        {scatterplotLabel("Capacity Density Analysis", "Latitude"),
         "Scatterplot showing Capacity Density Analysis by Latitude"},
        {scatterplotValue(), "Includes regression line and confidence intervals"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

// Two opacities are possible here: 0.8 when nothing is selected or the bar's value equals the
// selection, and 0.4 for a bar that differs from it.
TEST(PanelTexts, HighlightDimsEveryOtherBar) {
    struct Case {
        std::optional<std::string> selected;
        std::string value;
        double opacity;
    };
    // An empty string counts as a real selection, unlike nullopt. It matches the bar whose value
    // is empty (0.8) and dims "c-si" (0.4), so a test for emptiness cannot replace the test for
    // nullopt.
    const Case cases[] = {
        {std::nullopt, "c-si", 0.8},
        {"c-si", "c-si", 0.8},
        {"c-si", "thin-film", 0.4},
        {"gone", "c-si", 0.4},  // a highlight that is no longer shown dims every bar
        {"", "", 0.8},
        {"", "c-si", 0.4},
    };
    for (const Case& c : cases) {
        // The comparison is exact, without a tolerance. The streamed text names the failing row,
        // with "(none)" standing in for nullopt.
        EXPECT_EQ(breakdownBarOpacity(c.selected, c.value), c.opacity) << c.selected.value_or("(none)") << " " << c.value;
    }
}

} // namespace
} // namespace ChartComponents
