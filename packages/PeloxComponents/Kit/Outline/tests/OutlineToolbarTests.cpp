// The outline's toolbar and chips: the menu and chip contents as tables, and
// widget tests that drive search, filter chips, sort and expand all.
#include "PeloxComponents/Kit/Outline/View/OutlineShowcase.h"
#include "PeloxComponents/Kit/Outline/View/OutlineToolbar.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/ContextMenuOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/OutlineItemModel.h"
#include "PeloxComponents/Kit/Outline/View/OutlineInspector.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"
#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;
using namespace std::chrono;

// Checks the toolbar on two levels. The table tests read the menu entries and chips computed from
// a view model's state; flattening entries to titles, with "--" for a separator, lets one
// comparison cover both order and grouping. The widget tests click and type into controls found by
// object name, then read the outcome from the view model, the data source or the tree. Menu and
// chip actions are awaited with waitUntil, while search, expand and header clicks are checked at
// once.
std::vector<QString> menuTitles(const std::vector<OutlineMenuEntry>& entries) {
    std::vector<QString> titles;
    for (const OutlineMenuEntry& entry : entries) {
        titles.push_back(entry.kind == OutlineMenuEntry::Kind::separator ? QStringLiteral("--") : entry.title);
    }
    return titles;
}

TEST(OutlineToolbarTests, MenusAndChipsFollowTheState) {
    ThemedNativeOutlineViewModel viewModel(ThemedNativeOutlineModel::fromItems({task("a", "A")}),
                                           ThemedNativeOutlineTheme::standard(), {}, OutlineGroupConfiguration{},
                                           OutlineSortConfiguration::standard(),
                                           OutlineFilterConfiguration::standard());
    // Without an active filter the menu holds the four filters, a separator and the two match
    // modes, and offers nothing to clear.
    EXPECT_EQ(menuTitles(outlineFilterMenu(viewModel)),
              (std::vector<QString>{"Completed", "Incomplete", "Has Children", "Leaf Items", "--", "Match All",
                                    "Match Any"}));
    EXPECT_EQ(menuTitles(outlineSortMenu(viewModel)), (std::vector<QString>{"Name", "Completion"}));
    // No sort option is selected yet, so there is no direction to show an arrow for.
    EXPECT_EQ(outlineSortDirectionSymbol(viewModel), std::nullopt);
    EXPECT_EQ(menuTitles(outlineGroupMenu(viewModel)).size(), 6u); // not grouped: no section entries
    auto chips = outlineFilterChips(viewModel);
    // One leading chip that stands for "no filter", plus one for each of the four filters in menu
    // order.
    ASSERT_EQ(chips.size(), 5u);
    EXPECT_TRUE(chips[0].isSelected);

    // These are the first and fourth filters, so chips 1 and 4 light up below and chip 0 goes
    // dark.
    viewModel.toggleFilter("completed");
    viewModel.toggleFilter("is_leaf");
    viewModel.selectSortOption("title");
    // Filters take indexes 0 to 3 and the separator 4, so index 5 is the first entry after it;
    // with filters active that is the clear entry.
    EXPECT_EQ(menuTitles(outlineFilterMenu(viewModel))[5], QStringLiteral("Clear Filters"));
    // A first pick sorts ascending, and the direction entry names what choosing it would do, hence
    // "Sort Descending".
    EXPECT_EQ(menuTitles(outlineSortMenu(viewModel)),
              (std::vector<QString>{"Name", "Completion", "--", "Sort Descending", "Clear Sort"}));
    EXPECT_TRUE(outlineSortMenu(viewModel)[0].checked);
    EXPECT_EQ(outlineSortDirectionSymbol(viewModel), QStringLiteral("arrow.up"));
    chips = outlineFilterChips(viewModel);
    EXPECT_FALSE(chips[0].isSelected);
    EXPECT_TRUE(chips[1].isSelected);
    EXPECT_TRUE(chips[4].isSelected);
    EXPECT_EQ(outlineSearchPlaceholder(viewModel), QStringLiteral("Search..."));

    // With showFilterChips off the list is empty altogether: the leading "no filter" chip goes as
    // well.
    OutlineFilterConfiguration hidden = OutlineFilterConfiguration::standard();
    hidden.showFilterChips = false;
    viewModel.setFilterConfig(hidden);
    EXPECT_TRUE(outlineFilterChips(viewModel).empty());
}

