/*
 * Checks how a data source turns a caller's list into the model an outline shows: filters and
 * search drop items, the sort orders the rest, and a grouping wraps them in section rows. The
 * tests change one source step by step, so later expectations rest on the filters, sort and items
 * that earlier calls left behind. A source stamps its content version on its model, and that
 * number rises with new items and from one source to the next. Flat models are built without a
 * source and carry the version the caller gives.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineModel.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;

TEST(OutlineDataSourceTests, PipelineFiltersSortsAndGroups) {
    OutlineSortConfiguration sort = OutlineSortConfiguration::standard();
    sort.selectedOptionID = "title";
    // Completed items go to the section "Done". For the others the function returns no section,
    // and they are collected in one whose id is "_ungrouped".
    OutlineGroupConfiguration group = OutlineGroupConfiguration::bySection(
        [](const AnyOutlineItem& item) -> std::optional<std::string> {
            return item.isCompleted() ? std::optional<std::string>("Done") : std::nullopt;
        },
        "Open");
    OutlineDataSource source({task("1", "charlie"), task("2", "alpha", true), task("3", "bravo", true)},
                             OutlineColumnPresets::nameColumn("Name"), group, sort,
                             OutlineFilterConfiguration::standard());
    const auto& roots = source.model().rootItems;
    ASSERT_EQ(ids(roots), (std::vector<std::string>{"Done", "_ungrouped"}));
    // Both completed items, ordered by title: alpha (2) before bravo (3).
    EXPECT_EQ(ids(roots[0].childItems()), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(source.model().initialExpansionLevel, 1);

    // Only item 1 is incomplete, so "Done" is left without items and its section disappears rather
    // than staying as an empty row.
    source.toggleFilter("incomplete");
    EXPECT_EQ(ids(source.model().rootItems), (std::vector<std::string>{"_ungrouped"}));
    EXPECT_TRUE(source.hasActiveFilters());
    source.clearFilters();
    // The capital letters still find "bravo", so the search ignores case. It finds a completed
    // item because the filter was cleared just before.
    source.setSearchText("BRA");
    EXPECT_EQ(ids(source.filteredItems()), (std::vector<std::string>{"3"}));
    // Title was already the chosen option, so selecting it again turns the direction round instead
    // of starting afresh.
    source.selectSortOption("title");
    EXPECT_EQ(source.sortConfig()->direction, OutlineSortDirection::descending);
}

TEST(OutlineDataSourceTests, VersionsRiseAcrossDataSources) {
    int changes = 0;
    OutlineDataSource first({task("1", "one")}, {});
    // Set after construction, so the count of one below comes from updateItems alone.
    first.onChange = [&] { ++changes; };
    const std::int64_t created = first.contentVersion();
    first.updateItems({task("1", "one"), task("2", "two")});
    EXPECT_GT(first.contentVersion(), created);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(first.model().contentVersion, first.contentVersion());
    // A data source made afterwards never reuses a version an earlier one had.
    OutlineDataSource second({task("9", "nine")}, {});
    EXPECT_GT(second.contentVersion(), first.contentVersion());
    // Zero is the version a flat model has when the caller names none, so a data source must not
    // start there.
    EXPECT_NE(second.contentVersion(), 0);
}

TEST(OutlineDataSourceTests, TheDataSourceFiltersItsOwnListAndCountsIt) {
    // A parent whose only match is a child is not kept: the data source
    // filters the caller's list, not the trees below it.
    OutlineFilterConfiguration filter = OutlineFilterConfiguration::standard();
    filter.preserveHierarchy = false;
    OutlineDataSource source({task("p", "Parent", false, {task("k", "Kid match")}), task("m", "Match"), task("o", "Other")},
                             OutlineColumnPresets::nameColumn("Name"), std::nullopt, std::nullopt, filter);
    // Counts the caller's own three items; the child k is not included.
    EXPECT_EQ(source.filteredItemCount(), 3);
    source.setSearchText("match");
    EXPECT_EQ(ids(source.model().rootItems), (std::vector<std::string>{"m"}));
    EXPECT_EQ(source.filteredItemCount(), 1);
    // Without a grouping there is still one section, open and with the id "all", so callers need
    // no special case.
    const std::vector<OutlineSection> sections = source.sections();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].id, "all");
    EXPECT_FALSE(sections[0].isCollapsed);
    source.updateItems({});
    EXPECT_EQ(source.filteredItemCount(), 0);
    EXPECT_TRUE(source.model().rootItems.empty());
}

TEST(OutlineDataSourceTests, FlatModelsWrapTheItemsAsTheyAre) {
    const OutlineItems items = {task("a", "A", false, {task("a1", "A1")}), task("b", "B", true), task("c", "C")};
    const ThemedNativeOutlineModel all = ThemedNativeOutlineModel::flat(items, OutlineColumnPresets::nameColumn("Name"), 7);
    EXPECT_EQ(ids(all.rootItems), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(all.contentVersion, 7);
    EXPECT_EQ(all.initialExpansionLevel, 1);
    EXPECT_FALSE(all.autoExpandAll);
    EXPECT_EQ(all.rootItems[0].childItems().size(), 1u);
    const ThemedNativeOutlineModel open = ThemedNativeOutlineModel::flat(
        items, OutlineColumnPresets::nameColumn("Name"),
        std::function<bool(const AnyOutlineItem&)>([](const AnyOutlineItem& item) { return !item.isCompleted(); }));
    // The predicate drops the completed b and keeps the order of the others.
    EXPECT_EQ(ids(open.rootItems), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(open.contentVersion, 0);
}

} // namespace
