// The option picker's filters, weighted score, ranking and rationale, and the
// service that turns a trade signal into a pick.
#include "options-expression/OptionPickerEngine.h"
#include "options-expression/OptionsExpressionService.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "signals/tests/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace OptionsExpressionKit;
using SignalKit::RiskProfile;
using SignalKit::StrategyConfig;
using SignalKitFixtures::at;

// Wednesday 2024-06-12, noon in New York: the default policy prefers 1, 2 or 3 days.
const Clock::Instant wednesdayNoon = at(16 * 60);
const Clock::Instant fridayNoon = at(16 * 60, 2);

LevelOneOptionTick tick(std::string symbol, std::optional<double> bid, std::optional<double> ask,
                        std::optional<std::int64_t> volume, std::optional<std::int64_t> openInterest, double strike,
                        std::int32_t dte, std::optional<double> delta, std::optional<double> mark = std::nullopt) {
    LevelOneOptionTick t;
    t.symbol = std::move(symbol);
    t.bid = bid;
    t.ask = ask;
    t.volume = volume;
    t.openInterest = openInterest;
    t.strike = strike;
    t.dte = dte;
    t.delta = delta;
    t.mark = mark;
    return t;
}

StreamerSnapshot chain(std::vector<LevelOneOptionTick> ticks, std::optional<double> underlying = 450.0) {
    StreamerSnapshot snapshot;
    if (underlying) {
        snapshot.underlying = LevelOneEquityTick{"SPY", std::nullopt, std::nullopt, underlying, {}, {}, {}};
    }
    for (auto& t : ticks) {
        snapshot.options[t.symbol] = t;
    }
    return snapshot;
}

OptionRecommendation pick(const StreamerSnapshot& snapshot, const StrategyConfig& config = StrategyConfig::defaultMVP(),
                          std::optional<OptionPickerConstraints> constraints = std::nullopt,
                          Clock::Instant asOf = wednesdayNoon, PutCallSide side = PutCallSide::call,
                          RiskProfile profile = RiskProfile::safe) {
    return OptionPickerEngine().recommend(side, profile, asOf, snapshot, config, constraints);
}

TEST(OptionPickerEngineTests, AnEmptyChainGivesThePlaceholderWithAFullRationale) {
    const auto result = pick(chain({}));
    EXPECT_EQ(result.best, OptionContractCandidate::placeholder());
    EXPECT_TRUE(result.alternates.empty());
    EXPECT_FALSE(result.scoreBreakdown.has_value());
    EXPECT_EQ(result.configUsed, StrategyConfig::defaultMVP());
    EXPECT_EQ(result.rationale,
              "Picked CALL using Safe (delta 0.45-0.60) profile.\n"
              "Preferred DTE(s): 1, 2, 3. Selected DTE 0.\n"
              "Liquidity: spread 0.0% (max 8.0%), volume 0, OI 0.\n"
              "Delta: 0.00 (target: 0.53).");
}

TEST(OptionPickerEngineTests, FiltersDropUnusableQuotesOneByOne) {
    struct Case {
        const char* name;
        LevelOneOptionTick tick;
        bool kept;
    };
    const Case cases[] = {
        {"usable", tick("A", 1.00, 1.04, 100, 0, 450, 1, 0.5), true},
        {"no dte", [] { auto t = tick("A", 1.00, 1.04, 100, 0, 450, 1, 0.5); t.dte.reset(); return t; }(), false},
        {"no strike", [] { auto t = tick("A", 1.00, 1.04, 100, 0, 450, 1, 0.5); t.strike.reset(); return t; }(),
         false},
        {"mark fills the bid, spread 8.7 %", tick("A", std::nullopt, 1.20, 100, 0, 450, 1, 0.5, 1.10), false},
        {"no ask and no mark", tick("A", 1.00, std::nullopt, 100, 0, 450, 1, 0.5), false},
        {"zero bid and no mark", tick("A", 0.0, 1.00, 100, 0, 450, 1, 0.5), false},
        {"spread exactly at the cap", tick("A", 0.75, 0.8125, 100, 0, 450, 1, 0.5), true},
        {"volume floor missed but open interest met", tick("A", 1.00, 1.04, 10, 500, 450, 1, 0.5), true},
        {"both floors missed", tick("A", 1.00, 1.04, 10, 100, 450, 1, 0.5), false},
        {"strike 2.5 % away", tick("A", 1.00, 1.04, 100, 0, 461.25, 1, 0.5), true},
        {"strike beyond 2.5 %", tick("A", 1.00, 1.04, 100, 0, 461.5, 1, 0.5), false},
        {"same-day expiry", tick("A", 1.00, 1.04, 100, 0, 450, 0, 0.5), false},
        {"not-a-number bid", tick("A", std::nan(""), 1.04, 100, 0, 450, 1, 0.5), false},
    };
    for (const auto& testCase : cases) {
        const auto result = pick(chain({testCase.tick}));
        EXPECT_EQ(result.best.symbol == "A", testCase.kept) << testCase.name;
    }
}

