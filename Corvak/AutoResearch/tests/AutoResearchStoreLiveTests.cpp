// The auto-research store on a scripted source: live rows and channel
// statuses arriving between reads, resyncs and catch-ups, the channels'
// tokens, trades pages and lookups.
#include "Corvak/AutoResearch/tests/AutoResearchStoreFixture.h"

namespace {

using namespace AutoResearchStoreTesting;
using namespace Corvak;
using namespace Corvak::AutoResearchTesting;
using Json = Coding::Json;
using Decision = AutoResearchKit::AttemptDecision;

TEST_F(AutoResearchStoreTest, LiveRowsThatArriveDuringAReadWinOverItsRows) {
    run(store.loadNight(QStringLiteral("a")));
    live(attemptRow("a", 57, "KEEP", "live values"));
    live(attemptRow("a", 999, "DISCARD"));
    answer("autoresearch_nights", Json::array(), "a");
    answer("autoresearch_candidates", Json::array(), "a");
    answer("autoresearch_attempts", attemptRows("a", 60, 50), "a");
    const auto row = store.attempt(57);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->description, "live values");
    EXPECT_EQ(store.pinned().at(57).description, "live values");
    // A fresh live row above a short first page is shown too.
    EXPECT_EQ(store.attempts().front().attempt, 999);
}

TEST_F(AutoResearchStoreTest, ALiveRowBelowAFullFirstPageWaitsForItsPage) {
    run(store.loadNight(QStringLiteral("a")));
    live(attemptRow("a", 790, "KEEP"));
    answer("autoresearch_nights", Json::array(), "a");
    answer("autoresearch_candidates", Json::array(), "a");
    answer("autoresearch_attempts", attemptRows("a", 1000, 801), "a");
    EXPECT_EQ(store.attempts().size(), 200u);
    EXPECT_EQ(store.attempts().back().attempt, 801);
    EXPECT_TRUE(store.attempt(790).has_value()); // pinned as a keep
    live(attemptRow("a", 780, "DISCARD"));
    EXPECT_EQ(store.attempts().back().attempt, 801);
    EXPECT_TRUE(store.liveRows().contains(780));
}

TEST_F(AutoResearchStoreTest, LiveUpdatesReplaceAndLeaveTheFilteredFeed) {
    openNight("a", attemptRows("a", 45, 38, "KEEP"));
    run(store.applyDecisionFilter(Decision::keep, QStringLiteral("a")));
    answer("autoresearch_attempts", attemptRows("a", 45, 38, "KEEP"), "a");
    live(attemptRow("a", 40, "KEEP", "first"));
    live(attemptRow("a", 40, "DISCARD", "second"));
    EXPECT_EQ(store.liveRows().size(), 1u);
    EXPECT_EQ(store.liveRows().at(40).stamp, 2);
    EXPECT_FALSE(store.attempts().empty());
    for (const auto& row : store.attempts()) {
        EXPECT_NE(row.attempt, 40);
    }
    EXPECT_EQ(store.pinned().at(40).description, "second");
}

TEST_F(AutoResearchStoreTest, AChangeForAnotherNightIsIgnored) {
    openNight("new", attemptRows("new", 3, 1));
    const auto clock = store.liveClock();
    QSignalSpy attemptsChanged(&store, &AutoResearchStore::attemptsChanged);
    live(attemptRow("old", 12, "KEEP"));
    EXPECT_EQ(store.liveClock(), clock);
    EXPECT_TRUE(store.liveRows().empty());
    EXPECT_TRUE(store.pinned().empty());
    EXPECT_EQ(attemptsChanged.count(), 0);
}

TEST_F(AutoResearchStoreTest, ALiveNightRowOfAnOlderNightBeatsItsFetchedRow) {
    const auto token = store.followNight(QStringLiteral("old"));
    drain();
    // The follow channel's first subscribed status re-reads the night.
    answer("autoresearch_nights", Json::array(), "old");
    run(store.loadNight(QStringLiteral("old")));
    ASSERT_FALSE(source->channels.empty());
    // The follow channel's bindings are the night inserts and updates.
    source->channels.back()->push(1, nightRow("old", "done", 4));
    answer("autoresearch_nights", Json::array({nightRow("old", "running")}), "old");
    answer("autoresearch_candidates", Json::array(), "old");
    answer("autoresearch_attempts", Json::array(), "old");
    ASSERT_EQ(store.nights().size(), 1u);
    EXPECT_EQ(store.nights().front().status, "done");
    run(store.unfollowNight(token));
}

