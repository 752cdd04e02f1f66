// The auto-research store's interleavings on a scripted source: reads answer in
// the order each test chooses, and the store must keep only what still belongs
// to the current night. Overview, night openings, late results and pages; the
// live rows, channels, trades and lookups are in AutoResearchStoreLiveTests.cpp.
#include "Corvak/AutoResearch/tests/AutoResearchStoreFixture.h"

namespace {

using namespace AutoResearchStoreTesting;
using namespace Corvak;
using namespace Corvak::AutoResearchTesting;
using Json = Coding::Json;
using Decision = AutoResearchKit::AttemptDecision;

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
