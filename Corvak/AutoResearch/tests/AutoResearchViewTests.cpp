// The Auto Research views' wiring against the store over the real back-end
// client and the fake back end with the research loop's fixture rows.
#include "Corvak/AutoResearch/AutoResearchAccess.h"
#include "Corvak/AutoResearch/AutoResearchAttemptView.h"
#include "Corvak/AutoResearch/AutoResearchCandidateCard.h"
#include "Corvak/AutoResearch/AutoResearchEquityChart.h"
#include "Corvak/AutoResearch/AutoResearchStrategyView.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/AutoResearch/AutoResearchNightView.h"
#include "Corvak/AutoResearch/AutoResearchRootView.h"
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"

#include "ChartKit/Chart.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/Backend/tests/BackendFixture.h"
#include "testing/DefaultLocale.h"
#include "testing/FakeBackend/AutoResearchFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

#include <qcustomplot.h>

namespace {

using namespace BackendTesting;
using Corvak::AutoResearchStore;

class AutoResearchViews : public BackendTest {
protected:
    // The views lay out whole pages on the thread that also answers and reads
    // the heartbeats. The client gives the connection up when the next
    // heartbeat is due before the last answer was read, so on a busy machine
    // short intervals dropped the socket mid-test; these tests check no
    // heartbeat and run with the app's own interval, and the fixture's 1 s
    // realtime timeout is lengthened likewise.
    void adjustOptions(Backend::ClientOptions& options) override {
        options.realtime.heartbeatInterval = Backend::ClientOptions{}.realtime.heartbeatInterval;
        options.realtime.timeout = 10s;
    }

    void SetUp() override {
        BackendTest::SetUp();
        Testing::seedAutoResearchTables(fake, fixture);
        signIn();
        source = std::make_shared<Corvak::BackendAutoResearchSource>(*client);
        store = std::make_shared<AutoResearchStore>(source);
        ASSERT_TRUE(Concurrency::waitFor(store->loadOverview(), 10s));
    }
    void TearDown() override {
        store.reset();
        source.reset();
    }

    // Waits until the night view has loaded, its live channel has joined and
    // the catch-up that follows the join is done, and the page shows it.
    void waitUntilSettled(Corvak::AutoResearchNightView& view) {
        ASSERT_TRUE(Testing::waitUntil([&] { return view.didLoad() && store->isLive() && !store->isLoadingAttempts(); }, 10s))
            << view.didLoad() << store->isLive() << store->isLoadingAttempts() << store->attempts().size()
            << store->error().value_or(QString()).toStdString();
        ASSERT_TRUE(Testing::waitUntil([&] { return !feedNumbers(view).empty(); }));
    }

    // The named button once it is on screen (a redrawn page shows its new
    // widgets at the next turn of the event loop).
    static QPushButton* shownButton(QWidget& view, const QString& name) {
        QPushButton* button = nullptr;
        Testing::waitUntil([&] {
            button = view.findChild<QPushButton*>(name);
            return button && button->isVisible();
        });
        return button;
    }

    // The attempt rows of the night view's feed, newest first.
    static std::vector<std::int64_t> feedNumbers(QWidget& view) {
        QCoreApplication::processEvents();
        std::vector<std::int64_t> numbers;
        auto* feed = view.findChild<QWidget*>(QStringLiteral("autoResearchAttemptsFeed"));
        if (!feed) {
            return numbers;
        }
        for (auto* row : feed->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^autoResearchAttemptRow-\\d+$")))) {
            if (!row->isHidden()) {
                numbers.push_back(row->objectName().section(u'-', 1).toLongLong());
            }
        }
        return numbers;
    }

    Testing::AutoResearchFixture fixture;
    std::shared_ptr<Corvak::BackendAutoResearchSource> source;
    std::shared_ptr<AutoResearchStore> store;
};

// The amounts are US dollars: a locale whose currency is the euro still
// labels the axis with "$", in its own separators.
TEST(AutoResearchEquityChartTest, TheValueAxisLabelsDollarsInALocaleOfAnotherCurrency) {
    AutoResearchKit::AutoResearchTrade loss;
    loss.pnl = -1500;
    AutoResearchKit::AutoResearchTrade gain;
    gain.pnl = 4000;
    QStringList labels;
    {
        const Testing::DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        Corvak::AutoResearchEquityChart chart({loss, gain});
        chart.resize(600, 320);
        auto* chartView = chart.findChild<ChartKit::Chart*>(QStringLiteral("autoResearchEquityPlot"));
        ASSERT_TRUE(chartView);
        auto* plot = chartView->findChild<QCustomPlot*>();
        ASSERT_TRUE(plot);
        plot->replot();
        labels = plot->yAxis->tickVectorLabels(); // the value axis, on the leading side
    }
    ASSERT_FALSE(labels.isEmpty());
    for (const auto& label : labels) {
        EXPECT_TRUE(label.endsWith(QStringLiteral("\u00A0$"))) << label.toStdString();
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("-1.000\u00A0$")) || labels.contains(QStringLiteral("2.000\u00A0$")))
        << labels.join(u' ').toStdString();
}