TEST(OptionPickerEngineTests, TheMarkStandsInForAMissingSideOfTheQuote) {
    auto config = StrategyConfig::defaultMVP();
    config.maxSpreadPct = 0.09;
    const auto result = pick(chain({tick("A", std::nullopt, 1.20, 100, 0, 450, 1, 0.5, 1.10)}), config);
    EXPECT_EQ(result.best.bid, 1.10);
    EXPECT_EQ(result.best.ask, 1.20);
    EXPECT_DOUBLE_EQ(result.best.mid, 1.15);
    EXPECT_NEAR(result.best.spreadPct, 0.0870, 1e-4);
}

TEST(OptionPickerEngineTests, WithoutAnUnderlyingQuoteStrikesAreNotLimitedAndNoBonusIsGiven) {
    OptionPickerConstraints constraints{true, 0.3, 0.7, 1, 3, std::nullopt, false, OptionExpressionStrategy::singleLeg};
    const auto result = pick(chain({tick("FAR", 1.00, 1.04, 100, 0, 900, 1, 0.5)}, std::nullopt),
                             StrategyConfig::defaultMVP(), constraints);
    EXPECT_EQ(result.best.symbol, "FAR");
    EXPECT_EQ(result.scoreBreakdown->itmBonus, 0);
}

TEST(OptionPickerEngineTests, SameDayExpiryStaysOutUnlessTheConfigurationAllowsIt) {
    OptionPickerConstraints constraints{false, 0, 1, 0, 5, std::nullopt, false, OptionExpressionStrategy::singleLeg};
    const auto snapshot = chain({tick("ZERO", 1.00, 1.04, 100, 0, 450, 0, 0.5)});
    EXPECT_EQ(pick(snapshot, StrategyConfig::defaultMVP(), constraints).best.symbol, "N/A");
    auto config = StrategyConfig::defaultMVP();
    config.allow0DTE = true;
    EXPECT_EQ(pick(snapshot, config, constraints).best.symbol, "ZERO");
}

TEST(OptionPickerEngineTests, ScoresWeightLiquidityFlowDeltaAndExpiry) {
    // No spread, 499 contracts traded, |delta| at the safe centre 0.525.
    const auto perfect = pick(chain({tick("P", 1.00, 1.00, 499, 0, 450, 2, 0.525)}));
    ASSERT_TRUE(perfect.scoreBreakdown.has_value());
    EXPECT_NEAR(perfect.scoreBreakdown->total, 0.95, 1e-12);
    const auto late = pick(chain({tick("P", 1.00, 1.00, 499, 0, 450, 5, 0.525)}));
    EXPECT_NEAR(late.scoreBreakdown->total, 0.89, 1e-12);
    const auto& b = *perfect.scoreBreakdown;
    EXPECT_EQ(b.total, b.liquidityScore + b.flowScore + b.deltaFitScore + b.dteFitScore + b.extremePenalty + b.itmBonus);
    EXPECT_EQ(b.components()[4].label, "Extreme Penalty");
    EXPECT_EQ(b.components()[0].weight, 0.45);

    for (const double delta : {0.10, 0.90, -0.10}) {
        EXPECT_EQ(pick(chain({tick("E", 1.00, 1.00, 499, 0, 450, 2, delta)})).scoreBreakdown->extremePenalty, -0.15)
            << delta;
    }
    for (const double delta : {0.15, 0.85}) {
        EXPECT_EQ(pick(chain({tick("E", 1.00, 1.00, 499, 0, 450, 2, delta)})).scoreBreakdown->extremePenalty, 0)
            << delta;
    }
}

