// The store over the real back-end client against the fake back end: PostgREST
// filters and paging, realtime join, changes, status and the resync after a
// dropped connection, on the rows the research loop leaves.
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"

#include "platform/Backend/tests/BackendFixture.h"
#include "testing/FakeBackend/AutoResearchFixture.h"

namespace {

using namespace BackendTesting;
using Corvak::AutoResearchStore;

// How long a step may take before the test gives up. Every wait ends as soon
// as its condition holds, so this only matters on a machine so loaded that
// the fake, the client and the store share very little time.
constexpr auto patience = 60s;

class AutoResearchEndToEnd : public BackendTest {
protected:
    // A loaded machine can keep a heartbeat's answer unread past the
    // fixture's 1 s realtime timeout, and the client then drops a connection
    // the test did not drop; a page of rows can likewise take longer than the
    // fixture's 3 s request timeout. These tests end connections themselves;
    // they run with the app's heartbeat and long timeouts.
    void adjustOptions(Backend::ClientOptions& options) override {
        options.realtime.heartbeatInterval = Backend::ClientOptions{}.realtime.heartbeatInterval;
        options.realtime.timeout = 30s;
        options.requestTimeout = 30s;
    }

    void SetUp() override {
        BackendTest::SetUp();
        Testing::seedAutoResearchTables(fake, fixture);
        // The research tables are for super administrators' eyes alone.
        signInAsSuperAdministrator();
        store = std::make_unique<AutoResearchStore>(std::make_shared<Corvak::BackendAutoResearchSource>(*client));
    }
    void TearDown() override { store.reset(); }

    // Runs an operation of the store to its end.
    void finish(QCoro::Task<> task) { ASSERT_TRUE(Concurrency::waitFor(std::move(task), patience)); }

    static bool eventually(const std::function<bool()>& condition) { return Testing::waitUntil(condition, patience); }

