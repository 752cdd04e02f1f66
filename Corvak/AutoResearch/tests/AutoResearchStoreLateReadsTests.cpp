// The auto-research store on a scripted source when reads answer after what
// asked for them was left: a night switch or a new filter overtakes a page,
// keeps or trades read, and the store keeps only what still belongs to the
// current night and feed, without showing a late failure.
#include "Corvak/AutoResearch/tests/AutoResearchStoreFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace AutoResearchStoreTesting;
using namespace Corvak;
using namespace Corvak::AutoResearchTesting;
using Json = Coding::Json;
using Decision = AutoResearchKit::AttemptDecision;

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

} // namespace
