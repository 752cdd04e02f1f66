// The data host's phases against a fake loader whose loads finish when the
// test moves a manual clock: loading, loaded, failed with retry, reloads on
// the card's refresh token, and newer loads winning over older ones.
#include "CardGridKit/Views/CardDataHost.h"
#include "ViewTestSupport.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/Sleep.h"
#include "testing/WaitUntil.h"

#include <QLabel>
#include <QPushButton>

#include <chrono>
#include <deque>

namespace CardGridViewsTests {
namespace {

using CardGridViews::CardDataHost;
using CardGridViews::CardLoadError;
using CardGridViews::CardLoadPhase;
using CardGridViews::CardLoadResult;
using namespace std::chrono_literals;

// Each load waits its own delay on the manual clock, then returns the outcome
// queued for it (success when none is queued).
struct FakeLoader {
    Clock::ManualClock clock;
    std::deque<std::pair<std::chrono::milliseconds, CardLoadResult>> plans;
    int started = 0;
    int finished = 0;
    int contentBuilds = 0;

    CardDataHost::Loader loader() {
        return [this](Concurrency::CancellationToken token) -> QCoro::Task<CardLoadResult> {
            ++started;
            auto plan = plans.empty() ? std::pair{100ms, CardLoadResult{}} : plans.front();
            if (!plans.empty()) {
                plans.pop_front();
            }
            const bool slept = co_await Concurrency::sleep(clock, plan.first, token);
            ++finished;
            if (!slept) {
                co_return tl::unexpected(CardLoadError{"cancelled"});
            }
            co_return plan.second;
        };
    }
};

class CardDataHostTest : public ThemedWindowFixture {
protected:
    CardDataHost* build() {
        store = makeStore({{"account", CardSize::medium, 0}, {"other", CardSize::small, 1}}, {});
        host = new CardDataHost(QStringLiteral("account"), store, fake.loader(), [this] {
            ++fake.contentBuilds;
            auto* label = new QLabel(QStringLiteral("Balance"));
            label->setObjectName(QStringLiteral("loadedContent"));
            return label;
        });
        window->layout()->addWidget(host);
        return host;
    }
    QString shown() const { return host->currentView() ? host->currentView()->objectName() : QString(); }

    FakeLoader fake;
    std::shared_ptr<CardGridStore> store;
    CardDataHost* host = nullptr;
};

TEST_F(CardDataHostTest, ShowsLoadingFirstThenTheContent) {
    build();
    EXPECT_EQ(host->phase(), CardLoadPhase::loading);
    EXPECT_EQ(shown(), "cardLoadingState");
    EXPECT_EQ(fake.started, 0);
    showWindow();
    EXPECT_EQ(fake.started, 1);
    EXPECT_EQ(fake.contentBuilds, 0);
    fake.clock.advance(100ms);
    EXPECT_EQ(host->phase(), CardLoadPhase::loaded);
    EXPECT_EQ(shown(), "loadedContent");
    EXPECT_EQ(fake.contentBuilds, 1);
}

TEST_F(CardDataHostTest, AFailureOffersRetryWhichLoadsAgain) {
    fake.plans = {{100ms, tl::unexpected(CardLoadError{"offline"})}, {100ms, tl::unexpected(CardLoadError{"timeout"})},
                  {100ms, CardLoadResult{}}};
    build();
    showWindow();
    fake.clock.advance(100ms);
    EXPECT_EQ(host->phase(), CardLoadPhase::failed);
    EXPECT_EQ(host->error()->description, "offline");
    auto* retry = host->findChild<QPushButton*>(QStringLiteral("retryButton"));
    ASSERT_NE(retry, nullptr);
    retry->click();
    EXPECT_EQ(shown(), "cardLoadingState");
    fake.clock.advance(100ms);
    // A different error reads the same.
    EXPECT_EQ(host->phase(), CardLoadPhase::failed);
    EXPECT_EQ(host->findChild<QLabel*>(QStringLiteral("errorText"))->text(), "Unable to load");
    host->findChild<QPushButton*>(QStringLiteral("retryButton"))->click();
    fake.clock.advance(100ms);
    EXPECT_EQ(host->phase(), CardLoadPhase::loaded);
    EXPECT_EQ(fake.contentBuilds, 1);
}

TEST_F(CardDataHostTest, ReloadsOnItsOwnRefreshTokenOnly) {
    build();
    showWindow();
    fake.clock.advance(100ms);
    ASSERT_EQ(fake.started, 1);
    store->refresh("other");
    EXPECT_EQ(fake.started, 1);
    store->refresh("account");
    EXPECT_EQ(fake.started, 2);
    EXPECT_EQ(shown(), "cardLoadingState");
    fake.clock.advance(100ms);
    store->refreshAll();
    EXPECT_EQ(fake.started, 3);
    fake.clock.advance(100ms);
    EXPECT_EQ(host->phase(), CardLoadPhase::loaded);
}

TEST_F(CardDataHostTest, ANewerLoadWinsAndACancelledFailureNeverShows) {
    // The first load is slow and would fail; a refresh starts a fast one that succeeds.
    fake.plans = {{500ms, tl::unexpected(CardLoadError{"late"})}, {100ms, CardLoadResult{}}};
    build();
    showWindow();
    store->refresh("account");
    EXPECT_EQ(fake.started, 2);
    // The first load was cancelled and woke at once: its failure is dropped.
    EXPECT_EQ(fake.finished, 1);
    EXPECT_EQ(host->phase(), CardLoadPhase::loading);
    fake.clock.advance(100ms);
    EXPECT_EQ(host->phase(), CardLoadPhase::loaded);
}

TEST_F(CardDataHostTest, AnOlderLoadThatIgnoresCancellationIsDropped) {
    build();
    // A loader that never looks at its token and fails late.
    int calls = 0;
    auto* stubborn = new CardDataHost(QStringLiteral("account"), store,
        [&](Concurrency::CancellationToken) -> QCoro::Task<CardLoadResult> {
            const int call = ++calls;
            const bool slept = co_await Concurrency::sleep(fake.clock, call == 1 ? 500ms : 100ms);
            if (slept && call == 1) {
                co_return tl::unexpected(CardLoadError{"stale"});
            }
            co_return CardLoadResult{};
        },
        [] { return new QLabel(QStringLiteral("ok")); });
    window->layout()->addWidget(stubborn);
    showWindow();
    stubborn->reload(); // a retry while the first load still runs
    fake.clock.advance(100ms);
    EXPECT_EQ(stubborn->phase(), CardLoadPhase::loaded);
    fake.clock.advance(400ms);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(stubborn->phase(), CardLoadPhase::loaded);
}

TEST_F(CardDataHostTest, LeavingTheScreenCancelsTheLoad) {
    fake.plans = {{500ms, CardLoadResult{}}};
    build();
    showWindow();
    host->hide();
    EXPECT_EQ(fake.finished, 1);
    EXPECT_EQ(host->phase(), CardLoadPhase::loading);
    host->show();
    EXPECT_EQ(fake.started, 2);
    fake.clock.advance(100ms);
    EXPECT_EQ(host->phase(), CardLoadPhase::loaded);
}

} // namespace
} // namespace CardGridViewsTests
