// Option suggestions: the side chosen by the signal, the delta and expiry
// filter with its inclusive bounds, the score's parts on hand-computed
// contracts, the best-five cut and the reason texts.
#include "KitFixtures.h"

#include "MeanReversionCore/suggestions/OptionRecommendation.h"

#include <gtest/gtest.h>

namespace {

using namespace MeanReversionCore;
using KitFixtures::result;
using Signal = MeanReversionIndex::Signal;
using Zone = MeanReversionIndex::Zone;

// The defaults fill the liquidity part of the score, and equal bid and ask give a zero spread, so
// a test that varies only delta or days compares just those parts. Strike, theta and volatility
// are fixed values that tests can look for in the resulting suggestion.
OptionContractResponse contract(std::string symbol, std::optional<double> delta, std::int64_t days,
                                std::int64_t openInterest = 1000, std::int64_t volume = 500, double bid = 1.0,
                                double ask = 1.0) {
    OptionContractResponse made;
    made.symbol = std::move(symbol);
    made.delta = delta;
    made.daysToExpiration = days;
    made.openInterest = openInterest;
    made.totalVolume = volume;
    made.bid = bid;
    made.ask = ask;
    made.strikePrice = 450;
    made.expirationDate = "2024-02-16";
    made.theta = -0.05;
    made.volatility = 18.5;
    return made;
}

// Each call gets its own expiry key, suffixed with its index and not with its days, so the expiry
// filter has to read daysToExpiration from the contract. With more than ten calls the keys' text
// order would differ from the index order, since "10" sorts before "2".
OptionChainResponse chainOf(const std::vector<OptionContractResponse>& calls,
                            const std::vector<OptionContractResponse>& puts = {}) {
    OptionChainResponse chain;
    chain.callExpDateMap = ExpirationDateMap{};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        (*chain.callExpDateMap)["2024-02-16:" + std::to_string(i)]["450.0"].push_back(calls[i]);
    }
    // Without puts the put map stays unset, whereas the call map is set even when it holds
    // nothing.
    if (!puts.empty()) {
        chain.putExpDateMap = ExpirationDateMap{};
        (*chain.putExpDateMap)["2024-02-16:35"]["450.0"] = puts;
    }
    return chain;
}

std::vector<std::string> symbols(const std::vector<OptionRecommendation>& recommendations) {
    std::vector<std::string> names;
    for (const auto& recommendation : recommendations) {
        names.push_back(recommendation.symbol);
    }
    return names;
}

TEST(OptionRecommendationTests, TheSignalChoosesTheSide) {
    const auto mri = result(0, 95, 100, 2, Zone::yellowLower, 28);
    const auto chain = chainOf({contract("CALL", 0.4, 30)}, {contract("PUT", -0.4, 30)});
    const auto calls = buildOptionRecommendations(chain, Signal::weakBuy, mri);
    ASSERT_EQ(symbols(calls), std::vector<std::string>{"CALL"});
    EXPECT_EQ(calls[0].optionType, OptionType::call);
    EXPECT_EQ(calls[0].signal, Signal::weakBuy);
    // The suggestion keeps the reading it was made for.
    EXPECT_EQ(calls[0].reading.id, mri.id);
    EXPECT_EQ(calls[0].reading.atrMultiple, mri.atrMultiple);
    // The reading is still a yellowLower one, so getting the put shows that the signal picks the
    // side, not the zone.
    const auto puts = buildOptionRecommendations(chain, Signal::strongSell, mri);
    ASSERT_EQ(symbols(puts), std::vector<std::string>{"PUT"});
    EXPECT_EQ(puts[0].optionType, OptionType::put);
    EXPECT_EQ(puts[0].delta, -0.4);
    EXPECT_TRUE(buildOptionRecommendations(chain, Signal::neutral, mri).empty());
    // Here the call map itself is unset, which must give an empty list.
    OptionChainResponse noCalls;
    EXPECT_TRUE(buildOptionRecommendations(noCalls, Signal::buy, mri).empty());
}

TEST(OptionRecommendationTests, FilterBoundsAreInclusive) {
    const auto mri = result(0, 95, 100, 2, Zone::yellowLower, 50);
    const auto kept = buildOptionRecommendations(
        chainOf({contract("d0.30", 0.3, 20), contract("d0.50", 0.5, 20), contract("dte7", 0.4, 7),
                 contract("dte45", 0.4, 45), contract("d0.29", 0.29, 20), contract("d0.51", 0.51, 20),
                 contract("dte6", 0.4, 6), contract("dte46", 0.4, 46), contract("no delta", std::nullopt, 20)}),
        Signal::buy, mri);
    // Suggestions arrive in score order, so the names are sorted to compare membership alone. Four
    // survivors stay under the cut of five, so a missing name can only come from the filter.
    auto names = symbols(kept);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"d0.30", "d0.50", "dte45", "dte7"}));
    // A put's delta is negative; -0.45 passes because the bounds apply to its magnitude.
    const auto put = buildOptionRecommendations(chainOf({}, {contract("p", -0.45, 20)}), Signal::sell, mri);
    EXPECT_EQ(put.size(), 1u);
}

