#pragma once

// The facility panels over start years: stacked bars of a metric per year,
// split by a breakdown (TimeSeriesBars), the installations panel that shows
// two such bar charts (facility count and capacity) or the year-by-capacity
// heatmap, with one hovered year shared by all its charts (TimeSeriesPanel),
// and the heatmap itself (FacilityHeatmap). Every chart spans the facility
// years 2005 to 2021 to the end of 2021, whatever the data hold; the year
// under the pointer is highlighted by a translucent band over its column.

#include <optional>
#include <string>
#include <vector>

#include "ChartComponents/Facilities/FacilityBins.h"
#include "ChartComponents/Views/ChartStyle.h"
#include "ChartComponents/Views/Facilities/FacilityPanel.h"

namespace ChartKit {
class CellSeries;
class Chart;
} // namespace ChartKit

class QLabel;
class QStackedWidget;

namespace ChartComponents {

struct TimeSeriesBarsData {
    std::vector<ChartDataPoint> dataPoints;
    std::string yLabel;
    TimeSeriesMetric metric = TimeSeriesMetric::capacityGW;
    BreakdownCategory breakdownField = BreakdownCategory::technology;
    std::string title;

    std::vector<YearBarTotal> aggregatedBars() const {
        return yearBarTotals(dataPoints, breakdownField, metric);
    }
    // The facility dataset's installed gigawatts by technology.
    static const TimeSeriesBarsData& preview();

    static constexpr std::string_view codingTypeName = "TimeSeriesBarsData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("dataPoints", &TimeSeriesBarsData::dataPoints), Coding::field("yLabel", &TimeSeriesBarsData::yLabel),
        Coding::field("metric", &TimeSeriesBarsData::metric),
        Coding::field("breakdownField", &TimeSeriesBarsData::breakdownField),
        Coding::field("title", &TimeSeriesBarsData::title));
};

// The year a key of a year axis falls in (years sit at whole keys).
std::optional<int> yearAtKey(double key);

// A chart of start years with a highlight band, as the panels use it.
class YearChart : public QWidget {
    Q_OBJECT

public:
    YearChart(const QString& valueLabel, ChartKit::ChartColor highlight, QWidget* parent = nullptr);

    ChartKit::Chart& chart() const { return *m_chart; }
    // The title under the year axis; none when empty.
    void setYearTitle(const QString& title);
    void setHighlightedYear(std::optional<int> year);
    std::optional<int> highlightedYear() const { return m_highlightedYear; }
    // Stacked bars of the totals, one series per breakdown value.
    void setBars(const std::vector<YearBarTotal>& totals, BreakdownCategory category, bool legend);

signals:
    void yearHovered(std::optional<int> year);

private:
    ChartKit::Chart* m_chart = nullptr;
    ChartKit::CellSeries* m_highlight = nullptr;
    std::optional<int> m_highlightedYear;
};

class TimeSeriesBars : public FacilityPanel {
    Q_OBJECT

public:
    explicit TimeSeriesBars(TimeSeriesBarsData data, ChartStyle style = ChartStyle::themed(),
                            bool animationsEnabled = false, QWidget* parent = nullptr);
    const TimeSeriesBarsData& data() const { return m_data; }
    bool animationsEnabled() const { return m_animationsEnabled; }
    YearChart& yearChart() const { return *m_chart; }
    // "Data by Technology from 2005 to 2021": the years the data cover.
    QString summary() const;

private:
    TimeSeriesBarsData m_data;
    ChartStyle m_style;
    bool m_animationsEnabled = false;
    YearChart* m_chart = nullptr;
};

// The heatmap of facility counts by start year and capacity band (log scale).
class FacilityHeatmap : public QWidget {
    Q_OBJECT

public:
    FacilityHeatmap(std::vector<ChartDataPoint> dataPoints, CapacityHeatmapGrid grid, QWidget* parent = nullptr,
                    const QString& capacityTitle = {}, std::optional<ChartKit::ChartColor> highlight = std::nullopt);
    const std::vector<HeatmapBin>& bins() const { return m_bins; }
    YearChart& yearChart() const { return *m_chart; }
    // The line under the chart: what the colours count, or the refusal.
    QString legend() const;
    // The refusal when the grid cannot be drawn, else empty.
    QString error() const { return m_error; }

private:
    std::vector<ChartDataPoint> m_points;
    std::vector<HeatmapBin> m_bins;
    QString m_error;
    YearChart* m_chart = nullptr;
    QLabel* m_legend = nullptr;
};

// The installations panel: "Count and Capacity" (two bar charts) or "Count
// by Capacity" (the heatmap); the hovered year is the panel's and every chart
// highlights it.
class TimeSeriesPanel : public FacilityPanel {
    Q_OBJECT

public:
    TimeSeriesPanel(std::vector<ChartDataPoint> dataPoints, BreakdownCategory breakdownField,
                    ChartStyle style = ChartStyle::themed(), QWidget* parent = nullptr);
    std::optional<int> hoveredYear() const { return m_hoveredYear; }
    void setHoveredYear(std::optional<int> year);
    void showKind(int kind);
    int kind() const;
    YearChart& countChart() const { return *m_count; }
    YearChart& capacityChart() const { return *m_capacity; }
    FacilityHeatmap& heatmap() const { return *m_heatmap; }

private:
    std::optional<int> m_hoveredYear;
    QStackedWidget* m_stack = nullptr;
    YearChart* m_count = nullptr;
    YearChart* m_capacity = nullptr;
    FacilityHeatmap* m_heatmap = nullptr;
};

} // namespace ChartComponents
