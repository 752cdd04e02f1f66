// How many entries a legend under a chart sets side by side: as many as fit
// the width it has, the rest wrapping onto further rows in the same columns
// (a column is as wide as its widest entry). At least one column, however
// narrow the width.
#pragma once

#include <vector>

namespace ChartKit {

int legendColumns(const std::vector<double>& entryWidths, double spacing, double available);

} // namespace ChartKit
