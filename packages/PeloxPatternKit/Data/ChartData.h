// The data side of the pattern kit's chart block: the eight chart kinds, one
// observation (ChartSample), the check of a set of observations against a
// kind (the message the block shows in place of a chart that cannot be drawn)
// and the mean the average line uses.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace PeloxPatternKit {

enum class ChartKind { verticalBar, averageBar, horizontalBar, stackedBar, comparisonBar, trend, comparisonTrend, scatter };

inline constexpr std::array<ChartKind, 8> allChartKinds{
    ChartKind::verticalBar, ChartKind::averageBar,      ChartKind::horizontalBar, ChartKind::stackedBar,
    ChartKind::comparisonBar, ChartKind::trend, ChartKind::comparisonTrend, ChartKind::scatter};

std::string_view rawValue(ChartKind kind);
// Exact match of a raw value ("trend"), else none.
std::optional<ChartKind> chartKindFromRaw(std::string_view raw);
// The kind's display name ("Vertical bars"); the plot's accessibility label.
std::string_view title(ChartKind kind);
bool allowsMultipleSeries(ChartKind kind);

struct ChartSample {
    std::string id;
    std::string category;
    std::string series;
    double value = 0;
    // The numeric horizontal position; scatter plots need it, others ignore it.
    std::optional<double> position;

    bool operator==(const ChartSample&) const = default;
};

namespace ChartData {

// The first rule the samples break, in this order, with its message; none when
// they suit the kind:
// 1. unique ids; 2. finite values and positions; 3. scatter: a position for
// every sample; 4. single-series kinds (scatter included): one series;
// 5. every kind but scatter: one value per category and series.
std::optional<std::string> validationMessage(std::span<const ChartSample> samples, ChartKind kind);

// The mean of the values (each divided by the count, summed in order); none
// for no samples or any value that is not finite.
std::optional<double> average(std::span<const ChartSample> samples);

} // namespace ChartData

} // namespace PeloxPatternKit
