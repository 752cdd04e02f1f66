/*
 * Filters a selection down to what is still on offer, returning copies and leaving the input
 * untouched.
 */
#include "PeloxPatternKit/Data/WidgetSelection.h"

#include <algorithm>

namespace PeloxPatternKit {

namespace {

bool contains(std::span<const std::string> names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::vector<std::string> repairSelection(std::span<const std::string> selected,
                                         std::span<const std::string> available) {
    std::vector<std::string> kept;
    for (const std::string& id : selected) {
        // Checking the kept ids as well drops repeats at their second appearance: b, a, b, x
        // against a, b, c gives b, a. Both checks are linear scans, which suits short lists.
        if (contains(available, id) && !contains(kept, id)) {
            kept.push_back(id);
        }
    }
    return kept;
}

std::optional<HeatCellKey> repairHeatSelection(const std::optional<HeatCellKey>& selected,
                                               std::span<const std::string> rows,
                                               std::span<const std::string> columns) {
    // One missing side is enough to drop the whole cell.
    if (selected && contains(rows, selected->row) && contains(columns, selected->column)) {
        return selected;
    }
    return std::nullopt;
}

} // namespace PeloxPatternKit
