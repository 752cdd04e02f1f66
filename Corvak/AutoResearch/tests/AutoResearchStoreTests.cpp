// The auto-research store's interleavings on a scripted source: reads answer in
// the order each test chooses, live rows and channel statuses arrive between
// them, and the store must keep only what still belongs to the current night.
#include "AutoResearchKit/AutoResearchDecoder.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/AutoResearch/tests/ScriptedAutoResearchSource.h"

#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using namespace Corvak::AutoResearchTesting;
using Json = Coding::Json;
using Decision = AutoResearchKit::AttemptDecision;

Json attemptRow(const std::string& tag, std::int64_t number, const std::string& decision = "DISCARD",
                const std::string& description = {}) {
    Json row = {{"tag", tag}, {"attempt", number}, {"decision", decision}, {"has_trades", false}};
    if (!description.empty()) {
        row["description"] = description;
    }
    return row;
}

// Attempts from high down to low, newest first, as a page answers them.
Json attemptRows(const std::string& tag, std::int64_t high, std::int64_t low, const std::string& decision = "DISCARD") {
    Json rows = Json::array();
    for (auto n = high; n >= low; --n) {
        rows.push_back(attemptRow(tag, n, decision));
    }
    return rows;
}

Json nightRow(const std::string& tag, const std::optional<std::string>& status, std::optional<std::int64_t> best = {},
              const std::string& started = "2026-01-02T01:00:00Z") {
    Json row = {{"tag", tag}, {"started_at", started}};
    if (status) {
        row["status"] = *status;
    }
    if (best) {
        row["best_attempt"] = *best;
    }
    return row;
}

Json tradeRows(std::int64_t attempt, int count) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        rows.push_back({{"attempt", attempt},   {"seq", i + 1},       {"session", "2026-01-02"}, {"track", "a"},
                        {"side", "call"},       {"entry_minute", 1},  {"exit_minute", 2},        {"entry_price", 1},
                        {"exit_price", 2},      {"pnl", 10},          {"contracts", 1}});
    }
    return rows;
}

// The attempt numbers of a feed or a list of rows, in their order.
template <typename Rows>
std::vector<std::int64_t> numbers(const Rows& rows) {
    std::vector<std::int64_t> out;
    for (const auto& row : rows) {
        out.push_back(row.attempt);
    }
    return out;
}

// Lets every continuation run: answers decode on a worker and come back
// through the event loop, possibly several times in a row.
void drain() {
    for (int i = 0; i < 10; ++i) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
}

class AutoResearchStoreTest : public ::testing::Test {
protected:
    void run(QCoro::Task<> task) {
        tasks.push_back(std::move(task));
        drain();
    }

    // Answers the oldest waiting read of the table (optionally: with the tag).
    void answer(const char* table, const Json& rows, const std::string& tag = {}) {
        auto pending = tag.empty() ? source->waitingFor(table) : source->waitingFor(table, "tag", "eq", tag);
        ASSERT_TRUE(pending) << "no read of " << table << " is waiting";
        pending->settle(body(rows));
        drain();
    }
    void fail(const char* table, const QString& message, const std::string& tag = {}) {
        auto pending = tag.empty() ? source->waitingFor(table) : source->waitingFor(table, "tag", "eq", tag);
        ASSERT_TRUE(pending) << "no read of " << table << " is waiting";
        pending->settle(tl::unexpected(message));
        drain();
    }

    // Opens a night the whole way: first page, night row, candidates, keeps.
    void openNight(const std::string& tag, const Json& page, const Json& night = Json::array(),
                   const Json& candidates = Json::array()) {
        run(store.loadNight(QString::fromStdString(tag)));
        answer("autoresearch_nights", night, tag);
        answer("autoresearch_candidates", candidates, tag);
        answer("autoresearch_attempts", page, tag);
        answer("autoresearch_attempts", Json::array(), tag); // keeps
        if (auto trades = source->waitingFor("autoresearch_trades")) {
            trades->settle(body(Json::array()));
            drain();
        }
    }