TEST_F(AutoResearchStoreTest, AReconnectionResyncsFromTheHighestAttemptSeen) {
    openNight("a", attemptRows("a", 20, 1), Json::array({nightRow("a", "running")}));
    const auto token = store.loadAndSubscribe(QStringLiteral("a"));
    drain();
    ASSERT_EQ(source->channels.size(), 1u);
    auto channel = source->channels.front();
    EXPECT_EQ(channel->name, AutoResearchStore::nightChannelName(token));
    EXPECT_TRUE(store.isLive());

    // The first subscribed status starts a catch-up above attempt 20.
    auto catchUp = source->waitingFor("autoresearch_attempts", "attempt", "gt", "20");
    ASSERT_TRUE(catchUp);
    catchUp->settle(body(Json::array()));
    drain();
    answer("autoresearch_nights", Json::array({nightRow("a", "running")}), "a");
    answer("autoresearch_attempts", Json::array(), "a"); // keeps

    emit channel->statusChanged(AutoResearchChannel::Status::subscribing);
    EXPECT_FALSE(store.isLive());
    emit channel->statusChanged(AutoResearchChannel::Status::subscribed);
    drain();
    EXPECT_TRUE(store.isLive());
    catchUp = source->waitingFor("autoresearch_attempts", "attempt", "gt", "20");
    ASSERT_TRUE(catchUp);
    catchUp->settle(body(attemptRows("a", 23, 21)));
    drain();
    EXPECT_EQ(numbers(store.attempts()).front(), 23);
    EXPECT_EQ(store.attempts().size(), 23u);
    EXPECT_EQ(store.serverTop(), 23);
    EXPECT_EQ(store.pageCursor(), 1);
    run(store.unsubscribe(token));
    EXPECT_TRUE(channel->removed);
}

