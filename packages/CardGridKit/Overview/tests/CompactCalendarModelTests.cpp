// The compact calendar card's totals, dots and count text.
#include <gtest/gtest.h>

#include <limits>

#include "CardGridKit/Overview/CompactCalendarModel.h"

namespace CardGridOverview {
namespace {

TEST(CompactCalendarModel, TotalsDotsAndCount) {
    const auto& sample = CompactCalendarData::sample();
    ASSERT_EQ(sample.days.size(), 7u);
    EXPECT_EQ(sample.totalEvents(), 7);
    EXPECT_TRUE(sample.days[2].isToday);
    EXPECT_EQ(sample.days[2].weekdayLabel, "W");
    EXPECT_EQ(sample.days[6].dayNumber, 16);
    EXPECT_EQ(calendarEventCountText(7), "7 events");
    EXPECT_EQ(calendarEventCountText(1), "1 event");
    EXPECT_FALSE(calendarEventCountText(0));
    for (const auto& [count, dots] : {std::pair{5, 3}, std::pair{1, 1}, std::pair{0, 0}, std::pair{-2, 0}, std::pair{3, 3}}) {
        EXPECT_EQ(calendarDotCount(count), dots) << count;
    }
    CompactCalendarData huge{"May", {{"a", "M", 1, false, std::numeric_limits<std::int64_t>::max()},
                                     {"b", "T", 2, false, 5},
                                     {"c", "W", 3, false, -9}}};
    EXPECT_EQ(huge.totalEvents(), std::numeric_limits<std::int64_t>::max()) << "the sum saturates";
    EXPECT_EQ((CompactCalendarData{"May", {}}).totalEvents(), 0);
}

} // namespace
} // namespace CardGridOverview
