/*
 * Turns a card's figure into the texts it shows and speaks and the numeric range it is drawn in.
 * The functions work from their arguments alone and keep no state, so they may be called in any
 * order. A missing value leads to a fixed text, the caller's empty message or the lower bound. The
 * spoken score label takes its display text ready-made and does not format the score again.
 */
#include "PeloxPatternKit/Data/WidgetFigureText.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace PeloxPatternKit::WidgetFigureText {

namespace {

// The number rounded half away from zero, in plain decimal digits; whole
// numbers beyond the 64-bit range still print as their digits.
std::optional<std::string> roundedWhole(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    char buffer[400];
    // Rounding comes first because "%.0f" alone usually sends ties to the even digit, so 2.5 would
    // print as 2 and not 3. The largest double has 309 digits, so 400 characters also hold the
    // sign and the terminator.
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value));
    const std::string text(buffer);
    // A value such as -0.4 rounds to negative zero, which prints with its sign.
    return text == "-0" ? "0" : text;
}

} // namespace

std::string metricAccessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                                     const std::optional<std::string>& alert,
                                     const std::optional<std::string>& detail) {
    return joinPresent({value ? *value + " " + unit : std::string("Nothing measured yet"), alert, detail},
                                   ". ");
}

std::pair<double, double> trendDomain(std::span<const double> values) {
    if (values.empty()) {
        return {0.0, 1.0};
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // The floors keep a flat series from collapsing to a domain of no height. For 10 and 12 the
    // spread is 2 but a fifth of 12 is 2.4, so half is 1.38 and the domain runs from 9.62 to
    // 12.38.
    const double span = std::max({*high - *low, 0.2 * std::fabs(*high), 0.2 * std::fabs(*low), 1.0});
    const double half = span * 0.5 * 1.15;
    const double mid = (*low + *high) * 0.5;
    return {mid - half, mid + half};
}

std::string trendAccessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                                    const std::optional<std::string>& change,
                                    const std::optional<std::string>& detail) {
    // Unlike the metric label, a missing value also silences the change and the detail.
    if (!value) {
        return "No data yet";
    }
    return joinPresent({value, unit, change, detail}, " ");
}

std::string distributionAccessibilityLabel(const std::optional<std::string>& value, const std::string& unit,
                                           const std::optional<std::string>& context,
                                           std::span<const SpokenSegment> segments, const std::string& emptyMessage) {
    if (!value) {
        return emptyMessage;
    }
    std::string spoken;
    for (const auto& segment : segments) {
        if (!spoken.empty()) {
            spoken += ", ";
        }
        spoken += segment.label + " " + segment.displayValue;
    }
    return joinPresent({*value + " " + unit, context, spoken}, ". ");
}

std::string scoreDisplayValue(std::optional<double> score, const std::optional<std::string>& valueText) {
    if (!score) {
        return "\u2014";
    }
    if (valueText) {
        return *valueText;
    }
    return roundedWhole(*score).value_or("\u2014");
}

double scoreGaugeValue(std::optional<double> score, double lower, double upper) {
    // Max before min means that the upper bound wins if the bounds are ever reversed, where
    // std::clamp would be undefined.
    return std::min(std::max(score.value_or(lower), lower), upper);
}

std::string scoreAccessibilityLabel(const std::string& label, std::optional<double> score,
                                    const std::string& displayValue, const std::string& caption,
                                    const std::optional<std::string>& shownDetail,
                                    std::span<const SpokenStat> stats) {
    if (!score) {
        return label + ": nothing yet, " + caption;
    }
    auto text = label + " " + displayValue + ", " + caption;
    if (shownDetail) {
        text += ". " + *shownDetail;
    }
    for (const auto& stat : stats) {
        text += ". " + stat.label + " " + stat.value;
    }
    return text;
}

} // namespace PeloxPatternKit::WidgetFigureText
