/*
 * Checks the rules that turn feed, inbox, news and workload data into what is listed, labelled or
 * badged. The tests work on plain values without widgets: they build items or take the built-in
 * samples, pass them to the model functions and compare the results, often through a table of
 * cases. Times are passed in as numbers instead of being read from a clock, so the results repeat.
 * Optional results matter throughout, since an empty one means that there is nothing to show or
 * that a raw value is unknown.
 */
#include "CardGridKit/Cards/Models/FollowUpsData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace CardGridCards;

// Ids equal the positions, so a test can tell from the first id where a shown list starts. A count
// of zero gives an empty list.
std::vector<FollowUpItem> followUps(int count) {
    std::vector<FollowUpItem> items;
    for (int i = 0; i < count; ++i) {
        items.push_back({std::to_string(i), std::nullopt, "Task " + std::to_string(i), false, false});
    }
    return items;
}

// The list is cut to the limit from the front and is never padded: 10 items with a limit of 6 give
// 6, and 4 items give 4. A limit of -3 must become 0 before any conversion to std::size_t, where
// it would turn into a huge number.
TEST(FollowUps, ShowsAPrefixAndNothingForANegativeLimit) {
    struct Case {
        int items;
        int limit;
        std::size_t shown;
    };
    for (const Case& c : {Case{10, 6, 6}, Case{4, 6, 4}, Case{4, 0, 0}, Case{4, -3, 0}, Case{0, 6, 0}}) {
        const auto shown = FollowUps::shownItems(followUps(c.items), c.limit);
        EXPECT_EQ(shown.size(), c.shown) << c.items << " " << c.limit;
        // Calling front() on an empty vector is undefined, so the cases that show nothing skip
        // this check.
        if (!shown.empty()) {
            EXPECT_EQ(shown.front().id, "0");
        }
    }
}

// Without a contact the title moves up to the first line, and the second line is std::nullopt
// rather than a repeat of the title.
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
    // Two calls must give equal items, so the samples may not contain anything random or taken
    // from the clock.
    EXPECT_EQ(samples, FollowUpItem::samples());
}

} // namespace

#include "CardGridKit/Cards/Models/FeedData.h"
#include "CardGridKit/Cards/Models/WorkloadData.h"

