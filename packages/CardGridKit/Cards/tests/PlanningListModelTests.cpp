/*
 * Exercises the planning card helpers as functions from plain data, and often a CardSize, to what
 * a card shows. Each test builds its data by hand or takes it from a samples() call, then compares
 * counts, texts or flags. The time-based helpers receive the current time as a number, so fixed
 * values make the results repeatable. Checklist::toggle is the one helper here that is checked for
 * changing its argument in place.
 */
#include "CardGridKit/Cards/Models/PlanningData.h"

#include <gtest/gtest.h>

namespace {

using namespace CardGridCards;
using CardGridKit::CardSize;

TEST(Checklist, TickingFlipsOnlyTheItemAndTwiceRestoresIt) {
    auto items = ChecklistItem::samples();
    ASSERT_EQ(items.size(), 5u);
    // Two separate samples() calls must agree on the id, so sample ids cannot be generated afresh
    // on each call.
    EXPECT_EQ(ChecklistItem::samples()[0].id, items[0].id);
    // A full copy lets the later comparisons cover whole items, not just the completed flag.
    const auto before = items;
    ASSERT_TRUE(Checklist::toggle(items, items[1].id));
    EXPECT_TRUE(items[1].isCompleted);
    for (std::size_t i : {0u, 2u, 3u, 4u}) {
        EXPECT_EQ(items[i], before[i]);
    }
    ASSERT_TRUE(Checklist::toggle(items, items[1].id));
    EXPECT_EQ(items, before);
    // An unknown id must return false and leave the list as it was, which the next comparison
    // confirms.
    EXPECT_FALSE(Checklist::toggle(items, "no such id"));
    EXPECT_EQ(items, before);
}

TEST(PlanningPrefixes, EachSizeShowsItsPrefix) {
    DailyFocusData focus;
    for (int i = 0; i < 10; ++i) {
        focus.tasks.push_back({std::to_string(i), "T", "P", false});
    }
    // The total is deliberately larger than the ten tasks held; the expected counts below follow
    // the list and the size limit, not this number.
    focus.totalTaskCount = 12;
    std::vector<LockInItem> lockIns(7);
    std::vector<NoteSummary> notes(5);
    struct Case {
        CardSize size;
        std::size_t focus;
        std::size_t lockIns;
        std::size_t notes;
        bool project;
    };
    // The lists hold 10, 7 and 5 entries, more than any limit, so the expected counts are the
    // limits themselves: small cuts them to 3, 3 and 2, medium and large to 6, 5 and 3.
    for (const Case& c : {Case{CardSize::small, 3, 3, 2, false}, Case{CardSize::medium, 6, 5, 3, true},
                          Case{CardSize::large, 6, 5, 3, true}}) {
        EXPECT_EQ(DailyFocus::shownTasks(focus, c.size).size(), c.focus);
        EXPECT_EQ(LockIns::shownItems(lockIns, c.size).size(), c.lockIns);
        EXPECT_EQ(Notes::shownNotes(notes, c.size).size(), c.notes);
        EXPECT_EQ(DailyFocus::showsProject(c.size), c.project);
    }
    EXPECT_TRUE(DailyFocus::shownTasks(DailyFocusData{}, CardSize::medium).empty());
    // The first id proves that the cut keeps the start of the list rather than its end.
    EXPECT_EQ(DailyFocus::shownTasks(focus, CardSize::small).front().id, "0");
    EXPECT_EQ(LockIns::shownItems(LockInItem::samples(), CardSize::small).size(), 3u);
    EXPECT_TRUE(LockInItem::samples()[2].isBroken);
}

TEST(FeatureIdeas, TitleDetailsFooterAndTones) {
    FeatureIdeaData data = FeatureIdeaData::sample();
    EXPECT_EQ(FeatureIdeas::shownTitle(data), "Inline diff review inside the build canvas");
    EXPECT_TRUE(FeatureIdeas::showsDetails(data, CardSize::medium));
    EXPECT_FALSE(FeatureIdeas::showsDetails(data, CardSize::small));
    EXPECT_EQ(FeatureIdeas::titleLines(CardSize::small), 2);
    EXPECT_EQ(FeatureIdeas::titleLines(CardSize::large), 3);
    data.title.clear();
    data.details.clear();
    EXPECT_EQ(FeatureIdeas::shownTitle(data), "Untitled Feature");
    EXPECT_FALSE(FeatureIdeas::showsDetails(data, CardSize::large));
    // Only an empty title falls back to the placeholder; blanks count as a title and are shown
    // untrimmed.
    data.title = "   ";
    EXPECT_EQ(FeatureIdeas::shownTitle(data), "   ");
    // The footer needs a pool of at least two: -1, 0 and 1 hide it, 2 and 14 show it. The first
    // entry names std::pair so that the bare braces after it can convert to the same type.
    for (const auto& [pool, footer] : {std::pair{-1, false}, {0, false}, {1, false}, {2, true}, {14, true}}) {
        data.poolCount = pool;
        EXPECT_EQ(FeatureIdeas::showsPoolFooter(data), footer) << pool;
    }
    EXPECT_EQ(cardBadgeTone("warning"), CardBadgeTone::warning);
    // The lookup is case-sensitive, and a name without a tone gives an empty optional instead of a
    // default tone.
    EXPECT_EQ(cardBadgeTone("Warning"), std::nullopt);
    EXPECT_EQ(cardBadgeTone("danger"), std::nullopt);
    for (const auto tone : {CardBadgeTone::neutral, CardBadgeTone::brand, CardBadgeTone::accent, CardBadgeTone::warning,
                            CardBadgeTone::error, CardBadgeTone::success, CardBadgeTone::info}) {
        EXPECT_EQ(cardBadgeTone(rawValue(tone)), tone);
    }
}

TEST(Notes, TrimmedTextDecidesSaveAndContent) {
    struct Case {
        const char* text;
        const char* trimmed;
        bool content;
    };
    // Trimming touches the two ends only: "\n a \n b \n" becomes "a \n b", with the inner line
    // break and its blanks kept. Text made of whitespace alone trims to nothing and has no
    // content.
    for (const Case& c : {Case{"", "", false}, Case{"  \n\t ", "", false}, Case{"  idea\n", "idea", true},
                          Case{"two words ", "two words", true}, Case{"\n a \n b \n", "a \n b", true}}) {
        EXPECT_EQ(Notes::trimmed(c.text), c.trimmed);
        EXPECT_EQ(Notes::hasContent(c.text), c.content);
    }
    EXPECT_EQ(Notes::shownTitle({"1", "", 0}), "Untitled");
    EXPECT_EQ(Notes::quickNotesEditorHeight(CardSize::small), 44);
    EXPECT_EQ(Notes::quickNotesEditorHeight(CardSize::medium), 64);
    EXPECT_EQ(Notes::stickyNoteLines(CardSize::small), 4);
    EXPECT_EQ(Notes::stickyNoteLines(CardSize::medium), 6);
    const auto samples = NoteSummary::samples(1'000'000);
    ASSERT_EQ(samples.size(), 3u);
    // Sample timestamps are offsets from the time passed in; the first lies 1800 before it, at
    // 998,200.
    EXPECT_EQ(samples[0].timestamp, 1'000'000 - 1800);
}

TEST(TaskQueue, OverdueAgainstTheGivenTimeAndDividers) {
    constexpr std::int64_t now = 1'781'000'000;
    const auto samples = TaskQueueItem::samples(now);
    ASSERT_EQ(samples.size(), 5u);
    const bool overdue[] = {true, false, false, false, false};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(TaskQueue::isOverdue(samples[i], now), overdue[i]) << i;
    }
    // One unit on either side of now flips the answer, and an item without a due date is not
    // overdue.
    TaskQueueItem item{"x", "T", "", TaskQueuePriority::low, now - 1};
    EXPECT_TRUE(TaskQueue::isOverdue(item, now));
    item.dueDate = now + 1;
    EXPECT_FALSE(TaskQueue::isOverdue(item, now));
    item.dueDate.reset();
    EXPECT_FALSE(TaskQueue::isOverdue(item, now));
    std::vector<TaskQueueItem> three = {{"a"}, {"b"}, {"c"}};
    EXPECT_TRUE(TaskQueue::hasDividerAfter(three, 0));
    EXPECT_TRUE(TaskQueue::hasDividerAfter(three, 1));
    EXPECT_FALSE(TaskQueue::hasDividerAfter(three, 2));
    // The last item is recognised by its value, not its index: entry 0 matches the final "c", so
    // it gets no divider although two entries follow it.
    std::vector<TaskQueueItem> sharedLast = {{"c"}, {"b"}, {"c"}};
    EXPECT_FALSE(TaskQueue::hasDividerAfter(sharedLast, 0));
    EXPECT_EQ(taskQueuePriority("urgent"), TaskQueuePriority::urgent);
    EXPECT_EQ(taskQueuePriority("Urgent"), std::nullopt);
}

} // namespace
