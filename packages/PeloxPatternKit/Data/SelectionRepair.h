// Keeping a caller's selection valid when the items of a screen change. The
// screens watch the ids of all items, in order; when that list changes and
// the selected id is no longer among them, the selection is cleared. A search
// takes no part: an item hidden by the search stays selected.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

// The selection after the item ids changed to `ids`: unchanged when absent or
// still present, absent otherwise.
template <typename ID>
std::optional<ID> repairedSelection(const std::optional<ID>& selection, const std::vector<ID>& ids) {
    if (!selection || std::find(ids.begin(), ids.end(), *selection) != ids.end()) {
        return selection;
    }
    return std::nullopt;
}

} // namespace PeloxPatternKit
