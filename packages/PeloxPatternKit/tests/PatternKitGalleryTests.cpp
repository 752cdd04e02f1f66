// The pattern kit's gallery pages: each builds with the components it shows
// (found by type), under the widget of its caller, and the template pages
// date their cards from the clock they are given.
#include "PeloxPatternKit/Gallery/InteractiveWidgetGallery.h"
#include "PeloxPatternKit/Gallery/PatternComponentGallery.h"
#include "PeloxPatternKit/Gallery/PatternShellGallery.h"
#include "PeloxPatternKit/Gallery/WidgetBlockGallery.h"
#include "PeloxPatternKit/Gallery/WidgetTemplateGallery.h"

#include "PeloxPatternKit/ChartsPattern.h"
#include "PeloxPatternKit/ContentCard.h"
#include "PeloxPatternKit/DataTableScreen.h"
#include "PeloxPatternKit/ListDetailScreen.h"
#include "PeloxPatternKit/LoadingStateView.h"
#include "PeloxPatternKit/MacToastView.h"
#include "PeloxPatternKit/MacToastWindow.h"
#include "PeloxPatternKit/OnboardingFlow.h"
#include "PeloxPatternKit/OvalynRatingIndicator.h"
#include "PeloxPatternKit/OvalynToastMessage.h"
#include "PeloxPatternKit/OverviewPage.h"
#include "PeloxPatternKit/SidebarAppShell.h"
#include "PeloxPatternKit/TabAppShell.h"
#include "PeloxPatternKit/Templates/MonthWidget.h"
#include "PeloxPatternKit/Templates/QueueWidget.h"
#include "PeloxPatternKit/Templates/TimerWidget.h"
#include "PeloxPatternKit/TimelineStepper.h"
#include "PeloxPatternKit/Widgets/NoteWidget.h"
#include "PeloxPatternKit/Widgets/WidgetItemView.h"
#include "PeloxPatternKit/Widgets/WidgetRankedBars.h"
#include "PeloxPatternKit/Widgets/WidgetActionList.h"
#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace PeloxPatternKit;

