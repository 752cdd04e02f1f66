// The day's volume profile as the engines read it: the value area's upper and
// lower edges and the prices of its high- and low-volume nodes. Compared field
// by field, the node lists element by element in order; coded with the keys
// "valueHigh", "valueLow", "hvnNodes" and "lvnNodes", all required.
#pragma once

#include "platform/Coding/Field.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace SignalKit {

struct ValueArea {
    double valueHigh = 0;
    double valueLow = 0;
    std::vector<double> hvnNodes;
    std::vector<double> lvnNodes;

    // valueLow <= price <= valueHigh, both edges inside; false when any of the
    // three is not a number.
    bool contains(double price) const { return valueLow <= price && price <= valueHigh; }

    bool operator==(const ValueArea&) const = default;

    static constexpr std::string_view codingTypeName = "ValueArea";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("valueHigh", &ValueArea::valueHigh), Coding::field("valueLow", &ValueArea::valueLow),
        Coding::field("hvnNodes", &ValueArea::hvnNodes), Coding::field("lvnNodes", &ValueArea::lvnNodes));
};

} // namespace SignalKit
