// The sort model's own operations: the direction's raw values, selecting
// (the same option again flips, another starts ascending, an unknown id is
// kept and sorts nothing), clearing keeps the direction, and the
// comparable and priority options with missing values and reversal.
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;

// One configuration goes through all the steps, and each expectation depends on the selection and
// direction left by the step before.
TEST(OutlineSortModel, DirectionsAndSelection) {
    EXPECT_EQ(OutlineSortDirections::rawValue(OutlineSortDirection::descending), "descending");
    EXPECT_EQ(OutlineSortDirections::displayName(OutlineSortDirection::ascending), "Ascending");
    EXPECT_EQ(OutlineSortDirections::systemImage(OutlineSortDirection::descending), "arrow.down");
    EXPECT_TRUE(OutlineSortDirections::isAscending(OutlineSortDirection::ascending));
    EXPECT_EQ(OutlineSortDirections::fromRawValue("ascending"), OutlineSortDirection::ascending);
    // Raw values are matched with their case; "Ascending" is the display name, not the raw value.
    EXPECT_FALSE(OutlineSortDirections::fromRawValue("Ascending"));

    // The input is not in title order, so a sorted result can be told from an untouched one.
    const OutlineItems items = {task("1", "bravo"), task("2", "Alpha"), task("3", "charlie", true)};
    OutlineSortConfiguration config = OutlineSortConfiguration::standard();
    EXPECT_FALSE(config.hasSelection());
    config.select("title");
    EXPECT_EQ(ids(config.sorted(items)), (std::vector<std::string>{"2", "1", "3"}));
    config.select("title");
    EXPECT_EQ(config.direction, OutlineSortDirection::descending);
    config.clearSelection();
    EXPECT_EQ(config.direction, OutlineSortDirection::descending) << "clearing keeps the direction";
    // With nothing selected the input order stands, although the direction is still descending.
    EXPECT_EQ(ids(config.sorted(items)), ids(items));
    // The cleared title option counts as a new choice, so it does not pick up the descending
    // direction that clearing left behind.
    config.select("title");
    EXPECT_EQ(config.direction, OutlineSortDirection::ascending) << "a new selection starts ascending";
    config.select("no-such-option");
    // hasSelection goes by the stored id, while selectedOption looks that id up among the options
    // and gives null when none has it. Code that needs the option must test the pointer.
    EXPECT_TRUE(config.hasSelection());
    EXPECT_EQ(config.selectedOption(), nullptr);
    EXPECT_EQ(ids(config.sorted(items)), ids(items));
    // The direction can be flipped even while the selected id names no option.
    config.toggleDirection();
    EXPECT_EQ(config.direction, OutlineSortDirection::descending);
}

// Crosses the option's own reversal with the direction, to show where a missing rank and equal
// ranks end up.
TEST(OutlineSortModel, ComparableAndPriorityOptionsPlaceMissingValues) {
    const auto rankOf = [](const AnyOutlineItem& item) { return item.as<TestTask>()->rank; };
    // "two" and "alsoTwo" have the same rank, and their input order must survive in each case
    // below.
    const OutlineItems items = {rankedTask("none", "n", std::nullopt), rankedTask("two", "t", 2.0),
                                rankedTask("one", "o", 1.0), rankedTask("alsoTwo", "a", 2.0)};
    struct Case {
        bool reversed;
        OutlineSortDirection direction;
        std::vector<std::string> expected;
    };
    // A missing rank counts as the largest, so one reversal brings "none" to the front and two
    // cancel out. The equal ranks stay as "two", "alsoTwo" throughout: the comparison is turned
    // round, not the finished list, which would swap them.
    const Case cases[] = {
        {false, OutlineSortDirection::ascending, {"one", "two", "alsoTwo", "none"}},
        {false, OutlineSortDirection::descending, {"none", "two", "alsoTwo", "one"}},
        {true, OutlineSortDirection::ascending, {"none", "two", "alsoTwo", "one"}},
        {true, OutlineSortDirection::descending, {"one", "two", "alsoTwo", "none"}},
    };
    for (const Case& c : cases) {
        OutlineSortConfiguration config;
        config.availableOptions = {OutlineSortOption::byComparable<double>("rank", "Rank", "number", c.reversed, rankOf)};
        config.selectedOptionID = "rank";
        config.direction = c.direction;
        EXPECT_EQ(ids(config.sorted(items)), c.expected) << c.reversed << static_cast<int>(c.direction);
    }
    const OutlineSortOption priority = OutlineSortOption::byPriority<double>("priority", "Priority", false, rankOf);
    EXPECT_EQ(priority.systemImage, "flag");
    // The comparator is three-way: rank 1 against rank 2 gives -1, and equal ranks give 0, which
    // leaves the tie open for a later rule.
    EXPECT_EQ(priority.comparator(items[2], items[1]), -1);
    EXPECT_EQ(priority.comparator(items[1], items[3]), 0);
}

} // namespace
