// A monotone line passes through its points, never overshoots between two
// neighbours and is flat at a local extremum.
#include "ChartKit/Math/MonotoneCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Keys and values are parallel lists of the same length, and the keys of the samples below rise
// strictly.
struct Points {
    std::string name;
    std::vector<double> keys;
    std::vector<double> values;
};

const std::vector<Points>& samples() {
    // Built once on the first call, so the returned reference stays valid for the whole run.
    static const std::vector<Points> points{
        {"rising with a jump", {0, 1, 2, 3, 4}, {0, 0.1, 5, 5.2, 5.3}},
        {"peak and trough", {0, 1, 2, 3, 4, 5}, {1, 4, 2, 2, 8, 0}},
        {"uneven spacing", {0, 0.5, 4, 4.2, 10}, {3, 1, 1.5, 9, 9}},
        {"plateau", {0, 1, 2, 3}, {2, 2, 2, 7}},
    };
    return points;
}

// Neighbouring segments share their common point, so five points at eight steps give 4 * 8 + 1 =
// 33 samples, and data point i sits at sample 8 * i.
TEST(MonotoneCurve, PassesThroughEveryPointAndStaysBetweenNeighbours) {
    constexpr int perSegment = 8;
    for (const Points& p : samples()) {
        const ChartKit::SampledCurve curve = ChartKit::monotoneCurve(p.keys, p.values, perSegment);
        ASSERT_EQ(curve.keys.size(), (p.keys.size() - 1) * perSegment + 1) << p.name;
        for (std::size_t segment = 0; segment + 1 < p.keys.size(); ++segment) {
            EXPECT_DOUBLE_EQ(curve.keys[segment * perSegment], p.keys[segment]) << p.name;
            EXPECT_NEAR(curve.values[segment * perSegment], p.values[segment], 1e-12) << p.name;
            const double low = std::min(p.values[segment], p.values[segment + 1]);
            const double high = std::max(p.values[segment], p.values[segment + 1]);
            // The inclusive bound takes in the right end of the segment, which is the first sample
            // of the next one. On a level segment such as 2 to 2, low equals high and the curve
            // has to stay flat to within the rounding slack.
            for (int step = 0; step <= perSegment; ++step) {
                const double value = curve.values[segment * perSegment + static_cast<std::size_t>(step)];
                EXPECT_GE(value, low - 1e-9) << p.name << " segment " << segment << " step " << step;
                EXPECT_LE(value, high + 1e-9) << p.name << " segment " << segment << " step " << step;
            }
        }
        // The segment loop compares left ends with the data, so the last point needs a check of
        // its own.
        EXPECT_DOUBLE_EQ(curve.values.back(), p.values.back()) << p.name;
        EXPECT_TRUE(std::is_sorted(curve.keys.begin(), curve.keys.end())) << p.name;
    }
}

TEST(MonotoneCurve, IsFlatAtALocalExtremumAndStraightOnALine) {
    const std::vector<double> keys{0, 1, 2, 3};
    const std::vector<double> peak{0, 3, 1, 0};
    // The slope into key 1 is 3 and the slope out of it is -2. The change of sign makes this point
    // a peak, where a tangent other than 0 would carry the curve above it.
    EXPECT_DOUBLE_EQ(ChartKit::monotoneTangents(keys, peak)[1], 0.0);

    const std::vector<double> line{1, 3, 5, 7};
    // The neighbouring slopes all equal 2, and the two end tangents must agree with them.
    for (const double tangent : ChartKit::monotoneTangents(keys, line)) {
        EXPECT_DOUBLE_EQ(tangent, 2.0);
    }
    const ChartKit::SampledCurve curve = ChartKit::monotoneCurve(keys, line, 4);
    for (std::size_t index = 0; index < curve.keys.size(); ++index) {
        EXPECT_NEAR(curve.values[index], 1 + 2 * curve.keys[index], 1e-12);
    }
}

TEST(MonotoneCurve, FewerThanThreePointsComeBackAsGiven) {
    const std::vector<double> keys{0, 2};
    const std::vector<double> values{1, 5};
    // Eight steps over one segment would give nine samples, but two points are returned without
    // sampling.
    const ChartKit::SampledCurve curve = ChartKit::monotoneCurve(keys, values, 8);
    EXPECT_EQ(curve.keys, keys);
    EXPECT_EQ(curve.values, values);
    // Both tangents are the slope of the one segment, (5 - 1) / (2 - 0) = 2. A single point has no
    // segment and hence no tangent.
    EXPECT_EQ(ChartKit::monotoneTangents(keys, values), (std::vector<double>{2, 2}));
    EXPECT_TRUE(ChartKit::monotoneTangents(std::vector<double>{1}, std::vector<double>{1}).empty());
}

} // namespace
