// A legend under a chart sets side by side as many entries as fit, in
// columns as wide as their widest entry.
#include "ChartKit/Math/LegendLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LegendLayout, AsManyColumnsAsFitTheWidth) {
    struct Case {
        const char* name;
        std::vector<double> widths;
        double available;
        int columns;
    };
    const std::vector<Case> cases{
        {"all on one row", {60, 60, 60}, 200, 3},
        {"exactly the width", {60, 60, 60}, 60 * 3 + 10 * 2, 3},
        {"one pixel short wraps", {60, 60, 60}, 60 * 3 + 10 * 2 - 1, 2},
        // Two columns: the first holds 100 and 20, the second 20 and 20.
        {"a column as wide as its widest entry", {100, 20, 20, 20}, 100 + 10 + 20, 2},
        {"narrower than one entry", {100, 20}, 50, 1},
        {"no entry", {}, 100, 1},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ChartKit::legendColumns(test.widths, 10, test.available), test.columns) << test.name;
    }
}

} // namespace
