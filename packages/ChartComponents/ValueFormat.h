#pragma once

// The printf-style number formats that report charts carry in their data
// ("%.0f sales"). A format comes from JSON, so it is used only when it holds
// exactly one floating-point conversion (flags, a width and a precision of at
// most two digits each, then f, F, e, E, g, G, a or A) and nothing else printf
// would read except the literal "%%"; any other format (no conversion, two,
// "%s", "%n", "*", a length modifier) falls back to the default format. The
// number is written in the C locale (a point, no grouping) whatever the
// process locale, as the format's author wrote it.

#include <string>
#include <string_view>

namespace ChartComponents {

class ValueFormat {
public:
    static constexpr std::string_view defaultFormat = "%.1f";

    static bool isAcceptable(std::string_view format);
    // `format` when acceptable, else the default.
    static std::string_view effective(std::string_view format);
    // The value printed with the effective format.
    static std::string format(std::string_view format, double value);
    // The gallery charts' formats may also hold no conversion at all (a
    // word, printed as it stands); otherwise the same rule.
    static bool isAcceptableAtMostOne(std::string_view format);
    static std::string formatAtMostOne(std::string_view format, double value);
};

} // namespace ChartComponents
