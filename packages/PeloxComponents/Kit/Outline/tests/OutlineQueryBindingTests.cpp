// The query binding: its model goes through filter, sort and grouping with
// version 0 and is built afresh each time; a view model made from it has
// no configurations of its own and its top-level parents expanded.
#include "PeloxComponents/Kit/Outline/View/OutlineQueryBinding.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace OutlineTests;

// Follows four tasks through the binding into a model, then into a view model, and last through a
// changed binding.
TEST(OutlineQueryBindingTests, ItsModelRunsThePipelineAndItsViewModelAddsNothing) {
    OutlineSortConfiguration sort = OutlineSortConfiguration::standard();
    sort.select("title");
    OutlineFilterConfiguration filter = OutlineFilterConfiguration::standard();
    filter.toggleFilter("incomplete");
    OutlineGroupConfiguration group = OutlineGroupConfiguration::bySection(
        [](const AnyOutlineItem& item) -> std::optional<std::string> {
            // Reads the first letter, so a title must not be empty. Alpha, bravo and delta fall
            // before 'n' and go to "Early"; oscar has no group and lands in the section titled
            // "Late".
            return item.title().front() < 'n' ? std::optional<std::string>("Early") : std::nullopt;
        },
        "Late");
    group.sectionsCollapsedByDefault = true;
    // The filter drops 3, which is completed. Sorting by title gives alpha, bravo, oscar, so
    // "Early" holds 2 and 4 and the ungrouped section holds 1.
    OutlineQueryBinding binding{{task("1", "oscar"), task("2", "alpha"), task("3", "delta", true), task("4", "bravo")},
                                OutlineColumnPresets::nameColumn("Name"),
                                group,
                                sort,
                                filter};
    const ThemedNativeOutlineModel model = binding.model();
    EXPECT_EQ(model.contentVersion, 0);
    ASSERT_EQ(ids(model.rootItems), (std::vector<std::string>{"Early", "_ungrouped"}));
    EXPECT_EQ(ids(model.rootItems[0].childItems()), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(ids(binding.model().rootItems), ids(model.rootItems)) << "built afresh, the same each time";

    OutlineActions actions;
    int deletes = 0;
    // The counter is captured by reference and declared before the view model, so it is still
    // there for as long as the action can run.
    actions.onDelete = [&deletes](const OutlineItems&) { ++deletes; };
    std::unique_ptr<ThemedNativeOutlineViewModel> viewModel(
        binding.makeViewModel(ThemedNativeOutlineTheme::sourceList(), actions));
    // The rows have already been filtered, sorted and grouped, so the view model carries no
    // configuration that could do it a second time.
    EXPECT_FALSE(viewModel->groupConfig());
    EXPECT_FALSE(viewModel->sortConfig());
    EXPECT_FALSE(viewModel->filterConfig());
    EXPECT_EQ(viewModel->outlineTheme(), ThemedNativeOutlineTheme::sourceList());
    EXPECT_EQ(viewModel->expandedItemIDs(), (std::set<std::string>{"Early", "_ungrouped"}))
        << "section rows start open, whatever the grouping says";
    viewModel->actions().onDelete({});
    EXPECT_EQ(deletes, 1);

    // The next model reads the binding as it stands now. Without the filter, delta returns and
    // sorts after bravo, giving 2, 4, 3.
    binding.filterConfig.reset();
    EXPECT_EQ(ids(binding.model().rootItems[0].childItems()), (std::vector<std::string>{"2", "4", "3"}));
}

} // namespace
