#pragma once

// The heatmap panel: facilities counted by start year and logarithmic
// capacity band over the grid its data name (HeatmapData), titled with the
// data's title in the style's text colour, the capacity bands titled
// "Capacity Range (MW)" and the years "Year", a line under the chart saying
// what the colours count, and the year under the pointer highlighted by a
// band of the style's primary colour. The chart stands on the style's
// background with its corner radius. Data whose grid cannot be drawn give
// an empty chart and the refusal as the line under it.

#include <optional>

#include "ChartComponents/Facilities/FacilityBins.h"
#include "ChartComponents/Views/ChartStyle.h"
#include "ChartComponents/Views/Facilities/FacilityPanel.h"

namespace ChartComponents {

class FacilityHeatmap;

// The gallery's sample: the facility dataset, "Count by Capacity", 2005 to
// 2021, five bands per factor of ten from about 0.631 to 1000 megawatts.
const HeatmapData& heatmapSample();

class Heatmap : public FacilityPanel {
    Q_OBJECT

public:
    explicit Heatmap(HeatmapData data, ChartStyle style = ChartStyle::themed(), bool animationsEnabled = false,
                     QWidget* parent = nullptr);
    const HeatmapData& data() const { return m_data; }
    const ChartStyle& style() const { return m_style; }
    bool animationsEnabled() const { return m_animationsEnabled; }
    FacilityHeatmap& heatmap() const { return *m_heatmap; }
    std::optional<int> hoveredYear() const { return m_hoveredYear; }
    void setHoveredYear(std::optional<int> year);
    void themeDidChange() override;

private:
    HeatmapData m_data;
    ChartStyle m_style;
    bool m_animationsEnabled = false;
    std::optional<int> m_hoveredYear;
    FacilityHeatmap* m_heatmap = nullptr;
};

} // namespace ChartComponents
