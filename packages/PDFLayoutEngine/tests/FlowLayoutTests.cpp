#include <gtest/gtest.h>

#include <vector>

#include "PDFLayoutEngine/FlowLayout.h"

namespace PDFLayoutEngine {
namespace {

TEST(PDFPageConfigTests, LetterGeometryMatchesTheReportPage) {
    const auto letter = PDFPageConfig::letter();
    EXPECT_EQ(letter.contentWidth(), 504);
    EXPECT_EQ(letter.contentHeight(), 618);
    EXPECT_EQ(letter.contentTop(), 720);
    EXPECT_EQ(letter.contentBottom(), 102);
    EXPECT_EQ(PDFPageConfig::letterScale2().renderScale, 2);
    EXPECT_EQ(PDFPageConfig::a4().size, (PDFPageSize{595, 842}));
}

TEST(FlowLayoutTests, FitRuleKeepsAnItemExactlyAsTallAsTheSpaceLeft) {
    const FlowLayout layout(PDFPageConfig::letter());
    EXPECT_EQ(layout.availableHeight(300), 198);
    EXPECT_TRUE(layout.canFit(198, 300));
    EXPECT_FALSE(layout.canFit(199, 300));
}

struct FlowCase {
    const char* name;
    std::vector<double> rows;
    double cursor;
    bool keepTogether;
    std::vector<FlowChunk> expected;
};

class FlowCases : public testing::TestWithParam<FlowCase> {};

TEST_P(FlowCases, SplitsRowsBetweenPagesWithoutCuttingAny) {
    const auto& c = GetParam();
    EXPECT_EQ(FlowLayout(PDFPageConfig::letter()).flow(c.rows, c.cursor, c.keepTogether), c.expected);
}

// Letter: content from y = 720 down to y = 102, 618 points.
INSTANTIATE_TEST_SUITE_P(Letter, FlowCases, testing::Values(
    FlowCase{"FitsInSpaceLeft", {100, 98}, 300, true, {{false, 0, 2, 300, 198}}},
    FlowCase{"MovesWholeWhenItFitsAFreshPage", {100, 99}, 300, true, {{true, 0, 2, 720, 199}}},
    FlowCase{"SplitsBetweenRowsWhenAllowed", {100, 99}, 300, false,
             {{false, 0, 1, 300, 100}, {true, 1, 1, 720, 99}}},
    FlowCase{"FirstRowTooTallStartsOnNextPage", {250, 10}, 300, false, {{true, 0, 2, 720, 260}}},
    FlowCase{"TallerThanAPageFlowsFromTheCursor", {300, 300, 300}, 720, true,
             {{false, 0, 2, 720, 600}, {true, 2, 1, 720, 300}}},
    FlowCase{"TallerThanAPageStartsMidPageAndContinues", {150, 300, 300}, 300, true,
             {{false, 0, 1, 300, 150}, {true, 1, 2, 720, 600}}},
    FlowCase{"SingleRowTallerThanAPageStaysAloneOnAFreshPage", {700, 10}, 720, true,
             {{false, 0, 1, 720, 700}, {true, 1, 1, 720, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlowLayoutTests, NoRowsGiveNoChunks) {
    EXPECT_TRUE(FlowLayout(PDFPageConfig::letter()).flow({}, 720, true).empty());
}

} // namespace
} // namespace PDFLayoutEngine
