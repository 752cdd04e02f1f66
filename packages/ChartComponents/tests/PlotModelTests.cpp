// The decision-boundary points and the fixed functions, against values
// worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "ChartComponents/Gallery/PlotModels.h"

namespace ChartComponents {
namespace {

// Covers the shared preview first, then generated sets with forced label outcomes, then refused
// arguments, and last the geometry of the boundary curve.
TEST(DecisionBoundary, LabelsAndWindow) {
    const auto& preview = DecisionBoundaryPlotData::preview();
    EXPECT_DOUBLE_EQ(preview.minX(), -2);
    EXPECT_DOUBLE_EQ(preview.maxX(), 6);
    ASSERT_EQ(preview.elements.size(), 200u);
    for (const auto& element : preview.elements) {
        EXPECT_GE(element.x, -2);
        EXPECT_LE(element.x, 6);
        EXPECT_GE(element.y, -2);
        EXPECT_LE(element.y, 6);
    }
    // The same address on a second call shows that one preview object is shared, so references to
    // it stay valid and its points do not change between calls.
    EXPECT_EQ(&DecisionBoundaryPlotData::preview(), &preview);

    // The fixed seed makes the engine's sequence repeatable. The lambda captures by reference, so
    // the two 500-point sets continue one sequence rather than starting from the same numbers.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto draw = [&] { return unit(random); };
    // Probability above 1 and no tightness: every label is clean.
    const auto clean = DecisionBoundaryPlotData::generate(1, -2, 6, 2.1, 2.5, 3.6, 1.8, 0.4, 500, 1.5, 0, draw);
    // Must be an ASSERT, because the loop below dereferences the result, and a refused generation
    // has nothing to dereference.
    ASSERT_TRUE(clean);
    for (const auto& e : clean->elements) {
        // A coordinate of exactly 1 counts as inside, so a point on the boundary belongs to c2.
        EXPECT_EQ(e.category, clean->ellipseCoordinate(e.x, e.y) <= 1 ? DecisionBoundaryCategory::c2
                                                                       : DecisionBoundaryCategory::c1);
    }
    // Probability 0: every label is swapped.
    const auto swapped = DecisionBoundaryPlotData::generate(1, -2, 6, 2.1, 2.5, 3.6, 1.8, 0.4, 500, 0, 0, draw);
    ASSERT_TRUE(swapped);
    for (const auto& e : swapped->elements) {
        EXPECT_EQ(e.category, swapped->ellipseCoordinate(e.x, e.y) <= 1 ? DecisionBoundaryCategory::c1
                                                                         : DecisionBoundaryCategory::c2);
    }
    // Counts the draws, to show that a request for zero points succeeds with an empty set and
    // leaves the caller's random sequence where it was.
    int calls = 0;
    const auto none = DecisionBoundaryPlotData::generate(1, -2, 6, 2.1, 2.5, 3.6, 1.8, 0.4, 0, 0.3, 0.8, [&] {
        ++calls;
        return 0.5;
    });
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->elements.empty());
    EXPECT_EQ(calls, 0) << "no random numbers for no points";
    // Each of these four calls has one bad argument: a count of -1, a first argument of -1, a
    // window running from 6 down to -2, and an ellipse radius of 0.
    EXPECT_FALSE(DecisionBoundaryPlotData::generate(1, -2, 6, 0, 0, 1, 1, 0, -1, 0.3, 0.8, draw));
    EXPECT_FALSE(DecisionBoundaryPlotData::generate(-1, -2, 6, 0, 0, 1, 1, 0, 10, 0.3, 0.8, draw));
    EXPECT_FALSE(DecisionBoundaryPlotData::generate(1, 6, -2, 0, 0, 1, 1, 0, 10, 0.3, 0.8, draw));
    EXPECT_FALSE(DecisionBoundaryPlotData::generate(1, -2, 6, 0, 0, 0, 1, 0, 10, 0.3, 0.8, draw));
    const DecisionBoundaryElement first{0, 0, DecisionBoundaryCategory::c1};
    const DecisionBoundaryElement second{0, 0, DecisionBoundaryCategory::c2};
    EXPECT_DOUBLE_EQ(first.pointOpacity(), 0.6);
    EXPECT_DOUBLE_EQ(second.pointOpacity(), 0.8);

