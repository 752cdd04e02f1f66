// The parameter grid: counts before and after the filter, the enumeration's
// order, the lazy cursor, the summary text and how a point is written into a
// configuration.
#include "LiveSimKit/engine/ParameterGrid.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

// Each list in this grid holds one value, so a test that replaces one or two lists sees only their
// effect on the counts.
ParameterGrid single() {
    return ParameterGrid::standard();
}

// A grid's total is the product of its list lengths, for quick 2 * 2 * 3 = 12. Equal filtered and
// total counts mean that no built-in grid holds points the filter rejects.
TEST(ParameterGrid, BuiltInGridsCountTheirPointsAndPassTheFilter) {
    EXPECT_EQ(ParameterGrid::standard().totalCombinations(), 1);
    EXPECT_EQ(ParameterGrid::quick().totalCombinations(), 12);
    EXPECT_EQ(ParameterGrid::comprehensive().totalCombinations(), 8'503'056);
    EXPECT_EQ(ParameterGrid::balanced().totalCombinations(), 108);
    EXPECT_EQ(ParameterGridGenerator(ParameterGrid::balanced()).filteredCount(), 108);
    EXPECT_EQ(ParameterGridGenerator(ParameterGrid::comprehensive()).filteredCount(), 8'503'056);
    // Only the small grid is generated in full; building the comprehensive one would create over
    // eight million points.
    EXPECT_EQ(ParameterGridGenerator(ParameterGrid::quick()).generate().size(), 12u);
}

TEST(ParameterGrid, FilterDropsInvertedBoundsButKeepsEqualOnes) {
    // total is the count before the filter and kept the count after it. change is a plain function
    // pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        const char* name;
        void (*change)(ParameterGrid&);
        std::int64_t total;
        std::int64_t kept;
    };
    // Delta bounds have to rise strictly, so equal deltas lose the point, while equal expiries and
    // equal targets keep it. A NaN target fails its comparison and is dropped. In the mixed case 3
    // * 2 * 2 * 2 = 24 points shrink to 6: three delta pairs rise (0.4 with 0.5, 0.4 with 0.6, 0.5
    // with 0.6), and of the expiries only the minimum 0 fits, with both 7 and 14.
    const Case cases[] = {
        {"empty list", [](ParameterGrid& g) { g.dteMax.clear(); }, 0, 0},
        {"equal deltas", [](ParameterGrid& g) { g.deltaMin = {0.6}; g.deltaMax = {0.6}; }, 1, 0},
        {"equal expiries", [](ParameterGrid& g) { g.dteMin = {7}; g.dteMax = {7}; }, 1, 1},
        {"equal targets", [](ParameterGrid& g) { g.target1RR = {2.0}; g.target2RR = {2.0}; }, 1, 1},
        {"NaN target", [](ParameterGrid& g) { g.target1RR = {std::nan("")}; }, 1, 0},
        {"mixed", [](ParameterGrid& g) { g.deltaMin = {0.4, 0.5, 0.7}; g.deltaMax = {0.5, 0.6}; g.dteMin = {0, 20};
                                           g.dteMax = {7, 14}; }, 24, 6},
    };
    for (const auto& c : cases) {
        auto grid = single();
        c.change(grid);
        const ParameterGridGenerator generator(grid);
        EXPECT_EQ(grid.totalCombinations(), c.total) << c.name;
        EXPECT_EQ(generator.filteredCount(), c.kept) << c.name;
        // The count and the generated list must agree, since a caller may size its work by one and
        // walk the other.
        EXPECT_EQ(static_cast<std::int64_t>(generator.generate().size()), c.kept) << c.name;
    }
}

TEST(ParameterGridGenerator, WalksTheListsAsNestedLoopsWithTheLastFastest) {
    const auto points = ParameterGridGenerator(ParameterGrid::quick()).generate();
    // Only the three lists of quick that hold more than one value are compared; the other fields
    // do not vary between its points.
    std::vector<std::tuple<double, double, double>> order;
    for (const auto& p : points) {
        order.emplace_back(p.riskPerTrade, p.target1RR, p.extensionATRMultiplier);
    }
    const std::vector<std::tuple<double, double, double>> expected = {
        {0.005, 1.0, 0.8}, {0.005, 1.0, 1.0}, {0.005, 1.0, 1.2}, {0.005, 1.5, 0.8}, {0.005, 1.5, 1.0},
        {0.005, 1.5, 1.2}, {0.01, 1.0, 0.8},  {0.01, 1.0, 1.0},  {0.01, 1.0, 1.2},  {0.01, 1.5, 0.8},
        {0.01, 1.5, 1.0},  {0.01, 1.5, 1.2}};
    EXPECT_EQ(order, expected);
    // A second run gives the same parameters but new ids, and equality includes the id. Points
    // from separate runs therefore have to be matched by their values.
    const auto again = ParameterGridGenerator(ParameterGrid::quick()).generate();
    EXPECT_NE(points.front().id, again.front().id);
    EXPECT_NE(points.front(), again.front());
}