class OutlineShowcaseFixture : public ::testing::Test {
protected:
    // A fixed instant and UTC keep the date groups the same whatever day and time zone the tests
    // run in.
    OutlineShowcaseFixture()
        : clock(sys_days{2026y / March / 16} + hours(15)), showcase({&clock, SignalKit::MarketTimeZone::utc()}, 120) {
        showcase.resize(1240, 780);
        // isVisible() is true only if the whole chain of parents is shown, so the inspector check
        // depends on this call.
        showcase.show();
    }

    // Looks a widget up by type and object name. A miss is recorded as a failure and null is still
    // returned, because the fatal ASSERT macros need a function that returns void.
    template <typename Widget>
    Widget* find(const QString& name) {
        auto* widget = showcase.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Counts top-level rows only. While the showcase is grouped these are sections, not notes.
    int rootRows() { return showcase.outlineView()->itemModel()->rowCount(); }

    // Declared before the showcase, which is given its address: members are destroyed in reverse
    // order, so the clock outlives its user.
    Clock::ManualClock clock;
    PeloxComponents::Outline::OutlineShowcase showcase;
};

TEST_F(OutlineShowcaseFixture, OpensGroupedByDateWithTheInspector) {
    const auto& roots = showcase.dataSource().model().rootItems;
    ASSERT_FALSE(roots.empty());
    // The roots are sections here, with the pinned notes ahead of the date groups and the undated
    // notes behind them.
    EXPECT_EQ(roots.front().title(), "Pinned");
    EXPECT_EQ(roots.back().title(), "No Date");
    EXPECT_TRUE(showcase.inspectorState()->isPresented());
    EXPECT_TRUE(find<QWidget>(QStringLiteral("outlineInspector"))->isVisible());
    // Reading front() relies on the showcase opening with an item already selected; the inspector
    // must show that item's title.
    EXPECT_EQ(find<QLabel>(QStringLiteral("outlineInspectorTitle"))->text().toStdString(),
              showcase.viewModel()->selection().items.front().title());
    QTest::mouseClick(find<QAbstractButton>(QStringLiteral("outlineInspectorClose")), Qt::LeftButton);
    EXPECT_FALSE(showcase.inspectorState()->isPresented());
}

TEST_F(OutlineShowcaseFixture, SearchFieldNarrowsTheOutline) {
    const int before = rootRows();
    auto* search = find<QLineEdit>(QStringLiteral("outlineSearch"));
    EXPECT_EQ(search->placeholderText(), QStringLiteral("Search notes"));
    // Keys arrive one at a time, so the search runs through each prefix from "i" onwards; the
    // checks below look only at the final text.
    QTest::keyClicks(search, QStringLiteral("iron fly #4"));
    EXPECT_EQ(showcase.viewModel()->searchText(), "iron fly #4");
    // The count must drop at the top level, which means that sections without a matching note
    // disappear instead of staying empty.
    EXPECT_LT(rootRows(), before);
    // Only the notes inside the sections are compared with the search text, as a section title
    // need not contain it.
    for (const AnyOutlineItem& section : showcase.dataSource().model().rootItems) {
        for (const AnyOutlineItem& note : section.childItems()) {
            EXPECT_TRUE(outlineTextContains(note.title(), "iron fly #4")) << note.title();
        }
    }
    search->clear();
    // Clearing the field must bring every section back, so a search may not change the underlying
    // items.
    EXPECT_EQ(rootRows(), before);
}

TEST_F(OutlineShowcaseFixture, FilterChipsToggleAndAllClears) {
    // A chip's object name is "outlineChip-" followed by the filter's id, or by "all" for the chip
    // that clears.
    auto* pinned = find<QAbstractButton>(QStringLiteral("outlineChip-pinned"));
    QTest::mouseClick(pinned, Qt::LeftButton);
    ASSERT_TRUE(Testing::waitUntil([&] { return showcase.viewModel()->hasActiveFilters(); }));
    const auto& roots = showcase.dataSource().model().rootItems;
    // Only pinned notes pass the filter, so theirs is the only section left.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots.front().title(), "Pinned");
    auto* all = find<QAbstractButton>(QStringLiteral("outlineChip-all"));
    QTest::mouseClick(all, Qt::LeftButton);
    ASSERT_TRUE(Testing::waitUntil([&] { return !showcase.viewModel()->hasActiveFilters(); }));
    // More than three roots shows that the date sections have returned next to the pinned one.
    EXPECT_GT(showcase.dataSource().model().rootItems.size(), 3u);
}

TEST_F(OutlineShowcaseFixture, SortMenuFlipsTheDirection) {
    auto* sort = find<QToolButton>(QStringLiteral("outlineSortMenu"));
    // The action's object name is the id of the sort option, the same value that selectedOptionID
    // takes once it is triggered.
    QAction* byName = sort->menu()->findChild<QAction*>(QStringLiteral("title"));
    ASSERT_NE(byName, nullptr);
    byName->trigger();
    ASSERT_TRUE(Testing::waitUntil([&] { return showcase.viewModel()->sortConfig()->selectedOptionID == "title"; }));
    // Reads the titles of the section at index 1, one past the leading section. The list is read
    // anew on each call, so it reflects the sort in force, and at() throws if there is no second
    // section.
    const auto titlesOfFirstSection = [&] {
        std::vector<std::string> titles;
        for (const AnyOutlineItem& note : showcase.dataSource().model().rootItems.at(1).childItems()) {
            titles.push_back(note.title());
        }
        return titles;
    };
    auto ascending = titlesOfFirstSection();
    // is_sorted fails only where a later title compares strictly less than the one before it, so
    // titles that are equal apart from case may stand in either order.
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end(), [](const auto& a, const auto& b) {
        return outlineCompareCaseInsensitive(a, b) < 0;
    }));
    // Looked up again so that the test does not depend on the first QAction still existing after
    // the sort changed. Picking the selected option a second time is what flips the direction.
    QAction* again = sort->menu()->findChild<QAction*>(QStringLiteral("title"));
    again->trigger();
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return showcase.viewModel()->sortConfig()->direction == OutlineSortDirection::descending; }));
    auto descending = titlesOfFirstSection();
    // Reversing the descending list must give exactly the ascending one, so titles that differ
    // only in case would have to change places too.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);
}

