// Display texts of free values and equity curves of trades.
#include "AutoResearchKit/AutoResearchJSON.h"
#include "AutoResearchKit/EquityCurve.h"

#include <gtest/gtest.h>

namespace {

using namespace AutoResearchKit;
using AutoResearchJSON::Value;

// Whole numbers print without a fraction up to 999999999999999, and from 1e15 with ".0"; negative
// zero loses its sign. Strings stay unquoted even inside lists, and object keys come out sorted,
// so b given before a still prints a first.
TEST(DisplayText, WritesEachCaseForReading) {
    const std::vector<std::pair<Value, std::string>> cases{
        {Value::number(3), "3"},
        {Value::number(-2), "-2"},
        {Value::number(-0.0), "0"},
        {Value::number(2.5), "2.5"},
        {Value::number(999'999'999'999'999.0), "999999999999999"},
        {Value::number(1e15), "1000000000000000.0"},
        {Value::boolean(true), "true"},
        {Value::null(), "null"},
        {Value::string("a b"), "a b"},
        {Value::array({Value::number(1), Value::string("a")}), "[1, a]"},
        {Value::object({{"b", Value::number(2)}, {"a", Value::array({Value::string("x")})}}), "{a: [x], b: 2}"},
        {Value::array({}), "[]"},
        {Value::object({}), "{}"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(AutoResearchJSON::displayText(value), text);
    }
}

AutoResearchTrade trade(int day, std::int64_t seq, double pnl, std::int64_t contracts = 1) {
    AutoResearchTrade t;
    // Day 0 is 1 March 2024, 00:00 UTC. The cast makes the product 64-bit; as a 32-bit int it
    // would overflow from day 25 on.
    t.session = Clock::fromEpochMilliseconds(1'709'251'200'000 + std::int64_t(day) * 86'400'000);
    t.seq = seq;
    t.pnl = pnl;
    t.contracts = contracts;
    return t;
}

TEST(EquityCurve, SortsBySessionThenSequenceAndRunsTheTotal) {
    // Given out of order on purpose. Sorted, the profits are 1, 7, -4 and 10, so the running
    // totals are 1, 8, 4 and 14. The first field of each point counts from 1.
    const std::vector<AutoResearchTrade> trades{trade(2, 5, 10), trade(1, 9, -4), trade(1, 3, 7), trade(1, 1, 1)};
    const auto points = equityCurve(trades);
    ASSERT_EQ(points.size(), trades.size());
    EXPECT_EQ(points[0], (EquityPoint{1, trades[3].session, 1}));
    EXPECT_EQ(points[1], (EquityPoint{2, trades[2].session, 8}));
    EXPECT_EQ(points[2], (EquityPoint{3, trades[1].session, 4}));
    EXPECT_EQ(points[3], (EquityPoint{4, trades[0].session, 14}));
    EXPECT_TRUE(equityCurve({}).empty());
}

TEST(EquityCurve, MultiplierScalesEveryPoint) {
    const std::vector<AutoResearchTrade> trades{trade(1, 1, 1.25), trade(2, 2, -3.5), trade(3, 3, 0.1)};
    const auto single = equityCurve(trades, 1);
    const auto ten = equityCurve(trades, 10);
    for (std::size_t i = 0; i < single.size(); ++i) {
        // A tolerance is needed because scaling before or after summing can round differently, for
        // instance with 0.1.
        EXPECT_NEAR(ten[i].cumulative, single[i].cumulative * 10, 1e-9);
    }
}

TEST(EquityCurve, TenContractCurveScalesEachTradeByItsOwnContracts) {
    // 3 contracts making 30 is 10 a contract: 100 for ten contracts, not 300.
    const std::vector<AutoResearchTrade> trades{trade(1, 1, 30, 3), trade(2, 2, -5, 1), trade(3, 3, 4, 0)};
    const auto points = tenContractEquityCurve(trades);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[0].cumulative, 100);
    EXPECT_DOUBLE_EQ(points[1].cumulative, 50);
    // A trade with 0 contracts has no per-contract value, so its profit is added as it stands: 50
    // + 4 = 54.
    EXPECT_DOUBLE_EQ(points[2].cumulative, 54);
}

} // namespace