TEST(OptionRecommendationTests, HandComputedScores) {
    struct Case {
        const char* name;
        OptionContractResponse contract;
        Zone zone;
        double score;
    };
    // Each sum runs delta, expiry, liquidity, spread, zone. Expiry for 7 days is 20 * (1 - 28/30)
    // = 1.33. Open interest of 500 and volume of 100 give 15 * (0.5 + 0.2) = 10.5, while 2000 and
    // 600 stop at the full 30. Without quotes the spread part is left out, although spreadRatio()
    // is 0 there just as for a perfect spread.
    const Case cases[] = {
        {"ideal call in red", contract("a", 0.40, 35, 2000, 600, 1.00, 1.10), Zone::redLower,
         25 + 20 + 30 + 20 * (1 - 10 * 0.10 / 1.05) + 20},
        {"edge put in yellow", contract("b", -0.30, 7, 500, 100, 2.00, 2.00), Zone::yellowUpper,
         20 + 20 * (1 - 28.0 / 30) + 15 * (0.5 + 0.2) + 20 + 12},
        {"no quotes in green", contract("c", -0.5, 45, 0, 0, 0, 0), Zone::greenUpper, 20 + 20 * (1 - 10.0 / 30) + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Price equals mean in each reading, so the zone points must come from the zone field and
        // not from the distance.
        EXPECT_NEAR(recommendationScore(c.contract, result(0, 100, 100, 2, c.zone, 50)), c.score, 1e-9);
    }
    // The literal totals check the table's own arithmetic, for example 25 + 20 + 30 + 0.95 + 20 =
    // 95.95.
    EXPECT_NEAR(cases[0].score, 95.95, 0.01);
    EXPECT_NEAR(cases[1].score, 63.83, 0.01);
    EXPECT_NEAR(cases[2].score, 37.33, 0.01);
}

TEST(OptionRecommendationTests, KeepsTheBestFiveHighestFirst) {
    std::vector<OptionContractResponse> calls;
    // Expiry fit falls away from 35 days; eight qualifying contracts, gathered
    // in this order (40 and 30 tie, and keep it).
    const std::int64_t days[] = {35, 20, 40, 8, 30, 44, 25, 12};
    for (const auto day : days) {
        calls.push_back(contract("dte" + std::to_string(day), 0.4, day));
    }
    // Only expiry differs: 40 and 30 days are both 5 away from 35 and score 16.67 on that part, 44
    // gets 14, 25 gets 13.33, and 20 is cut with 10. The tie keeps its order only if the sort is
    // stable.
    const auto best = buildOptionRecommendations(chainOf(calls), Signal::strongBuy,
                                                 result(0, 90, 100, 2, Zone::redLower, 20, -30.0));
    EXPECT_EQ(symbols(best), (std::vector<std::string>{"dte35", "dte40", "dte30", "dte44", "dte25"}));
    for (std::size_t i = 1; i < best.size(); ++i) {
        // Equal neighbours are allowed because of the tied pair.
        EXPECT_GE(best[i - 1].score, best[i].score);
    }
    EXPECT_EQ(best[0].openInterest, 1000);
    EXPECT_EQ(best[0].volume, 500);
    EXPECT_EQ(best[0].theta, -0.05);
    EXPECT_EQ(best[0].impliedVolatility, 18.5);
}

TEST(OptionRecommendationTests, ReasonTexts) {
    auto stretched = result(0, 96.32, 100, 2, Zone::yellowLower, 28.4, -30.2);
    // (100 - 96.32) / 2 = 1.84, which the text shows rounded to 1.8.
    EXPECT_NEAR(stretched.atrMultiple, 1.84, 1e-9);
    EXPECT_EQ(recommendationReason(contract("a", 0.42, 30), stretched),
              "Oversold (1.8 ATR below mean) | RSI oversold (28) | TSI oversold (-30) | Delta 0.42");
    // A green zone, a middling RSI and no TSI add no phrases, leaving the delta alone.
    EXPECT_EQ(recommendationReason(contract("b", -0.35, 30), result(0, 100, 100, 2, Zone::greenUpper, 50)),
              "Delta -0.35");
    // With no delta that phrase is dropped, and no trailing separator remains.
    EXPECT_EQ(recommendationReason(contract("c", std::nullopt, 30), result(0, 107, 100, 2, Zone::redUpper, 75, 26.0)),
              "Extremely overbought (3.5 ATR above mean) | RSI overbought (75) | TSI overbought (26)");
}

TEST(OptionRecommendationTests, SpreadRatio) {
    OptionRecommendation recommendation;
    recommendation.bidPrice = 1.00;
    recommendation.askPrice = 1.10;
    // The spread is divided by the mid price: 0.10 / 1.05 = 0.0952.
    EXPECT_NEAR(recommendation.spreadRatio(), 0.0952, 1e-4);
    recommendation.bidPrice = 0;
    recommendation.askPrice = 0;
    // A zero mid price must yield 0, not the NaN of 0 / 0.
    EXPECT_EQ(recommendation.spreadRatio(), 0);
}

} // namespace
