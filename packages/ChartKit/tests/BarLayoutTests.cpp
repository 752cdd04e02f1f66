// Grouped bars share their key's band slot by slot; stacked bars pile each
// sign on its own from zero in series order, skipping entries that are not
// numbers; range bars keep their range in every mode.
#include "ChartKit/Math/BarLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using ChartKit::BarMode;
using ChartKit::BarSegment;
using ChartKit::BarSeriesInput;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Just the two ends of a segment, compared exactly so that EXPECT_EQ can check whole layouts; the
// expected ends are small whole numbers, which doubles hold exactly.
struct Span {
    double from;
    double to;
    bool operator==(const Span&) const = default;
};

// Keeps one inner list per series, even an empty one, so positions in the result match the input
// series. The ends keep their order, so a downward bar stays {0, -1}.
std::vector<std::vector<Span>> spans(const std::vector<std::vector<BarSegment>>& layout) {
    std::vector<std::vector<Span>> result;
    for (const auto& series : layout) {
        result.emplace_back();
        for (const BarSegment& segment : series) {
            result.back().push_back({segment.from, segment.to});
        }
    }
    return result;
}

// Key 1 shows the two piles: -1 and -2 give {0, -1} and {-1, -3}, while the 5 after them starts
// from zero as the first positive value there.
TEST(BarLayout, StackedBarsPileEachSignFromZeroInSeriesOrder) {
    const std::vector<double> keys{0, 1, 2};
    const std::vector<double> first{2, -1, nan};
    const std::vector<double> second{3, -2, 4};
    const std::vector<double> third{-1, 5, inf};
    const std::vector<BarSeriesInput> input{{keys, first, {}}, {keys, second, {}}, {keys, third, {}}};

    const auto layout = ChartKit::layoutBars(input, BarMode::stacked, 1, 0.8);
    const std::vector<std::vector<Span>> expected{
        {{0, 2}, {0, -1}},            // the not-a-number at key 2 is skipped
        {{2, 5}, {-1, -3}, {0, 4}},   // key 2 starts from zero: nothing below it
        {{0, -1}, {0, 5}},            // negative under zero at key 0; infinity skipped
    };
    EXPECT_EQ(spans(layout), expected);
    // The index is the entry's position in the input arrays; the key centre check below relies on
    // it to look up the key.
    EXPECT_EQ(layout[0][1].index, 1u);
    EXPECT_EQ(layout[1][2].index, 2u);
    for (const auto& series : layout) {
        for (const BarSegment& segment : series) {
            // Band 1 × fill 0.8: stacked bars are not split into slots, so each takes the full
            // width, centred on its key.
            EXPECT_DOUBLE_EQ(segment.keyWidth, 0.8);
            EXPECT_DOUBLE_EQ(segment.keyCentre, keys[segment.index]);
        }
    }
}

TEST(BarLayout, GroupedBarsTakeOneSlotPerSeriesEvenWhereASeriesHasNoValue) {
    const std::vector<double> keys{0, 1};
    const std::vector<double> a{1, 2};
    const std::vector<double> b{nan, 3};
    const std::vector<double> c{4, 5};
    const std::vector<BarSeriesInput> input{{keys, a, {}}, {keys, b, {}}, {keys, c, {}}};

    const auto layout = ChartKit::layoutBars(input, BarMode::grouped, 60, 0.9);
    // 60 × 0.9 = 54 wide, three slots of 18 from key − 27.
    ASSERT_EQ(layout[1].size(), 1u);
    // The first slot runs from -27 to -9, so its centre is -18. The second series lost its entry
    // at key 0, so its only segment belongs to key 1 and sits in the middle slot, centred on 1
    // itself. The third slot at key 1 is centred on 1 + 18 = 19.
    EXPECT_DOUBLE_EQ(layout[0][0].keyCentre, -18);
    EXPECT_DOUBLE_EQ(layout[1][0].keyCentre, 1);
    EXPECT_DOUBLE_EQ(layout[2][1].keyCentre, 19);
    EXPECT_DOUBLE_EQ(layout[2][1].keyWidth, 18);
    EXPECT_EQ(spans(layout)[2], (std::vector<Span>{{0, 4}, {0, 5}}));
}

TEST(BarLayout, RangeBarsKeepTheirRangeAndOverlaidBarsTakeTheWholeBand) {
    const std::vector<double> keys{0, 1};
    const std::vector<double> lows{90, 120};
    const std::vector<double> highs{110, 100};
    const std::vector<double> values{5, 6};
    const std::vector<BarSeriesInput> input{{keys, highs, lows}, {keys, values, {}}};

    // The range bars come first in the input, yet the value bars start from zero in stacked mode
    // too: ranges add nothing to the pile. The second range has its low, 120, above its high, 100,
    // and keeps that order.
    for (const BarMode mode : {BarMode::stacked, BarMode::overlaid}) {
        const auto layout = ChartKit::layoutBars(input, mode, 1, 0.6);
        EXPECT_EQ(spans(layout)[0], (std::vector<Span>{{90, 110}, {120, 100}}));
        EXPECT_EQ(spans(layout)[1], (std::vector<Span>{{0, 5}, {0, 6}}));
        // Two series share the band here, but without slots each is 1 × 0.6 wide and centred on
        // its key.
        EXPECT_DOUBLE_EQ(layout[1][1].keyWidth, 0.6);
        EXPECT_DOUBLE_EQ(layout[1][1].keyCentre, 1);
    }
}

} // namespace
