// Small text helpers the widget templates build their spoken sentences and
// footers with: joining the parts that are present, and whole numbers written
// the way the templates show them.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace PeloxPatternKit::WidgetText {

// The present parts, in order, joined by `separator`; an empty part counts as
// present.
std::string joinPresent(std::initializer_list<std::optional<std::string>> parts, std::string_view separator);

// The number rounded to the nearest whole number, halves away from zero, in
// plain decimal digits (no grouping); none for a number that is not finite.
std::optional<std::string> roundedWhole(double value);
// The number truncated toward zero, in plain decimal digits; none for a
// number that is not finite.
std::optional<std::string> truncatedWhole(double value);

} // namespace PeloxPatternKit::WidgetText
