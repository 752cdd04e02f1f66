/*
 * Computes the donut's sectors, legend split and spoken text without drawing anything. Sectors and
 * remainder both pass values through donutWeight, so the ring and the folded row count a bad value
 * the same way.
 */
#include "PeloxPatternKit/Data/DonutLayout.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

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
    // An infinite value or an overflowing sum would make the shares zero or NaN, so it too gives
    // no sectors.
    if (!(sum > 0) || !std::isfinite(sum)) {
        return sectors;
    }
    sectors.reserve(values.size());
    double start = 0;
    for (double value : values) {
        // Values 1, 1, 2 sweep 90, 90 and 180 degrees, starting at 0, 90 and 180.
        const double sweep = donutWeight(value) / sum * 360.0;
        sectors.push_back({start, sweep});
        start += sweep;
    }
    return sectors;
}

std::optional<std::size_t> donutLegendCapacity(WidgetBrick brick) {
    switch (brick) {
        case WidgetBrick::sixth: return std::nullopt;
        case WidgetBrick::regular: return 3;
        case WidgetBrick::medium: return 4;
        case WidgetBrick::fullRow: return 6;
    }
    return std::nullopt;
}

DonutLegendPlan planDonutLegend(std::span<const double> values, std::size_t capacity) {
    // With a capacity of 3, four values all get rows; five give 3 rows and a remainder of 2.
    // Folding thus starts at two slices.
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
    // Appended one part at a time: GCC 12 warns falsely about a literal + string chain here.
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
    std::vector<std::optional<std::string>> sliceTexts;
    sliceTexts.reserve(slices.size());
    for (const DonutSpokenSlice& slice : slices) {
        sliceTexts.emplace_back(slice.label + " " + slice.valueText);
    }
    // Here an empty part is dropped as well as an absent one.
    const auto present = [](std::string text) {
        return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
    };
    // The value and unit always lead. An empty slice list, or a context that is absent or empty,
    // becomes an absent part, so joinPresent gets no empty text to put a separator beside.
    return joinPresent({*value + " " + unit, present(joinPresent(sliceTexts, ", ")), present(context.value_or(""))},
                       ". ");
}

} // namespace PeloxPatternKit
