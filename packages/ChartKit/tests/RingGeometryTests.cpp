// Sector and ring angles, and the half ring's points, against values worked
// out by hand.
#include "ChartKit/Math/RingGeometry.h"
#include "ChartKit/Radial/RingPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace ChartKit {
namespace {

TEST(RingGeometry, DonutSweepsShareTheTurn) {
    // The positive finite values add up to 8, so 1 takes an eighth of the turn, 45 degrees,
    // starting at -90.
    const std::vector<double> values = {1, 3, 0, -2, std::nan(""), 4};
    const auto sweeps = donutSweeps(values);
    ASSERT_EQ(sweeps.size(), values.size());
    EXPECT_DOUBLE_EQ(sweeps[0].start, -90);
    EXPECT_DOUBLE_EQ(sweeps[0].sweep, 45);
    EXPECT_DOUBLE_EQ(sweeps[1].start, -45);
    EXPECT_DOUBLE_EQ(sweeps[1].sweep, 135);
    EXPECT_DOUBLE_EQ(sweeps[2].sweep, 0);
    EXPECT_DOUBLE_EQ(sweeps[3].sweep, 0) << "negative values take no room";
    EXPECT_DOUBLE_EQ(sweeps[4].sweep, 0);
    // The three empty sectors before it take no angle, so this one starts where the second ended:
    // -45 + 135 = 90.
    EXPECT_DOUBLE_EQ(sweeps[5].start, 90);
    EXPECT_DOUBLE_EQ(sweeps[5].sweep, 180);
    // A total of zero must give empty sweeps, not the NaN of 0 / 0.
    for (const auto& sweep : donutSweeps(std::vector<double>{0, 0})) EXPECT_DOUBLE_EQ(sweep.sweep, 0);
}

TEST(RingGeometry, RingSweepIsBounded) {
    EXPECT_DOUBLE_EQ(ringSweep(25), 90);
    EXPECT_DOUBLE_EQ(ringSweep(100), 360);
    // One unit is 3.6 degrees, and more than a full turn is allowed: the limit is ten turns either
    // way.
    EXPECT_DOUBLE_EQ(ringSweep(std::numeric_limits<double>::infinity()), 3600);
    EXPECT_DOUBLE_EQ(ringSweep(-1e300), -3600);
    EXPECT_DOUBLE_EQ(ringSweep(std::nan("")), 0);
}

TEST(RingGeometry, HalfRingPoints) {
    const QRectF rect(0, 0, 200, 100);
    // Half the width and the full height are both 100, less 8 gives 92.
    EXPECT_DOUBLE_EQ(halfRingRadius(rect), 92);
    // The fraction runs from the left end over the top to the right. The centre is (100, 100), the
    // middle of the bottom edge, so the left end lies at x = 100 - 92 = 8.
    const QPointF left = halfRingPoint(rect, 0, 92), top = halfRingPoint(rect, 0.5, 92), right = halfRingPoint(rect, 1, 92);
    EXPECT_NEAR(left.x(), 8, 1e-9);
    EXPECT_NEAR(left.y(), 100, 1e-9);
    EXPECT_NEAR(top.x(), 100, 1e-9);
    EXPECT_NEAR(top.y(), 8, 1e-9);
    EXPECT_NEAR(right.x(), 192, 1e-9);
    EXPECT_NEAR(right.y(), 100, 1e-9);
    EXPECT_DOUBLE_EQ(halfRingRadius(QRectF(0, 0, 200, 30)), 22) << "a flat rectangle: twice its height decides";
}

} // namespace
} // namespace ChartKit
