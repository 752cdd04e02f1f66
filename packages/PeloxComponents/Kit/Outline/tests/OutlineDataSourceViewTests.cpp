// The reusable outline bound to a data source: each content change of the
// data source reaches the view model and reloads the outline once, keeping
// the selection; the view model adds no configuration of its own. And the
// locale collation the views hand to the sort options.
#include "PeloxComponents/Kit/Outline/View/OutlineDataSourceView.h"
#include "PeloxComponents/Kit/Outline/View/OutlineItemModel.h"
#include "PeloxComponents/Kit/Outline/View/OutlineLocaleCollation.h"
#include "PeloxComponents/Kit/Outline/View/OutlineShowcase.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include "platform/Clock/ManualClock.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace OutlineTests;

// Lists the ids of the top-level rows only, since the row count is asked for without a parent.
// Children of an expanded row don't appear, and a row without an item is skipped.
std::vector<std::string> shownRows(ThemedNativeOutlineView* outline) {
    std::vector<std::string> rows;
    OutlineItemModel* model = outline->itemModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const auto item = model->itemAt(model->index(row, 0))) rows.push_back(item->id());
    }
    return rows;
}

TEST(OutlineDataSourceView, EveryContentChangeReachesTheOutlineOnce) {
    OutlineSortConfiguration sort = OutlineSortConfiguration::standard();
    OutlineFilterConfiguration filter = OutlineFilterConfiguration::standard();
    OutlineDataSourceView view({task("1", "oscar"), task("2", "alpha"), task("3", "delta", true)},
                               OutlineColumnPresets::nameColumn("Name"), ThemedNativeOutlineTheme::standard(),
                               std::nullopt, sort, filter);
    view.resize(500, 300);
    view.show();
    ThemedNativeOutlineViewModel* viewModel = view.viewModel();
    ThemedNativeOutlineView* outline = view.outlineView();
    EXPECT_FALSE(viewModel->sortConfig()) << "the data source sorts, the view model adds nothing";
    EXPECT_FALSE(viewModel->filterConfig());
    EXPECT_EQ(viewModel->model().contentVersion, view.dataSource().contentVersion());
    // The standard sort has no effect until an option is selected, so the rows stand in the order
    // they were given: oscar, alpha, delta.
    EXPECT_EQ(shownRows(outline), (std::vector<std::string>{"1", "2", "3"}));
    // Item 2 is chosen because it remains in the rows of every step below; only so can each step
    // demand that the selection survives. A new step must keep it as well.
    viewModel->select(task("2", "alpha"));

    struct Step {
        const char* name;
        std::function<void(OutlineDataSource&)> change;
        std::vector<std::string> rows;
    };
    // The steps build on each other and can't be reordered. Sorting by title gives alpha, delta,
    // oscar (2, 3, 1), and once more the reverse. The filter then drops the completed 3, and "al"
    // leaves only alpha. Clearing removes filter and search together but keeps the descending
    // sort, hence 1, 3, 2. The new items follow that sort too: zulu, bravo, alpha. Setting equal
    // items again still counts as a change.
    const Step steps[] = {
        {"sort by title", [](OutlineDataSource& source) { source.selectSortOption("title"); }, {"2", "3", "1"}},
        {"again: descending", [](OutlineDataSource& source) { source.selectSortOption("title"); }, {"1", "3", "2"}},
        {"only incomplete", [](OutlineDataSource& source) { source.toggleFilter("incomplete"); }, {"1", "2"}},
        {"search", [](OutlineDataSource& source) { source.setSearchText("al"); }, {"2"}},
        {"clear filters", [](OutlineDataSource& source) { source.clearFilters(); }, {"1", "3", "2"}},
        {"new items", [](OutlineDataSource& source) {
             source.updateItems({task("2", "alpha"), task("4", "zulu"), task("5", "bravo")});
         }, {"4", "5", "2"}},
        {"the same items again", [](OutlineDataSource& source) {
             source.updateItems({task("2", "alpha"), task("4", "zulu"), task("5", "bravo")});
         }, {"4", "5", "2"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Both counters are read before the change, and the checks follow it directly without
        // running the event loop, so the update has to reach the outline within the call itself.
        const int reloads = outline->reloadCount();
        const auto before = view.dataSource().contentVersion();
        step.change(view.dataSource());
        EXPECT_NE(view.dataSource().contentVersion(), before);
        EXPECT_EQ(viewModel->model().contentVersion, view.dataSource().contentVersion());
        EXPECT_EQ(outline->reloadCount(), reloads + 1) << "one reload per change";
        EXPECT_EQ(shownRows(outline), step.rows);
        ASSERT_EQ(viewModel->selection().items.size(), 1u) << "the selection survives";
        EXPECT_EQ(viewModel->selection().items.front().id(), "2");
    }
}

// The developer page's bound outline: the search field filters the data
// source, and the outline shows what the source keeps.
TEST(OutlineDataSourceView, TheDeveloperPagesSearchNarrowsTheBoundOutline) {
    // The clock stands still, so the page's content doesn't depend on the day of the run. The
    // calendar keeps a pointer to it, which is why it is declared before the page and outlives it.
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'741'359'600'000));
    OutlineCalendar calendar;
    calendar.clock = &clock;
    std::unique_ptr<QWidget> page(makeOutlineDataSourcePage(calendar, 40, nullptr));
    page->resize(900, 600);
    page->show();
    auto* view = page->findChild<OutlineDataSourceView*>();
    // The field is found by its object name, so the name in the page and the one here must change
    // together.
    auto* search = page->findChild<QLineEdit*>(QStringLiteral("outlineDataSourceSearch"));
    ASSERT_TRUE(view && search);
    const auto all = shownRows(view->outlineView());
    ASSERT_FALSE(all.empty());
    // A copy, since the search replaces the model it comes from. Searching for the title of an
    // item that is really there guarantees at least one match, whatever the page is filled with.
    const auto first = view->dataSource().model().rootItems.front();
    search->setText(QString::fromStdString(first.title()));
    const auto found = shownRows(view->outlineView());
    // Strictly fewer: an equal number would mean that the search text never reached the data
    // source.
    EXPECT_LT(found.size(), all.size());
    EXPECT_NE(std::find(found.begin(), found.end(), first.id()), found.end());
    search->clear();
    EXPECT_EQ(shownRows(view->outlineView()).size(), all.size());
}