TEST_F(OutlineShowcaseFixture, ExpandAllAndCollapseAll) {
    auto* tree = showcase.outlineView()->treeView();
    auto* model = showcase.outlineView()->itemModel();
    auto* count = find<QLabel>(QStringLiteral("outlineItemCount"));
    QTest::mouseClick(find<QAbstractButton>(QStringLiteral("outlineCollapseAll")), Qt::LeftButton);
    EXPECT_FALSE(tree->isExpanded(model->index(0, 0)));
    // Kept as a baseline: the label counts visible rows, so its text has to differ once everything
    // is expanded.
    const QString collapsed = count->text();
    QTest::mouseClick(find<QAbstractButton>(QStringLiteral("outlineExpandAll")), Qt::LeftButton);
    for (const QModelIndex& index : model->allIndexes()) {
        // Leaves are skipped because they have nothing to expand. The walk covers nested rows as
        // well as sections.
        if (model->rowCount(index) > 0) {
            EXPECT_TRUE(tree->isExpanded(index)) << index.data().toString().toStdString();
        }
    }
    EXPECT_NE(count->text(), collapsed);
}

} // namespace

namespace {

TEST_F(OutlineShowcaseFixture, GroupMenuCollapsesAndExpandsTheSections) {
    auto* group = find<QToolButton>(QStringLiteral("outlineGroupMenu"));
    auto* tree = showcase.outlineView()->treeView();
    auto* model = showcase.outlineView()->itemModel();
    QAction* collapse = group->menu()->findChild<QAction*>(QStringLiteral("collapseSections"));
    ASSERT_NE(collapse, nullptr);
    collapse->trigger();
    // The wait watches only the first section; the loop after it then requires that the others
    // were collapsed in the same step.
    ASSERT_TRUE(Testing::waitUntil([&] { return !tree->isExpanded(model->index(0, 0)); }));
    for (int row = 0; row < model->rowCount(); ++row) {
        EXPECT_FALSE(tree->isExpanded(model->index(row, 0)));
    }
    group->menu()->findChild<QAction*>(QStringLiteral("expandSections"))->trigger();
    ASSERT_TRUE(Testing::waitUntil([&] { return tree->isExpanded(model->index(0, 0)); }));
    for (int row = 0; row < model->rowCount(); ++row) {
        EXPECT_TRUE(tree->isExpanded(model->index(row, 0)));
    }
    // Choosing "Section" groups by desk.
    group->menu()->findChild<QAction*>(QStringLiteral("Section"))->trigger();
    ASSERT_TRUE(Testing::waitUntil([&] { return showcase.viewModel()->groupConfig()->groupBy == OutlineGroupOption::section; }));
    // The roots are read without a second wait, so the regrouped rows must be in the data source
    // by the time the view model reports the new option.
    EXPECT_EQ(showcase.dataSource().model().rootItems.front().title(), "Index options");
}

} // namespace