    Testing::AutoResearchFixture fixture;
    std::unique_ptr<AutoResearchStore> store;
};

TEST_F(AutoResearchEndToEnd, TheRunningNightLoadsAndFollowsItsRowsLive) {
    finish(store->loadOverview());
    ASSERT_FALSE(store->error()) << store->error()->toStdString();
    ASSERT_TRUE(store->program());
    EXPECT_EQ(store->program()->verdict, "promising");
    ASSERT_EQ(store->nights().size(), 2u);
    EXPECT_EQ(QString::fromStdString(store->nights().front().tag), fixture.runningNight);
    EXPECT_EQ(store->candidates().size(), 3u);

    const auto tag = fixture.runningNight;
    const auto token = store->loadAndSubscribe(tag);
    finish(store->loadNight(tag));
    ASSERT_FALSE(store->error()) << store->error()->toStdString();
    // A channel that joins while the first page is on the wire reads the page
    // again (rows changed before the join would be missed otherwise), so the
    // rows are those of whichever page lands last.
    ASSERT_TRUE(eventually([&] {
        return store->isLive() && !store->isLoadingAttempts() &&
               store->attempts().size() == std::size_t(fixture.runningAttempts);
    })) << store->attempts().size();
    EXPECT_EQ(store->attempts().front().attempt, fixture.runningAttempts);
    EXPECT_FALSE(store->hasMoreAttempts());
    EXPECT_EQ(store->pinnedKeeps().size(), std::size_t(fixture.runningAttempts / 10));
    ASSERT_TRUE(eventually([&] { return store->trades().contains(40); }));
    EXPECT_EQ(store->trades().at(40).size(), std::size_t(Testing::autoResearchTradeCount(tag, 40)));

    // The loop scores a new attempt and turns an old one into a keep.
    Testing::scoreAutoResearchAttempt(fake, tag, fixture.runningAttempts + 1);
    Testing::scoreAutoResearchAttempt(fake, tag, 33, QStringLiteral("KEEP"));
    ASSERT_TRUE(eventually([&] { return store->attempts().front().attempt == fixture.runningAttempts + 1; }));
    // Pinned as a keep: the wait is for the change itself, not for some state before it.
    ASSERT_TRUE(eventually([&] {
        const auto attempt = store->attempt(33);
        return store->pinned().contains(33) && attempt && attempt->decision == AutoResearchKit::AttemptDecision::keep;
    }));

    // The connection drops; attempts scored meanwhile arrive with the resync.
    const auto connection = fake.socket().connections().last().index;
    fake.socket().abort(connection);
    ASSERT_TRUE(eventually([&] { return !store->isLive(); }));
    for (int number = fixture.runningAttempts + 2; number <= fixture.runningAttempts + 4; ++number) {
        Testing::scoreAutoResearchAttempt(fake, tag, number);
    }
    ASSERT_TRUE(eventually([&] { return store->isLive(); }));
    ASSERT_TRUE(eventually([&] {
        return store->attempts().front().attempt == fixture.runningAttempts + 4 &&
               store->attempts().size() == std::size_t(fixture.runningAttempts + 4);
    })) << store->attempts().size();
    EXPECT_FALSE(store->error());

    finish(store->unsubscribe(token));
    EXPECT_FALSE(store->isLive());
}

TEST_F(AutoResearchEndToEnd, AFinishedNightPagesBy200AndFiltersOnTheServer) {
    const auto tag = fixture.finishedNight;
    finish(store->loadOverview());
    finish(store->loadNight(tag));
    EXPECT_EQ(store->attempts().size(), 200u);
    EXPECT_TRUE(store->hasMoreAttempts());
    EXPECT_TRUE(store->isFinishedNightLoaded(tag));
    // The best attempt and both candidates' attempts are pinned beside the keeps.
    EXPECT_TRUE(store->pinned().contains(120));
    EXPECT_TRUE(store->pinned().contains(200));

    finish(store->loadMore(tag));
    EXPECT_EQ(store->attempts().size(), std::size_t(fixture.finishedAttempts));
    EXPECT_FALSE(store->hasMoreAttempts());
    EXPECT_EQ(store->attempts().back().attempt, 1);

    finish(store->applyDecisionFilter(AutoResearchKit::AttemptDecision::keep, tag));
    EXPECT_EQ(store->attempts().size(), std::size_t(fixture.finishedAttempts / 10));
    for (const auto& row : store->attempts()) {
        EXPECT_EQ(row.decision, AutoResearchKit::AttemptDecision::keep);
    }
}

TEST_F(AutoResearchEndToEnd, AKeptAttemptsFiguresAreThoseOfItsArchivedTrades) {
    // The card of an attempt reads its row; the equity curve reads its trades.
    // Both come from the same loop, so they must tell the same story.
    const auto tag = fixture.finishedNight;
    finish(store->loadOverview());
    finish(store->loadNight(tag));
    for (const std::int64_t number : {120, 200}) {
        finish(store->loadTrades(tag, number));
        ASSERT_TRUE(store->trades().contains(number)) << number;
        const auto attempt = store->attempt(number);
        ASSERT_TRUE(attempt) << number;
        const auto& trades = store->trades().at(number);
        double net = 0;
        std::int64_t winners = 0;
        for (const auto& trade : trades) {
            net += trade.pnl;
            winners += trade.pnl > 0 ? 1 : 0;
        }
        ASSERT_TRUE(attempt->trades && attempt->netPnl && attempt->winRate && attempt->score) << number;
        EXPECT_EQ(*attempt->trades, static_cast<std::int64_t>(trades.size())) << number;
        EXPECT_NEAR(*attempt->netPnl, net, 0.005) << number;
        EXPECT_NEAR(*attempt->winRate, static_cast<double>(winners) / static_cast<double>(trades.size()), 0.0005) << number;
        EXPECT_NEAR(*attempt->score, net / static_cast<double>(trades.size()), 0.005) << number;
    }
}

TEST_F(AutoResearchEndToEnd, TagsTravelPercentEncodedAndErrorsCarryNoSecrets) {
    const QString odd = QStringLiteral("night&decision=eq.KEEP,x");
    finish(store->loadNight(odd));
    EXPECT_FALSE(store->error());
    EXPECT_TRUE(store->attempts().empty());
    const auto requests = fake.http().requests();
    ASSERT_FALSE(requests.isEmpty());
    bool sawTag = false;
    for (const auto& request : requests) {
        if (request.path.endsWith(QStringLiteral("autoresearch_attempts"))) {
            EXPECT_EQ(request.query.queryItemValue(QStringLiteral("tag"), QUrl::FullyDecoded), QStringLiteral("eq.") + odd);
            sawTag = true;
        }
    }
    EXPECT_TRUE(sawTag);

    fake.failTable(QStringLiteral("autoresearch_nights"), 500, QStringLiteral("XX000"), QStringLiteral("The database is down."));
    finish(store->loadNight(fixture.finishedNight));
    ASSERT_TRUE(store->error());
    const auto text = *store->error();
    EXPECT_TRUE(text.contains(QStringLiteral("The database is down."))) << text.toStdString();
    EXPECT_FALSE(text.contains(fake.anonKey()));
    EXPECT_FALSE(text.contains(accessToken()));
    EXPECT_FALSE(text.contains(QStringLiteral("Bearer"), Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains(QStringLiteral("apikey"), Qt::CaseInsensitive));
}

} // namespace
