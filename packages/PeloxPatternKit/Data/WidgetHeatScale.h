// The scale that turns a value into one of four colour levels for heat
// grids. Made from three thresholds (sorted ascending; any other count takes
// the standard 25, 40, 60), a value's level is the position of the first
// threshold greater than it, or 3 when none is. The legend names each level's
// range with the thresholds rounded to whole numbers, halves away from zero.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace PeloxPatternKit {

class WidgetHeatScale {
public:
    // The opacity of the tint at levels 0 to 3.
    static constexpr std::array<double, 4> levelOpacities{0.14, 0.32, 0.55, 0.85};

    WidgetHeatScale() : WidgetHeatScale(std::vector<double>{}) {}
    explicit WidgetHeatScale(std::vector<double> thresholds);

    const std::vector<double>& thresholds() const { return m_thresholds; }
    // None for no value, else 0 to 3.
    std::optional<int> level(std::optional<double> value) const;
    // "<25", "25–40", "40–60", "60+" for the standard thresholds. A threshold
    // that is not finite, or whose rounded value leaves the 64-bit range, is
    // written as the decimal text of the number itself.
    std::array<std::string, 4> legendLabels() const;

    bool operator==(const WidgetHeatScale&) const = default;

private:
    std::vector<double> m_thresholds;
};

} // namespace PeloxPatternKit