namespace {

using namespace CardGridCards;

TEST(ActivityFeed, RetryBadgeDividersAndPhases) {
    // The samples are laid out backwards from the time given, so item 1 lies 540 seconds, or nine
    // minutes, before it.
    const auto samples = ActivityFeedItem::samples(1'000'000);
    ASSERT_EQ(samples.size(), 5u);
    EXPECT_EQ(samples[1].timestamp, 1'000'000 - 540);
    EXPECT_EQ(samples[0].duration, 14.0);
    EXPECT_EQ(samples[1].duration, std::nullopt);
    // Attempt 1 is the first try, so the badge starts at 2; zero and negative attempts show none.
    // The first element spells out std::pair so that the type of the list can be deduced.
    for (const auto& [attempt, badge] : {std::pair{-1, false}, {0, false}, {1, false}, {2, true}, {7, true}}) {
        ActivityFeedItem item;
        item.attempt = attempt;
        EXPECT_EQ(ActivityFeed::showsRetryBadge(item), badge) << attempt;
    }
    EXPECT_TRUE(ActivityFeed::hasDividerAfter(samples, 0));
    EXPECT_FALSE(ActivityFeed::hasDividerAfter(samples, 4));
    // The last row is recognised by its id, not its position. Item 0 shares "x" with the last item
    // and so gets no divider, while "y" in the middle keeps its own. Ids should therefore be
    // unique within a feed.
    std::vector<ActivityFeedItem> shared(3);
    shared[0].id = "x";
    shared[1].id = "y";
    shared[2].id = "x";
    EXPECT_FALSE(ActivityFeed::hasDividerAfter(shared, 0));
    EXPECT_TRUE(ActivityFeed::hasDividerAfter(shared, 1));
    EXPECT_EQ(activityPhase("succeeded"), ActivityPhase::succeeded);
    // A word outside the known raw values gives no phase instead of a default, so the caller has
    // to handle the empty result.
    EXPECT_EQ(activityPhase("done"), std::nullopt);
    EXPECT_EQ(rawValue(ActivityPhase::blocked), "blocked");
}

// The age is cut down to whole units, not rounded: 3599 seconds are 59 minutes and 3600 are one
// hour. Two days and 30,000 seconds stay two days. The amount is never negative; the flag is true
// when the time lies ahead, as for 7200.
TEST(RelativeAges, LargestWholeUnitEitherWay) {
    using Unit = RelativeAge::Unit;
    constexpr std::int64_t now = 1'781'000'000;
    struct Case {
        std::int64_t offset;
        RelativeAge age;
    };
    for (const Case& c : {Case{0, {Unit::now, 0, false}}, Case{-30, {Unit::seconds, 30, false}},
                          Case{-120, {Unit::minutes, 2, false}}, Case{-3599, {Unit::minutes, 59, false}},
                          Case{-3600, {Unit::hours, 1, false}}, Case{-86'400, {Unit::days, 1, false}},
                          Case{-2 * 86'400 - 30'000, {Unit::days, 2, false}}, Case{-8 * 86'400, {Unit::weeks, 1, false}},
                          Case{-40 * 86'400, {Unit::months, 1, false}}, Case{-400 * 86'400, {Unit::years, 1, false}},
                          Case{7200, {Unit::hours, 2, true}}}) {
        EXPECT_EQ(relativeAge(now + c.offset, now), c.age) << c.offset;
    }
    struct Duration {
        double seconds;
        DurationParts parts;
    };
    // Fractions of a second are dropped, so 7205.9 gives 2 hours, 0 minutes and 5 seconds. A
    // negative duration is treated as zero.
    for (const Duration& d : {Duration{14, {0, 0, 14}}, Duration{96, {0, 1, 36}}, Duration{7205.9, {2, 0, 5}},
                              Duration{0, {0, 0, 0}}, Duration{-3, {0, 0, 0}}}) {
        EXPECT_EQ(durationParts(d.seconds), d.parts) << d.seconds;
    }
}

// At most five messages are listed and the rest are only counted: 12 messages give 5 rows and 7
// more, while 5 give no remainder.
TEST(Inbox, StatesListsAndTheMoreLine) {
    const auto messages = [](int count) {
        std::vector<InboxMessage> list;
        for (int i = 0; i < count; ++i) {
            list.push_back({std::to_string(i), "S", "Subject", std::nullopt});
        }
        return InboxState{InboxState::Loaded{list}};
    };
    struct Case {
        int count;
        std::size_t listed;
        std::int64_t more;
    };
    for (const Case& c : {Case{5, 5, 0}, Case{6, 5, 1}, Case{12, 5, 7}, Case{1, 1, 0}}) {
        EXPECT_EQ(Inbox::listedMessages(messages(c.count)).size(), c.listed) << c.count;
        EXPECT_EQ(Inbox::moreCount(messages(c.count)), c.more) << c.count;
        EXPECT_EQ(Inbox::statusBlock(messages(c.count)), std::nullopt);
    }
    // A loaded but empty inbox has its own status block, so it must not be confused with one that
    // is still loading.
    EXPECT_EQ(Inbox::statusBlock(messages(0)),
              (Inbox::StatusBlock{"envelope.open", "success", "Inbox Zero!", "No unread emails"}));
    EXPECT_EQ(Inbox::statusBlock(InboxState{InboxState::Error{""}}),
              (Inbox::StatusBlock{"exclamationmark.triangle", "error", "", std::nullopt}));
    EXPECT_EQ(Inbox::statusBlock(InboxState{InboxState::SignedOut{}})->title, "Sign in to your mail");
    EXPECT_EQ(Inbox::statusBlock(InboxState{InboxState::NeedsPermission{}})->color, "warning");
    // Loading has no status block, so isLoading() is the way to tell it from a loaded inbox with
    // messages, which has none either.
    EXPECT_EQ(Inbox::statusBlock(InboxState{InboxState::Loading{}}), std::nullopt);
    EXPECT_TRUE(Inbox::isLoading(InboxState{InboxState::Loading{}}));
    EXPECT_FALSE(Inbox::isLoading(messages(0)));
    EXPECT_TRUE(Inbox::listedMessages(InboxState{InboxState::SignedOut{}}).empty());
    EXPECT_EQ(InboxMessage::samples().size(), 4u);
    EXPECT_EQ(InboxMessage::samples()[3].date, 1'780'800'000);
}

TEST(NewsAndResearch, SamplesKeepTheirOrderAndIds) {
    const auto& news = NewsItem::samples();
    ASSERT_EQ(news.size(), 6u);
    // Both calls must return the same object. The ids then stay the same from call to call, which
    // matters to code that matches items by id. Their 36 characters are the length of a UUID in
    // text form.
    EXPECT_EQ(&news, &NewsItem::samples());
    EXPECT_NE(news[0].id, news[1].id);
    EXPECT_EQ(news[0].id.size(), 36u);
    EXPECT_EQ(news[2].points, 378);
    const auto research = ResearchFeedItem::samples();
    ASSERT_EQ(research.size(), 5u);
    EXPECT_TRUE(research[0].isFavorite);
    EXPECT_EQ(research[4].topic, "Retrieval");
}

TEST(Workload, BadgeFooterLabelsAndTheBarsFill) {
    const auto& sample = WorkloadData::sample();
    EXPECT_EQ(Workload::badgeText(sample), "47 active");
    EXPECT_EQ(Workload::footerText(sample), "23 closed this week \u00B7 3 unassigned");
    EXPECT_EQ(Workload::lineLabel(sample.metrics[1]), "Total High Priority Tasks, 14 tasks");
    EXPECT_EQ(Workload::tileLabel(sample.metrics[1]), "High, 14 tasks");
    // The shared sample is const, so the change is made on a copy. A negative unassigned count
    // drops that part of the footer together with its separator dot.
    WorkloadData none = sample;
    none.unassignedCount = -2;
    EXPECT_EQ(Workload::footerText(none), "23 closed this week");
    WorkloadMetricItem one{"low", "Total Low Priority Tasks", "Low", "person.2.fill", 1, WorkloadAccent::low};
    EXPECT_EQ(Workload::lineLabel(one), "Total Low Priority Tasks, 1 tasks");
    struct Case {
        double fraction;
        double fill;
        bool complete;
    };
    // Values outside 0 to 1 are clamped, so 1.4 fills the bar and counts as complete, while 0.99
    // is not rounded up. NaN compares false with every number and needs its own path to 0. Writing
    // 5.0 keeps the division from being done in integers.
    for (const Case& c : {Case{5.0 / 9, 5.0 / 9, false}, Case{1, 1, true}, Case{1.4, 1, true}, Case{0.99, 0.99, false},
                          Case{-0.2, 0, false}, Case{std::nan(""), 0, false}}) {
        EXPECT_DOUBLE_EQ(Workload::clampedFraction(c.fraction), c.fill) << c.fraction;
        EXPECT_EQ(Workload::isComplete(c.fraction), c.complete) << c.fraction;
    }
    EXPECT_EQ(workloadAccent("critical"), WorkloadAccent::critical);
    EXPECT_EQ(workloadAccent("urgent"), std::nullopt);
}

} // namespace