// Runs one table of page builders through the same steps: a fresh host, a build under it, then a
// count of the components shown, so a new page needs one new row. The clock is declared ahead of
// the table because the two template rows capture it by reference.
TEST(PatternKitGallery, EveryPageHoldsTheComponentsItShows) {
    // 2025-06-13 16:00 UTC, a Friday session.
    Clock::ManualClock clock(Clock::Instant(std::chrono::seconds(1'749'830'400)));
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> build;
        std::function<int(const QWidget&)> count;
    };
    // The counts use findChildren, which searches the whole subtree, so a component nested deep in
    // a page still counts. The template rows wrap their builders in lambdas because those
    // functions take the clock as well as the parent. The board row counts any descendant widget,
    // so it asks just that the page is not empty.
    const Case cases[] = {
        {"timeline", &makePatternTimelineGallery, [](const QWidget& page) { return int(page.findChildren<TimelineStepper*>().size()); }},
        {"content", &makePatternContentGallery, [](const QWidget& page) { return int(page.findChildren<ContentCard*>().size()); }},
        {"toasts", &makePatternToastMessageGallery,
         [](const QWidget& page) { return int(page.findChildren<OvalynToastMessage*>().size()); }},
        {"progress and rating", &makePatternProgressRatingGallery,
         [](const QWidget& page) { return int(page.findChildren<OvalynRatingIndicator*>().size()); }},
        {"toasts, entry and charts", &makePatternToastsEntryAndChartsGallery,
         [](const QWidget& page) { return int(page.findChildren<ChartsPattern*>().size() + page.findChildren<MacToastView*>().size()); }},
        {"board", &makeWidgetBoardGallery, [](const QWidget& page) { return int(page.findChildren<QWidget*>().size()); }},
        {"blocks", &makeWidgetBlocksGallery, [](const QWidget& page) { return int(page.findChildren<WidgetActionList*>().size()); }},
        {"templates", [&clock](QWidget* parent) { return makeWidgetTemplatesGallery(clock, parent); },
         [](const QWidget& page) { return int(page.findChildren<TimerWidget*>().size() + page.findChildren<MonthWidget*>().size()); }},
        {"template lists", [&clock](QWidget* parent) { return makeWidgetTemplateListsGallery(clock, parent); },
         [](const QWidget& page) { return int(page.findChildren<QueueWidget*>().size()); }},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        // A new host for each sample owns the page built under it and deletes it at the end of the
        // loop body, so nothing here deletes a page by hand.
        QWidget host;
        QWidget* page = sample.build(&host);
        // Fatal, since the checks after it dereference the page.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->parent(), &host);
        EXPECT_GT(sample.count(*page), 0);
    }
}

TEST(PatternKitGallery, TheToastButtonsShowAToastThroughThePagesPresenter) {
    QWidget host;
    host.resize(900, 600);
    QWidget* page = makePatternToastWindowsGallery(&host);
    // The page is built before the host is shown: a child that exists by then appears with its
    // parent, while one added to a visible parent stays hidden until it is shown itself.
    host.show();
    EXPECT_NE(page->findChild<LoadingStateView*>(QStringLiteral("patternLoadingState")), nullptr);
    auto* presenter = page->findChild<MacToastPresenter*>(QStringLiteral("patternToastPresenter"));
    auto* top = page->findChild<QPushButton*>(QStringLiteral("patternToastTop"));
    // The spy and the click use both pointers, so a changed object name stops the test here.
    ASSERT_TRUE(presenter && top);
    // A spy records just the emissions that follow its construction, so it has to be in place
    // before the click.
    QSignalSpy opened(presenter, &MacToastPresenter::toastOpened);
    top->click();
    // Waiting accepts a toast that opens during the click as well as one that opens some time
    // after it.
    EXPECT_TRUE(Testing::waitUntil([&] { return opened.count() == 1; }));
}

TEST(PatternKitGallery, TheScreenSamplesAreTheKitsScreens) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> build;
        std::function<bool(QWidget*)> is;
    };
    // A qobject_cast to another type yields null, so five rows pin the class of the screen itself.
    // The data table and edit sheet rows accept any widget with at least one descendant widget.
    const Case cases[] = {
        {"list detail", &makePatternListDetailSample, [](QWidget* w) { return qobject_cast<ListDetailScreen*>(w) != nullptr; }},
        {"data table", &makePatternDataTableSample, [](QWidget* w) { return w->findChild<QWidget*>() != nullptr; }},
        {"edit sheet", &makePatternEditSheetSample, [](QWidget* w) { return w->findChild<QWidget*>() != nullptr; }},
        {"overview", &makePatternOverviewPageSample, [](QWidget* w) { return qobject_cast<OverviewPage*>(w) != nullptr; }},
        {"sidebar shell", &makePatternSidebarShellSample, [](QWidget* w) { return qobject_cast<SidebarAppShell*>(w) != nullptr; }},
        {"tab shell", &makePatternTabShellSample, [](QWidget* w) { return qobject_cast<TabAppShell*>(w) != nullptr; }},
        {"onboarding", &makePatternOnboardingSample, [](QWidget* w) { return qobject_cast<OnboardingFlow*>(w) != nullptr; }},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        // These builders take no parent, so the unique_ptr is the owner and deletes the screen at
        // the end of each turn.
        std::unique_ptr<QWidget> screen = sample.build();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(sample.is(screen.get()));
    }
}

// The interactive widgets draw what the page says is picked; a click changes
// the pick and the page rebuilds the card, so the item's look follows.
TEST(PatternKitGallery, TheInteractiveWidgetsFollowTheUsersPicks) {
    QWidget host;
    QWidget* page = makeInteractiveWidgetsGallery(&host);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("interactiveWidgetsGallery"));
    // Both starting states are here, so both directions are tried: mri goes from picked to
    // unpicked and back, Wed from unpicked to picked and back.
    const struct {
        const char* item;
        bool pickedAtFirst;
    } cases[] = {{"widgetBarRow-mri", true}, {"widgetColumn-Wed", false}, {"widgetColumn-Fri", true}};
    // Searches by object name on each call, so it follows the item through a rebuild. An empty
    // result means that no unhidden button was found, which differs from false, a button that is
    // there but unpicked.
    const auto checked = [page](const char* item) -> std::optional<bool> {
        for (auto* button : page->findChildren<QAbstractButton*>(QString::fromLatin1(item))) {
            // The host is never shown in this test, so isVisible would be false for everything on
            // the page. isHidden looks at the widget's own state, whatever its parents are.
            if (!button->isHidden()) {
                return button->isChecked();
            }
        }
        return std::nullopt;
    };
    // The cases share one page, so each has to put its pick back before the next begins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_EQ(checked(c.item), std::optional<bool>(c.pickedAtFirst));
        QAbstractButton* shown = nullptr;
        for (auto* button : page->findChildren<QAbstractButton*>(QString::fromLatin1(c.item))) {
            if (!button->isHidden()) {
                shown = button;
            }
        }
        ASSERT_NE(shown, nullptr);
        // click() acts on an enabled button even when it is not on screen. It can also rebuild the
        // card, so the pointer is looked up again before its next use.
        shown->click();
        EXPECT_TRUE(::Testing::waitUntil([&] { return checked(c.item) == std::optional<bool>(!c.pickedAtFirst); }));
        // Another click puts the pick back.
        for (auto* button : page->findChildren<QAbstractButton*>(QString::fromLatin1(c.item))) {
            // The pointer still dates from before the first click; this search replaces it with
            // the button that is there now.
            if (!button->isHidden()) {
                shown = button;
            }
        }
        shown->click();
        EXPECT_TRUE(::Testing::waitUntil([&] { return checked(c.item) == std::optional<bool>(c.pickedAtFirst); }));
    }
}

