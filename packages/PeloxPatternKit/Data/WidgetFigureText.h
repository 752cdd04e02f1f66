// What the one-figure widget templates (metric, trend, distribution, score
// ring) compute besides drawing: the sparkline's vertical domain, the score's
// shown value and its place on the ring, and each card's spoken sentence.
// Pure; any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace PeloxPatternKit::WidgetFigureText {

// "Nothing measured yet" or "<value> <unit>", then the alert and the detail,
// joined by ". ".
std::string metricAccessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                                     const std::optional<std::string>& alert,
                                     const std::optional<std::string>& detail);

// The sparkline's vertical domain: centred on the middle of the values, the
// span their spread, at least a fifth of the larger magnitude and at least 1,
// with 15 % of room; 0 to 1 without values.
std::pair<double, double> trendDomain(std::span<const double> values);

// "No data yet", or value, unit, change and detail (those present) joined by
// single blanks.
std::string trendAccessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                                    const std::optional<std::string>& change,
                                    const std::optional<std::string>& detail);

// A segment as it is spoken: its label and its display value.
struct SpokenSegment {
    std::string label;
    std::string displayValue;
};
// The empty message without a value; else "<value> <unit>", the context and
// the segments ("<label> <value>" joined by ", ", an empty part when there
// are none), joined by ". ".
std::string distributionAccessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                                           const std::optional<std::string>& context,
                                           std::span<const SpokenSegment> segments, const std::string& emptyMessage);

// "—" without a score; else the value text, or the score rounded half away
// from zero ("—" for a score that is not finite).
std::string scoreDisplayValue(std::optional<double> score, const std::optional<std::string>& valueText);
// Where the ring stands: the score (the lower bound without one) clamped into
// the range.
double scoreGaugeValue(std::optional<double> score, double lower, double upper);

struct SpokenStat {
    std::string label;
    std::string value;
};
// Without a score: "<label>: nothing yet, <caption>". With one: "<label>
// <display>, <caption>", ". <detail>" when the detail is shown, then ".
// <stat label> <stat value>" for every stat.
std::string scoreAccessibilityLabel(const std::string& label, std::optional<double> score,
                                    const std::string& displayValue, const std::string& caption,
                                    const std::optional<std::string>& shownDetail,
                                    std::span<const SpokenStat> stats);

} // namespace PeloxPatternKit::WidgetFigureText