TEST(ParameterGridGenerator, CursorReachesDeepPointsWithoutBuildingTheList) {
    const ParameterGridGenerator generator(ParameterGrid::comprehensive());
    auto cursor = generator.cursor();
    std::optional<ParameterCombination> point;
    // The first call returns index 0, so the thousandth returns index 999. As 999 = 729 + 243 +
    // 27, three lists stand at their second value and the others at their first.
    for (int i = 0; i < 1000; ++i) {
        point = cursor.next();
    }
    ASSERT_TRUE(point);
    // Index 999 = 1101000 in base 3 over the inner lists, dteMax fastest.
    EXPECT_EQ(point->riskPerTrade, 0.005);
    EXPECT_EQ(point->microStructureLookback, 2);
    EXPECT_EQ(point->mrTimeStopCandles, 4);
    EXPECT_EQ(point->holdCandlesRequired, 2);
    EXPECT_EQ(point->volumeAccelMultiplier, 1.2);
    EXPECT_EQ(point->boTimeStopCandles, 4);
    EXPECT_EQ(point->deltaMin, 0.45);
    EXPECT_EQ(point->deltaMax, 0.55);
    EXPECT_EQ(point->dteMin, 0);
    EXPECT_EQ(point->dteMax, 7);
}

TEST(ParameterCombination, SummaryShowsRiskTargetsExtensionAndDeltas) {
    auto point = ParameterGridGenerator(single()).generate().front();
    EXPECT_EQ(point.summary(), "Risk: 0.5% | RR: 1.0/2.0 | ATR: 1.0x | Delta: 45-60");
    // 0.0075 is 0.75 percent, which the single decimal of the summary shows as 0.8. Deltas are
    // printed as whole hundredths, so 0.55 becomes 55.
    point.riskPerTrade = 0.0075;
    point.deltaMin = 0.55;
    point.deltaMax = 0.65;
    EXPECT_EQ(point.summary(), "Risk: 0.8% | RR: 1.0/2.0 | ATR: 1.0x | Delta: 55-65");
    const auto decoded = Coding::decode<ParameterCombination>(*Coding::encode(point));
    ASSERT_TRUE(decoded);
    // Equality covers the id, so the round trip has to keep it along with the parameters.
    EXPECT_EQ(*decoded, point);
}

TEST(ParameterCombination, ApplyWritesThePointAndFixesTheRest) {
    auto base = SignalKit::StrategyConfig::v12ReclaimChampion();
    // The base gets values that apply must treat differently. The signal limit, the price action
    // scoring and the path clearance are overwritten with fixed settings, while the volume
    // lookback, the stop multiplier and preferITM must come through unchanged.
    base.breakoutAcceptance.maxSignalsPerDay = 5;
    base.breakoutAcceptance.usePriceActionScoring = true;
    base.breakoutAcceptance.volumeLookbackMinutes = 33;
    base.meanReversion.pathClearance.enabled = true;
    base.meanReversion.stopATRMultiplier = 2.25;
    base.optionExpression.breakout.preferITM = true;
    auto point = ParameterGridGenerator(single()).generate().front();
    point.riskPerTrade = 0.015;
    point.dteMax = 21;

    const auto applied = point.apply(base);
    // Compared as text to show that the double 0.015 became exactly that decimal, with no binary
    // rounding digits behind it.
    EXPECT_EQ(applied.risk.maxRiskPctPerTrade.toString(), "0.015");
    EXPECT_EQ(applied.risk.accountEquity, base.risk.accountEquity);
    EXPECT_EQ(applied.risk.maxContracts, base.risk.maxContracts);
    EXPECT_EQ(applied.breakoutAcceptance.maxSignalsPerDay, 3);
    EXPECT_FALSE(applied.breakoutAcceptance.usePriceActionScoring);
    EXPECT_EQ(applied.breakoutAcceptance.volumeLookbackMinutes, 33);
    EXPECT_EQ(applied.breakoutAcceptance.holdCandlesRequired, 2);
    EXPECT_FALSE(applied.meanReversion.pathClearance.enabled);
    EXPECT_EQ(applied.meanReversion.stopATRMultiplier, 2.25);
    EXPECT_EQ(applied.meanReversion.timeStopCandles, 6);
    // The point has one expiry range, and 21 must reach the option settings of mean reversion, not
    // only those of the breakout.
    EXPECT_EQ(applied.optionExpression.meanReversion.dteMax, 21);
    EXPECT_EQ(applied.optionExpression.breakout.deltaMin, 0.45);
    EXPECT_TRUE(applied.optionExpression.breakout.preferITM);
    EXPECT_EQ(applied.premiumExit, base.premiumExit);
    EXPECT_EQ(applied.execution, base.execution);
    EXPECT_EQ(base.breakoutAcceptance.maxSignalsPerDay, 5); // the base is untouched
}

TEST(ParameterRange, StepsIncludeAnOvershootingLastValue) {
    // Adding 0.1 in doubles ends at 0.30000000000000004, slightly above the end of 0.3. The value
    // is still kept, and unrounded, so code that reads it must not expect exactly 0.3.
    const ParameterRange<double> floats("risk", 0.1, 0.3, 0.1);
    ASSERT_EQ(floats.values.size(), 3u);
    EXPECT_EQ(floats.values.back(), 0.30000000000000004);
    // A start beyond the end gives no values instead of failing, and a grid with such a list would
    // have a total of 0.
    EXPECT_TRUE(ParameterRange<double>("x", 0.5, 0.4, 0.1).values.empty());
    // Whole-number steps include the end when they land on it: 2, 5, 8.
    EXPECT_EQ(ParameterRange<std::int64_t>("n", 2, 8, 3).values, (std::vector<std::int64_t>{2, 5, 8}));
    EXPECT_TRUE(ParameterRange<std::int64_t>("n", 3, 2, 1).values.empty());
}

} // namespace
} // namespace LiveSimKit