    // At parameter 0 the point lies 3.6 from the centre (2.1, 2.5), in the direction alpha.
    const auto [x0, y0] = preview.boundaryPoint(0);
    EXPECT_NEAR(x0, 2.1 + 3.6 * std::cos(preview.alpha), 1e-12);
    EXPECT_NEAR(y0, 2.5 + 3.6 * std::sin(preview.alpha), 1e-12);
    // A quarter turn later it lies 1.8 from the centre, perpendicular to the first direction,
    // hence the minus sine in x and the cosine in y.
    const auto [x1, y1] = preview.boundaryPoint(std::numbers::pi / 2);
    EXPECT_NEAR(x1, 2.1 - 1.8 * std::sin(preview.alpha), 1e-12);
    EXPECT_NEAR(y1, 2.5 + 1.8 * std::cos(preview.alpha), 1e-12);
    EXPECT_NEAR(preview.ellipseCoordinate(x0, y0), 1, 1e-12) << "the boundary has q = 1";
}

TEST(FunctionPlots, FixedFunctions) {
    const auto [hx0, hy0] = heartPoint(0);
    EXPECT_NEAR(hx0, 0, 1e-12);
    EXPECT_NEAR(hy0, 0, 1e-12);
    const auto [hx1, hy1] = heartPoint(std::numbers::pi / 2);
    EXPECT_NEAR(hx1, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(hy1, 0, 1e-12);
    EXPECT_NEAR(heartPoint(std::numbers::pi).second, -2, 1e-12);
    // Sine and cosine are equal at -135 and 45 degrees, about -0.7071 at the first, so the band
    // has no height at either angle.
    const auto [cosLeft, sinLeft] = degreeBand(-135);
    EXPECT_NEAR(cosLeft, sinLeft, 1e-12);
    EXPECT_NEAR(cosLeft, -0.7071, 1e-4);
    const auto [cosRight, sinRight] = degreeBand(45);
    EXPECT_NEAR(cosRight, sinRight, 1e-12);
    EXPECT_TRUE(std::isnan(onePlusXWhereNonNegative(-0.001)));
    EXPECT_DOUBLE_EQ(onePlusXWhereNonNegative(0), 1);
    // Four samples include both ends, so the spacing is 15 / 3 = 5. The key -5 stays in the list
    // with NaN as its value, and the key 5 gives 1 + 5 = 6.
    const auto sampled = sampleFunction(onePlusXWhereNonNegative, -5, 10, 4);
    EXPECT_EQ(sampled.keys, (std::vector<double>{-5, 0, 5, 10}));
    EXPECT_TRUE(std::isnan(sampled.values[0]));
    EXPECT_DOUBLE_EQ(sampled.values[2], 6);
    // A request for a million samples is held to 10,000.
    EXPECT_EQ(sampleFunction(onePlusXWhereNonNegative, 0, 1, 1'000'000).keys.size(), 10'000u);
}

// Progress is elapsed seconds divided by 1.5 and held to 0…1, so 0.75 s gives 0.5. NaN counts as
// finished, which shows the whole curve.
TEST(InteractiveFunctionPlot, DrawingProgress) {
    EXPECT_DOUBLE_EQ(drawingProgress(0), 0);
    EXPECT_DOUBLE_EQ(drawingProgress(0.75), 0.5);
    EXPECT_DOUBLE_EQ(drawingProgress(1.5), 1);
    EXPECT_DOUBLE_EQ(drawingProgress(40), 1);
    EXPECT_DOUBLE_EQ(drawingProgress(-3), 0) << "a clock set back draws nothing yet";
    EXPECT_DOUBLE_EQ(drawingProgress(std::nan("")), 1);
    // The curve reaches x = 3 (of −10…10) after 0.975 s.
    EXPECT_NEAR(-10 + drawingProgress(0.975) * 20, 3, 1e-12);
}

} // namespace
} // namespace ChartComponents
