/*
 * Places cells in a grid and turns their values into shown and spoken text. Both lookups return
 * one entry per position in row-major order, so a caller can address position (r, c) as r × column
 * count + c. The indexed lookup numbers the distinct names, files each cell under its pair of
 * numbers and then reads the positions back. The text functions share one rounding rule, so a
 * cell's drawn and generated spoken figures agree.
 */
#include "PeloxPatternKit/Data/HeatGridLayout.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <cmath>
#include <string_view>
#include <unordered_map>

namespace PeloxPatternKit {

namespace {

// The first position of each name; a repeated name shows what its first
// occurrence shows.
std::unordered_map<std::string_view, std::size_t> firstSlots(std::span<const std::string> names,
                                                             std::vector<std::size_t>& slotOf) {
    // The keys are views into the caller's strings, so the map must not outlive `names`.
    std::unordered_map<std::string_view, std::size_t> slots;
    slots.reserve(names.size());
    slotOf.reserve(names.size());
    for (const std::string& name : names) {
        // The size is read before the insertion, so each new name gets the next free number and a
        // repeat keeps its old one: A, B, A fills slotOf with 0, 1, 0 and leaves two slots.
        const auto [it, added] = slots.try_emplace(name, slots.size());
        slotOf.push_back(it->second);
    }
    return slots;
}

} // namespace

std::vector<std::optional<std::size_t>> heatGridLookup(std::span<const HeatCellKey> cells,
                                                       std::span<const std::string> rows,
                                                       std::span<const std::string> columns) {
    std::vector<std::size_t> rowSlotOf;
    std::vector<std::size_t> columnSlotOf;
    const auto rowSlots = firstSlots(rows, rowSlotOf);
    const auto columnSlots = firstSlots(columns, columnSlotOf);
    // The stride counts distinct columns, not columns.size(); both the write and the read below
    // must use it.
    const std::size_t width = columnSlots.size();

    std::vector<std::optional<std::size_t>> bySlot(rowSlots.size() * width);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto row = rowSlots.find(cells[i].row);
        const auto column = columnSlots.find(cells[i].column);
        // With no rows or no columns every cell leaves here, so the empty bySlot is never indexed.
        if (row == rowSlots.end() || column == columnSlots.end()) {
            continue;
        }
        std::optional<std::size_t>& slot = bySlot[row->second * width + column->second];
        // Keeps the earliest cell of a duplicated pair, as the scan does by stopping at its first
        // match.
        if (!slot) {
            slot = i;
        }
    }

    std::vector<std::optional<std::size_t>> positions;
    positions.reserve(rows.size() * columns.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // With rows A, B and columns X, Y, X the width is 2, so B under the second X reads
            // slot 1 × 2 + 0 = 2, the same as B under the first X.
            positions.push_back(bySlot[rowSlotOf[r] * width + columnSlotOf[c]]);
        }
    }
    return positions;
}

std::vector<std::optional<std::size_t>> heatGridLookupByScan(std::span<const HeatCellKey> cells,
                                                             std::span<const std::string> rows,
                                                             std::span<const std::string> columns) {
    std::vector<std::optional<std::size_t>> positions;
    positions.reserve(rows.size() * columns.size());
    for (const std::string& row : rows) {
        for (const std::string& column : columns) {
            std::optional<std::size_t> found;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i].row == row && cells[i].column == column) {
                    found = i;
                    break;
                }
            }
            positions.push_back(found);
        }
    }
    return positions;
}

std::optional<std::int64_t> heatCellWholeNumber(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    const double rounded = std::round(*value);
    // 2^63 is exactly representable; every double below it converts safely.
    constexpr double limit = 9223372036854775808.0;
    // The bounds differ because -2^63 fits the integer type and 2^63 does not; converting a double
    // outside the range is undefined, so this test must come before the cast.
    if (rounded >= limit || rounded < -limit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

std::string heatCellText(std::optional<double> value) {
    const auto whole = heatCellWholeNumber(value);
    return whole ? std::to_string(*whole) : std::string(widgetPlaceholder);
}

std::string heatCellSpokenLabel(const HeatCellKey& key, std::optional<double> value,
                                const std::optional<std::string>& accessibilityLabel) {
    if (accessibilityLabel) {
        return *accessibilityLabel;
    }
    const auto whole = heatCellWholeNumber(value);
    return key.row + " " + key.column + ": " + (whole ? std::to_string(*whole) + " percent" : "no evidence");
}

std::string heatGridSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                const std::optional<std::string>& caption) {
    // A missing value still carries the unit, as in "No value %".
    return joinPresent({value.value_or("No value") + " " + unit, caption}, ". ");
}

} // namespace PeloxPatternKit
