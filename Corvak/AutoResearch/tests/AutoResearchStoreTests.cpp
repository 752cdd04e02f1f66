// The auto-research store's interleavings on a scripted source: reads answer in
// the order each test chooses, and the store must keep only what still belongs
// to the current night. Overview, night openings and pages; reads that answer
// after their night was left are in AutoResearchStoreLateReadsTests.cpp, a page
// overtaken while read in AutoResearchStoreOvertakenPageTests.cpp, the live rows,
// channels, trades and lookups in AutoResearchStoreLiveTests.cpp.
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
