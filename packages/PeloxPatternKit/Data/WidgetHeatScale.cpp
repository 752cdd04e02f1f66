/*
 * Sorts values into four levels by three ascending thresholds and writes the matching legend. The
 * constructor settles the thresholds, and both the level lookup and the legend read them from
 * there.
 */
#include "PeloxPatternKit/Data/WidgetHeatScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <charconv>

namespace PeloxPatternKit {

namespace {

std::string roundedText(double threshold) {
    const double rounded = std::round(threshold);  // halves away from zero
    // The cast below is undefined outside the 64-bit range. 2^63 is exact as a double while the
    // largest 64-bit integer is not, hence >= above and < below.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(rounded) || rounded >= limit || rounded < -limit) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, threshold).ptr;
        return std::string(buffer, end);
    }
    return std::to_string(static_cast<std::int64_t>(rounded));
}

} // namespace

WidgetHeatScale::WidgetHeatScale(std::vector<double> thresholds) {
    std::sort(thresholds.begin(), thresholds.end());
    m_thresholds = thresholds.size() == 3 ? std::move(thresholds) : std::vector<double>{25, 40, 60};
}

std::optional<int> WidgetHeatScale::level(std::optional<double> value) const {
    if (!value) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < m_thresholds.size(); ++i) {
        // The comparison is strict, so a value equal to a threshold belongs to the level above:
        // with 25, 40, 60, a value of 25 gives level 1.
        if (m_thresholds[i] > *value) {
            return static_cast<int>(i);
        }
    }
    return 3;
}

std::array<std::string, 4> WidgetHeatScale::legendLabels() const {
    // Fixed indexes rely on the constructor leaving exactly three thresholds.
    const std::string r0 = roundedText(m_thresholds[0]);
    const std::string r1 = roundedText(m_thresholds[1]);
    const std::string r2 = roundedText(m_thresholds[2]);
    return {"<" + r0, r0 + "\u2013" + r1, r1 + "\u2013" + r2, r2 + "+"};
}

} // namespace PeloxPatternKit
