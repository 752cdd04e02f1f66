// The filter model's own operations and ready-made filters: the logic's
// raw values, toggling and clearing the state (the logic stays), the count
// and description of active filters, list filtering beside tree filtering,
// and the date, value, tag and assignee filters with an injected clock and
// zone (around midnight, on the first day of the week).
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"
#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;
using namespace std::chrono;

// Turns a wall-clock time in the zone into an instant, so the date table can be written in local
// time. With Kolkata 5 hours 30 minutes ahead of UTC, 00:10 on 4 March becomes 18:40 UTC on 3
// March.
Clock::Instant presetLocal(const SignalKit::MarketTimeZone& zone, year_month_day day, int hour, int minute) {
    return zone.toInstant(SignalKit::LocalTime{local_days{day} + hours(hour) + minutes(minute)});
}

// The steps share one configuration and build on each other: each toggle and clear starts from the
// state left by the line before, so moving one changes the expectations after it.
TEST(OutlineFilterModel, LogicStateCountsAndDescriptions) {
    EXPECT_EQ(OutlineFilterLogics::rawValue(OutlineFilterLogic::and_), "AND");
    EXPECT_EQ(OutlineFilterLogics::displayName(OutlineFilterLogic::or_), "Match Any");
    EXPECT_EQ(OutlineFilterLogics::fromRawValue("OR"), OutlineFilterLogic::or_);
    // Parsing matches the raw value exactly. Lower case fails, and so does "ANY", because "Match
    // Any" is the display name of or_ while its raw value is "OR".
    EXPECT_FALSE(OutlineFilterLogics::fromRawValue("or"));
    EXPECT_FALSE(OutlineFilterLogics::fromRawValue("ANY"));

    OutlineFilterConfiguration config = OutlineFilterConfiguration::standard();
    config.setLogic(OutlineFilterLogic::or_);
    EXPECT_FALSE(config.state.isActive()) << "the logic alone is not a filter";
    EXPECT_EQ(config.activeFiltersDescription(), "No filters");
    config.toggleFilter("is_leaf");
    config.toggleFilter("completed");
    EXPECT_EQ(config.activeFiltersDescription(), "Completed, Leaf Items") << "menu order, not the order switched on";
    // Toggling an id that is on removes it again, which leaves "completed" as the single active
    // filter.
    config.toggleFilter("is_leaf");
    EXPECT_EQ(config.activeFilterCount(), 1);
    // "completed" is still on here, so clearAll has both a filter id and a search text to drop.
    config.setSearchText(" ");
    config.clearAll();
    EXPECT_FALSE(config.state.isActive());
    EXPECT_EQ(config.state.logic, OutlineFilterLogic::or_) << "clearing keeps the logic";

    config.toggleFilter("nobody");
    config.toggleFilter("nothing");
    // The count is taken from the ids in the state, known or not, while the description looks up
    // the names of available filters. That is why two unknown ids count as 2 and yet describe as
    // an empty text.
    EXPECT_EQ(config.activeFilterCount(), 2);
    EXPECT_EQ(config.activeFiltersDescription(), "") << "ids naming no filter describe as nothing";
    EXPECT_EQ(OutlineFilterPredicate::leafItems().systemImage, "doc.fill");
}

TEST(OutlineFilterModel, ListFilteringLooksAtTheListOnlyAndTreeFilteringKeepsAncestors) {
    // The word "match" stands in the title of g, two levels below p, and in the title of s.
    // Neither p, k nor o contains it, so p can be kept for the sake of its grandchild alone.
    const OutlineItems items = {task("p", "Parent", false, {task("k", "Kid", false, {task("g", "Grandchild match")})}),
                                task("s", "Sibling match"), task("o", "Other")};
    OutlineFilterConfiguration config = OutlineFilterConfiguration::standard();
    config.setSearchText("match");
    // applyTo tests the items it is handed and does not descend, so p is dropped although g lies
    // beneath it.
    EXPECT_EQ(ids(config.applyTo(items)), (std::vector<std::string>{"s"}));
    EXPECT_EQ(ids(config.applyToOutline(items)), (std::vector<std::string>{"p", "s"}));
    EXPECT_EQ(config.applyToOutline(items)[0].childItems().size(), 1u) << "a kept parent keeps all its children";
    config.preserveHierarchy = false;
    // Without the hierarchy the result is a flat list of the matches at any depth. It is in
    // pre-order, so g, found under p, comes before s.
    EXPECT_EQ(ids(config.applyToOutline(items)), (std::vector<std::string>{"g", "s"}));
    config.setSearchText("");
    // An empty search text filters nothing, so the whole list comes back in its order.
    EXPECT_EQ(ids(config.applyTo(items)), ids(items));
}

