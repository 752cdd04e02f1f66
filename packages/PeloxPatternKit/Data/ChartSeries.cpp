/*
 * Arranges samples for drawing in two passes: the first numbers categories and series by first
 * appearance, the second files each value under those numbers. Two passes are needed because the
 * value rows can only be sized once all categories are known.
 */
#include "PeloxPatternKit/Data/ChartSeries.h"

#include <limits>
#include <unordered_map>

namespace PeloxPatternKit {

ChartSeriesSet buildChartSeries(std::span<const ChartSample> samples, ChartKind kind) {
    ChartSeriesSet set;
    std::unordered_map<std::string_view, std::size_t> categoryIndex;
    std::unordered_map<std::string_view, std::size_t> seriesIndex;
    std::vector<std::size_t> sampleCategory(samples.size());
    std::vector<std::size_t> sampleSeries(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const ChartSample& s = samples[i];
        // The current size is the index the new entry is about to take; for a known category
        // try_emplace keeps the earlier index.
        const auto [c, newCategory] = categoryIndex.try_emplace(s.category, set.categories.size());
        if (newCategory) {
            set.categories.push_back(s.category);
        }
        const auto [r, newSeries] = seriesIndex.try_emplace(s.series, set.series.size());
        if (newSeries) {
            set.series.push_back({s.series, {}, {}, {}});
        }
        sampleCategory[i] = c->second;
        sampleSeries[i] = r->second;
    }
    const double missing = std::numeric_limits<double>::quiet_NaN();
    // Samples (Mon, A, 1), (Tue, A, 2), (Mon, B, 3) end as A = {1, 2} and B = {3, NaN}. For
    // scatter plots these rows stay all NaN.
    for (ChartSeriesData& series : set.series) {
        series.values.assign(set.categories.size(), missing);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ChartSeriesData& series = set.series[sampleSeries[i]];
        if (kind == ChartKind::scatter) {
            series.positions.push_back(samples[i].position.value_or(missing));
            series.points.push_back(samples[i].value);
        } else {
            series.values[sampleCategory[i]] = samples[i].value;
        }
    }
    return set;
}

} // namespace PeloxPatternKit
