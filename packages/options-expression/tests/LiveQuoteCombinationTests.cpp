// The one rule by which a chain's quote and a streamed one combine.
#include "options-expression/LiveQuoteCombination.h"

#include <gtest/gtest.h>

namespace {

using OptionsExpressionKit::LevelOneOptionTick;

TEST(LiveQuoteCombinationTests, AStreamedFieldWinsZeroIncludedAndAnAbsentOneKeepsTheHeldValue) {
    const struct {
        const char* name;
        std::optional<double> held;
        std::optional<double> streamed;
        std::optional<double> result;
        bool changed;
    } cases[] = {
        {"a streamed price wins", 10.20, 10.35, 10.35, true},
        {"a bid that drops to 0 is 0", 10.20, 0.0, 0.0, true},
        {"a negative streamed value is taken as sent", 10.20, -1.0, -1.0, true},
        {"an absent field keeps the held value", 10.20, std::nullopt, 10.20, false},
        {"a first streamed value fills a gap", std::nullopt, 0.05, 0.05, true},
        {"nothing on either side stays nothing", std::nullopt, std::nullopt, std::nullopt, false},
        {"the same value is no change", 10.20, 10.20, 10.20, false},
    };
    for (const auto& c : cases) {
        std::optional<double> held = c.held;
        EXPECT_EQ(OptionsExpressionKit::takeStreamed(held, c.streamed), c.changed) << c.name;
        EXPECT_EQ(held, c.result) << c.name;
    }
}

TEST(LiveQuoteCombinationTests, ACombinedQuoteTakesTheStreamsQuoteFiguresAndKeepsTheChainsGreeks) {
    LevelOneOptionTick chain;
    chain.symbol = "SPY   250221C00496000";
    chain.bid = 10.00;
    chain.ask = 10.15;
    chain.last = 10.05;
    chain.mark = 10.075;
    chain.volume = 1200;
    chain.underlyingPrice = 495.0;
    chain.delta = 0.52;
    chain.openInterest = 9000;
    chain.impliedVol = 18.5;
    chain.strike = 496;
    chain.dte = 52;

    LevelOneOptionTick live;
    live.symbol = chain.symbol;
    live.bid = 0.0;
    live.ask = 10.40;
    live.volume = 0;
    live.delta = 0.9;
    live.openInterest = 1;

    LevelOneOptionTick combined = chain;
    EXPECT_TRUE(OptionsExpressionKit::combineLiveQuote(combined, live));
    EXPECT_EQ(combined.bid, 0.0);
    EXPECT_EQ(combined.ask, 10.40);
    EXPECT_EQ(combined.volume, 0);
    // Not streamed: the chain's stay.
    EXPECT_EQ(combined.last, 10.05);
    EXPECT_EQ(combined.mark, 10.075);
    EXPECT_EQ(combined.underlyingPrice, 495.0);
    // Greeks and the contract's terms stay the chain's.
    EXPECT_EQ(combined.delta, 0.52);
    EXPECT_EQ(combined.openInterest, 9000);
    EXPECT_EQ(combined.impliedVol, 18.5);
    EXPECT_EQ(combined.strike, 496);
    EXPECT_EQ(combined.dte, 52);

    // The same live tick again changes nothing.
    EXPECT_FALSE(OptionsExpressionKit::combineLiveQuote(combined, live));
}

// A scored pick moves on with the stream: its prices by the same rule, its
// mid and spread from them; its score's other figures stay as scored.
TEST(LiveQuoteCombinationTests, AScoredCandidateFollowsTheStreamAndComputesItsMidAndSpreadAgain) {
    OptionsExpressionKit::OptionContractCandidate scored{"SPY", 1.00, 1.10, 1.05, 0.1 / 1.05, 300, 900, 2, 450, 0.5};
    const struct {
        const char* name;
        std::optional<double> bid;
        std::optional<double> ask;
        bool changed;
        double shownBid;
        double shownAsk;
        double mid;
    } cases[] = {
        {"a streamed bid and ask", 1.20, 1.30, true, 1.20, 1.30, 1.25},
        {"only the ask streamed", std::nullopt, 1.30, true, 1.00, 1.30, 1.15},
        {"a bid that drops to 0 is 0", 0.0, std::nullopt, true, 0.0, 1.10, 0.55},
        {"nothing streamed", std::nullopt, std::nullopt, false, 1.00, 1.10, 1.05},
    };
    for (const auto& c : cases) {
        auto shown = scored;
        LevelOneOptionTick live;
        live.bid = c.bid;
        live.ask = c.ask;
        EXPECT_EQ(OptionsExpressionKit::combineLiveQuote(shown, live), c.changed) << c.name;
        EXPECT_DOUBLE_EQ(shown.bid, c.shownBid) << c.name;
        EXPECT_DOUBLE_EQ(shown.ask, c.shownAsk) << c.name;
        EXPECT_DOUBLE_EQ(shown.mid, c.mid) << c.name;
        EXPECT_NEAR(shown.spreadPct, (c.shownAsk - c.shownBid) / c.mid, 1e-12) << c.name;
        EXPECT_EQ(shown.delta, scored.delta) << c.name;
        EXPECT_EQ(shown.openInterest, scored.openInterest) << c.name;
    }
}

} // namespace
