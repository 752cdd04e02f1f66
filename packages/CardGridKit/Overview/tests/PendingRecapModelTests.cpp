// The pending recap card's summary, hidden count and rows for each mix of
// meetings and items.
#include <gtest/gtest.h>

#include "CardGridKit/Overview/PendingRecapModel.h"

namespace CardGridOverview {
namespace {

// Ids and titles come from the loop index, counting from 0, so ids are unique within each list but
// a meeting and an item can share "0". A count of zero leaves that list empty.
PendingRecapData pendingMix(int meetings, int items) {
    PendingRecapData data;
    for (int i = 0; i < meetings; ++i) data.rescheduledMeetings.push_back({std::to_string(i), "Meeting " + std::to_string(i), "9:00"});
    for (int i = 0; i < items; ++i) data.openItems.push_back({std::to_string(i), "Item " + std::to_string(i), "Source"});
    return data;
}

TEST(PendingRecapModel, SummaryCountsAndRows) {
    EXPECT_EQ(pendingSummaryText(PendingRecapData::sample()), "Design sync moved to 2:30 PM");
    EXPECT_EQ(pendingHiddenCount(PendingRecapData::sample()), 2);
    EXPECT_EQ(pendingRows(PendingRecapData::sample()).size(), 2u);
    struct Case {
        int meetings, items;
        std::string summary;
        std::int64_t hidden;
        std::size_t rows;
    };
    // With no meetings the summary counts the items; with meetings it quotes the first one. Five
    // items all count as hidden yet give only three rows. Two meetings give no rows and a hidden
    // count of 1, since the summary already tells the first.
    const Case cases[] = {
        {0, 1, "1 item still open from yesterday", 1, 1},
        {0, 5, "5 items still open from yesterday", 5, 3},
        {2, 0, "Meeting 0 moved to 9:00", 1, 0},
        {0, 0, "0 items still open from yesterday", 0, 0},
    };
    for (const Case& c : cases) {
        const PendingRecapData data = pendingMix(c.meetings, c.items);
        EXPECT_EQ(pendingSummaryText(data), c.summary);
        EXPECT_EQ(pendingHiddenCount(data), c.hidden);
        EXPECT_EQ(pendingRows(data).size(), c.rows);
    }
    // A single meeting without items is enough to make the data non-empty.
    EXPECT_TRUE(pendingMix(0, 0).isEmpty());
    EXPECT_FALSE(pendingMix(1, 0).isEmpty());
}

} // namespace
} // namespace CardGridOverview
