#pragma once

// What the facility panels group and count, as plain functions over the
// facility list: the year-by-capacity heatmap cells, the capacity-density
// histogram with its fitted normal curve, the stacked yearly totals by
// breakdown and the category counts of the breakdown histogram.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "ChartComponents/Facilities/FacilityRecord.h"

namespace ChartComponents {

// ---- Heatmap: facilities by start year and logarithmic capacity band ----

// Year columns startYear…endYear; capacity edges base^startExponent …
// base^endExponent, one band between neighbouring edges.
struct CapacityHeatmapGrid {
    std::int64_t startYear = chartStartYear;
    std::int64_t endYear = chartEndYear;
    double base = 1.5848931924611136; // 10^0.2: five bands per factor of ten
    std::int64_t startExponent = -1;
    std::int64_t endExponent = 15;
};

// The most cells a grid may make; a larger grid (from decoded data) is refused.
inline constexpr std::int64_t maximumHeatmapCells = 10'000;

struct HeatmapBinKey {
    std::int64_t year = 0;
    std::int64_t capacityIndex = 0;
    bool operator==(const HeatmapBinKey&) const = default;

    static constexpr std::string_view codingTypeName = "HeatmapBinKey";
    static constexpr auto codingFields = Coding::fields(Coding::field("year", &HeatmapBinKey::year),
                                                        Coding::field("capacityIndex", &HeatmapBinKey::capacityIndex));
};

struct HeatmapBin {
    HeatmapBinKey key;
    double capacityLo = 0;
    double capacityHi = 0;
    // Positions of the cell's facilities in the list, in list order.
    std::vector<std::size_t> members;
    // Sum of the members' DC capacity in gigawatts.
    double capacitySum = 0;
    std::size_t count() const { return members.size(); }
};

// A cell as it is written: its key, its capacity edges, its count and the
// facilities themselves (a bin keeps only their positions in the list, so
// the record is made from the bin and the list it was counted over).
struct HeatmapBinRecord {
    HeatmapBinKey key;
    double capacityLo = 0;
    double capacityHi = 0;
    std::int64_t count = 0;
    std::vector<ChartDataPoint> dataPoints;

    static HeatmapBinRecord of(const HeatmapBin& bin, std::span<const ChartDataPoint> points);

    static constexpr std::string_view codingTypeName = "HeatmapBin";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("key", &HeatmapBinRecord::key), Coding::field("capacityLo", &HeatmapBinRecord::capacityLo),
        Coding::field("capacityHi", &HeatmapBinRecord::capacityHi), Coding::field("count", &HeatmapBinRecord::count),
        Coding::field("dataPoints", &HeatmapBinRecord::dataPoints));
};

// ln(base^e) for e = startExponent…endExponent.
std::vector<double> heatmapLogEdges(const CapacityHeatmapGrid& grid);
// The band of a capacity: the first log edge k at or above ln(capacity) gives
// band k − 1 (0 when k is 0 or 1); above every edge (or NaN) the last band.
std::int64_t heatmapBandIndex(std::span<const double> logEdges, double capacityDC);
// Every cell, year by year and bands ascending within a year, empty cells
// included. Refuses reversed years or exponents, a base that is not finite
// and above 1, and grids of more than maximumHeatmapCells cells.
tl::expected<std::vector<HeatmapBin>, std::string> heatmapBins(std::span<const ChartDataPoint> points,
                                                               const CapacityHeatmapGrid& grid);

// The heatmap panel's data as it is coded: the facilities, a title and the
// grid's year and capacity spans. Decoded spans are checked by heatmapBins().
struct HeatmapData {
    std::vector<ChartDataPoint> dataPoints;
    std::string title;
    std::int64_t startYear = chartStartYear;
    std::int64_t endYear = chartEndYear;
    double base = 1.5848931924611136;
    std::int64_t startExponent = -1;
    std::int64_t endExponent = 15;

    CapacityHeatmapGrid grid() const { return {startYear, endYear, base, startExponent, endExponent}; }

    static constexpr std::string_view codingTypeName = "HeatmapData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("dataPoints", &HeatmapData::dataPoints), Coding::field("title", &HeatmapData::title),
        Coding::field("startYear", &HeatmapData::startYear), Coding::field("endYear", &HeatmapData::endYear),
        Coding::field("base", &HeatmapData::base), Coding::field("startExponent", &HeatmapData::startExponent),
        Coding::field("endExponent", &HeatmapData::endExponent));
};

// ---- Capacity density histogram and its normal curve ----

// capacityDC / area (megawatts per square metre) of each facility, in order,
// when strictly below the bound (so areas of 0 never pass).
std::vector<double> capacityDensities(std::span<const ChartDataPoint> points, double upperBound);

struct DensityBin {
    std::int64_t index = 0;
    double lower = 0;
    double upper = 0;
    double probability = 0;
};

// Automatic bins of a nice stride (1, 2 or 5 times a power of ten) for about
// Sturges' count of bins (⌈log₂ n⌉ + 1), aligned to multiples of the stride;
// a value on an inner edge belongs to the bin above it, the largest value to
// the last bin. Only non-empty bins, by ascending index.
std::vector<DensityBin> densityBins(std::span<const double> values);

struct DensityCurve {
    double mean = 0;
    double standardDeviation = 0;
    double maxProbability = 0;
    double scale = 0;
    // The scaled normal density at x; NaN when the scale is 0.
    double operator()(double x) const;
    // False when the deviation is 0 or not finite: there is no curve to draw.
    bool drawable() const { return scale != 0; }
};

DensityCurve densityCurve(std::span<const double> values, std::span<const DensityBin> bins);

// ---- Yearly totals by breakdown (stacked bars) ----

enum class TimeSeriesMetric { facilityCount, capacityGW, capacityDC, capacityAC };

constexpr auto codingEnumeration(TimeSeriesMetric) {
    return Coding::stringEnumeration<TimeSeriesMetric>("TimeSeriesMetric",
                                                       {{TimeSeriesMetric::facilityCount, "facilityCount"},
                                                        {TimeSeriesMetric::capacityGW, "capacityGW"},
                                                        {TimeSeriesMetric::capacityDC, "capacityDC"},
                                                        {TimeSeriesMetric::capacityAC, "capacityAC"}});
}

std::string_view metricDisplayName(TimeSeriesMetric metric);
double metricValue(const ChartDataPoint& point, TimeSeriesMetric metric);

struct YearBarTotal {
    std::int64_t year = 0;
    std::string breakdown;
    double value = 0;
};

// One total per (start year, breakdown value) that occurs, by year ascending
// and within a year by the breakdown text's byte order.
std::vector<YearBarTotal> yearBarTotals(std::span<const ChartDataPoint> points, BreakdownCategory category,
                                        TimeSeriesMetric metric);

// ---- Breakdown histogram ----

struct CategoryCount {
    std::string value;
    std::int64_t count = 0;
};

// Every distinct value with its count, largest count first, equal counts by
// the value's byte order.
std::vector<CategoryCount> categoryCounts(std::span<const ChartDataPoint> points, BreakdownCategory category);
// The first maxItems of them (none for a negative count).
std::vector<CategoryCount> displayedCategories(std::span<const ChartDataPoint> points, BreakdownCategory category,
                                               std::int64_t maxItems);

} // namespace ChartComponents
