/*
 * Wraps the year-by-capacity FacilityHeatmap chart in a titled panel driven by one HeatmapData
 * value. The constructor builds the chart from the data's points and grid, lays it on a coloured
 * frame and routes the chart's hover signal into setHoveredYear(), which stores the year and moves
 * the highlight band. Axis styling is a separate pass, run at the end of construction and whenever
 * themeDidChange() is called.
 */
#include "ChartComponents/Views/Facilities/Heatmap.h"

#include "ChartComponents/Facilities/PanelTexts.h"
#include "ChartComponents/Views/Facilities/FacilityDataset.h"
#include "ChartComponents/Views/Facilities/TimeSeriesPanels.h"
#include "ChartKit/Chart.h"

namespace ChartComponents {

const HeatmapData& heatmapSample() {
    static const HeatmapData data{facilityDataset(), "Count by Capacity", 2005, 2021, 1.5848931924611136, -1, 15};
    return data;
}

// The base class is initialised first, so it reads data.title before the move into m_data empties
// it.
Heatmap::Heatmap(HeatmapData data, ChartStyle style, bool animationsEnabled, QWidget* parent)
    : FacilityPanel(QString::fromStdString(data.title), parent), m_data(std::move(data)), m_style(style),
      m_animationsEnabled(animationsEnabled) {
    setObjectName(QStringLiteral("heatmapPanel"));
    setTitleColor(m_style.textColor);
    m_heatmap = new FacilityHeatmap(m_data.dataPoints, m_data.grid(), this, tr("Capacity Range (MW)"),
                                    m_style.primaryColor.withOpacity(0.2));
    m_heatmap->setObjectName(QStringLiteral("heatmap"));
    m_heatmap->setMinimumHeight(300);
    m_heatmap->yearChart().setYearTitle(tr("Year"));
    if (m_data.startYear != chartStartYear || m_data.endYear != chartEndYear) {
        // setYearTitle() set the key axis afresh; the grid's own years stay its range.
        m_heatmap->yearChart().chart().setKeyRange(
            ChartKit::ValueRange{m_data.startYear - 0.5, m_data.endYear + 0.5});
    }
    auto* frame = new FacilityChartFrame(m_heatmap, m_style.backgroundColor, m_style.cornerRadius, this);
    frame->setObjectName(QStringLiteral("heatmapFrame"));
    setContent(frame);
    connect(&m_heatmap->yearChart(), &YearChart::yearHovered, this, &Heatmap::setHoveredYear);
    setAccessibleName(QString::fromStdString(heatmapLabel(m_data.title)));
    setAccessibleDescription(QString::fromStdString(heatmapValue(m_data.startYear, m_data.endYear)));
    // A virtual call made during the base constructor cannot reach this override, so the chart
    // gets its axis look here, once it exists.
    themeDidChange();
}

// No year clears the band, because setHighlightedYear() then sets an empty list of cells.
void Heatmap::setHoveredYear(std::optional<int> year) {
    m_hoveredYear = year;
    m_heatmap->yearChart().setHighlightedYear(year);
}

void Heatmap::themeDidChange() {
    FacilityPanel::themeDidChange();
    if (m_heatmap != nullptr) applyChartStyleLook(m_heatmap->yearChart().chart(), m_style, theme());
}

} // namespace ChartComponents

#include "moc_Heatmap.cpp"
