/*
 * Finds the largest column count whose columns and gaps fit the available width, trying one column
 * per entry first and then fewer.
 */
#include "ChartKit/Math/LegendLayout.h"

#include <algorithm>
#include <cstddef>

namespace ChartKit {

int legendColumns(const std::vector<double>& entryWidths, double spacing, double available) {
    const auto count = static_cast<int>(entryWidths.size());
    for (int columns = count; columns > 1; --columns) {
        std::vector<double> widths(static_cast<std::size_t>(columns), 0.0);
        for (std::size_t entry = 0; entry < entryWidths.size(); ++entry) {
            double& column = widths[entry % static_cast<std::size_t>(columns)];
            column = std::max(column, entryWidths[entry]);
        }
        // Entries of 50, 30 and 40 with spacing 10 need 140 in three columns but 50 + 30 + 10 = 90
        // in two, so a width of 100 gives 2.
        double total = spacing * (columns - 1);
        for (const double width : widths) {
            total += width;
        }
        if (total <= available) {
            return columns;
        }
    }
    return 1;
}

} // namespace ChartKit
