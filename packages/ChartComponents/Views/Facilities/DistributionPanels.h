#pragma once

// The facility panels that plot distributions: capacity density against
// longitude or latitude with a quadratic fit and its confidence band
// (ScatterplotPanel), the capacity-density histogram with a normal curve
// scaled to its tallest bar (CapacityDensityDistribution) and the largest
// breakdown categories as ranked bars (BreakdownHistogram). A fit that has
// no finite curve (fewer than three distinct x values) or band (three
// records or fewer) draws none, and a curve over values of no spread is
// left out: the points or bars still show.

#include <optional>
#include <string>
#include <vector>

#include "ChartComponents/Facilities/FacilityBins.h"
#include "ChartComponents/Facilities/Regression.h"
#include "ChartComponents/Views/ChartStyle.h"
#include "ChartComponents/Views/Facilities/FacilityPanel.h"
#include "ChartKit/Math/ValueRange.h"

namespace ChartKit {
class BandSeries;
class BarSeries;
class BubbleSeries;
class Chart;
class LineSeries;
} // namespace ChartKit

namespace ChartComponents {

enum class GeographicalCoordinateKind { longitude, latitude };

constexpr auto codingEnumeration(GeographicalCoordinateKind) {
    return Coding::stringEnumeration<GeographicalCoordinateKind>(
        "GeographicalCoordinateKind",
        {{GeographicalCoordinateKind::longitude, "Longitude"}, {GeographicalCoordinateKind::latitude, "Latitude"}});
}

struct ScatterplotPanelData {
    std::vector<ChartDataPoint> dataPoints;
    std::string title;
    GeographicalCoordinateKind coordinateKind = GeographicalCoordinateKind::longitude;
    BreakdownCategory breakdownField = BreakdownCategory::technology;

    static const ScatterplotPanelData& sample();

    static constexpr std::string_view codingTypeName = "ScatterplotPanelData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("dataPoints", &ScatterplotPanelData::dataPoints),
        Coding::field("title", &ScatterplotPanelData::title),
        Coding::field("coordinateKind", &ScatterplotPanelData::coordinateKind),
        Coding::field("breakdownField", &ScatterplotPanelData::breakdownField));
};

// The coordinate of a facility and the x domain of each kind: longitudes
// −125…−68, latitudes 25…50.
double facilityCoordinate(const ChartDataPoint& point, GeographicalCoordinateKind kind);
ChartKit::ValueRange coordinateDomain(GeographicalCoordinateKind kind);

class ScatterplotPanel : public FacilityPanel {
    Q_OBJECT

public:
    explicit ScatterplotPanel(ScatterplotPanelData data, ChartStyle style = ChartStyle::themed(),
                              bool animationsEnabled = false, QWidget* parent = nullptr);
    const ScatterplotPanelData& data() const { return m_data; }
    GeographicalCoordinateKind selectedCoordinate() const { return m_selected; }
    void selectCoordinate(GeographicalCoordinateKind kind);
    const ConfidenceInterval& interval() const { return m_interval; }
    ChartKit::Chart& chart() const { return *m_chart; }
    const ChartStyle& style() const { return m_style; }
    void themeDidChange() override;

private:
    ScatterplotPanelData m_data;
    ChartStyle m_style;
    GeographicalCoordinateKind m_selected;
    ConfidenceInterval m_interval;
    ChartKit::Chart* m_chart = nullptr;
    ChartKit::BandSeries* m_band = nullptr;
    ChartKit::LineSeries* m_curve = nullptr;
    ChartKit::BubbleSeries* m_points = nullptr;
};

struct CapacityDensityDistributionData {
    std::vector<ChartDataPoint> dataPoints;
    // Megawatts per square metre; densities at or above it are left out.
    double densityUpperBound = 0.00015;

    std::vector<double> capacityDensities() const { return ChartComponents::capacityDensities(dataPoints, densityUpperBound); }
    static const CapacityDensityDistributionData& preview();
};

class CapacityDensityDistribution : public FacilityPanel {
    Q_OBJECT

public:
    explicit CapacityDensityDistribution(CapacityDensityDistributionData data,
                                         ChartStyle style = ChartStyle::themed(), QWidget* parent = nullptr);
    const std::vector<DensityBin>& bins() const { return m_bins; }
    const DensityCurve& curve() const { return m_curve; }
    ChartKit::Chart& chart() const { return *m_chart; }

private:
    CapacityDensityDistributionData m_data;
    std::vector<DensityBin> m_bins;
    DensityCurve m_curve;
    ChartKit::Chart* m_chart = nullptr;
};

struct BreakdownHistogramData {
    std::vector<ChartDataPoint> dataPoints;
    BreakdownCategory breakdownCategory = BreakdownCategory::technology;
    std::string title;
    std::int64_t maxItems = 7;

    std::vector<CategoryCount> displayedCategories() const {
        return ChartComponents::displayedCategories(dataPoints, breakdownCategory, maxItems);
    }
    static const BreakdownHistogramData& sample();

    static constexpr std::string_view codingTypeName = "BreakdownHistogramData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("dataPoints", &BreakdownHistogramData::dataPoints),
        Coding::field("breakdownCategory", &BreakdownHistogramData::breakdownCategory),
        Coding::field("title", &BreakdownHistogramData::title),
        Coding::field("maxItems", &BreakdownHistogramData::maxItems));
};

class BreakdownHistogram : public FacilityPanel {
    Q_OBJECT

public:
    explicit BreakdownHistogram(BreakdownHistogramData data, ChartStyle style = ChartStyle::themed(),
                                bool animationsEnabled = false, QWidget* parent = nullptr);
    const std::vector<CategoryCount>& shown() const { return m_shown; }
    const ChartStyle& style() const { return m_style; }
    bool animationsEnabled() const { return m_animationsEnabled; }
    // A click on the chart highlights the most frequent category, a second clears it.
    std::optional<std::string> selectedCategory() const { return m_selected; }
    void toggleHighlight();
    ChartKit::Chart& chart() const { return *m_chart; }
    void themeDidChange() override;

private:
    void showBars();

    BreakdownHistogramData m_data;
    ChartStyle m_style;
    bool m_animationsEnabled = false;
    std::vector<CategoryCount> m_shown;
    std::optional<std::string> m_selected;
    ChartKit::Chart* m_chart = nullptr;
    ChartKit::BarSeries* m_bars = nullptr;
};

} // namespace ChartComponents
