#pragma once

// The line chart's data: named series of (x, y) points joined by one of seven
// interpolations, an optional emphasised point, and the switches of the axes,
// the legend and the summary row whose entries show each series' last value
// through valueFormat. JSON keys are the field names; "title", "subtitle",
// "highlightPoint", a series' "color" and a point's "label" may be missing or
// null; "interpolationMethod" must be one of the seven names.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <tl/expected.hpp>

#include "platform/Coding/DecodingError.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

namespace ChartComponents {

struct LineDataPoint {
    double x = 0;
    double y = 0;
    std::optional<std::string> label;

    static constexpr std::string_view codingTypeName = "LineChartData.DataPoint";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("x", &LineDataPoint::x), Coding::field("y", &LineDataPoint::y),
                       Coding::field("label", &LineDataPoint::label));
};

struct LineSeriesData {
    std::string name;
    std::vector<LineDataPoint> dataPoints;
    std::optional<std::string> color;

    static constexpr std::string_view codingTypeName = "LineChartData.Series";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("name", &LineSeriesData::name),
                       Coding::field("dataPoints", &LineSeriesData::dataPoints),
                       Coding::field("color", &LineSeriesData::color));
};

enum class InterpolationMethod { linear, monotone, catmullRom, cardinal, stepStart, stepCenter, stepEnd };

constexpr auto codingEnumeration(InterpolationMethod) {
    return Coding::stringEnumeration<InterpolationMethod>(
        "LineChartData.InterpolationMethod",
        {{InterpolationMethod::linear, "linear"},
         {InterpolationMethod::monotone, "monotone"},
         {InterpolationMethod::catmullRom, "catmullRom"},
         {InterpolationMethod::cardinal, "cardinal"},
         {InterpolationMethod::stepStart, "stepStart"},
         {InterpolationMethod::stepCenter, "stepCenter"},
         {InterpolationMethod::stepEnd, "stepEnd"}});
}

struct LineChartData {
    std::vector<LineSeriesData> series;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    bool showXAxis = true;
    bool showYAxis = true;
    bool showLegend = false;
    bool showSummary = true;
    double lineWidth = 2;
    double symbolSize = 30;
    InterpolationMethod interpolationMethod = InterpolationMethod::linear;
    std::optional<LineDataPoint> highlightPoint;
    std::string valueFormat = "%.1f";

    // The sample with its random draws made by `draw(low, high)` (whole numbers, both ends included).
    template <typename Draw>
    static LineChartData sample(Draw draw);
    static tl::expected<LineChartData, Coding::DecodingError> decode(std::string_view json);
    std::string encode() const;

    // At least two points over all series, spread in both x and y.
    bool hasRenderableData() const;
    // The summary entry's value text of series `index`: its last y through
    // valueFormat; none for a series without points.
    std::optional<std::string> lastValueText(std::size_t index) const;

    static constexpr std::string_view codingTypeName = "LineChartData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("series", &LineChartData::series), Coding::field("title", &LineChartData::title),
        Coding::field("subtitle", &LineChartData::subtitle), Coding::field("showXAxis", &LineChartData::showXAxis),
        Coding::field("showYAxis", &LineChartData::showYAxis), Coding::field("showLegend", &LineChartData::showLegend),
        Coding::field("showSummary", &LineChartData::showSummary),
        Coding::field("lineWidth", &LineChartData::lineWidth), Coding::field("symbolSize", &LineChartData::symbolSize),
        Coding::field("interpolationMethod", &LineChartData::interpolationMethod),
        Coding::field("highlightPoint", &LineChartData::highlightPoint),
        Coding::field("valueFormat", &LineChartData::valueFormat));
};

// The emphasis of the summary row: which series is highlighted, if any.
struct LineSeriesEmphasis {
    std::optional<std::string> highlightedSeries;

    // Clicking an entry: the same series again clears the emphasis.
    void toggle(const std::string& name) {
        if (highlightedSeries == name)
            highlightedSeries.reset();
        else
            highlightedSeries = name;
    }
    double opacity(const std::string& name) const { return !highlightedSeries || *highlightedSeries == name ? 1 : 0.3; }
};

template <typename Draw>
LineChartData LineChartData::sample(Draw draw) {
    LineChartData data;
    data.title = "Day + Location with Most Sales";
    data.subtitle = "Sundays in San Francisco";
    LineSeriesData sanFrancisco{"San Francisco", {}, std::nullopt};
    LineSeriesData cupertino{"Cupertino", {}, std::nullopt};
    for (int x = 0; x <= 6; ++x) {
        sanFrancisco.dataPoints.push_back({double(x), 80.0 + draw(-10, 30), std::nullopt});
        cupertino.dataPoints.push_back({double(x), 50.0 + draw(-10, 20), std::nullopt});
    }
    data.series = {sanFrancisco, cupertino};
    data.showXAxis = true;
    data.showYAxis = false;
    data.showLegend = false;
    data.showSummary = true;
    data.lineWidth = 3;
    data.symbolSize = 100;
    data.interpolationMethod = InterpolationMethod::catmullRom;
    data.highlightPoint = LineDataPoint{6, 137, std::nullopt};
    data.valueFormat = "%.0f sales";
    return data;
}

// Points along a Catmull-Rom spline through `xs`/`ys` (alpha 0 uniform, which
// is the cardinal spline of tension 0; 0.5 centripetal), `steps` per span,
// starting and ending on the data points.
void catmullRomCurve(const std::vector<double>& xs, const std::vector<double>& ys, double alpha, int steps,
                     std::vector<double>& outX, std::vector<double>& outY);

} // namespace ChartComponents
