#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;

Clock::Instant sortDay(int day) {
    return Clock::Instant{std::chrono::hours(24 * day)};
}

std::optional<Clock::Instant> sortDateOf(const AnyOutlineItem& item) {
    const auto* value = item.as<TestTask>();
    return value ? value->date : std::nullopt;
}

std::optional<double> sortRankOf(const AnyOutlineItem& item) {
    const auto* value = item.as<TestTask>();
    return value ? value->rank : std::nullopt;
}

OutlineItems sortFixture() {
    return {rankedTask("1", "delta", 3.0, sortDay(3), true), rankedTask("2", "Alpha", std::nullopt, sortDay(1)),
            rankedTask("3", "charlie", 1.0, std::nullopt, false), rankedTask("4", "bravo", 2.0, sortDay(2), true),
            rankedTask("5", "alpha", 2.0, sortDay(1), false)};
}

struct SortCase {
    const char* name;
    OutlineSortOption option;
    OutlineSortDirection direction;
    std::optional<OutlineSortOption> secondary;
    std::vector<std::string> expected;
};

TEST(OutlineSortTests, EachSortInBothDirections) {
    const auto byDate = OutlineSortOption::byDate("date", "Date", false, &sortDateOf);
    const auto byDateReversed = OutlineSortOption::byDate("date", "Date", true, &sortDateOf);
    const auto byRank = OutlineSortOption::byNumber("rank", "Rank", &sortRankOf);
    const auto byId = OutlineSortOption::byString("id", "Id", std::nullopt, false,
                                                  [](const AnyOutlineItem& item) -> std::optional<std::string> {
                                                      return item.id();
                                                  });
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
    EXPECT_EQ(ids(config.sorted(sortFixture())), ids(sortFixture()));

    config.selectedOptionID = "title";
    ASSERT_NE(config.selectedOption(), nullptr);
    const AnyOutlineItem empty;
    EXPECT_FALSE(config.isOrderedBefore(empty, sortFixture()[0], *config.selectedOption()));
    // A comparator reading the caller's type sees a foreign item as having no value.
    const auto byRank = OutlineSortOption::byNumber("rank", "Rank", &sortRankOf);
    config.availableOptions = {byRank};
    config.selectedOptionID = "rank";
    const OutlineItems mixed = {AnyOutlineItem::make<OtherThing>("x"), rankedTask("r", "ranked", 1.0)};
    EXPECT_EQ(ids(config.sorted(mixed)), (std::vector<std::string>{"r", "x"}));
}

} // namespace
