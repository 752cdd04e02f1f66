/*
 * Joins the present parts of a sentence and writes finite doubles as whole digits, rounding or
 * truncating first and formatting through one shared helper.
 */
#include "PeloxPatternKit/Data/WidgetText.h"

#include <cmath>
#include <cstdio>

namespace PeloxPatternKit::WidgetText {

std::string joinPresent(std::initializer_list<std::optional<std::string>> parts, std::string_view separator) {
    std::string text;
    bool first = true;
    for (const auto& part : parts) {
        if (!part) {
            continue;
        }
        if (!first) {
            text.append(separator);
        }
        text.append(*part);
        first = false;
    }
    return text;
}

namespace {

// Whole numbers beyond the 64-bit range still print, as their digits.
std::string wholeDigits(double whole) {
    // The largest double has 309 digits before the point, so sign and terminator fit as well.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    std::string text(buffer);
    // Negative values that become zero keep their sign in a double: -0.4 rounds to -0, which would
    // print as "-0".
    return text == "-0" ? "0" : text;
}

} // namespace

std::optional<std::string> roundedWhole(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return wholeDigits(std::round(value));
}

std::optional<std::string> truncatedWhole(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return wholeDigits(std::trunc(value));
}

} // namespace PeloxPatternKit::WidgetText
