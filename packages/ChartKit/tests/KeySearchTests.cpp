// The read-out lands on the key nearest the pointer, the earlier one on a
// tie; bars take the smallest gap between keys as their band.
#include "ChartKit/Math/KeySearch.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(KeySearch, NearestIndexPicksTheClosestKeyAndTheEarlierOnATie) {
    const std::vector<double> keys{10, 20, 20, 30, 50};
    struct Case {
        double key;
        std::optional<std::size_t> expected;
    };
    const std::vector<Case> cases{
        {-100, 0},       // left of the first
        {10, 0},         // exactly the first
        {14.9, 0},       //
        {15, 0},         // halfway between 10 and 20: the earlier
        {15.1, 1},       // nearer 20: the first of the two equal keys
        {20, 1},         //
        {25, 1},         // halfway between 20 and 30: the earlier run
        {26, 3},         //
        {40, 3},         // halfway between 30 and 50
        {40.5, 4},       //
        {1e9, 4},        // right of the last
        {nan, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChartKit::nearestIndex(keys, c.key), c.expected) << "key " << c.key;
    }
    EXPECT_EQ(ChartKit::nearestIndex({}, 3), std::nullopt);
}

TEST(KeySearch, ExactIndexFindsOnlyEqualKeys) {
    const std::vector<double> keys{1, 2, 2, 4};
    EXPECT_EQ(ChartKit::exactIndex(keys, 2), 1u);
    EXPECT_EQ(ChartKit::exactIndex(keys, 4), 3u);
    EXPECT_EQ(ChartKit::exactIndex(keys, 3), std::nullopt);
    EXPECT_EQ(ChartKit::exactIndex(keys, 5), std::nullopt);
}

TEST(KeySearch, MinimumSpacingIsTheSmallestPositiveGap) {
    EXPECT_EQ(ChartKit::minimumSpacing(std::vector<double>{}), std::nullopt);
    EXPECT_EQ(ChartKit::minimumSpacing(std::vector<double>{5, 5}), std::nullopt);
    EXPECT_EQ(ChartKit::minimumSpacing(std::vector<double>{0, 60, 60, 180, 185}), 5.0);
}

} // namespace
