// The outline view model: search, derived lists, selection and its
// callbacks, expansion, filter and sort editing, and what survives a re-sync.
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;

// Exercises the view model with no widget attached: a test calls its methods directly, then
// compares the derived lists, the state and the recorded callbacks. The shared tree has five items
// in three roots, with r1 holding c1 and c1 holding g1, so that search and expansion have two
// levels to cross. Each call builds new items under the same ids, and the tests pass items from
// one call to a model made from another.
OutlineItems viewModelTree() {
    return {task("r1", "Research", false, {task("c1", "Calls", false, {task("g1", "Gamma SCALP")})}),
            task("r2", "Review", true, {}, std::string("Weekly notes")), task("r3", "Rehearse")};
}

// Returns the new object directly, so it is constructed in the caller's variable and needs no copy
// or move, which a QObject does not allow. Sort and filter start from their standard
// configurations, and grouping is left out.
ThemedNativeOutlineViewModel makeViewModel(OutlineItems items, OutlineActions actions = {},
                                           ThemedNativeOutlineTheme theme = ThemedNativeOutlineTheme::standard()) {
    return ThemedNativeOutlineViewModel(ThemedNativeOutlineModel::fromItems(std::move(items)), theme,
                                        std::move(actions), std::nullopt, OutlineSortConfiguration::standard(),
                                        OutlineFilterConfiguration::standard());
}