// What each filter of the interactive page leaves shown.
TEST(PatternKitGallery, TheInteractiveFiltersNarrowTheirCards) {
    using Ids = std::vector<std::string>;
    // The two kinds of filter are independent: Breakouts keeps all seven hours, and Morning keeps
    // all five strategies. Morning and Afternoon split the hours three and four, with 12 PM in the
    // afternoon. Comparing vectors makes the order of the ids part of the expectation.
    const struct {
        const char* filter;
        Ids strategies;
        Ids hours;
    } cases[] = {
        {"All strategies", {"breakout", "mri", "straddle", "strangle", "orb"}, {"9:30 AM", "10 AM", "11 AM", "12 PM", "1 PM", "2 PM", "3 PM"}},
        {"Breakouts", {"breakout", "orb"}, {"9:30 AM", "10 AM", "11 AM", "12 PM", "1 PM", "2 PM", "3 PM"}},
        {"Mean reversion", {"mri"}, {"9:30 AM", "10 AM", "11 AM", "12 PM", "1 PM", "2 PM", "3 PM"}},
        {"Straddles", {"straddle", "strangle"}, {"9:30 AM", "10 AM", "11 AM", "12 PM", "1 PM", "2 PM", "3 PM"}},
        {"Morning", {"breakout", "mri", "straddle", "strangle", "orb"}, {"9:30 AM", "10 AM", "11 AM"}},
        {"Afternoon", {"breakout", "mri", "straddle", "strangle", "orb"}, {"12 PM", "1 PM", "2 PM", "3 PM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(interactiveStrategiesShown(QString::fromLatin1(c.filter)), c.strategies);
        EXPECT_EQ(interactiveHoursShown(QString::fromLatin1(c.filter)), c.hours);
    }
}

// The card of the interactive page shown now (a rebuilt card hides the old
// one until it goes).
QWidget* shownCard(QWidget* page, const char* name) {
    for (QWidget* card : page->findChildren<QWidget*>(QString::fromLatin1(name))) {
        if (!card->isHidden()) return card;
    }
    // Pollers read null as a card that is not there yet, while chooseFilter fails on it.
    return nullptr;
}

// Returns void because the ASSERT macros leave a function with a plain return. A failure ends this
// helper but not the test that called it.
void chooseFilter(QWidget* card, const char* filter) {
    ASSERT_NE(card, nullptr);
    auto* menu = card->findChild<QMenu*>(QStringLiteral("widgetFilterMenuContent"));
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        // The action is triggered directly, so the menu need not be open. Triggering can rebuild
        // the card that holds the menu, so the function returns at once and touches neither again.
        if (action->text() == QLatin1String(filter)) {
            action->trigger();
            return;
        }
    }
    FAIL() << "no filter " << filter;
}

// Choosing a filter on a card drops the picks it hides, so lifting the
// filter brings them back unpicked.
TEST(PatternKitGallery, TheInteractiveFiltersDropTheHiddenPicks) {
    QWidget host;
    QWidget* page = makeInteractiveWidgetsGallery(&host);
    const auto shown = [page](const char* name) { return shownCard(page, name); };
    const auto choose = [](QWidget* card, const char* filter) { chooseFilter(card, filter); };
    // Whether the shown card's item is picked; none when it is not shown.
    const auto bar = [&](const char* id) -> std::optional<bool> {
        QWidget* card = shown("rankedBarsWidget");
        if (!card) return std::nullopt;
        // A strategy that the filter hides has no row, so it gives the same empty result as a
        // missing card; false is kept for a row that is there and unpicked.
        auto* row = card->findChild<QAbstractButton*>(QStringLiteral("widgetBarRow-") + QLatin1String(id));
        return row ? std::optional<bool>(row->isChecked()) : std::nullopt;
    };
    const auto cell = [&](const char* row, const char* column) -> std::optional<bool> {
        QWidget* card = shown("heatGridWidget");
        if (!card) return std::nullopt;
        // The cells share one object name, so their row and column properties tell them apart.
        for (auto* view : card->findChildren<WidgetItemView*>(QStringLiteral("heatGridCell"))) {
            if (view->property("row").toString() == QLatin1String(row) &&
                view->property("column").toString() == QLatin1String(column)) {
                return view->isSelected();
            }
        }
        return std::nullopt;
    };

    ASSERT_EQ(bar("breakout"), std::optional<bool>(true));
    ASSERT_EQ(bar("mri"), std::optional<bool>(true));
    choose(shown("rankedBarsWidget"), "Breakouts");
    // The first half asks whether the row is absent, not whether it is unpicked: an optional
    // holding false still converts to true. The second half rules out a missing card, which would
    // make mri absent too.
    ASSERT_TRUE(::Testing::waitUntil([&] { return !bar("mri") && bar("breakout") == std::optional<bool>(true); }));
    choose(shown("rankedBarsWidget"), "All strategies");
    // While the row is still absent, the empty optional differs from false and the wait goes on.
    ASSERT_TRUE(::Testing::waitUntil([&] { return bar("mri") == std::optional<bool>(false); }));
    // The Breakouts filter did not hide this strategy, so its pick outlasts both changes.
    EXPECT_EQ(bar("breakout"), std::optional<bool>(true));
    // Straddle, never picked again, is in the shared last row, which is picked only with all its strategies.
    EXPECT_EQ(bar("more"), std::optional<bool>(false));

    ASSERT_EQ(cell("Thu", "3 PM"), std::optional<bool>(true));
    choose(shown("heatGridWidget"), "Morning");
    // 9:30 AM is one of the Morning hours, so finding it shows that the grid is there and 3 PM was
    // filtered out of it.
    ASSERT_TRUE(::Testing::waitUntil([&] { return !cell("Thu", "3 PM") && cell("Thu", "9:30 AM"); }));
    choose(shown("heatGridWidget"), "All hours");
    ASSERT_TRUE(::Testing::waitUntil([&] { return cell("Thu", "3 PM") == std::optional<bool>(false); }));
}

// The ranked card draws three bars: under every filter they add up to its
// headline, the strategies past the second sharing the third, "n more".
TEST(PatternKitGallery, TheRankedCardsBarsAddUpToItsHeadline) {
    QWidget host;
    QWidget* page = makeInteractiveWidgetsGallery(&host);
    // The order matters: the wait below goes by the number of bars, which changes from row to row,
    // 2, 1, 3, 2. Neighbours with equal numbers would let it succeed on the card of the earlier
    // filter. With all five strategies, two have their own bars and the other three share "3
    // more".
    const struct {
        const char* filter;
        int bars;
        const char* lastBar;
    } cases[] = {{"Breakouts", 2, "Opening range, 7"},
                 {"Mean reversion", 1, "MRI reversion, 31"},
                 {"All strategies", 3, "3 more, 41"},
                 {"Straddles", 2, "Strangle, 12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        chooseFilter(shownCard(page, "rankedBarsWidget"), c.filter);
        // The bars of the card rebuilt for the filter, once it is shown.
        std::vector<WidgetItemView*> bars;
        // Each poll finds the card again and overwrites the bars, so they end up being those of
        // the card that met the count. A missing card gives an empty list, which cannot match, as
        // each row expects at least one bar.
        ASSERT_TRUE(::Testing::waitUntil([&] {
            auto* card = shownCard(page, "rankedBarsWidget");
            auto* ranked = card ? card->findChild<WidgetRankedBars*>() : nullptr;
            bars = ranked ? ranked->items() : std::vector<WidgetItemView*>();
            return bars.size() == std::size_t(c.bars);
        }));
        int sum = 0;
        // The value is the text after the last comma and space, so "Opening range, 7" adds 7. Text
        // that is not a number adds 0.
        for (const auto* bar : bars) sum += bar->accessibleName().section(QStringLiteral(", "), -1).toInt();
        // The headline is the first word of the card's accessible name. It is compared as text, so
        // it has to be plain digits without grouping.
        const QString headline = shownCard(page, "rankedBarsWidget")->accessibleName().section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(QString::number(sum), headline);
        EXPECT_EQ(bars.back()->accessibleName(), QLatin1String(c.lastBar));
    }
}

} // namespace