TEST_F(AutoResearchViews, TheNightViewLoadsItsFirstPageAndLoadMoreAppendsTheRest) {
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.resize(1000, 800);
    view.show();
    waitUntilSettled(view);
    auto numbers = feedNumbers(view);
    EXPECT_EQ(numbers.size(), store->attempts().size());
    EXPECT_LT(numbers.size(), std::size_t(fixture.finishedAttempts));
    EXPECT_EQ(numbers.front(), fixture.finishedAttempts);
    EXPECT_TRUE(std::is_sorted(numbers.rbegin(), numbers.rend()));

    auto* more = shownButton(view, QStringLiteral("autoResearchLoadMore"));
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->isEnabled());
    const auto allShown = [&] { return feedNumbers(view).size() == std::size_t(fixture.finishedAttempts); };
    more->click();
    Testing::waitUntil(allShown, 10s);
    ASSERT_TRUE(allShown()) << store->attempts().size() << store->error().value_or(QString()).toStdString();
    numbers = feedNumbers(view);
    EXPECT_EQ(numbers.back(), 1);
    // Every attempt is loaded: the paging row goes away.
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.findChild<QPushButton*>(QStringLiteral("autoResearchLoadMore")); }));

    // The kept attempts stand in their own section, in ascending order.
    auto* keeps = view.findChild<QWidget*>(QStringLiteral("autoResearchKeeps"));
    ASSERT_TRUE(keeps);
    EXPECT_TRUE(keeps->findChild<QWidget*>(QStringLiteral("autoResearchAttemptRow-10")));
    EXPECT_FALSE(keeps->findChild<QWidget*>(QStringLiteral("autoResearchAttemptRow-11")));
}

TEST_F(AutoResearchViews, TheDecisionPickerAndSearchNarrowTheFeed) {
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.show();
    waitUntilSettled(view);

    auto* keep = shownButton(view, QStringLiteral("autoResearchDecision-Keep"));
    ASSERT_TRUE(keep);
    keep->click();
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto numbers = feedNumbers(view);
        return numbers.size() == std::size_t(fixture.finishedAttempts / 10) &&
               std::all_of(numbers.begin(), numbers.end(), [](auto number) { return number % 10 == 0; });
    }, 10s)) << store->attempts().size() << store->decisionFilter().has_value() << store->isLoadingAttempts()
             << feedNumbers(view).size() << store->error().value_or(QString()).toStdString();

    // A search that matches nothing loaded says so under the empty list.
    auto* search = view.findChild<QLineEdit*>(QStringLiteral("autoResearchSearch"));
    ASSERT_TRUE(search);
    QTest::keyClicks(search, QStringLiteral("no attempt says this"));
    ASSERT_TRUE(Testing::waitUntil([&] { return feedNumbers(view).empty(); }));
    auto* message = view.findChild<QLabel*>(QStringLiteral("autoResearchAttemptsMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QStringLiteral("No loaded attempt matches the search."));
}

TEST_F(AutoResearchViews, ChoosingAnAttemptRowAsksForItsPage) {
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.show();
    waitUntilSettled(view);
    QString tag;
    std::int64_t chosen = 0;
    QObject::connect(&view, &Corvak::AutoResearchNightView::attemptRequested, [&](const QString& night, std::int64_t number) {
        tag = night;
        chosen = number;
    });
    auto* feed = view.findChild<QWidget*>(QStringLiteral("autoResearchAttemptsFeed"));
    auto* row = feed->findChild<QWidget*>(QStringLiteral("autoResearchAttemptRow-%1").arg(fixture.finishedAttempts - 1));
    ASSERT_TRUE(row);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    EXPECT_EQ(tag, fixture.finishedNight);
    EXPECT_EQ(chosen, fixture.finishedAttempts - 1);
}

TEST_F(AutoResearchViews, TheAttemptPageSwitchesTheNightAndShowsTheKeptAttemptsTrades) {
    // The running night is current; the page first makes its own night current.
    ASSERT_TRUE(Concurrency::waitFor(store->loadNight(fixture.runningNight), 10s));
    Corvak::AutoResearchAttemptView view(store, fixture.finishedNight, 40);
    view.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.didLoad(); }, 10s));
    EXPECT_EQ(store->currentTag(), fixture.finishedNight);
    EXPECT_FALSE(view.loadFailure());
    ASSERT_TRUE(Testing::waitUntil([&] {
        return view.findChildren<QWidget*>(QStringLiteral("autoResearchTradeRow")).size() == Testing::autoResearchTradeCount(40);
    }));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("autoResearchEquityChart")));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("autoResearchGuards")));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("autoResearchAttemptMissing")));
}