namespace {

TEST(OutlineCompactToolbarTests, SearchesAndShowsTheBareCount) {
    // No group, sort or filter configuration is given, so the search has to work from the view
    // model's own text.
    ThemedNativeOutlineViewModel viewModel(
        ThemedNativeOutlineModel::fromItems({task("p", "Parent", false, {task("k", "Kid")}), task("s", "Solo")}),
        ThemedNativeOutlineTheme::standard(), {}, std::nullopt, std::nullopt, std::nullopt);
    PeloxComponents::Outline::ThemedOutlineToolbarCompact toolbar(&viewModel);
    auto* count = toolbar.findChild<QLabel*>(QStringLiteral("outlineCompactCount"));
    ASSERT_NE(count, nullptr);
    // Parent, Kid and Solo: the root starts expanded, so its child counts as visible.
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    QTest::keyClicks(toolbar.findChild<QLineEdit*>(QStringLiteral("outlineCompactSearch")), QStringLiteral("kid"));
    // "kid" matches only the child, and the parent is kept so that the match can still be reached.
    EXPECT_EQ(ids(viewModel.filteredRootItems()), (std::vector<std::string>{"p"}));
    viewModel.collapseAll();
    // Both roots count although the search text "kid" is still set and leaves one of them, so this
    // count does not follow the search.
    EXPECT_EQ(count->text(), QStringLiteral("2"));
}

} // namespace

