/*
 * Groups a flat list of facilities into the numbers the panels draw. For the heatmap, a grid
 * becomes logarithmic edges, the edges become a full table of cells, and each facility is filed by
 * its position in the list; a record for writing is later made from a cell and that same list. For
 * the histogram, densities are filtered, binned, and then passed with their bins to the curve fit,
 * so these steps must run in that order on the same values. Yearly totals and category counts
 * gather in ordered maps, which fixes the order of their results. The functions keep no state
 * between calls.
 */
#include "ChartComponents/Facilities/FacilityBins.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace ChartComponents {

namespace {

// The smallest of 1, 2 and 5 times a power of ten that is at least `raw`.
double niceDensityStride(double raw) {
    // `raw` must be above 0 for the logarithm. For 0.037 the magnitude is 0.01, and the first
    // multiple that reaches it is 0.05; for 0.07 the factor 10 is needed and gives 0.1.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * magnitude >= raw) return factor * magnitude;
    }
    return 10 * magnitude;
}

} // namespace

HeatmapBinRecord HeatmapBinRecord::of(const HeatmapBin& bin, std::span<const ChartDataPoint> points) {
    // The count is the bin's own, while positions beyond the end of `points` are skipped below.
    // The two agree when `points` is the list the bin was counted over; with another list the
    // positions would name other facilities.
    HeatmapBinRecord record{bin.key, bin.capacityLo, bin.capacityHi, static_cast<std::int64_t>(bin.count()), {}};
    record.dataPoints.reserve(bin.members.size());
    for (const std::size_t member : bin.members) {
        if (member < points.size()) record.dataPoints.push_back(points[member]);
    }
    return record;
}

std::vector<double> heatmapLogEdges(const CapacityHeatmapGrid& grid) {
    std::vector<double> edges;
    if (grid.endExponent < grid.startExponent) return edges;
    // Subtracted as doubles because the difference of two extreme 64-bit exponents would overflow.
    const double count = static_cast<double>(grid.endExponent) - static_cast<double>(grid.startExponent) + 1;
    // The extra 1 is there because a row of N bands has N + 1 edges.
    if (count > static_cast<double>(maximumHeatmapCells) + 1) return edges;
    edges.reserve(static_cast<std::size_t>(count));
    // The end test sits inside the loop, after the push, so the last edge is included and `e` is
    // never advanced past endExponent, even when that is the largest 64-bit value.
    for (std::int64_t e = grid.startExponent;; ++e) {
        edges.push_back(std::log(std::pow(grid.base, static_cast<double>(e))));
        if (e == grid.endExponent) break;
    }
    return edges;
}

std::int64_t heatmapBandIndex(std::span<const double> logEdges, double capacityDC) {
    const double c = std::log(capacityDC);
    for (std::size_t k = 0; k < logEdges.size(); ++k) {
        // Band k - 1 covers capacities above edge k - 1, up to and including edge k. On the
        // default grid 90 first meets edge 11, which is 100, and so lands in band 10, from about
        // 63.1 to 100. Anything below the lowest edge, including 0 with its logarithm of minus
        // infinity, joins band 0.
        if (logEdges[k] >= c) return k >= 2 ? static_cast<std::int64_t>(k) - 1 : 0;
    }
    // The size is made signed before subtracting, so fewer than two edges give a negative result
    // instead of wrapping round. heatmapBins() drops negative bands.
    return static_cast<std::int64_t>(logEdges.size()) - 2;
}