TEST_F(AutoResearchViews, AnAttemptTheBackEndLacksShowsTheNotSyncedState) {
    Corvak::AutoResearchAttemptView view(store, fixture.finishedNight, fixture.finishedAttempts + 50);
    view.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.didLoad(); }, 10s));
    ASSERT_TRUE(Testing::waitUntil([&] { return view.findChild<QWidget*>(QStringLiteral("autoResearchAttemptMissing")); }));
    auto* missing = view.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("autoResearchAttemptMissing"));
    const auto number = QString::number(fixture.finishedAttempts + 50);
    EXPECT_EQ(missing->title(), QStringLiteral("Attempt ") + number + QStringLiteral(" isn't synced"));
    EXPECT_EQ(missing->message(),
              QStringLiteral("Supabase has no row for attempt ") + number + QStringLiteral(" of ") + fixture.finishedNight + u'.');
}

TEST_F(AutoResearchViews, TheRootListsTheNightsAndOpensANightThenAnAttempt) {
    Corvak::AutoResearchRootView root(nullptr, [this] { return std::shared_ptr<Corvak::AutoResearchSource>(source); });
    root.resize(1000, 800);
    root.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return root.hasLoaded() && root.bestRows().size() == 2; }, 10s));
    QCoreApplication::processEvents();
    auto* row = root.findChild<QWidget*>(QStringLiteral("autoResearchNightRow-") + fixture.finishedNight);
    ASSERT_TRUE(row);
    // The best attempts were read without touching the shared store's night.
    EXPECT_FALSE(root.store()->currentTag());
    QTest::mouseClick(row, Qt::LeftButton);
    auto* night = qobject_cast<Corvak::AutoResearchNightView*>(root.currentPage());
    ASSERT_TRUE(night);
    EXPECT_EQ(night->tag(), fixture.finishedNight);
    emit night->attemptRequested(fixture.finishedNight, 20);
    auto* attempt = qobject_cast<Corvak::AutoResearchAttemptView*>(root.currentPage());
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->attempt(), 20);
    root.goBack();
    EXPECT_EQ(root.currentPage(), night);
}

TEST_F(AutoResearchViews, WithoutABackEndTheRootSaysSoAndMakesNoStore) {
    Corvak::AutoResearchRootView root(nullptr, {});
    EXPECT_FALSE(root.store());
    auto* missing = root.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("autoResearchNotConfigured"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->title(), QStringLiteral("Supabase isn't configured"));
}

TEST_F(AutoResearchViews, CandidateCardsShowTheirNumbersGatesAndOpenTheirAttempt) {
    // The cards' spoken names read their amounts in United States English.
    const Testing::DefaultLocale english;
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.resize(1200, 900);
    view.show();
    waitUntilSettled(view);
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* card = view.findChild<Corvak::AutoResearchCandidateCard*>(QStringLiteral("autoResearchCandidate-200"));
        return card && card->accessibleName().contains(QStringLiteral(", Keep. Net per trade $"));
    }, 10s));
    auto* card = view.findChild<Corvak::AutoResearchCandidateCard*>(QStringLiteral("autoResearchCandidate-200"));
    EXPECT_TRUE(card->accessibleName().startsWith(QStringLiteral("breakout-lb20, attempt 200, ")));
    EXPECT_TRUE(card->accessibleName().endsWith(QStringLiteral("Gates: Guards passed, Stress passed, Raw quotes passed, "
                                                              "Cross-evaluator passed, Sealed window not attempted, "
                                                              "Paper trading not attempted.")));
    EXPECT_TRUE(card->findChild<QWidget*>(QStringLiteral("autoResearchTrendArrow")));
    EXPECT_EQ(card->findChildren<QWidget*>(QStringLiteral("autoResearchCandidateValue")).size(), 5);
    EXPECT_EQ(card->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^autoResearchGate-"))).size(), 6);
    // Only this night's candidates have cards, each with its notes below.
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("autoResearchCandidate-40")));
    EXPECT_EQ(view.findChildren<QLabel*>(QStringLiteral("autoResearchCandidateNotes")).size(), 2);

    std::int64_t chosen = 0;
    QObject::connect(&view, &Corvak::AutoResearchNightView::attemptRequested,
                     [&](const QString&, std::int64_t number) { chosen = number; });
    card->click();
    EXPECT_EQ(chosen, 200);
}

