// The heat grid's placement and texts, apart from the drawing.
//
// A cell is named by its (row, column) pair, never by the two names joined
// into one text, so names that contain the joining character cannot make two
// cells share an identity. Every grid position shows the first cell, in the
// given order, whose pair matches; a position without one shows a placeholder
// under the same pair, and cells naming an unknown row or column are never
// drawn. The lookup indexes the cells once by position (linear in cells plus
// positions), where scanning the cells per position would cost rows × columns
// × cells; heatGridLookupByScan is that scan, kept as the reference.
//
// A cell's value shows as its whole number, halves rounded away from zero; a
// value that is not finite or whose whole number does not fit 64 bits is
// treated as no value, so it shows and speaks as "no evidence" instead of
// an arbitrary figure.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace PeloxPatternKit {

struct HeatCellKey {
    std::string row;
    std::string column;
    auto operator<=>(const HeatCellKey&) const = default;
};

// For each position, row by row then column by column (rows × columns of
// them), the index into `cells` of the cell drawn there; none for a
// placeholder.
std::vector<std::optional<std::size_t>> heatGridLookup(std::span<const HeatCellKey> cells,
                                                       std::span<const std::string> rows,
                                                       std::span<const std::string> columns);
std::vector<std::optional<std::size_t>> heatGridLookupByScan(std::span<const HeatCellKey> cells,
                                                             std::span<const std::string> rows,
                                                             std::span<const std::string> columns);

// The value's whole number, none for no value (see above).
std::optional<std::int64_t> heatCellWholeNumber(std::optional<double> value);
// The whole number in decimal, or the placeholder "—".
std::string heatCellText(std::optional<double> value);
// The cell's own label when it has one, else "<row> <column>: " and
// "<n> percent" or "no evidence".
std::string heatCellSpokenLabel(const HeatCellKey& key, std::optional<double> value,
                                const std::optional<std::string>& accessibilityLabel);
// "<value or No value> <unit>" and, when present (even empty), ". " and the caption.
std::string heatGridSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                const std::optional<std::string>& caption);

} // namespace PeloxPatternKit
