// The attempt page's wiring against the store over the fake back end, and
// the strategy view's placeholders.
#include "AutoResearchViewFixture.h"

#include "Corvak/AutoResearch/AutoResearchAttemptView.h"
#include "Corvak/AutoResearch/AutoResearchStrategyView.h"
#include "PeloxPatternKit/EmptyStateView.h"

#include <QLabel>

#include <optional>
#include <string>

namespace {

using namespace AutoResearchViewTesting;

// Loading the running night first gives the check of currentTag() its meaning: the store starts on
// another tag, so only the page's own load can bring it to the finished night.
TEST_F(AutoResearchViews, TheAttemptPageSwitchesTheNightAndShowsTheKeptAttemptsTrades) {
    // The running night is current; the page first makes its own night current.
    ASSERT_TRUE(Concurrency::waitFor(store->loadNight(fixture.runningNight), 60s));
    Corvak::AutoResearchAttemptView view(store, fixture.finishedNight, 40);
    view.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.didLoad(); }, 60s));
    EXPECT_EQ(store->currentTag(), fixture.finishedNight);
    EXPECT_FALSE(view.loadFailure());
    // Trade rows get a wait of their own, since didLoad() alone doesn't promise that they are
    // built. The count must match the fixture's exactly, so missing and duplicate rows both fail.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return view.findChildren<QWidget*>(QStringLiteral("autoResearchTradeRow")).size() == Testing::autoResearchTradeCount(fixture.finishedNight, 40);
    }));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("autoResearchEquityChart")));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("autoResearchGuards")));
    // The same object name is what the next test waits for, so a rename has to reach both, or this
    // check would pass without testing anything.
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("autoResearchAttemptMissing")));
}

TEST_F(AutoResearchViews, AnAttemptTheBackEndLacksShowsTheNotSyncedState) {
    // The fixture numbers a night's attempts from 1 up to finishedAttempts, so 50 past that count
    // is a number with no row.
    Corvak::AutoResearchAttemptView view(store, fixture.finishedNight, fixture.finishedAttempts + 50);
    view.show();
    // Loading must also count as done when the attempt has no row; the placeholder is then awaited
    // separately.
    ASSERT_TRUE(Testing::waitUntil([&] { return view.didLoad(); }, 60s));
    ASSERT_TRUE(Testing::waitUntil([&] { return view.findChild<QWidget*>(QStringLiteral("autoResearchAttemptMissing")); }));
    auto* missing = view.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("autoResearchAttemptMissing"));
    const auto number = QString::number(fixture.finishedAttempts + 50);
    EXPECT_EQ(missing->title(), QStringLiteral("Attempt ") + number + QStringLiteral(" isn't synced"));
    EXPECT_EQ(missing->message(),
              QStringLiteral("Supabase has no row for attempt ") + number + QStringLiteral(" of ") + fixture.finishedNight + u'.');
}

// Which placeholder the strategy view shows for what it was given.
TEST(AutoResearchStrategyViewStates, EachAbsentPartShowsItsPlaceholder) {
    using Params = Corvak::AutoResearchStrategyView::Params;
    // One row of inputs with the object names of the two widgets expected for them. An absent
    // optional and an empty value are distinct inputs, and the table covers both.
    struct Case {
        const char* name;
        std::optional<Params> params;
        std::optional<std::string> source;
        bool isLoading;
        bool failed;
        const char* paramsPart;
        const char* sourcePart;
    };
    // Parameters and source are judged independently: in the second row the parameters show the
    // failure while the source "x = 1" is still displayed. The third row shows that an empty
    // source gets the same placeholder as an absent one, whereas empty parameters get a plain text
    // line instead of a table.
    const Case cases[] = {
        {"loading", std::nullopt, std::nullopt, true, false, "autoResearchProgress", "autoResearchSourceMissing"},
        {"failed wins over loading", std::nullopt, "x = 1", true, true, "autoResearchMissingFailed", "autoResearchStrategySource"},
        {"empty params and source", Params{}, std::string(), false, false, "autoResearchSecondaryText", "autoResearchSourceMissing"},
        {"both present", Params{{"a", AutoResearchKit::AutoResearchJSON::Value(1.0)}}, "x = 1", false, false,
         "autoResearchParams", "autoResearchStrategySource"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Corvak::AutoResearchStrategyView view(c.params, c.source, c.isLoading, c.failed, QStringLiteral("Not archived for this night."));
        EXPECT_TRUE(view.findChild<QWidget*>(QString::fromLatin1(c.paramsPart)));
        EXPECT_TRUE(view.findChild<QWidget*>(QString::fromLatin1(c.sourcePart)));
        // Applies to the first and third rows, the ones without source text. The label must carry
        // the view's last constructor argument unchanged.
        if (auto* missing = view.findChild<QLabel*>(QStringLiteral("autoResearchSourceMissing"))) {
            EXPECT_EQ(missing->text(), QStringLiteral("Not archived for this night."));
        }
    }
}

} // namespace