TEST(OutlineFilterModel, DateFiltersFollowTheInjectedClockAndZone) {
    // The clock, the calendars and the fixed dates in the table share this zone, so the
    // expectations also hold if the name is unknown and UTC steps in. With Kolkata the test says
    // more, since the local day then differs from the UTC day.
    const auto zone = SignalKit::MarketTimeZone::named("Asia/Kolkata").value_or(SignalKit::MarketTimeZone::utc());
    // Wednesday 4 March 2026, 00:10 in Kolkata: just after midnight.
    const Clock::Instant now = presetLocal(zone, 2026y / March / 4, 0, 10);
    // The calendars are given this clock's address, so it has to outlive them and the filters made
    // from them. Nothing moves it during the test, so "now" stays the same for all rows.
    Clock::ManualClock clock(now);
    // The last argument sets the first day of the week. For 4 March, 2 gives the week of Monday 2
    // March to Sunday 8 March, and 1 on the next line gives Sunday 1 March to Saturday 7 March.
    OutlineCalendar monday{&clock, zone, 2};
    OutlineCalendar sunday{&clock, zone, 1};
    // The pointer is read without a check, so the items passed in must hold a TestTask, as those
    // built in the loop below do.
    const auto dateOf = [](const AnyOutlineItem& item) { return item.as<TestTask>()->date; };
    const auto doneOf = [](const AnyOutlineItem& item) { return item.isCompleted(); };
    const OutlineFilterPredicate hasDate = OutlineFilterPredicate::hasDate("dated", "Dated", dateOf);
    // Overdue compares instants, not days, and needs the item to be incomplete. A task due a
    // minute ago is therefore both overdue and due today.
    const OutlineFilterPredicate overdue = OutlineFilterPredicate::overdue("late", "Overdue", dateOf, doneOf, monday);
    // Due today covers the whole local day, past and future hours alike, and pays no heed to
    // completion.
    const OutlineFilterPredicate today = OutlineFilterPredicate::dueToday("today", "Today", dateOf, monday);
    const OutlineFilterPredicate weekFromMonday = OutlineFilterPredicate::dueThisWeek("week", "Week", dateOf, monday);
    // Both week filters carry the id "week". That does no harm here because their predicates are
    // called directly and never looked up by id.
    const OutlineFilterPredicate weekFromSunday = OutlineFilterPredicate::dueThisWeek("week", "Week", dateOf, sunday);
    // One row gives a due date and a completion flag, followed by the answer expected from each of
    // the five filters.
    struct Case {
        const char* name;
        std::optional<Clock::Instant> date;
        bool done;
        bool dated, late, isToday, mondayWeek, sundayWeek;
    };
    // The rows sit on the edges of the day and the week. Monday 2 March 00:00 belongs to the
    // Monday week and 9 March 00:00 no longer does, so the start counts and the end does not.
    // Yesterday 23:59 is 18:29 UTC on 3 March, the same UTC day as now, so a filter that used UTC
    // days would wrongly call it today.
    const Case cases[] = {
        {"no date", std::nullopt, false, false, false, false, false, false},
        {"now exactly is not overdue", now, false, true, false, true, true, true},
        {"a minute ago", now - minutes(1), false, true, true, true, true, true},
        {"a minute ago but done", now - minutes(1), true, true, false, true, true, true},
        {"yesterday 23:59", presetLocal(zone, 2026y / March / 3, 23, 59), false, true, true, false, true, true},
        {"tonight 23:59", presetLocal(zone, 2026y / March / 4, 23, 59), false, true, false, true, true, true},
        {"Monday 00:00", presetLocal(zone, 2026y / March / 2, 0, 0), false, true, true, false, true, true},
        {"Sunday before", presetLocal(zone, 2026y / March / 1, 12, 0), false, true, true, false, false, true},
        {"Sunday after", presetLocal(zone, 2026y / March / 8, 12, 0), false, true, false, false, true, false},
        {"next Monday", presetLocal(zone, 2026y / March / 9, 0, 0), false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The item is built without a rank, since these filters read just the date and the
        // completion flag.
        const AnyOutlineItem item = rankedTask("t", "Task", std::nullopt, c.date, c.done);
        EXPECT_EQ(hasDate.predicate(item), c.dated) << c.name;
        EXPECT_EQ(overdue.predicate(item), c.late) << c.name;
        EXPECT_EQ(today.predicate(item), c.isToday) << c.name;
        EXPECT_EQ(weekFromMonday.predicate(item), c.mondayWeek) << c.name;
        EXPECT_EQ(weekFromSunday.predicate(item), c.sundayWeek) << c.name;
    }
    // No image or colour was passed in when these filters were made, so both values come from the
    // ready-made filters themselves.
    EXPECT_EQ(overdue.systemImage, "exclamationmark.triangle.fill");
    EXPECT_EQ(weekFromMonday.color, OutlineTint::teal);
}

TEST(OutlineFilterModel, ValueTagAndAssigneeFilters) {
    // Returns an optional, so a task without a rank reaches the filters as a missing value and not
    // as zero.
    const auto rankOf = [](const AnyOutlineItem& item) { return item.as<TestTask>()->rank; };
    const OutlineFilterPredicate three = OutlineFilterPredicate::equals<double>("three", "Three", 3.0, "3.circle",
                                                                               OutlineTint::blue, rankOf);
    // The bound itself passes: 2.0 is high, 1.5 is not, and a missing rank fails. The two nullopt
    // arguments leave the filter without an image or a colour.
    const OutlineFilterPredicate high = OutlineFilterPredicate::atLeast<double>("high", "High", 2.0, std::nullopt,
                                                                               std::nullopt, rankOf);
    // The group is placed after "misc", so a filter that looked at the first tag alone would miss
    // it. An empty group gives no tags at all.
    const auto groupAsTags = [](const AnyOutlineItem& item) {
        const std::string& group = item.as<TestTask>()->group;
        return group.empty() ? std::vector<std::string>{} : std::vector<std::string>{"misc", group};
    };
    // Keeps "no assignee" apart from "an assignee with an empty name": the title "unassigned"
    // yields nullopt, any other title yields the group, even when it is empty.
    const auto groupAsAssignee = [](const AnyOutlineItem& item) -> std::optional<std::string> {
        const TestTask* value = item.as<TestTask>();
        if (value->taskTitle == "unassigned") {
            return std::nullopt;
        }
        return value->group;
    };
    // The third argument is the tag that is compared. The id is "urgent" in lower case, yet an
    // item tagged "urgent" fails below, so the id plays no part in matching.
    const OutlineFilterPredicate urgent = OutlineFilterPredicate::tagged("urgent", "Urgent", "Urgent", OutlineTint::red,
                                                                         groupAsTags);
    const OutlineFilterPredicate ann = OutlineFilterPredicate::assignedTo("ann", "Ann", "Ann", groupAsAssignee);
    const OutlineFilterPredicate nobody = OutlineFilterPredicate::unassigned("nobody", "Nobody", groupAsAssignee);
    struct Case {
        AnyOutlineItem item;
        bool isThree, isHigh;
    };
    // The values lie on and around both limits: 3.0 passes both filters, 2.0 just the lower bound,
    // 1.5 and the missing rank neither.
    const Case values[] = {{rankedTask("a", "a", 3.0), true, true},
                           {rankedTask("b", "b", 2.0), false, true},
                           {rankedTask("c", "c", 1.5), false, false},
                           {rankedTask("d", "d", std::nullopt), false, false}};
    for (const Case& c : values) {
        EXPECT_EQ(three.predicate(c.item), c.isThree) << c.item.id();
        EXPECT_EQ(high.predicate(c.item), c.isHigh) << c.item.id();
    }
    EXPECT_TRUE(urgent.predicate(groupedTask("1", "Urgent")));
    EXPECT_FALSE(urgent.predicate(groupedTask("2", "urgent"))) << "tags compare exactly";
    EXPECT_FALSE(urgent.predicate(groupedTask("3", "")));
    EXPECT_EQ(urgent.systemImage, "tag.fill");
    // Names are compared exactly, as tags are, so "ann" on the next line does not count as "Ann".
    EXPECT_TRUE(ann.predicate(groupedTask("4", "Ann")));
    EXPECT_FALSE(ann.predicate(groupedTask("5", "ann")));
    EXPECT_FALSE(nobody.predicate(groupedTask("6", ""))) << "an empty name is still a name";
    EXPECT_TRUE(nobody.predicate(task("7", "unassigned")));
    // An item without an assignee fails a filter for a named one; the missing value matches
    // nobody's name.
    EXPECT_FALSE(ann.predicate(task("8", "unassigned")));
}

} // namespace
