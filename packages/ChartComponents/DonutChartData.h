#pragma once

// The donut chart's data: named parts of a whole. make() sorts the parts by
// value, largest first (stable); decoding keeps the stored order. The first
// part is the leading one: drawn at full strength and named in the subtitle.
// JSON keys are the field names; "title" and a segment's "detail" may be
// missing or null, every other key is required.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <tl/expected.hpp>

#include "platform/Coding/DecodingError.h"
#include "platform/Coding/Field.h"

namespace ChartComponents {

struct DonutSegment {
    std::string label;
    double value = 0;
    std::optional<std::string> detail;

    // The value as "%.1f" prints it.
    std::string formattedValue() const;
    // Segments are the same part when label and value agree; the detail is a note.
    bool sameAs(const DonutSegment& other) const { return label == other.label && value == other.value; }

    static constexpr std::string_view codingTypeName = "DonutChartData.Segment";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("label", &DonutSegment::label), Coding::field("value", &DonutSegment::value),
                       Coding::field("detail", &DonutSegment::detail));
};

struct DonutChartData {
    std::vector<DonutSegment> segments;
    std::optional<std::string> title;
    double innerRadiusRatio = 0.618;
    double segmentSpacing = 1;
    double cornerRadius = 3;
    double inactiveOpacity = 0.3;
    bool showLegend = false;
    bool showSummary = true;
    std::int64_t maxSummaryItems = 3;
    std::string valueFormat = "%.1f";

    // The data with its segments sorted, largest value first.
    static DonutChartData make(std::vector<DonutSegment> segments, std::optional<std::string> title,
                               double innerRadiusRatio, double segmentSpacing, double cornerRadius,
                               double inactiveOpacity, bool showLegend, bool showSummary,
                               std::int64_t maxSummaryItems, std::string valueFormat);
    static DonutChartData sample();
    static tl::expected<DonutChartData, Coding::DecodingError> decode(std::string_view json);
    std::string encode() const;

    double total() const;
    // A segment's share of the total in percent; 0 when the total is not positive.
    double percentage(const DonutSegment& segment) const;
    // At least two positive segments and a positive sum of all values.
    bool hasRenderableData() const;
    // Whether segment `index` is drawn at full strength (it is the leading part).
    bool isLeading(std::size_t index) const;
    // The segments the summary lists.
    std::size_t summaryCount() const;
    // The palette position of segment `index`: that of the first equal segment.
    std::size_t paletteIndex(std::size_t index) const;

    static constexpr std::string_view codingTypeName = "DonutChartData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("segments", &DonutChartData::segments), Coding::field("title", &DonutChartData::title),
        Coding::field("innerRadiusRatio", &DonutChartData::innerRadiusRatio),
        Coding::field("segmentSpacing", &DonutChartData::segmentSpacing),
        Coding::field("cornerRadius", &DonutChartData::cornerRadius),
        Coding::field("inactiveOpacity", &DonutChartData::inactiveOpacity),
        Coding::field("showLegend", &DonutChartData::showLegend),
        Coding::field("showSummary", &DonutChartData::showSummary),
        Coding::field("maxSummaryItems", &DonutChartData::maxSummaryItems),
        Coding::field("valueFormat", &DonutChartData::valueFormat));
};

} // namespace ChartComponents
