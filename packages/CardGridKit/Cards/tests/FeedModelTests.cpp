#include "CardGridKit/Cards/Models/FollowUpsData.h"

#include <gtest/gtest.h>

namespace {

using namespace CardGridCards;

std::vector<FollowUpItem> followUps(int count) {
    std::vector<FollowUpItem> items;
    for (int i = 0; i < count; ++i) {
        items.push_back({std::to_string(i), std::nullopt, "Task " + std::to_string(i), false, false});
    }
    return items;
}

TEST(FollowUps, ShowsAPrefixAndNothingForANegativeLimit) {
    struct Case {
        int items;
        int limit;
        std::size_t shown;
    };
    for (const Case& c : {Case{10, 6, 6}, Case{4, 6, 4}, Case{4, 0, 0}, Case{4, -3, 0}, Case{0, 6, 0}}) {
        const auto shown = FollowUps::shownItems(followUps(c.items), c.limit);
        EXPECT_EQ(shown.size(), c.shown) << c.items << " " << c.limit;
        if (!shown.empty()) {
            EXPECT_EQ(shown.front().id, "0");
        }
    }
}

TEST(FollowUps, ContactTakesTheFirstLineAndMovesTheTitleDown) {
    const FollowUpItem withContact{"1", "Maya Chen", "Send the recap", false, true};
    EXPECT_EQ(FollowUps::firstLine(withContact), "Maya Chen");
    EXPECT_EQ(FollowUps::secondLine(withContact), "Send the recap");
    const FollowUpItem alone{"2", std::nullopt, "Send the recap", false, false};
    EXPECT_EQ(FollowUps::firstLine(alone), "Send the recap");
    EXPECT_EQ(FollowUps::secondLine(alone), std::nullopt);
    const auto samples = FollowUpItem::samples();
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_TRUE(samples[0].isOverdue);
    EXPECT_EQ(samples[0].title, "Send the Q3 proposal recap");
    EXPECT_EQ(samples, FollowUpItem::samples());
}

} // namespace
