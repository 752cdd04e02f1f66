#include "PeloxPatternKit/Data/DonutLayout.h"

#include "PeloxPatternKit/Data/SpokenText.h"

#include <cmath>

namespace PeloxPatternKit {

double donutWeight(double value) {
    // NaN fails the comparison and lands on 0 with the negatives.
    return value > 0 ? value : 0.0;
}

std::vector<DonutSector> donutSectors(std::span<const double> values) {
    double sum = 0;
    for (double value : values) {
        sum += donutWeight(value);
    }
    std::vector<DonutSector> sectors;
    if (!(sum > 0) || !std::isfinite(sum)) {
        return sectors;
    }
    sectors.reserve(values.size());
    double start = 0;
    for (double value : values) {
        const double sweep = donutWeight(value) / sum * 360.0;
        sectors.push_back({start, sweep});
        start += sweep;
    }
    return sectors;
}

DonutLegendPlan planDonutLegend(std::span<const double> values, std::size_t capacity) {
    if (values.size() <= capacity + 1) {
        return {values.size(), std::nullopt};
    }
    DonutRemainder remainder{values.size() - capacity, 0};
    for (std::size_t i = capacity; i < values.size(); ++i) {
        remainder.sum += donutWeight(values[i]);
    }
    return {capacity, remainder};
}

std::string donutRemainderTitle(std::size_t count) {
    // Appended piece by piece: GCC 12 warns falsely about a literal + string chain here.
    std::string title("+");
    title += std::to_string(count);
    title += " more";
    return title;
}

std::string donutSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                             std::span<const DonutSpokenSlice> slices, const std::optional<std::string>& context,
                             const std::string& emptyMessage) {
    if (!value) {
        return unit + ": " + emptyMessage;
    }
    std::vector<std::string> sliceTexts;
    sliceTexts.reserve(slices.size());
    for (const DonutSpokenSlice& slice : slices) {
        sliceTexts.push_back(slice.label + " " + slice.valueText);
    }
    const std::string candidates[] = {*value + " " + unit, joinedText(sliceTexts, ", "), context.value_or("")};
    std::vector<std::string> parts;
    for (const std::string& part : candidates) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return joinedText(parts, ". ");
}

} // namespace PeloxPatternKit
