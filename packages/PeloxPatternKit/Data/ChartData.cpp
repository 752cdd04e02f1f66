/*
 * Describes the chart kinds in one table and checks or averages observations. Lookups by kind
 * index the table directly, while the lookup by raw text searches it. validationMessage runs its
 * checks in a fixed order, takes the series rule from the table and stops at the first failure.
 * average tests for finite values itself, so it can be called without validating first.
 */
#include "PeloxPatternKit/Data/ChartData.h"

#include <cmath>
#include <unordered_set>

namespace PeloxPatternKit {

namespace {

// The views point at string literals, so what rawValue and title return stays valid for the whole
// run.
struct KindRow {
    ChartKind kind;
    std::string_view raw;
    std::string_view title;
    bool multipleSeries;
};

// Rows must follow the declaration order of ChartKind, because row() uses the enumerator as the
// index: trend has the value 5 and must be the sixth row. A new kind needs a row here, a larger
// array size and an entry in allChartKinds.
constexpr std::array<KindRow, 8> kindRows{{
    {ChartKind::verticalBar, "verticalBar", "Vertical bars", false},
    {ChartKind::averageBar, "averageBar", "Bars with average", false},
    {ChartKind::horizontalBar, "horizontalBar", "Horizontal bars", false},
    {ChartKind::stackedBar, "stackedBar", "Vertical proportion", true},
    {ChartKind::comparisonBar, "comparisonBar", "Bar comparison", true},
    {ChartKind::trend, "trend", "Trend", false},
    {ChartKind::comparisonTrend, "comparisonTrend", "Trend comparison", true},
    {ChartKind::scatter, "scatter", "Scatter plot", false},
}};

const KindRow& row(ChartKind kind) {
    return kindRows[static_cast<std::size_t>(kind)];
}

} // namespace

std::string_view rawValue(ChartKind kind) { return row(kind).raw; }
std::string_view title(ChartKind kind) { return row(kind).title; }
bool allowsMultipleSeries(ChartKind kind) { return row(kind).multipleSeries; }

// Case counts: "trend" matches, while the display name "Trend" gives none.
std::optional<ChartKind> chartKindFromRaw(std::string_view raw) {
    for (const KindRow& r : kindRows) {
        if (r.raw == raw) {
            return r.kind;
        }
    }
    return std::nullopt;
}

namespace ChartData {

std::optional<std::string> validationMessage(std::span<const ChartSample> samples, ChartKind kind) {
    // Holds views into the samples, not copies. Duplicates collapse, so the ids a, b, a leave 2
    // entries for 3 samples and fail the size comparison.
    std::unordered_set<std::string_view> ids;
    ids.reserve(samples.size());
    for (const ChartSample& sample : samples) {
        ids.insert(sample.id);
    }
    if (ids.size() != samples.size()) {
        return "Each observation needs a unique identifier.";
    }
    for (const ChartSample& sample : samples) {
        // A position that is present must be finite for every kind, even those that don't use it.
        if (!std::isfinite(sample.value) || (sample.position && !std::isfinite(*sample.position))) {
            return "Every chart value must be a finite number.";
        }
    }
    if (kind == ChartKind::scatter) {
        for (const ChartSample& sample : samples) {
            if (!sample.position) {
                return "Scatter plots need a numeric position for every observation.";
            }
        }
    }
    if (!allowsMultipleSeries(kind)) {
        for (const ChartSample& sample : samples) {
            // front() is only reached when there is at least one sample; an empty set passes every
            // check.
            if (sample.series != samples.front().series) {
                return "Choose a comparison chart to display multiple series.";
            }
        }
    }
    if (kind != ChartKind::scatter) {
        // Owns its strings, unlike ids, because the keys are built in the loop. For example ("ab",
        // "c") gives "2:abc" and ("a", "bc") gives "1:abc".
        std::unordered_set<std::string> pairs;
        pairs.reserve(samples.size());
        for (const ChartSample& sample : samples) {
            // The length prefix keeps ("a|b", "c") apart from ("a", "b|c").
            std::string key = std::to_string(sample.category.size()) + ':' + sample.category + sample.series;
            if (!pairs.insert(std::move(key)).second) {
                return "Provide one value per category and series.";
            }
        }
    }
    return std::nullopt;
}

std::optional<double> average(std::span<const ChartSample> samples) {
    if (samples.empty()) {
        return std::nullopt;
    }
    const double count = static_cast<double>(samples.size());
    double mean = 0;
    for (const ChartSample& sample : samples) {
        if (!std::isfinite(sample.value)) {
            return std::nullopt;
        }
        // Dividing before adding keeps large values in range: two values of 1e308 average to
        // 1e308, whereas their plain sum would overflow to infinity.
        mean += sample.value / count;
    }
    return mean;
}

} // namespace ChartData

} // namespace PeloxPatternKit