// The developer page's query-bound outline: each search builds the query's
// model anew, so the outline keeps only the sections and notes that match.
TEST(OutlineQueryBinding, TheDeveloperPagesSearchRebuildsTheQuerysOutline) {
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'741'359'600'000));
    OutlineCalendar calendar;
    calendar.clock = &clock;
    std::unique_ptr<QWidget> page(makeOutlineQueryPage(calendar, 40, nullptr));
    page->resize(900, 600);
    page->show();
    auto* outline = page->findChild<ThemedNativeOutlineView*>(QStringLiteral("outlineQueryOutline"));
    auto* search = page->findChild<QLineEdit*>(QStringLiteral("outlineQuerySearch"));
    ASSERT_TRUE(outline && search);
    const std::vector<std::string> sections = shownRows(outline);
    ASSERT_FALSE(sections.empty());
    // Copied before the search, because each search builds new roots. The first note is taken from
    // this copy and looked for later in the rebuilt model.
    const OutlineItems roots = outline->viewModel()->model().rootItems;
    ASSERT_TRUE(roots.front().isSectionRow()) << "the query groups the notes by status";
    // The note ids under the query's sections.
    const auto notes = [outline] {
        // Reads the view model afresh on each call, so the same lambda gives the notes before and
        // after a search.
        std::vector<std::string> ids;
        for (const AnyOutlineItem& section : outline->viewModel()->model().rootItems) {
            for (const AnyOutlineItem& note : section.childItems()) ids.push_back(note.id());
        }
        return ids;
    };
    const std::vector<std::string> allNotes = notes();
    // The 40 passed to the page is its number of notes, so each note is found under exactly the
    // sections counted here and none is lost in the grouping.
    ASSERT_EQ(allNotes.size(), 40u);
    const AnyOutlineItem first = roots.front().childItems().front();

    const int reloads = outline->reloadCount();
    search->setText(QString::fromStdString(first.title()));
    const std::vector<std::string> kept = notes();
    EXPECT_LT(kept.size(), allNotes.size());
    EXPECT_NE(std::find(kept.begin(), kept.end(), first.id()), kept.end());
    // The visible top-level rows must match the sections of the rebuilt model in number; a view
    // still showing old sections would differ here.
    EXPECT_EQ(shownRows(outline).size(), outline->viewModel()->model().rootItems.size());
    EXPECT_EQ(outline->reloadCount(), reloads + 1) << "one reload per search";

    search->clear();
    EXPECT_EQ(shownRows(outline), sections);
}

// The locale's own order: German sorts "Ö" with "O" and Swedish after "Z";
// neither sees a difference of case.
TEST(OutlineLocaleCollation, OrdersTextsAsTheLanguageDoesWithoutCase) {
    struct Case {
        QLocale::Language language;
        const char* a;
        const char* b;
        int order;
    };
    // The last value is the exact result expected for a against b. Several pairs would come out
    // otherwise in a plain comparison of bytes: "Banana" would precede "apple" because capitals
    // come first, and "Éclair" would follow "zebra" because its first byte lies beyond the ASCII
    // letters.
    const Case cases[] = {
        {QLocale::German, "Émile", "Zoe", -1},  {QLocale::German, "apple", "Banana", -1},
        {QLocale::German, "alpha", "ALPHA", 0}, {QLocale::German, "Öl", "Pfeffer", -1},
        {QLocale::Swedish, "Öl", "Zon", 1},     {QLocale::Swedish, "Émile", "Zoe", -1},
        {QLocale::English, "apple", "Apple", 0}, {QLocale::English, "zebra", "Éclair", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        const OutlineTextCollation collate = outlineLocaleCollation(QLocale(c.language));
        EXPECT_EQ(collate(c.a, c.b), c.order);
        // Swapping the texts must turn the sign round, and 0 must stay 0. A sort relies on this; a
        // comparison that disagreed with itself would give no dependable order.
        EXPECT_EQ(collate(c.b, c.a), -c.order);
    }
    // The collation also has to take effect inside the sort option. In Swedish the titles run Apa,
    // zon, Öl, so 3, 2, 1; with the German order Öl would come before zon and give 3, 1, 2.
    OutlineSortConfiguration sort = OutlineSortConfiguration::standard(outlineLocaleCollation(QLocale(QLocale::Swedish)));
    sort.select("title");
    EXPECT_EQ(ids(sort.sorted({task("1", "Öl"), task("2", "zon"), task("3", "Apa")})),
              (std::vector<std::string>{"3", "2", "1"}));
}

} // namespace