TEST(OptionPickerEngineTests, RanksHighestFirstKeepsThreeAlternatesAndBreaksTiesByOrder) {
    std::vector<LevelOneOptionTick> ticks;
    for (int i = 0; i < 5; ++i) {
        // Later symbols sit farther from the target delta.
        ticks.push_back(tick("C" + std::to_string(i), 1.00, 1.02, 200, 0, 450, 2, 0.525 + 0.02 * i));
    }
    const auto five = pick(chain(ticks));
    EXPECT_EQ(five.best.symbol, "C0");
    ASSERT_EQ(five.alternates.size(), 3u);
    EXPECT_EQ(five.alternates[0].symbol, "C1");
    EXPECT_EQ(five.alternates[2].symbol, "C3");

    const auto two = pick(chain({ticks[3], ticks[1]}));
    ASSERT_EQ(two.alternates.size(), 1u);
    EXPECT_EQ(two.best.symbol, "C1");

    auto twin = ticks[0];
    twin.symbol = "B-TWIN";
    const auto tied = pick(chain({ticks[0], twin}));
    EXPECT_EQ(tied.best.symbol, "B-TWIN");
    EXPECT_EQ(tied.alternates.at(0).symbol, "C0");
}

// A quote that streams live leads one that is frozen or delayed by a stated
// lead, and a live held pick gives way only to one a stated margin ahead, so
// a pick holds from one scoring to the next.
TEST(OptionPickerEngineTests, ALiveQuoteLeadsAFrozenOneAndALiveHeldPickGivesWayOnlyPastItsMargin) {
    // Each 0.008 of delta away from the safe target (0.525) costs one point.
    const auto behind = [](std::string symbol, double points) {
        return tick(std::move(symbol), 3.00, 3.02, 200, 0, 450, 2, 0.525 + 0.008 * points);
    };
    const auto live = [](std::set<std::string> symbols) {
        return [symbols](const std::string& symbol) { return symbols.contains(symbol); };
    };
    const auto a = behind("A", 0);
    const auto b = behind("B", 1);
    ASSERT_NEAR((pick(chain({a})).scoreBreakdown->total - pick(chain({b})).scoreBreakdown->total) * 100, 1.0, 1e-6);

    const struct {
        const char* name;
        std::vector<LevelOneOptionTick> ticks;
        PickTieBreak tieBreak;
        std::string best;
    } cases[] = {
        {"without a rule's inputs the exact score decides", {behind("A", 0), behind("B", 1)}, {}, "A"},
        {"a live quote wins over a frozen one less than the lead ahead",
         {behind("F", 1), behind("L", 5)}, {live({"L"}), std::nullopt}, "L"},
        {"a frozen quote more than the lead ahead wins", {behind("F", 1), behind("L", 7)}, {live({"L"}), std::nullopt},
         "F"},
        {"a live held pick holds against one less than the margin ahead", {behind("C", 1), behind("H", 3)},
         {live({"C", "H"}), "H"}, "H"},
        {"a live held pick gives way to one more than the margin ahead", {behind("C", 0), behind("H", 4)},
         {live({"C", "H"}), "H"}, "C"},
        {"a frozen held pick has no margin against a live one", {behind("C", 4), behind("H", 0)},
         {live({"C"}), "H"}, "C"},
        {"without a streams test every quote is live and the held pick holds", {behind("C", 0), behind("H", 1)},
         {{}, "H"}, "H"},
    };
    for (const auto& c : cases) {
        const auto recommendation = OptionPickerEngine().recommend(
            PutCallSide::call, RiskProfile::safe, wednesdayNoon, chain(c.ticks), StrategyConfig::defaultMVP(),
            std::nullopt, c.tieBreak);
        EXPECT_EQ(recommendation.best.symbol, c.best) << c.name;
        EXPECT_EQ(recommendation.alternates.size(), 1u) << c.name;
    }
}