tl::expected<std::vector<HeatmapBin>, std::string> heatmapBins(std::span<const ChartDataPoint> points,
                                                               const CapacityHeatmapGrid& grid) {
    if (grid.endYear < grid.startYear) return tl::unexpected(std::string("The last year comes before the first."));
    if (grid.endExponent < grid.startExponent) {
        return tl::unexpected(std::string("The highest capacity exponent is below the lowest."));
    }
    // The finite test also catches NaN, which would pass the comparison. A base above 1 is what
    // makes the edges ascend, as the band search needs.
    if (!std::isfinite(grid.base) || grid.base <= 1) {
        return tl::unexpected(std::string("The capacity base must be a number above 1."));
    }
    // Counted in floating point, so spans from decoded data cannot overflow.
    const double years = static_cast<double>(grid.endYear) - static_cast<double>(grid.startYear) + 1;
    // No 1 is added, unlike for the years: years are counted inclusively, while bands lie between
    // edges. The default exponents -1 to 15 make 17 edges and 16 bands.
    const double bands = static_cast<double>(grid.endExponent) - static_cast<double>(grid.startExponent);
    if (years * bands > static_cast<double>(maximumHeatmapCells)) {
        return tl::unexpected("The heatmap would have more than " + std::to_string(maximumHeatmapCells) + " cells.");
    }
    // At least one year is present by now, so the cell limit also bounds the bands, and the edge
    // list comes back complete with one more edge than there are bands.
    const std::vector<double> logEdges = heatmapLogEdges(grid);
    const auto bandCount = static_cast<std::int64_t>(bands);
    const auto yearCount = static_cast<std::int64_t>(years);
    std::vector<HeatmapBin> bins(static_cast<std::size_t>(yearCount * bandCount));
    for (std::int64_t y = 0; y < yearCount; ++y) {
        for (std::int64_t band = 0; band < bandCount; ++band) {
            // Cells lie year after year with the bands side by side, the same layout the filing
            // loop below uses to find a cell. Change both together.
            HeatmapBin& bin = bins[static_cast<std::size_t>(y * bandCount + band)];
            bin.key = {grid.startYear + y, band};
            bin.capacityLo = std::exp(logEdges[static_cast<std::size_t>(band)]);
            bin.capacityHi = std::exp(logEdges[static_cast<std::size_t>(band) + 1]);
        }
    }
    if (bandCount == 0) return bins;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartDataPoint& point = points[i];
        // Must come before the cell position is computed: it keeps the year offset within the
        // table.
        if (point.startYear < grid.startYear || point.startYear > grid.endYear) continue;
        const std::int64_t band = heatmapBandIndex(logEdges, point.capacityDC);
        if (band < 0 || band >= bandCount) continue;
        HeatmapBin& bin = bins[static_cast<std::size_t>((point.startYear - grid.startYear) * bandCount + band)];
        // Stores the position in `points`, not a copy, so the bins are only meaningful next to
        // this list.
        bin.members.push_back(i);
        bin.capacitySum += point.capacityDC / 1000;
    }
    return bins;
}

std::vector<double> capacityDensities(std::span<const ChartDataPoint> points, double upperBound) {
    std::vector<double> densities;
    densities.reserve(points.size());
    for (const ChartDataPoint& point : points) {
        const double density = point.capacityDC / static_cast<double>(point.area);
        // An area of 0 gives infinity, or NaN for 0 / 0, and the finite test drops both. As
        // entries can be dropped, positions in the result need not match those in `points`.
        if (std::isfinite(density) && density < upperBound) densities.push_back(density);
    }
    return densities;
}

std::vector<DensityBin> densityBins(std::span<const double> values) {
    std::vector<DensityBin> result;
    if (values.empty()) return result;
    const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
    const double low = *minimum;
    const double high = *maximum;
    const double span = high - low;
    // 100 values give ceil(6.64) + 1 = 8 bins as the target; rounding the stride up to a nice
    // number can leave fewer.
    const double sturges = std::ceil(std::log2(static_cast<double>(values.size()))) + 1;
    double stride = 0;
    if (span > 0 && std::isfinite(span)) {
        stride = niceDensityStride(span / sturges);
    } else {
        // Equal values have no span to divide, so the stride comes from their size: a tenth of it
        // rounded up to a nice number, or 1 when they are all 0.
        stride = niceDensityStride(low != 0 ? std::abs(low) / 10 : 1);
    }
    // Eight values from 3 to 47 have a target of 4 bins, so 44 / 4 = 11 is rounded up to a stride
    // of 20; the bins then run from 0 to 60.
    const double first = std::floor(low / stride) * stride;
    double last = std::ceil(high / stride) * stride;
    // A lone value lying exactly on a multiple of the stride gives equal ends; one stride is added
    // so it has a bin.
    if (last <= first) last = first + stride;
    // Rounded, not truncated, since the division may come out just below a whole number.
    const auto binCount = std::max<std::int64_t>(1, std::llround((last - first) / stride));
    std::map<std::int64_t, std::int64_t> counts;
    for (const double value : values) {
        const double position = std::floor((value - first) / stride);
        // The clamp matters when the largest value lies on the last edge: with three bins from 0
        // to 60, the value 60 gives position 3 and is put in bin 2.
        const auto index = static_cast<std::int64_t>(std::clamp(position, 0.0, static_cast<double>(binCount - 1)));
        ++counts[index];
    }
    const auto total = static_cast<double>(values.size());
    for (const auto& [index, count] : counts) {
        // Edges are computed from the index, not by repeated addition, so rounding errors do not
        // build up along the axis. The probabilities are shares of all values and add up to 1.
        result.push_back({index, first + static_cast<double>(index) * stride,
                          first + static_cast<double>(index + 1) * stride, static_cast<double>(count) / total});
    }
    return result;
}

double DensityCurve::operator()(double x) const {
    if (!drawable()) return std::numeric_limits<double>::quiet_NaN();
    const double z = (x - mean) / standardDeviation;
    // At x = mean the exponential is 1 and the result is maxProbability. That holds only while the
    // constant here equals the one used for `peak` in densityCurve().
    return scale * (std::exp(z * z * -0.5) / (standardDeviation * 2.5066282746310002));
}