TEST_F(AutoResearchStoreTest, ACatchUpOf200RowsBecomesTheNewFirstPage) {
    openNight("a", attemptRows("a", 50, 1), Json::array({nightRow("a", "running")}));
    const auto generation = store.feedGeneration();
    const auto request = store.catchUpRequest(QStringLiteral("a"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query.after, 50);
    store.applyCatchUp(*request, AutoResearchKit::decodeRows<AutoResearchKit::AutoResearchAttempt>(
                                     body(attemptRows("a", 450, 251)).toStdString())
                                     .value());
    EXPECT_EQ(store.attempts().size(), 200u);
    EXPECT_EQ(store.attempts().front().attempt, 450);
    EXPECT_EQ(store.pageCursor(), 251);
    EXPECT_TRUE(store.hasMoreAttempts());
    EXPECT_GT(store.feedGeneration(), generation);

    // 199 rows are applied row by row.
    const auto next = store.catchUpRequest(QStringLiteral("a"));
    ASSERT_TRUE(next);
    store.applyCatchUp(*next, AutoResearchKit::decodeRows<AutoResearchKit::AutoResearchAttempt>(
                                  body(attemptRows("a", 649, 451)).toStdString())
                                  .value());
    EXPECT_EQ(store.attempts().size(), 399u);
    EXPECT_EQ(store.serverTop(), 649);
    EXPECT_EQ(store.pageCursor(), 251);
}

TEST_F(AutoResearchStoreTest, ChannelTokensProtectNewerChannels) {
    const auto first = store.loadAndSubscribe(QStringLiteral("a b/c"));
    const auto second = store.loadAndSubscribe(QStringLiteral("a b/c"));
    drain();
    EXPECT_NE(first, second);
    ASSERT_EQ(source->channels.size(), 2u);
    EXPECT_EQ(source->channels[0]->name.left(20), QStringLiteral("autoresearch:a%20b%2"));
    EXPECT_TRUE(source->channels[0]->removed); // replaced
    run(store.unsubscribe(first));
    EXPECT_FALSE(source->channels[1]->removed);
    EXPECT_TRUE(store.isLive());
    const auto& bindings = source->channels[1]->bindings;
    ASSERT_EQ(bindings.size(), 4u);
    EXPECT_EQ(bindings[0].table, QStringLiteral("autoresearch_attempts"));
    EXPECT_EQ(bindings[0].value, QStringLiteral("a b/c"));
    run(store.stopLive());
    EXPECT_TRUE(source->channels[1]->removed);
    EXPECT_FALSE(store.isLive());
    QSignalSpy liveChanged(&store, &AutoResearchStore::isLiveChanged);
    run(store.stopLive());
    EXPECT_EQ(liveChanged.count(), 0);
}

TEST_F(AutoResearchStoreTest, AFailedSubscriptionShowsTheErrorAndClosesTheChannel) {
    source->joinAtOnce = false;
    store.loadAndSubscribe(QStringLiteral("a"));
    drain();
    source->channels.front()->answerJoin(tl::unexpected(QStringLiteral("Could not connect to the realtime server.")));
    drain();
    EXPECT_EQ(store.error(), QStringLiteral("Could not connect to the realtime server."));
    EXPECT_TRUE(source->channels.front()->removed);
    EXPECT_FALSE(store.isLive());
}

TEST_F(AutoResearchStoreTest, AnUndecodableLiveRowSetsTheErrorAndLaterRowsStillApply) {
    store.selectNight(QStringLiteral("a"));
    store.loadAndSubscribe(QStringLiteral("a"));
    drain();
    auto channel = source->channels.front();
    channel->push(0, Json{{"tag", "a"}, {"attempt", 1}, {"decision", "keep"}, {"has_trades", true}});
    EXPECT_TRUE(store.error().has_value());
    channel->push(1, attemptRow("a", 2, "KEEP"));
    EXPECT_TRUE(store.attempt(2).has_value());
}

TEST_F(AutoResearchStoreTest, ReleasingTheStoreRemovesBothChannels) {
    {
        AutoResearchStore local{source};
        local.loadAndSubscribe(QStringLiteral("a"));
        local.followNight(QStringLiteral("a"));
        drain();
    }
    drain();
    ASSERT_EQ(source->channels.size(), 2u);
    EXPECT_TRUE(source->channels[0]->removed);
    EXPECT_TRUE(source->channels[1]->removed);
}

TEST_F(AutoResearchStoreTest, TradesArriveInPagesOf1000) {
    source->answerer = [](const AutoResearchKit::TableRead& read) -> tl::expected<QByteArray, QString> {
        const int total = 2500;
        const int count = std::max(0, std::min(*read.limit, total - *read.offset));
        return body(tradeRows(3, count));
    };
    store.selectNight(QStringLiteral("a"));
    run(store.loadTrades(QStringLiteral("a"), 3));
    ASSERT_TRUE(Testing::waitUntil([&] { return store.trades().contains(3); }));
    EXPECT_EQ(store.trades().at(3).size(), 2500u);
    EXPECT_EQ(source->answeredAtOnce, 3);
    run(store.loadTrades(QStringLiteral("a"), 3)); // held: no further read
    EXPECT_EQ(source->answeredAtOnce, 3);
}

TEST_F(AutoResearchStoreTest, LookupsPreferPinnedRowsAndSearchLocally) {
    openNight("a", Json::array({attemptRow("a", 112, "DISCARD"), attemptRow("a", 50, "DISCARD", "family 12 idea"),
                                attemptRow("a", 7, "DISCARD")}));
    Json keep = attemptRow("a", 50, "KEEP", "pinned copy");
    keep["commit"] = "abcdef";
    store.pinFetchedRows({AutoResearchKit::decodeRow<AutoResearchKit::AutoResearchAttempt>(keep).value()}, 0);
    EXPECT_EQ(store.attempt(50)->description, "pinned copy");
    store.setSearchText(QStringLiteral(" 12 "));
    EXPECT_EQ(numbers(store.filteredAttempts()), (std::vector<std::int64_t>{112, 50}));
    store.setSearchText(QStringLiteral("   "));
    EXPECT_EQ(store.filteredAttempts().size(), 3u);
}

} // namespace
