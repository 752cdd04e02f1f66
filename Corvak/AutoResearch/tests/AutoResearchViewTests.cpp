// The Auto Research views' wiring against the store over the real back-end
// client and the fake back end with the research loop's fixture rows.
#include "Corvak/AutoResearch/AutoResearchAttemptView.h"
#include "Corvak/AutoResearch/AutoResearchNightView.h"
#include "Corvak/AutoResearch/AutoResearchRootView.h"
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"

#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/Backend/tests/BackendFixture.h"
#include "testing/FakeBackend/AutoResearchFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace BackendTesting;
using Corvak::AutoResearchStore;

class AutoResearchViews : public BackendTest {
protected:
    // The views lay out whole pages between heartbeats; on a busy machine the
    // fixture's 1 s realtime timeout then drops the socket mid-test.
    void adjustOptions(Backend::ClientOptions& options) override {
        options.realtime.heartbeatInterval = 500ms;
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
    // A page that a resync overtakes is dropped as late, as the store drops
    // every late read; the reader then asks again, as a person would.
    const auto allShown = [&] { return feedNumbers(view).size() == std::size_t(fixture.finishedAttempts); };
    for (int click = 0; click < 3 && !allShown(); ++click) {
        more = shownButton(view, QStringLiteral("autoResearchLoadMore"));
        ASSERT_TRUE(more);
        more->click();
        Testing::waitUntil(allShown, 3s);
    }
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
        return view.findChildren<QWidget*>(QStringLiteral("autoResearchTradeRow")).size() == fixture.tradesPerKeep;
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

} // namespace