DensityCurve densityCurve(std::span<const double> values, std::span<const DensityBin> bins) {
    DensityCurve curve;
    if (values.empty()) return curve;
    // Two passes: the mean first, then the squared deviations from it. The
    // one-pass form (mean of squares minus square of the mean) loses every
    // digit when the values are close together, and can even leave a small
    // positive spread for values that are all equal. The mean is taken as the
    // first value plus the mean offset from it, so equal values give back
    // that value exactly (a plain sum over the count does not: three times
    // 0.1 sums to a number whose third is not 0.1) and their deviation is
    // exactly 0.
    const double origin = values.front();
    double offsets = 0;
    for (const double value : values) offsets += value - origin;
    const auto n = static_cast<double>(values.size());
    curve.mean = origin + offsets / n;
    double squaredDeviations = 0;
    for (const double value : values) {
        const double deviation = value - curve.mean;
        squaredDeviations += deviation * deviation;
    }
    // Divides by n, not n - 1. For 2, 4 and 6 the mean is 4, the squares sum to 8, and the
    // deviation is the root of 8 / 3, about 1.63.
    curve.standardDeviation = std::sqrt(squaredDeviations / n);
    for (const DensityBin& bin : bins) {
        if (bin.probability > curve.maxProbability) curve.maxProbability = bin.probability;
    }
    const double peak = 1.0 / (curve.standardDeviation * 2.5066282746310002);
    // The scale lifts the curve's peak to the height of the tallest bin. Equal values have
    // deviation 0 and an infinite peak, and an empty bin list has a maxProbability of 0; either
    // way the scale is 0 and drawable() is false.
    curve.scale = std::isfinite(peak) && peak > 0 && curve.standardDeviation > 0 ? curve.maxProbability / peak : 0;
    return curve;
}

std::string_view metricDisplayName(TimeSeriesMetric metric) {
    switch (metric) {
    case TimeSeriesMetric::facilityCount: return "Facility Count";
    case TimeSeriesMetric::capacityGW: return "Capacity (GW)";
    case TimeSeriesMetric::capacityDC: return "DC Capacity (MW)";
    case TimeSeriesMetric::capacityAC: return "AC Capacity (MW)";
    }
    return {};
}

double metricValue(const ChartDataPoint& point, TimeSeriesMetric metric) {
    switch (metric) {
    case TimeSeriesMetric::facilityCount: return point.facilityCount();
    case TimeSeriesMetric::capacityGW: return point.capacityGW();
    case TimeSeriesMetric::capacityDC: return point.capacityDC;
    case TimeSeriesMetric::capacityAC: return point.capacityAC;
    }
    return 0;
}

std::vector<YearBarTotal> yearBarTotals(std::span<const ChartDataPoint> points, BreakdownCategory category,
                                        TimeSeriesMetric metric) {
    // The keys only view the breakdown texts, which must stay alive until the results copy them
    // into strings below. The pair's ordering sorts by year first, then by text.
    std::map<std::pair<std::int64_t, std::string_view>, double> totals;
    for (const ChartDataPoint& point : points) {
        // A new key starts at 0, so a facility whose metric is 0 still creates an entry.
        totals[{point.startYear, breakdownValue(point, category)}] += metricValue(point, metric);
    }
    std::vector<YearBarTotal> result;
    result.reserve(totals.size());
    for (const auto& [key, value] : totals) result.push_back({key.first, std::string(key.second), value});
    return result;
}

std::vector<CategoryCount> categoryCounts(std::span<const ChartDataPoint> points, BreakdownCategory category) {
    std::map<std::string_view, std::int64_t> counts;
    for (const ChartDataPoint& point : points) ++counts[breakdownValue(point, category)];
    std::vector<CategoryCount> result;
    result.reserve(counts.size());
    for (const auto& [value, count] : counts) result.push_back({std::string(value), count});
    // The map hands over the values in byte order, and the stable sort keeps that order among
    // equal counts: b 2, a 2, c 5 comes out as c, a, b.
    std::stable_sort(result.begin(), result.end(),
                     [](const CategoryCount& a, const CategoryCount& b) { return a.count > b.count; });
    return result;
}

std::vector<CategoryCount> displayedCategories(std::span<const ChartDataPoint> points, BreakdownCategory category,
                                               std::int64_t maxItems) {
    auto counts = categoryCounts(points, category);
    // Raised to 0 before the cast, since a negative limit would turn into a huge one. Categories
    // past the limit are dropped, not merged into a remainder entry.
    const auto keep = static_cast<std::size_t>(std::max<std::int64_t>(0, maxItems));
    if (counts.size() > keep) counts.resize(keep);
    return counts;
}

} // namespace ChartComponents