TEST(OutlineViewModelTests, SearchKeepsParentsOfMatchesAndSyncsTheFilter) {
    auto viewModel = makeViewModel(viewModelTree());
    int reloads = 0;
    QObject::connect(&viewModel, &ThemedNativeOutlineViewModel::searchTextChanged, [&] { ++reloads; });
    viewModel.setSearchText("scalp");
    // "scalp" matches "Gamma SCALP" regardless of case, two levels below r1, and r1 stays because
    // a descendant matches.
    EXPECT_EQ(ids(viewModel.filteredRootItems()), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(viewModel.filterConfig()->state.searchText, "scalp");
    EXPECT_EQ(reloads, 1);
    viewModel.setSearchText("weekly");
    // The word appears only in r2's subtitle, so the search covers subtitles as well as titles.
    EXPECT_EQ(ids(viewModel.filteredRootItems()), (std::vector<std::string>{"r2"}));
    viewModel.setSearchText("nothing at all");
    EXPECT_TRUE(viewModel.filteredRootItems().empty());
    OutlineFilterConfiguration other = OutlineFilterConfiguration::standard();
    other.state.searchText = "Re";
    // The sync runs both ways: a configuration brought in from outside carries its search text
    // into the view model.
    viewModel.setFilterConfig(other);
    EXPECT_EQ(viewModel.searchText(), "Re");
    viewModel.clearFilters();
    EXPECT_EQ(viewModel.searchText(), "");
    // Three calls to setSearchText, one replaced configuration and one clear, each signalled once.
    EXPECT_EQ(reloads, 5);
}

TEST(OutlineViewModelTests, SelectionCallbacksInOrderAndToggles) {
    std::vector<std::string> calls;
    OutlineActions actions;
    actions.onSelect = [&](const AnyOutlineItem& item) { calls.push_back("select " + item.id()); };
    actions.onSelectionChange = [&](const OutlineSelection& selection) {
        calls.push_back("change " + std::to_string(selection.items.size()));
    };
    // The standard theme selects one item at a time.
    auto single = makeViewModel(viewModelTree(), actions);
    const AnyOutlineItem first = viewModelTree()[0];
    const AnyOutlineItem second = viewModelTree()[1];
    single.select(first);
    // onSelect comes first and onSelectionChange second, already with the new selection of one
    // item.
    EXPECT_EQ(calls, (std::vector<std::string>{"select r1", "change 1"}));
    single.toggleSelection(first);
    EXPECT_EQ(single.selection(), OutlineSelection::none());

    ThemedNativeOutlineTheme multipleTheme = ThemedNativeOutlineTheme::standard();
    multipleTheme.selectionStyle = ThemedNativeOutlineTheme::SelectionStyle::multiple;
    // Built without callbacks, so nothing is added to the recorded calls.
    auto multiple = makeViewModel(viewModelTree(), {}, multipleTheme);
    multiple.select(first);
    multiple.toggleSelection(second);
    // Items are listed in the order in which they were added.
    EXPECT_EQ(multiple.selection(), OutlineSelection::multiple({first, second}));
    multiple.toggleSelection(first);
    multiple.toggleSelection(second);
    // Removing the last item has to give none(), not a multiple selection with an empty list.
    EXPECT_EQ(multiple.selection(), OutlineSelection::none());

    ThemedNativeOutlineTheme noneTheme = ThemedNativeOutlineTheme::standard();
    noneTheme.selectionStyle = ThemedNativeOutlineTheme::SelectionStyle::none;
    // Drops the entries left by the first view model, because the next one records into the same
    // vector and must leave it empty.
    calls.clear();
    auto inert = makeViewModel(viewModelTree(), actions, noneTheme);
    inert.toggleSelection(first);
    EXPECT_TRUE(calls.empty());
}

TEST(OutlineViewModelTests, ExpansionLevelsCountsAndCallbacks) {
    auto viewModel = makeViewModel(viewModelTree());
    // Initially only the first level is open: r1, c1, r2 and r3 are visible, and g1 is hidden
    // inside c1. That makes 4 of 5.
    EXPECT_EQ(viewModel.expandedItemIDs(), (std::set<std::string>{"r1"}));
    EXPECT_EQ(viewModel.visibleItemCount(), 4);
    EXPECT_EQ(viewModel.totalItemCount(), 5);
    viewModel.expandAll();
    // Only items with children enter the set, so g1, r2 and r3 are missing even after expanding
    // all.
    EXPECT_EQ(viewModel.expandedItemIDs(), (std::set<std::string>{"r1", "c1"}));
    EXPECT_EQ(viewModel.visibleItemCount(), 5);
    viewModel.collapseAll();
    EXPECT_EQ(viewModel.visibleItemCount(), 3);
    // Level 0 opens nothing, which leaves r1 collapsed for the toggle further down.
    viewModel.expandToLevel(0);
    EXPECT_TRUE(viewModel.expandedItemIDs().empty());

    std::vector<std::string> calls;
    OutlineActions actions;
    actions.onExpand = [&](const AnyOutlineItem& item) { calls.push_back("expand " + item.id()); };
    actions.onCollapse = [&](const AnyOutlineItem& item) { calls.push_back("collapse " + item.id()); };
    // Installed only now, so the expansion changes above are not recorded.
    viewModel.setActions(actions);
    viewModel.expand(viewModelTree()[2]); // a leaf: nothing
    viewModel.collapse(viewModelTree()[2]); // not expanded: still reported
    // r1 is collapsed at this point, so the toggle reports an expand.
    viewModel.toggleExpansion(viewModelTree()[0]);
    EXPECT_EQ(calls, (std::vector<std::string>{"collapse r3", "expand r1"}));
    // The lookup reaches g1 although both of its ancestors are collapsed.
    EXPECT_EQ(viewModel.item("g1")->title(), "Gamma SCALP");
    EXPECT_FALSE(viewModel.item("missing").has_value());
}

TEST(OutlineViewModelTests, FilterAndSortEditing) {
    auto viewModel = makeViewModel(viewModelTree());
    viewModel.toggleFilter("completed");
    // r2 is the only completed item in the tree.
    EXPECT_EQ(ids(viewModel.displayedItems()), (std::vector<std::string>{"r2"}));
    EXPECT_TRUE(viewModel.hasActiveFilters());
    viewModel.toggleFilter("completed");
    EXPECT_FALSE(viewModel.hasActiveFilters());
    viewModel.selectSortOption("title");
    EXPECT_EQ(viewModel.sortConfig()->direction, OutlineSortDirection::ascending);
    // Rehearse, Research, Review: the third letters h, s and v decide the order.
    EXPECT_EQ(ids(viewModel.displayedItems()), (std::vector<std::string>{"r3", "r1", "r2"}));
    viewModel.selectSortOption("title");
    EXPECT_EQ(viewModel.sortConfig()->direction, OutlineSortDirection::descending);
    // A third pick goes back to ascending; repeated picks alternate and never remove the sort.
    viewModel.selectSortOption("title");
    EXPECT_EQ(viewModel.sortConfig()->direction, OutlineSortDirection::ascending);
    viewModel.clearSort();
    EXPECT_FALSE(viewModel.hasActiveSort());
    viewModel.selectSortOption("title");
    // Before the clear, another pick would have flipped to descending. Ascending here shows that
    // the option counts as newly chosen.
    EXPECT_EQ(viewModel.sortConfig()->direction, OutlineSortDirection::ascending);
    // Without grouping: one "all" section, which collapse-all collapses.
    viewModel.collapseAllSections();
    EXPECT_TRUE(viewModel.isSectionCollapsed("all"));
    EXPECT_TRUE(viewModel.isGrouped());
}

TEST(OutlineViewModelTests, SelectionExpansionAndSearchSurviveAReSync) {
    OutlineDataSource source(viewModelTree(), OutlineColumnPresets::nameColumn("Name"));
    ThemedNativeOutlineViewModel viewModel(source, ThemedNativeOutlineTheme::standard(), {});
    viewModel.select(viewModelTree()[1]);
    viewModel.expandAll();
    viewModel.setSearchText("re");
    int contentChanges = 0;
    // Connected after the setup, so the counter sees only what sync() causes.
    QObject::connect(&viewModel, &ThemedNativeOutlineViewModel::contentChanged, [&] { ++contentChanges; });
    viewModel.sync(source);
    EXPECT_EQ(contentChanges, 0); // same version: nothing to take

    // The data source is re-created with new rows under the same ids.
    OutlineItems fresh = viewModelTree();
    // "Rebalance" contains "re", like the three older titles, so the search that is still active
    // lets the new row through.
    fresh.push_back(task("r4", "Rebalance"));
    OutlineDataSource recreated(fresh, OutlineColumnPresets::nameColumn("Name"));
    viewModel.sync(recreated);
    EXPECT_EQ(contentChanges, 1);
    EXPECT_EQ(viewModel.model().contentVersion, recreated.contentVersion());
    EXPECT_EQ(ids(viewModel.filteredRootItems()), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));
    // The selected item and the expected one come from separate calls to the tree builder, so they
    // must compare equal without being the same object.
    EXPECT_EQ(viewModel.selection(), OutlineSelection::single(viewModelTree()[1]));
    EXPECT_EQ(viewModel.expandedItemIDs(), (std::set<std::string>{"r1", "c1"}));
    EXPECT_EQ(viewModel.searchText(), "re");
}

} // namespace

namespace {

TEST(OutlineViewModelSectionTests, AGroupedModelsSectionsAreItsRows) {
    OutlineGroupConfiguration byDone = OutlineGroupConfiguration::bySection(
        [](const AnyOutlineItem& item) -> std::optional<std::string> {
            return item.isCompleted() ? "Done" : "Open";
        },
        "None");
    OutlineDataSource source(viewModelTree(), OutlineColumnPresets::nameColumn("Name"), byDone);
    // No group configuration is passed here: the sections have to come from the data source's
    // already grouped rows.
    ThemedNativeOutlineViewModel viewModel(source, ThemedNativeOutlineTheme::standard(), {});
    const auto sections = viewModel.sections();
    ASSERT_EQ(sections.size(), 2u);
    // "Done" is first although the first item, r1, is open, so sections do not simply follow first
    // appearance.
    EXPECT_EQ(sections[0].id, "Done");
    // Only the roots are grouped; c1 and g1 stay below r1 and are not listed.
    EXPECT_EQ(ids(sections[1].items), (std::vector<std::string>{"r1", "r3"}));
    viewModel.collapseAllSections();
    EXPECT_EQ(viewModel.collapsedSectionIDs(), (std::set<std::string>{"Done", "Open"}));
}

} // namespace
