/*
 * Pins down how a task outline is laid out, cut to size, judged overdue and labelled. The layout
 * tests feed generated outlines of a chosen length through TaskOutline::layout and shownItems,
 * while the overdue tests use sample data built around a fixed time. The last test covers the text
 * conversions of the status and priority enums in both directions.
 */
#include "CardGridKit/Cards/Models/TaskOutlineData.h"

#include <gtest/gtest.h>

namespace {

using namespace CardGridCards;
using CardGridKit::CardSize;

// Yields items with ids "0" to count - 1 and no due date, so only the number of items varies
// between cases; a count of 0 gives an empty outline.
TaskOutlineData outlineOf(int count) {
    TaskOutlineData data;
    for (int i = 0; i < count; ++i) {
        data.items.push_back({std::to_string(i), "Task", std::nullopt, TaskRowPriority::none, TaskRowStatus::todo,
                              std::nullopt, 0});
    }
    return data;
}

TEST(TaskOutline, LayoutAndPrefixFollowTheSize) {
    struct Case {
        int items;
        CardSize size;
        TaskOutline::Layout layout;
        std::size_t shown;
    };
    using TaskOutline::Layout;
    // Lists stop at 10 rows and tables at 12, so 25 items show 10 at medium and 12 at large, while
    // 3 items are shown in full. An outline without items is laid out as empty at either size, so
    // that check wins over the size.
    for (const Case& c : {Case{25, CardSize::medium, Layout::list, 10}, Case{25, CardSize::large, Layout::table, 12},
                          Case{25, CardSize::fullWidth, Layout::table, 12}, Case{25, CardSize::small, Layout::list, 10},
                          Case{10, CardSize::medium, Layout::list, 10}, Case{12, CardSize::large, Layout::table, 12},
                          Case{3, CardSize::tile, Layout::list, 3}, Case{0, CardSize::large, Layout::empty, 0},
                          Case{0, CardSize::medium, Layout::empty, 0}}) {
        const auto data = outlineOf(c.items);
        EXPECT_EQ(TaskOutline::layout(data, c.size), c.layout) << c.items;
        EXPECT_EQ(TaskOutline::shownItems(data, c.size).size(), c.shown) << c.items;
    }
}

TEST(TaskOutline, OverdueIsJudgedAgainstTheGivenTimeToTheSecond) {
    constexpr std::int64_t now = 1'781'000'000;
    const auto sample = TaskOutlineData::sample(now);
    ASSERT_EQ(sample.items.size(), 5u);
    EXPECT_EQ(sample.overdueCount, 1);
    const bool overdue[] = {true, false, false, false, false};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(TaskOutline::isOverdue(sample.items[i], now), overdue[i]) << i;
    }
    TaskOutlineItem item = sample.items[1];
    item.dueDate = now - 60;
    // Being done does not clear the overdue flag, since only the due date counts. Due at now - 60,
    // the item is late at now but not yet at now - 61.
    item.status = TaskRowStatus::done;
    EXPECT_TRUE(TaskOutline::isOverdue(item, now));
    EXPECT_FALSE(TaskOutline::isOverdue(item, now - 61));
    // The same time must give equal outlines, so sample() may not put random or clock-based values
    // into them.
    EXPECT_EQ(TaskOutlineData::sample(now), TaskOutlineData::sample(now));
    EXPECT_EQ(sample.items[0].projectName, sample.items[2].projectName);
}

TEST(TaskOutline, NamesTitlesAndRawValues) {
    TaskOutlineItem item;
    EXPECT_EQ(TaskOutline::shownName(item), "Untitled");
    item.name = "   ";
    EXPECT_EQ(TaskOutline::shownName(item), "   ");
    for (const auto status : {TaskRowStatus::todo, TaskRowStatus::inProgress, TaskRowStatus::review,
                              TaskRowStatus::blocked, TaskRowStatus::done}) {
        // Each status must survive the trip to its raw text and back, which also means that no two
        // may share a raw text.
        EXPECT_EQ(taskRowStatus(rawValue(status)), status);
    }
    for (const auto priority : {TaskRowPriority::top, TaskRowPriority::high, TaskRowPriority::medium,
                                TaskRowPriority::low, TaskRowPriority::none}) {
        EXPECT_EQ(taskRowPriority(rawValue(priority)), priority);
    }
    EXPECT_EQ(taskRowStatus("Done"), std::nullopt);
    // "urgent" is a valid task queue priority but not an outline one; the two enums have separate
    // vocabularies.
    EXPECT_EQ(taskRowPriority("urgent"), std::nullopt);
    EXPECT_EQ(title(TaskRowStatus::inProgress), "In Progress");
    EXPECT_EQ(shortLabel(TaskRowPriority::medium), "MED");
    EXPECT_EQ(shortLabel(TaskRowPriority::none), "\u2014");
    EXPECT_EQ(symbolName(TaskRowPriority::none), "circle");
}

} // namespace
