/*
 * Checks the order that OutlineSortConfiguration gives a list, and the text collation under its
 * title sort. The selected id picks an option whose comparator ranks two items, the direction may
 * turn that result round, a secondary option settles ties, and whatever is still equal keeps its
 * input order. A table runs the ready-made options over a fixture with missing and equal values.
 * The later tests take unknown selections, foreign items, the collation by itself, and titles
 * sorted with it or with one from the caller.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;

// Counts whole days from the clock's epoch, so the dates are fixed and don't touch the current
// time. The tests use just their order.
Clock::Instant sortDay(int day) {
    return Clock::Instant{std::chrono::hours(24 * day)};
}

// A foreign item and a task without a date both give nullopt, so the sort treats them alike.
std::optional<Clock::Instant> sortDateOf(const AnyOutlineItem& item) {
    const auto* value = item.as<TestTask>();
    return value ? value->date : std::nullopt;
}

std::optional<double> sortRankOf(const AnyOutlineItem& item) {
    const auto* value = item.as<TestTask>();
    return value ? value->rank : std::nullopt;
}

// Items 2 and 5 have the same date and titles equal but for case, and 4 and 5 have the same rank.
// Item 2 has no rank and item 3 no date.
OutlineItems sortFixture() {
    return {rankedTask("1", "delta", 3.0, sortDay(3), true), rankedTask("2", "Alpha", std::nullopt, sortDay(1)),
            rankedTask("3", "charlie", 1.0, std::nullopt, false), rankedTask("4", "bravo", 2.0, sortDay(2), true),
            rankedTask("5", "alpha", 2.0, sortDay(1), false)};
}

struct SortCase {
    const char* name;
    OutlineSortOption option;
    OutlineSortDirection direction;
    // Consulted when the main option finds two items equal; nullopt leaves such ties in input
    // order.
    std::optional<OutlineSortOption> secondary;
    std::vector<std::string> expected;
};

TEST(OutlineSortTests, EachSortInBothDirections) {
    const auto byDate = OutlineSortOption::byDate("date", "Date", false, &sortDateOf);
    // Reversal belongs to the option and is separate from the direction, so the two can cancel
    // each other, as the reversed title case shows.
    const auto byDateReversed = OutlineSortOption::byDate("date", "Date", true, &sortDateOf);
    const auto byRank = OutlineSortOption::byNumber("rank", "Rank", &sortRankOf);
    // The ids are all different, so as a tie-break this option leaves nothing undecided.
    const auto byId = OutlineSortOption::byString("id", "Id", std::nullopt, false,
                                                  [](const AnyOutlineItem& item) -> std::optional<std::string> {
                                                      return item.id();
                                                  });
    // By descending rank with the id as tie-break, the missing rank of 2 comes first, then 1 with
    // 3.0, then 4 and 5 with 2.0, then 3 with 1.0. The tie stays 4 before 5 because the direction
    // does not reach the secondary option. In the last row the incomplete items 2, 3, 5 become 2,
    // 5, 3 by title, and the completed 1, 4 become 4, 1.
    const std::vector<SortCase> cases = {
        // Equal titles ("Alpha", "alpha") keep their input order.
        {"title ascending, ties stable", OutlineSortOption::byTitle(), OutlineSortDirection::ascending, std::nullopt,
         {"2", "5", "4", "3", "1"}},
        {"title descending", OutlineSortOption::byTitle(), OutlineSortDirection::descending, std::nullopt,
         {"1", "3", "4", "2", "5"}},
        {"title reversed cancels descending", OutlineSortOption::byTitle(true), OutlineSortDirection::descending,
         std::nullopt, {"2", "5", "4", "3", "1"}},
        {"completion: incomplete first", OutlineSortOption::byCompletion(), OutlineSortDirection::ascending,
         std::nullopt, {"2", "3", "5", "1", "4"}},
        {"completion descending: completed first", OutlineSortOption::byCompletion(), OutlineSortDirection::descending,
         std::nullopt, {"1", "4", "2", "3", "5"}},
        {"date: earlier first, missing last", byDate, OutlineSortDirection::ascending, std::nullopt,
         {"2", "5", "4", "1", "3"}},
        {"reversed date: newest first, missing first", byDateReversed, OutlineSortDirection::ascending, std::nullopt,
         {"3", "1", "4", "2", "5"}},
        {"number: missing after present", byRank, OutlineSortDirection::ascending, std::nullopt, {"3", "4", "5", "1", "2"}},
        {"secondary breaks ties, never reversed", byRank, OutlineSortDirection::descending, byId,
         {"2", "1", "4", "5", "3"}},
        {"completion with a title tie-break", OutlineSortOption::byCompletion(), OutlineSortDirection::ascending,
         OutlineSortOption::byTitle(), {"2", "5", "3", "4", "1"}},
    };
    for (const SortCase& test : cases) {
        OutlineSortConfiguration config;
        config.availableOptions = {test.option};
        // The id is taken from the option itself, so the selection is sure to find it.
        config.selectedOptionID = test.option.id;
        config.direction = test.direction;
        config.secondarySort = test.secondary;
        EXPECT_EQ(ids(config.sorted(sortFixture())), test.expected) << test.name;
    }
}

TEST(OutlineSortTests, UnknownSelectionLeavesTheOrderAndForeignItemsNeverGoFirst) {
    OutlineSortConfiguration config = OutlineSortConfiguration::standard();
    EXPECT_EQ(config.selectedOption(), nullptr);
    config.selectedOptionID = "missing";
    // An id that names no option is not an error: the list comes back in its input order.
    EXPECT_EQ(ids(config.sorted(sortFixture())), ids(sortFixture()));

    config.selectedOptionID = "title";
    // Stops the test when the option is missing, since the pointer is dereferenced below.
    ASSERT_NE(config.selectedOption(), nullptr);
    // A default item holds no value, and it must not be placed before a real one.
    const AnyOutlineItem empty;
    EXPECT_FALSE(config.isOrderedBefore(empty, sortFixture()[0], *config.selectedOption()));
    // A comparator reading the caller's type sees a foreign item as having no value.
    const auto byRank = OutlineSortOption::byNumber("rank", "Rank", &sortRankOf);
    config.availableOptions = {byRank};
    config.selectedOptionID = "rank";
    // The foreign item stands first in the input, so it has to move behind the ranked one for the
    // test to pass.
    const OutlineItems mixed = {AnyOutlineItem::make<OtherThing>("x"), rankedTask("r", "ranked", 1.0)};
    EXPECT_EQ(ids(config.sorted(mixed)), (std::vector<std::string>{"r", "x"}));
}

} // namespace

namespace {

using namespace PeloxComponents::Outline;
using namespace OutlineTests;

// The kit's own collation: base letters first, so neither an accent nor
// the case moves a text, then accents, and texts equal but for case tie.
TEST(OutlineCollation, BaseLettersFirstThenAccentsAndCaseTies) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // "Émile" precedes "Zoe" because E comes before Z, where plain code points would put É last.
    // The accent counts once the base letters are equal, which puts "Zoë" after "Zoe", and ß
    // equals "ss".
    const Case cases[] = {
        {"Émile", "Zoe", -1}, {"émile", "Zoe", -1}, {"apple", "Banana", -1}, {"Banana", "apple", 1},
        {"alpha", "Alpha", 0}, {"ÉMILE", "émile", 0}, {"Emile", "Émile", -1},  {"Zoë", "Zoe", 1},
        {"Ärger", "Birne", -1}, {"", "a", -1},        {"a", "a", 0},           {"Straße", "Strasse", 0},
    };
    for (const Case& c : cases) {
        // Names the pair in a failure message, which would otherwise show just the two numbers.
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(outlineCollate(c.a, c.b), c.order);
        // Swapping the texts must flip the sign, and a tie must stay a tie. A sort needs this to
        // give a consistent order.
        EXPECT_EQ(outlineCollate(c.b, c.a), -c.order);
    }
}

TEST(OutlineCollation, TitlesSortByTheGivenCollationOrTheKitsOwn) {
    const OutlineItems items = {task("1", "Zoe"), task("2", "émile"), task("3", "Banana"), task("4", "apple"),
                                task("5", "Émile")};
    // Takes the option by value so that it can be moved into the configuration. The fixed id
    // "title" works because both options passed in come from byTitle.
    const auto sortedBy = [&](OutlineSortOption option) {
        OutlineSortConfiguration configuration;
        configuration.availableOptions = {std::move(option)};
        configuration.selectedOptionID = "title";
        return ids(configuration.sorted(items));
    };
    // The two spellings of émile differ by case alone and tie, so 2 stays ahead of 5 as in the
    // input.
    EXPECT_EQ(sortedBy(OutlineSortOption::byTitle()), (std::vector<std::string>{"4", "3", "2", "5", "1"}));
    // A caller's collation is the one used: here one that orders backwards.
    const OutlineTextCollation backwards = [](std::string_view a, std::string_view b) { return outlineCollate(b, a); };
    // This is not the first result read backwards: the tied pair is still 2 before 5, since
    // swapping the arguments leaves a tie at 0.
    EXPECT_EQ(sortedBy(OutlineSortOption::byTitle(false, backwards)), (std::vector<std::string>{"1", "2", "5", "3", "4"}));
    EXPECT_EQ(ids(OutlineSortConfiguration::standard(backwards).sorted(items)), ids(items)) << "nothing selected";
    OutlineSortConfiguration standard = OutlineSortConfiguration::standard(backwards);
    // Selecting starts ascending, so the backward order here is due to the collation and not to
    // the direction.
    standard.select("title");
    EXPECT_EQ(ids(standard.sorted(items)), (std::vector<std::string>{"1", "2", "5", "3", "4"}));
}

} // namespace
