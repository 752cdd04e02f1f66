#pragma once

// The range bar chart's data: per labelled period a bar from its low to its
// high value with a mark at its average, the average over all periods, and
// the switches of the axes, the summary, the average line and its toggle.
// Every number the chart shows as text goes through valueFormat. JSON keys
// are the field names; "title", "subtitle" and an item's "detail" may be
// missing or null.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <tl/expected.hpp>

#include "platform/Coding/DecodingError.h"
#include "platform/Coding/Field.h"

namespace ChartComponents {

struct RangeBarItem {
    std::string label;
    double min = 0;
    double max = 0;
    double average = 0;
    std::optional<std::string> detail;

    double spread() const { return max - min; }

    static constexpr std::string_view codingTypeName = "RangeBarChartData.Item";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("label", &RangeBarItem::label), Coding::field("min", &RangeBarItem::min),
                       Coding::field("max", &RangeBarItem::max), Coding::field("average", &RangeBarItem::average),
                       Coding::field("detail", &RangeBarItem::detail));
};

struct RangeBarChartData {
    std::vector<RangeBarItem> items;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    bool showXAxis = true;
    bool showYAxis = true;
    bool showSummary = true;
    bool showOptions = false;
    bool showGlobalAverage = false;
    std::string valueFormat = "%.0f";

    template <typename Draw>
    static RangeBarChartData sample(Draw draw);
    static tl::expected<RangeBarChartData, Coding::DecodingError> decode(std::string_view json);
    std::string encode() const;

    double globalAverage() const;
    double overallMinimum() const;
    double overallMaximum() const;
    // Texts of the chart: "Avg: 12", "10 - 14" and the average.
    std::string averageAnnotation() const;
    std::string rangeText() const;
    std::string averageText() const;
    // Whether the "Show Average Line" switch is offered.
    bool offersAverageSwitch() const { return showOptions && showGlobalAverage; }
    // Whether the dashed average line shows, given the user's switch.
    bool showsAverageLine(bool userHidAverageLine) const { return showGlobalAverage && !userHidAverageLine; }

    static constexpr std::string_view codingTypeName = "RangeBarChartData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("items", &RangeBarChartData::items), Coding::field("title", &RangeBarChartData::title),
        Coding::field("subtitle", &RangeBarChartData::subtitle),
        Coding::field("showXAxis", &RangeBarChartData::showXAxis),
        Coding::field("showYAxis", &RangeBarChartData::showYAxis),
        Coding::field("showSummary", &RangeBarChartData::showSummary),
        Coding::field("showOptions", &RangeBarChartData::showOptions),
        Coding::field("showGlobalAverage", &RangeBarChartData::showGlobalAverage),
        Coding::field("valueFormat", &RangeBarChartData::valueFormat));
};

template <typename Draw>
RangeBarChartData RangeBarChartData::sample(Draw draw) {
    RangeBarChartData data;
    data.title = "136 Pancakes";
    data.subtitle = "Average daily sales in the last 12 months";
    const char* labels[] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    for (int i = 0; i < 12; ++i) {
        const double base = 100 + 5 * i;
        const double a = draw(20, 40);
        const double b = draw(20, 60);
        const double c = draw(-10, 20);
        data.items.push_back({labels[i], base - a, base + a + b, base + c, std::nullopt});
    }
    data.showXAxis = data.showYAxis = data.showSummary = data.showOptions = true;
    data.showGlobalAverage = false;
    data.valueFormat = "%.0f";
    return data;
}

} // namespace ChartComponents
