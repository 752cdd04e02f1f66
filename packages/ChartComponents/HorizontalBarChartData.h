#pragma once

// The horizontal bar chart's data: one bar per named item. make() sorts the
// items by value, largest first (stable); decoding keeps the stored order. At
// most maxDisplayedItems bars are drawn; the total and the average cover all
// items. JSON keys are the field names; "title", "subtitle" and an item's
// "detail" may be missing or null.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <tl/expected.hpp>

#include "platform/Coding/DecodingError.h"
#include "platform/Coding/Field.h"

namespace ChartComponents {

struct HorizontalBarItem {
    std::string name;
    double value = 0;
    std::optional<std::string> detail;

    bool sameAs(const HorizontalBarItem& other) const { return name == other.name && value == other.value; }

    static constexpr std::string_view codingTypeName = "HorizontalBarChartData.Item";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("name", &HorizontalBarItem::name),
                       Coding::field("value", &HorizontalBarItem::value),
                       Coding::field("detail", &HorizontalBarItem::detail));
};

struct HorizontalBarChartData {
    static constexpr std::size_t maxDisplayedItems = 20;

    std::vector<HorizontalBarItem> items;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    bool showXAxis = true;
    bool showYAxis = true;
    bool showSummary = false;
    bool showPlotBackground = true;
    bool highlightFirst = false;
    std::string valueFormat = "%.1f";

    static HorizontalBarChartData make(std::vector<HorizontalBarItem> items, std::optional<std::string> title,
                                       std::optional<std::string> subtitle, bool showXAxis, bool showYAxis,
                                       bool showSummary, bool showPlotBackground, bool highlightFirst,
                                       std::string valueFormat);
    static HorizontalBarChartData sample();
    static tl::expected<HorizontalBarChartData, Coding::DecodingError> decode(std::string_view json);
    std::string encode() const;

    double total() const;
    double average() const;
    std::vector<HorizontalBarItem> displayedItems() const;
    // At least two displayed items whose values are not all one.
    bool hasRenderableData() const;
    // "Showing top 20 of 25" when the list was cut, else nothing.
    std::optional<std::string> cutNotice() const;
    // Whether displayed bar `index` is drawn in full colour.
    bool isEmphasised(std::size_t index) const;

    static constexpr std::string_view codingTypeName = "HorizontalBarChartData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("items", &HorizontalBarChartData::items), Coding::field("title", &HorizontalBarChartData::title),
        Coding::field("subtitle", &HorizontalBarChartData::subtitle),
        Coding::field("showXAxis", &HorizontalBarChartData::showXAxis),
        Coding::field("showYAxis", &HorizontalBarChartData::showYAxis),
        Coding::field("showSummary", &HorizontalBarChartData::showSummary),
        Coding::field("showPlotBackground", &HorizontalBarChartData::showPlotBackground),
        Coding::field("highlightFirst", &HorizontalBarChartData::highlightFirst),
        Coding::field("valueFormat", &HorizontalBarChartData::valueFormat));
};

} // namespace ChartComponents