// Over a run of scorings in which a live bid moves by a cent (the pick's
// score moves by about two points), the pick holds, and a contract frozen at
// the chain's load never takes it for scoring a little higher.
TEST(OptionPickerEngineTests, APickHoldsOverScoringsInWhichALiveBidMovesByACent) {
    const auto a = [](double bid) { return tick("A", bid, 3.02, 200, 0, 450, 2, 0.525); };
    // B scores between A's two states; F, frozen, a little above both.
    const auto b = tick("B", 3.00, 3.02, 200, 0, 450, 2, 0.533);
    const auto f = tick("F", 3.00, 3.01, 200, 0, 450, 2, 0.525);
    const auto score = [](const LevelOneOptionTick& t) { return pick(chain({t})).scoreBreakdown->total; };
    ASSERT_GT(score(a(3.00)), score(b));
    ASSERT_LT(score(a(2.99)), score(b));
    ASSERT_GT(score(f), score(a(3.00)));

    PickTieBreak tieBreak;
    tieBreak.streams = [](const std::string& symbol) { return symbol != "F"; };
    std::vector<std::string> picks;
    for (int run = 0; run < 12; ++run) {
        const auto recommendation = OptionPickerEngine().recommend(
            PutCallSide::call, RiskProfile::safe, wednesdayNoon, chain({a(run % 2 == 0 ? 3.00 : 2.99), b, f}),
            StrategyConfig::defaultMVP(), std::nullopt, tieBreak);
        tieBreak.heldPick = recommendation.best.symbol;
        picks.push_back(recommendation.best.symbol);
        EXPECT_NE(recommendation.rationale.find("Ranking: a live quote leads a delayed or frozen one by 5 points; a "
                                                "live pick holds until another is 3 points ahead."),
                  std::string::npos)
            << recommendation.rationale;
    }
    EXPECT_EQ(picks, std::vector<std::string>(picks.size(), "A"));
}

TEST(OptionPickerEngineTests, ConstraintsNarrowThePreferredExpiriesOrStandInForThem) {
    OptionPickerConstraints constraints{false, 0.3, 0.7, 1, 3, std::nullopt, false, OptionExpressionStrategy::singleLeg};
    const auto friday = pick(chain({tick("F", 1.00, 1.02, 200, 0, 450, 2, 0.5)}), StrategyConfig::defaultMVP(),
                             constraints, fridayNoon);
    EXPECT_NE(friday.rationale.find("Preferred DTE(s): 1, 2, 3."), std::string::npos) << friday.rationale;
    EXPECT_EQ(friday.scoreBreakdown->dteFitScore, 0.10);

    constraints.dteMin = 8;
    constraints.dteMax = 2'000'000'000;
    const auto wide = pick(chain({tick("W", 1.00, 1.02, 200, 0, 450, 30, 0.5)}), StrategyConfig::defaultMVP(),
                           constraints, fridayNoon);
    EXPECT_NE(wide.rationale.find("Preferred DTE(s): 8-2000000000."), std::string::npos) << wide.rationale;
    EXPECT_EQ(wide.scoreBreakdown->dteFitScore, 0.10);

    constraints.dteMin = 5;
    constraints.dteMax = 3;
    EXPECT_EQ(pick(chain({tick("X", 1.00, 1.02, 200, 0, 450, 4, 0.5)}), StrategyConfig::defaultMVP(), constraints)
                  .best.symbol,
              "N/A");
}

TEST(OptionPickerEngineTests, AnExplicitSpreadCapReplacesTheConfigurationsButNotInTheRationale) {
    OptionPickerConstraints constraints{false, 0.3, 0.7, 1, 3, 0.2, false, OptionExpressionStrategy::singleLeg};
    const auto result = pick(chain({tick("S", 1.00, 1.10, 200, 0, 450, 2, 0.5)}), StrategyConfig::defaultMVP(),
                             constraints);
    EXPECT_EQ(result.best.symbol, "S");
    EXPECT_NE(result.rationale.find("spread 9.5% (max 8.0%)"), std::string::npos) << result.rationale;
}

