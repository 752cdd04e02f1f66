// Keeping a caller's selection sound when the items change. The interactive
// templates never select or clear on their own: the caller owns the selection
// and rebuilds the widget. When the caller's filters change the items, a
// selected id may no longer name anything; repairing drops those ids (and
// repeats) so that no hidden item stays selected and reappears later
// unexpectedly. A heat-grid cell stays selectable while its row and column are
// both shown, with or without a value, since placeholders can be picked too.
#pragma once

#include "PeloxPatternKit/Data/HeatGridLayout.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace PeloxPatternKit {

// The ids of `selected` that name one of `available`, in their order, each once.
std::vector<std::string> repairSelection(std::span<const std::string> selected,
                                         std::span<const std::string> available);

std::optional<HeatCellKey> repairHeatSelection(const std::optional<HeatCellKey>& selected,
                                               std::span<const std::string> rows,
                                               std::span<const std::string> columns);

} // namespace PeloxPatternKit