TEST_F(AutoResearchViews, TheStrategySectionShowsTheBestAttemptsParamsAndTheSource) {
    Corvak::AutoResearchNightView view(store, fixture.finishedNight);
    view.resize(1200, 900);
    view.show();
    waitUntilSettled(view);
    ASSERT_TRUE(Testing::waitUntil([&] { return view.findChild<QWidget*>(QStringLiteral("autoResearchParams")); }, 10s));
    auto* strategy = view.findChild<QWidget*>(QStringLiteral("autoResearchStrategy"));
    ASSERT_TRUE(strategy);
    auto* count = strategy->findChild<QLabel*>(QStringLiteral("autoResearchParamsHeaderDetail"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), QStringLiteral("3 parameters"));
    auto* source = strategy->findChild<QScrollArea*>(QStringLiteral("autoResearchStrategySource"));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->accessibleName(), QStringLiteral("Strategy source"));
    auto* lines = strategy->findChild<QLabel*>(QStringLiteral("autoResearchSourceHeaderDetail"));
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->text().endsWith(QStringLiteral(" lines")));
    // The verdict reason's pipe table is drawn as a table.
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("autoResearchProseTable")));
}

// Which placeholder the strategy view shows for what it was given.
TEST(AutoResearchStrategyViewStates, EachAbsentPartShowsItsPlaceholder) {
    using Params = Corvak::AutoResearchStrategyView::Params;
    struct Case {
        const char* name;
        std::optional<Params> params;
        std::optional<std::string> source;
        bool isLoading;
        bool failed;
        const char* paramsPart;
        const char* sourcePart;
    };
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
        if (auto* missing = view.findChild<QLabel*>(QStringLiteral("autoResearchSourceMissing"))) {
            EXPECT_EQ(missing->text(), QStringLiteral("Not archived for this night."));
        }
    }
}

// The section in a window: a store made on the signed-in session, none while
// nobody is signed in, and a new one for another user.
TEST_F(AutoResearchViews, TheSectionMakesItsStoreForTheSignedInUserAndDropsItOnAChange) {
    Corvak::FeatureStateStore featureState;
    std::optional<QUuid> user;
    int sources = 0;
    auto access = std::make_shared<Corvak::AutoResearchAccess>([&] { return user; },
                                                                 [&] {
                                                                     ++sources;
                                                                     return std::shared_ptr<Corvak::AutoResearchSource>(source);
                                                                 });
    Corvak::AutoResearchRootView root(&featureState, access.get());
    root.resize(1000, 800);
    root.show();
    EXPECT_FALSE(featureState.autoResearch());
    EXPECT_FALSE(root.findChild<QWidget*>(QStringLiteral("autoResearchNotConfigured")));

    user = QUuid::createUuid();
    access->refresh();
    ASSERT_TRUE(Testing::waitUntil([&] { return featureState.autoResearch() && root.hasLoaded(); }, 10s));
    const auto first = featureState.autoResearch();
    EXPECT_FALSE(first->nights().empty());

    user = QUuid::createUuid();
    access->refresh();
    ASSERT_TRUE(Testing::waitUntil([&] { return featureState.autoResearch() && featureState.autoResearch() != first; }, 10s));
    ASSERT_TRUE(Testing::waitUntil([&] { return root.hasLoaded(); }, 10s));
    EXPECT_EQ(root.store(), featureState.autoResearch());

    user.reset();
    access->refresh();
    ASSERT_TRUE(Testing::waitUntil([&] { return !featureState.autoResearch(); }));
    // Signed out: the list goes and a progress indicator waits for a user.
    EXPECT_TRUE(Testing::waitUntil([&] { return !root.findChild<QWidget*>(QStringLiteral("autoResearchRootList")); }));
    EXPECT_TRUE(root.findChild<QProgressBar*>(QStringLiteral("autoResearchProgress")));
    EXPECT_GE(sources, 2);
}

} // namespace