TEST(OptionsExpressionServiceTests, AShortBreakoutSignalPicksAPutWithThePutInTheMoneyRule) {
    auto config = StrategyConfig::defaultMVP();
    SignalKit::TradeSignal signal;
    signal.side = SignalKit::TradeSide::short_;
    signal.strategyType = SignalKit::StrategyType::breakoutAcceptance;
    const auto constraints = OptionsExpressionService::constraints(signal, config);
    EXPECT_EQ(constraints.dteMin, 1);
    EXPECT_EQ(constraints.dteMax, 14);
    EXPECT_EQ(constraints.maxBidAskSpreadPct, 0.08);
    EXPECT_EQ(constraints.preferredStrategy, OptionExpressionStrategy::singleLeg);

    SignalKit::MarketStateSnapshot market;
    market.timestamp = wednesdayNoon;
    const auto quotes = chain({tick("PUT-455", 5.00, 5.10, 200, 0, 455, 2, -0.55),
                               tick("PUT-445", 1.00, 1.02, 200, 0, 445, 2, -0.55)});
    const auto result = OptionsExpressionService().recommend(signal, market, quotes, config);
    EXPECT_EQ(result.best.symbol, "PUT-455");
    EXPECT_EQ(result.scoreBreakdown->itmBonus, 0.05);
    EXPECT_EQ(result.rationale.rfind("Picked PUT using Safe", 0), 0u);
}

TEST(OptionsExpressionServiceTests, MeanReversionSignalsCarryTheDebitSpreadWish) {
    auto config = StrategyConfig::defaultMVP();
    config.optionExpression.useDebitSpreadsForMeanReversion = true;
    config.execution.requireTightSpread = false;
    SignalKit::TradeSignal signal;
    signal.strategyType = SignalKit::StrategyType::meanReversion;
    const auto constraints = OptionsExpressionService::constraints(signal, config);
    EXPECT_TRUE(constraints.allowSpreads);
    EXPECT_EQ(constraints.preferredStrategy, OptionExpressionStrategy::debitSpread);
    EXPECT_EQ(constraints.dteMin, 3);
    EXPECT_FALSE(constraints.maxBidAskSpreadPct.has_value());
}

TEST(OptionPickerValuesTests, ConstraintsCodeAsJsonAndCandidatesSummariseThemselves) {
    const OptionPickerConstraints constraints{true, 0.45, 0.65, 1, 14, std::nullopt, false,
                                              OptionExpressionStrategy::singleLeg};
    const auto text = Coding::encode(constraints).value();
    EXPECT_EQ(text.find("maxBidAskSpreadPct"), std::string::npos);
    EXPECT_EQ(Coding::decode<OptionPickerConstraints>(text).value(), constraints);
    EXPECT_FALSE(Coding::decode<OptionPickerConstraints>(
                     R"({"preferITM":true,"deltaMin":0.4,"deltaMax":0.6,"dteMin":1,"dteMax":3,"allowSpreads":false,"preferredStrategy":"ironCondor"})")
                     .has_value());

    const OptionContractCandidate candidate{"SPY 240613C00450000", 1.10, 1.20, 1.15, 0.0869565, 120, 900, 1, 450, 0.52};
    EXPECT_EQ(candidate.summary(), "SPY 240613C00450000 | strike 450.0 | DTE 1 | mid 1.15 | spread 8.7% | delta 0.52");
    EXPECT_EQ(displayName(PutCallSide::put), "Put");
}

TEST(StreamerSnapshotTests, MidAndSpreadNeedBothSidesAndNeverUseTheMark) {
    LevelOneOptionTick t;
    t.bid = 1.00;
    t.ask = 1.10;
    EXPECT_DOUBLE_EQ(*t.mid(), 1.05);
    EXPECT_NEAR(*t.spreadPct(), 0.0952, 1e-4);
    t.bid = 0;
    t.ask = 0;
    EXPECT_FALSE(t.mid().has_value());
    EXPECT_FALSE(t.spreadPct().has_value());
    LevelOneOptionTick markOnly;
    markOnly.mark = 1.0;
    EXPECT_FALSE(markOnly.mid().has_value());
    const StreamerSnapshot fresh;
    EXPECT_FALSE(fresh.underlying.has_value());
    EXPECT_TRUE(fresh.options.empty());
}

} // namespace