    void live(const Json& row) {
        auto decoded = AutoResearchKit::decodeRow<AutoResearchKit::AutoResearchAttempt>(row);
        ASSERT_TRUE(decoded.has_value());
        store.applyChange({*decoded});
    }

    std::shared_ptr<ScriptedAutoResearchSource> source = std::make_shared<ScriptedAutoResearchSource>();
    AutoResearchStore store{source};
    std::vector<QCoro::Task<>> tasks;
};

TEST_F(AutoResearchStoreTest, OverviewStoresProgrammeNightsAndCandidates) {
    run(store.loadOverview());
    answer("autoresearch_program", Json::array());
    answer("autoresearch_nights", Json::array({nightRow("b", "running"), nightRow("a", "done")}));
    answer("autoresearch_candidates",
           Json::array({Json{{"tag", "a"}, {"attempt", 3}, {"label", "x"}, {"gates", {{"wf", "pass"}}}}}));
    EXPECT_FALSE(store.program().has_value());
    ASSERT_EQ(store.nights().size(), 2u);
    EXPECT_EQ(store.nights()[0].tag, "b");
    EXPECT_EQ(store.candidates().size(), 1u);
    EXPECT_FALSE(store.error());
}

TEST_F(AutoResearchStoreTest, AFailingOverviewReadChangesNothingButTheError) {
    run(store.loadOverview());
    answer("autoresearch_program", Json::array({Json{{"verdict", "promising"}}}));
    fail("autoresearch_nights", QStringLiteral("The database refused the request."));
    answer("autoresearch_candidates", Json::array());
    EXPECT_FALSE(store.program().has_value());
    EXPECT_TRUE(store.nights().empty());
    EXPECT_EQ(store.error(), QStringLiteral("The database refused the request."));
}

