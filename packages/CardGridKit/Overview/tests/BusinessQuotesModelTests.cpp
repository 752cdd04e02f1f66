// The business quotes card's record and its count text.
#include <gtest/gtest.h>

#include "CardGridKit/Overview/BusinessQuotesModel.h"
#include "CardGridKit/Overview/GamePlanModel.h"

namespace CardGridOverview {
namespace {

TEST(BusinessQuotesModel, CountTextHasOneFormForEveryCount) {
    const std::pair<std::int64_t, const char*> cases[] = {{7, "7 open"}, {1, "1 open"}, {0, "0 open"}, {-3, "-3 open"},
                                                          {1234567, "1234567 open"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(businessQuotesCountText(count), text) << count;
    }
}

TEST(BusinessQuotesModel, SampleAndEqualityCoverEveryField) {
    const auto& sample = BusinessQuotesData::sample();
    EXPECT_EQ(sample.openCount, 7);
    EXPECT_EQ(sample.formattedPipelineValue, "$48,200");
    EXPECT_EQ(sample.footnote, "Open pipeline");
    auto other = sample;
    EXPECT_EQ(other, sample);
    other.footnote = "Closed";
    EXPECT_NE(other, sample);
    other = sample;
    other.formattedPipelineValue = "$48,201";
    EXPECT_NE(other, sample);
    other = sample;
    other.openCount = 8;
    EXPECT_NE(other, sample);
}

TEST(BusinessQuotesModel, ValueShrinksToSeventyPercentThenIsCut) {
    const struct {
        double text, available, scale;
    } cases[] = {{100, 120, 1.0}, {100, 100, 1.0}, {100, 80, 0.8}, {100, 70, 0.7}, {100, 40, 0.7}, {0, 50, 1.0},
                 {100, -5, 0.7}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(businessQuotesValueScale(c.text, c.available), c.scale) << c.text << " in " << c.available;
    }
}

TEST(GamePlanModel, FollowUpLimitIsTwoBelowMediumAndFiveFromMedium) {
    using CardGridKit::CardSize;
    const std::pair<CardSize, int> cases[] = {{CardSize::tile, 2},  {CardSize::pill, 2},  {CardSize::small, 2},
                                              {CardSize::medium, 5}, {CardSize::large, 5}, {CardSize::fullWidth, 5}};
    for (const auto& [size, limit] : cases) {
        EXPECT_EQ(gamePlanFollowUpLimit(size), limit);
    }
}

} // namespace
} // namespace CardGridOverview
