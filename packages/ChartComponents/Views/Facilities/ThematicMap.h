#pragma once

// The facilities on a map of the contiguous United States: the border as a
// thin line in the secondary text colour and one disc per facility, its
// area growing with the DC capacity (0…1,500 MW onto 2…100 square points)
// and its colour naming its breakdown category. The pointer selects the
// facility nearest it (within 0.01 in map coordinates): a black disc (white
// in the dark scheme) marks it and a label above the dot names it, its
// state and its capacity ("Sample Solar Farm 2 (TX) 180 MW").

#include <optional>
#include <vector>

#include "ChartComponents/Facilities/MapProjection.h"
#include "ChartComponents/Views/Facilities/FacilityPanel.h"
#include "ChartComponents/Views/ChartStyle.h"

namespace ChartKit {
class BubbleSeries;
class Chart;
} // namespace ChartKit

namespace ChartComponents {

struct ThematicMapData {
    std::vector<ChartDataPoint> dataPoints;
    BreakdownCategory breakdownField = BreakdownCategory::technology;

    // The facility dataset by technology.
    static const ThematicMapData& preview();
};

// "Name (ST) 180 MW", the capacity with at most one fraction digit in the user's locale.
QString mapSelectionLabel(const ChartDataPoint& point);

class ThematicMap : public FacilityPanel {
    Q_OBJECT

public:
    explicit ThematicMap(ThematicMapData data, ChartStyle style = ChartStyle::themed(), QWidget* parent = nullptr);

    const ThematicMapData& data() const { return m_data; }
    // Selects what lies nearest the map position; none clears the selection.
    void selectAt(std::optional<double> x, std::optional<double> y);
    std::optional<std::size_t> selectedFacility() const { return m_selected; }
    ChartKit::Chart& chart() const { return *m_chart; }

    void themeDidChange() override;
    // The label over the selected facility.
    QLabel* selectionLabel() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSelection();
    void placeLabel();

    ThematicMapData m_data;
    ChartStyle m_style;
    std::vector<MapPosition> m_positions;
    std::optional<std::size_t> m_selected;
    ChartKit::Chart* m_chart = nullptr;
    ChartKit::BubbleSeries* m_selection = nullptr;
    QLabel* m_label = nullptr;
};

} // namespace ChartComponents