TEST_F(AutoResearchStoreTest, OpeningANightLoadsItsPageCandidatesKeepsAndBestTrades) {
    store.upsertNight(AutoResearchKit::decodeRow<AutoResearchKit::AutoResearchNight>(nightRow("a", "done")).value());
    AutoResearchKit::AutoResearchCandidate other{"z", 1, "other", {}, std::nullopt};
    run(store.loadNight(QStringLiteral("b")));
    answer("autoresearch_nights", Json::array({nightRow("b", "done", 7)}), "b");
    answer("autoresearch_candidates",
           Json::array({Json{{"tag", "b"}, {"attempt", 4}, {"label", "c"}, {"gates", Json::object()}}}), "b");
    answer("autoresearch_attempts", attemptRows("b", 10, 1), "b");

    auto keeps = source->waitingFor("autoresearch_attempts", "tag", "eq", "b");
    ASSERT_TRUE(keeps);
    EXPECT_EQ(keeps->read.orFilter, "decision.eq.KEEP,attempt.in.(4,7)");
    keeps->settle(body(Json::array({attemptRow("b", 4), attemptRow("b", 6, "KEEP"), attemptRow("b", 7, "KEEP")})));
    drain();
    auto trades = source->waitingFor("autoresearch_trades");
    ASSERT_TRUE(trades);
    trades->settle(body(tradeRows(7, 3)));
    drain();

    EXPECT_EQ(numbers(store.attempts()), (std::vector<std::int64_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_FALSE(store.hasMoreAttempts());
    EXPECT_EQ(numbers(store.pinnedKeeps()), (std::vector<std::int64_t>{6, 7}));
    EXPECT_TRUE(store.pinned().contains(4));
    EXPECT_EQ(store.trades().at(7).size(), 3u);
    EXPECT_TRUE(store.isFinishedNightLoaded(QStringLiteral("b")));
    EXPECT_FALSE(store.isFinishedNightLoaded(QStringLiteral("a")));
    EXPECT_EQ(store.nights().front().tag, "b");
    EXPECT_FALSE(store.isLoadingAttempts());
}

// Every read that finishes after its night (or its feed generation) was left
// is dropped: nothing of it lands, and a failure shows no error.
struct LateCase {
    const char* name;
    // Starts the work for night "a" while "a" is current.
    std::function<QCoro::Task<>(AutoResearchStore&)> start;
    // Leaves it: another night or a new first page.
    std::function<void(AutoResearchStore&, std::vector<QCoro::Task<>>&)> leave;
    const char* table;
    bool fails;
};

void PrintTo(const LateCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoResearchLateResults : public AutoResearchStoreTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(AutoResearchLateResults, AreDroppedWithoutAnError) {
    const auto& c = GetParam();
    openNight("a", attemptRows("a", 5, 1));
    const auto before = store.attempts();
    run(c.start(store));
    c.leave(store, tasks);
    drain();
    auto late = source->waitingFor(c.table, "tag", "eq", "a");
    ASSERT_TRUE(late) << c.name;
    if (c.fails) {
        late->settle(tl::unexpected(QStringLiteral("late failure")));
    } else {
        late->settle(body(c.table == std::string("autoresearch_trades") ? tradeRows(3, 2)
                                                                          : attemptRows("a", 300, 101, "KEEP")));
    }
    drain();
    EXPECT_FALSE(store.error()) << c.name;
    EXPECT_TRUE(store.trades().empty()) << c.name;
    for (const auto& row : store.attempts()) {
        EXPECT_LT(row.attempt, 101) << c.name;
    }
    for (const auto& [number, row] : store.pinned()) {
        EXPECT_LT(number, 101) << c.name;
    }
}

auto switchNight = [](AutoResearchStore& store, std::vector<QCoro::Task<>>&) { store.selectNight(QStringLiteral("b")); };
auto newFilter = [](AutoResearchStore& store, std::vector<QCoro::Task<>>& tasks) {
    tasks.push_back(store.applyDecisionFilter(Decision::keep, QStringLiteral("a")));
};

INSTANTIATE_TEST_SUITE_P(
    Interleavings, AutoResearchLateResults,
    ::testing::Values(
        LateCase{"a next page after a night switch", [](AutoResearchStore& s) { return s.loadMore(QStringLiteral("a")); },
                 switchNight, "autoresearch_attempts", false},
        LateCase{"a failed next page after a night switch",
                 [](AutoResearchStore& s) { return s.loadMore(QStringLiteral("a")); }, switchNight,
                 "autoresearch_attempts", true},
        LateCase{"a next page after a filter change", [](AutoResearchStore& s) { return s.loadMore(QStringLiteral("a")); },
                 newFilter, "autoresearch_attempts", false},
        LateCase{"a failed page after a filter change",
                 [](AutoResearchStore& s) { return s.loadMore(QStringLiteral("a")); }, newFilter,
                 "autoresearch_attempts", true},
        LateCase{"keeps after a night switch",
                 [](AutoResearchStore& s) { return s.loadKeeps(QStringLiteral("a"), std::nullopt); }, switchNight,
                 "autoresearch_attempts", false},
        LateCase{"trades after a night switch",
                 [](AutoResearchStore& s) { return s.loadTradesIfMissing(QStringLiteral("a"), 3); }, switchNight,
                 "autoresearch_trades", false},
        LateCase{"a failed trades read after a night switch",
                 [](AutoResearchStore& s) { return s.loadTradesIfMissing(QStringLiteral("a"), 3); }, switchNight,
                 "autoresearch_trades", true}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(AutoResearchStoreTest, ANightSwitchMidReadDropsTheOldNightsReadsEvenWhenTheyFail) {
    run(store.loadNight(QStringLiteral("b")));
    run(store.loadNight(QStringLiteral("c")));
    EXPECT_EQ(store.currentTag(), QStringLiteral("c"));
    fail("autoresearch_nights", QStringLiteral("late"), "b");
    answer("autoresearch_candidates", Json::array(), "b");
    answer("autoresearch_attempts", attemptRows("b", 3, 1), "b");
    EXPECT_FALSE(store.error());
    EXPECT_TRUE(store.attempts().empty());
    EXPECT_TRUE(store.isLoadingAttempts()); // c's first page is still out

    answer("autoresearch_nights", Json::array({nightRow("c", "running")}), "c");
    answer("autoresearch_candidates", Json::array(), "c");
    answer("autoresearch_attempts", attemptRows("c", 2, 1), "c");
    EXPECT_EQ(numbers(store.attempts()), (std::vector<std::int64_t>{2, 1}));
    EXPECT_FALSE(store.isLoadingAttempts());
}

TEST_F(AutoResearchStoreTest, PagesContinueBelowTheCursorUntilAShortPage) {
    openNight("a", attemptRows("a", 450, 251));
    EXPECT_TRUE(store.hasMoreAttempts());
    EXPECT_EQ(store.pageCursor(), 251);
    run(store.loadMore(QStringLiteral("a")));
    run(store.loadMore(QStringLiteral("a"))); // a second click while loading reads nothing
    auto page = source->waitingFor("autoresearch_attempts", "attempt", "lt", "251");
    ASSERT_TRUE(page);
    EXPECT_EQ(source->waiting().size(), 1u);
    page->settle(body(attemptRows("a", 250, 201)));
    drain();
    EXPECT_EQ(store.attempts().size(), 250u);
    EXPECT_EQ(store.pageCursor(), 201);
    EXPECT_FALSE(store.hasMoreAttempts());
    EXPECT_EQ(store.serverTop(), 450);
}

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

// What overtakes a "Load more" page while it is read, and what the feed holds
// once every read has answered: a resync that restarts the feed keeps the depth
// the reader asked for; a choice of the reader (a filter, another night) does not.
TEST_F(AutoResearchStoreTest, ALoadMorePageOvertakenByAResyncIsAskedForAgain) {
    enum class Overtaken { nothing, fullCatchUp, refresh, decisionFilter, nightSwitch };
    struct Case {
        const char* name;
        Overtaken overtaken;
        // The read the store asks again for (attempt below this number), if any.
        std::optional<std::int64_t> askedAgainBelow;
        std::size_t feedSize;
        std::int64_t newest;
        std::int64_t oldest;
    };
    const Case cases[] = {
        {"no overtaking: the page lands", Overtaken::nothing, std::nullopt, 400, 400, 1},
        {"a full catch-up restarts the feed", Overtaken::fullCatchUp, 451, 400, 650, 251},
        {"a night refresh reads a new first page", Overtaken::refresh, 201, 400, 400, 1},
        {"a filter change starts over", Overtaken::decisionFilter, std::nullopt, 10, 400, 310},
        {"a night switch starts over", Overtaken::nightSwitch, std::nullopt, 3, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source = std::make_shared<ScriptedAutoResearchSource>();
        AutoResearchStore local(source);
        tasks.clear();
        const auto answerRead = [&](const std::shared_ptr<PendingRead>& read, const Json& rows) {
            ASSERT_TRUE(read);
            read->settle(body(rows));
            drain();
        };
        tasks.push_back(local.loadNight(QStringLiteral("a")));
        drain();
        answerRead(source->waitingFor("autoresearch_nights", "tag", "eq", "a"), Json::array({nightRow("a", "running")}));
        answerRead(source->waitingFor("autoresearch_candidates", "tag", "eq", "a"), Json::array());
        answerRead(source->waitingFor("autoresearch_attempts", "tag", "eq", "a"), attemptRows("a", 400, 201));
        answerRead(source->waitingFor("autoresearch_attempts", "tag", "eq", "a"), Json::array()); // keeps
        ASSERT_TRUE(local.hasMoreAttempts());

        tasks.push_back(local.loadMore(QStringLiteral("a")));
        drain();
        const auto asked = source->waitingFor("autoresearch_attempts", "attempt", "lt", "201");
        ASSERT_TRUE(asked);

        switch (c.overtaken) {
        case Overtaken::nothing: break;
        case Overtaken::fullCatchUp: {
            const auto request = local.catchUpRequest(QStringLiteral("a"));
            ASSERT_TRUE(request);
            local.applyCatchUp(*request, AutoResearchKit::decodeRows<AutoResearchKit::AutoResearchAttempt>(
                                             body(attemptRows("a", 650, 451)).toStdString())
                                             .value());
            drain();
            break;
        }
        case Overtaken::refresh:
            tasks.push_back(local.loadNight(QStringLiteral("a")));
            drain();
            answerRead(source->waitingFor("autoresearch_nights", "tag", "eq", "a"), Json::array({nightRow("a", "running")}));
            answerRead(source->waitingFor("autoresearch_candidates", "tag", "eq", "a"), Json::array());
            // The refresh's first page: the oldest waiting attempts read after the asked page.
            for (const auto& read : source->waiting()) {
                if (read->read.table == "autoresearch_attempts" && read != asked && !read->read.orFilter) {
                    answerRead(read, attemptRows("a", 400, 201));
                    break;
                }
            }
            break;
        case Overtaken::decisionFilter:
            tasks.push_back(local.applyDecisionFilter(Decision::keep, QStringLiteral("a")));
            drain();
            answerRead(source->waitingFor("autoresearch_attempts", "decision", "eq", "KEEP"),
                       [] {
                           Json rows = Json::array();
                           for (std::int64_t n = 400; n >= 310; n -= 10) {
                               rows.push_back(attemptRow("a", n, "KEEP"));
                           }
                           return rows;
                       }());
            break;
        case Overtaken::nightSwitch:
            tasks.push_back(local.loadNight(QStringLiteral("b")));
            drain();
            answerRead(source->waitingFor("autoresearch_nights", "tag", "eq", "b"), Json::array({nightRow("b", "done")}));
            answerRead(source->waitingFor("autoresearch_candidates", "tag", "eq", "b"), Json::array());
            answerRead(source->waitingFor("autoresearch_attempts", "tag", "eq", "b"), attemptRows("b", 3, 1));
            break;
        }

        // The page asked for first answers now: late unless nothing overtook it.
        answerRead(asked, attemptRows("a", 200, 1));
        std::shared_ptr<PendingRead> again;
        for (const auto& read : source->waiting()) {
            for (const auto& filter : read->read.filters) {
                if (read->read.table == "autoresearch_attempts" && filter.column == "attempt" && filter.op == "lt") {
                    again = read;
                }
            }
        }
        if (c.askedAgainBelow) {
            ASSERT_TRUE(again) << "the dropped page was not asked for again";
            EXPECT_TRUE(std::any_of(again->read.filters.begin(), again->read.filters.end(), [&](const auto& filter) {
                return filter.column == "attempt" && filter.value == std::to_string(*c.askedAgainBelow);
            }));
            answerRead(again, attemptRows("a", *c.askedAgainBelow - 1, std::max<std::int64_t>(1, *c.askedAgainBelow - 200)));
        } else {
            EXPECT_FALSE(again) << "a page was read that nobody asked for";
        }
        // Whatever else is still waiting (keeps, trades) answers empty.
        for (const auto& read : source->waiting()) {
            answerRead(read, Json::array());
        }
        EXPECT_EQ(local.attempts().size(), c.feedSize);
        ASSERT_FALSE(local.attempts().empty());
        EXPECT_EQ(local.attempts().front().attempt, c.newest);
        EXPECT_EQ(local.attempts().back().attempt, c.oldest);
        EXPECT_FALSE(local.isLoadingAttempts());
        tasks.clear();
    }
}
