#pragma once

// One utility-scale solar facility of the gallery's dataset, the attribute
// that divides a facility chart into coloured categories, and the three
// facilities that stand in when the dataset file cannot be read. Records code
// as JSON objects with exactly the field names as keys, all required.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

namespace ChartComponents {

struct ChartDataPoint {
    std::int64_t id = 0;
    // Position of the facility's row among all data rows of the file.
    std::int64_t index = 0;
    std::string name;
    std::string state;
    // Site area in square metres.
    std::int64_t area = 0;
    std::int64_t startYear = 0;
    // Megawatts.
    double capacityAC = 0;
    double capacityDC = 0;
    std::string panelAxisType;
    std::string tech;
    double xLongitude = 0;
    double yLatitude = 0;

    // Watts of DC capacity per unit of area; not finite when the area is 0.
    double capacityDensity() const { return capacityDC * 1'000'000 / static_cast<double>(area); }
    double capacityGW() const { return capacityDC / 1000; }
    // Summing it counts facilities.
    double facilityCount() const { return 1; }

    static constexpr std::string_view codingTypeName = "ChartDataPoint";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &ChartDataPoint::id), Coding::field("index", &ChartDataPoint::index),
        Coding::field("name", &ChartDataPoint::name), Coding::field("state", &ChartDataPoint::state),
        Coding::field("area", &ChartDataPoint::area), Coding::field("startYear", &ChartDataPoint::startYear),
        Coding::field("capacityAC", &ChartDataPoint::capacityAC),
        Coding::field("capacityDC", &ChartDataPoint::capacityDC),
        Coding::field("panelAxisType", &ChartDataPoint::panelAxisType), Coding::field("tech", &ChartDataPoint::tech),
        Coding::field("xLongitude", &ChartDataPoint::xLongitude),
        Coding::field("yLatitude", &ChartDataPoint::yLatitude));

    // The three stand-in facilities (in CA, TX and FL), made once.
    static const std::vector<ChartDataPoint>& sampleData();
};

// The facility attribute that splits a chart into categories.
enum class BreakdownCategory { axisType, technology, state };

constexpr auto codingEnumeration(BreakdownCategory) {
    return Coding::stringEnumeration<BreakdownCategory>("BreakdownCategory",
                                                        {{BreakdownCategory::axisType, "axisType"},
                                                         {BreakdownCategory::technology, "technology"},
                                                         {BreakdownCategory::state, "state"}});
}

// "Axis Type", "Technology", "State".
std::string_view breakdownDescription(BreakdownCategory category);
// The facility's value of the attribute: its panel axis type, technology or state.
const std::string& breakdownValue(const ChartDataPoint& point, BreakdownCategory category);
// The attribute's known values in a fixed order, so a category keeps its
// colour (its position) across charts. The state list has no "HI".
std::span<const std::string_view> breakdownDomain(BreakdownCategory category);
// The value's position in the domain, or -1 when it is not listed.
int breakdownDomainIndex(BreakdownCategory category, std::string_view value);

// The span of start years the facility panels cover.
inline constexpr int chartStartYear = 2005;
inline constexpr int chartEndYear = 2021;

} // namespace ChartComponents