namespace {

TEST(OutlineSectionHeaderTests, LookFollowsTheCollapsedSetAndAClickToggles) {
    ThemedNativeOutlineViewModel viewModel(ThemedNativeOutlineModel::fromItems({task("a", "A")}),
                                           ThemedNativeOutlineTheme::standard(), {}, std::nullopt, std::nullopt,
                                           std::nullopt);
    OutlineSection one{"s1", "Today", std::nullopt, std::string("sun.max.fill"), OutlineTint::blue, {task("a", "A")}, false};
    // Differs from the first section in three ways: no icon, no items, and its own collapsed flag
    // set.
    OutlineSection none{"s2", "Later", std::nullopt, std::nullopt, OutlineTint::label, {}, true};
    auto look = outlineSectionHeaderLook(viewModel, one);
    EXPECT_EQ(look.chevron, QStringLiteral("chevron.down"));
    EXPECT_EQ(look.countText, QStringLiteral("1 item"));
    EXPECT_EQ(look.icon, std::optional<QString>(QStringLiteral("sun.max.fill")));
    // The section's own collapsed flag is not what the chevron shows.
    look = outlineSectionHeaderLook(viewModel, none);
    EXPECT_EQ(look.chevron, QStringLiteral("chevron.down"));
    // Zero takes the plural; only a count of one reads "item".
    EXPECT_EQ(look.countText, QStringLiteral("0 items"));
    EXPECT_EQ(look.icon, std::nullopt);

    PeloxComponents::Outline::OutlineSectionHeaderView header(&viewModel, one);
    // The header sits in no layout, so it gets its preferred size here. A simulated click without
    // a position lands in the centre of the widget.
    header.resize(header.sizeHint());
    QTest::mouseClick(&header, Qt::LeftButton);
    // The click goes through the view model's collapsed set, keyed by the section id, and the
    // header's look is then derived from that set. The second click takes the id out again.
    EXPECT_TRUE(viewModel.isSectionCollapsed("s1"));
    EXPECT_EQ(header.look().chevron, QStringLiteral("chevron.right"));
    QTest::mouseClick(&header, Qt::LeftButton);
    EXPECT_FALSE(viewModel.isSectionCollapsed("s1"));
}

} // namespace

namespace {

TEST(OutlineBasicToolbarTests, SearchesExpandsAndCountsWithoutMenus) {
    OutlineFilterConfiguration filters = OutlineFilterConfiguration::standard();
    // Set so that the check below can tell the two apart: the basic toolbar shows "Search..." and
    // not this configured text.
    filters.searchPlaceholder = "Find";
    ThemedNativeOutlineViewModel viewModel(
        ThemedNativeOutlineModel::fromItems({task("p", "Parent", false, {task("k", "Kid", false, {task("g", "Grand")})}),
                                             task("s", "Solo")}),
        ThemedNativeOutlineTheme::standard(), {}, std::nullopt, std::nullopt, filters);
    PeloxComponents::Outline::ThemedOutlineToolbarEnhanced toolbar(
        &viewModel, PeloxComponents::Outline::ThemedOutlineToolbarEnhanced::Switches::basic());
    // Needed for the isVisible() checks: children of a toolbar that was never shown would all
    // report false, whatever the switches say.
    toolbar.show();
    auto* search = toolbar.findChild<QLineEdit*>(QStringLiteral("outlineSearch"));
    EXPECT_EQ(search->placeholderText(), QStringLiteral("Search..."));
    // The menu buttons still exist under their names when switched off; they are hidden, not left
    // out.
    EXPECT_FALSE(toolbar.findChild<QToolButton*>(QStringLiteral("outlineFilterMenu"))->isVisible());
    EXPECT_FALSE(toolbar.findChild<QToolButton*>(QStringLiteral("outlineSortMenu"))->isVisible());
    auto* count = toolbar.findChild<QLabel*>(QStringLiteral("outlineItemCount"));
    // Parent, Kid and Solo. Only the first level starts expanded, so Grand stays hidden under Kid
    // until everything is expanded and the count becomes 4.
    EXPECT_EQ(count->text(), outlineItemCountLabel(3));
    QTest::mouseClick(toolbar.findChild<QToolButton*>(QStringLiteral("outlineExpandAll")), Qt::LeftButton);
    EXPECT_EQ(count->text(), outlineItemCountLabel(4));
    // The count ignores the search text.
    QTest::keyClicks(search, QStringLiteral("solo"));
    EXPECT_EQ(count->text(), outlineItemCountLabel(4));
    QTest::mouseClick(toolbar.findChild<QToolButton*>(QStringLiteral("outlineCollapseAll")), Qt::LeftButton);
    EXPECT_TRUE(viewModel.expandedItemIDs().empty());
    // The two roots, with "solo" still in the search field.
    EXPECT_EQ(count->text(), outlineItemCountLabel(2));
}

} // namespace
