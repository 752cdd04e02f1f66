// The quadratic fit and its confidence band against sums worked out here in
// long double by the textbook normal equations, and their guards for data
// that cannot give a curve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ChartComponents/Facilities/Regression.h"

namespace ChartComponents {
namespace {

// Checks a least-squares parabola and the confidence band around it by working out both a second
// way. Small point tables go through QuadraticRegression::fit, and the fit then goes with the same
// points into ConfidenceInterval::make, so the band's residuals belong to that curve. The fit is
// compared with normalEquationFit and with known coefficients, the band with sums written out in
// the test. Further cases feed in too few distinct x values or non-finite records, and the last
// test samples curve and band over a range through sampleFit.
struct XY {
    double x, y;
};

const auto statX = [](const XY& p) { return p.x; };
const auto statY = [](const XY& p) { return p.y; };

// Solves the 3×3 normal equations [Σx⁴ Σx³ Σx²; Σx³ Σx² Σx; Σx² Σx n]·(a,b,c) = (Σx²y, Σxy, Σy)
// by Cramer's rule: an independent route to the same least-squares fit.
QuadraticRegression normalEquationFit(const std::vector<XY>& points) {
    // After the loop s[k] holds Σxᵏ and t[k] holds Σxᵏy. The first table below gives s = 4, 6, 14,
    // 36, 98 and t = 14, 36, 102.
    long double s[5] = {0, 0, 0, 0, 0}, t[3] = {0, 0, 0};
    for (const XY& p : points) {
        long double power = 1;
        for (int k = 0; k < 5; ++k) {
            // Adding before multiplying lets power start at x⁰, which makes s[0] the point count
            // n.
            s[k] += power;
            if (k < 3) t[k] += power * p.y;
            power *= p.x;
        }
    }
    const auto det = [](long double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    // Left non-const because det takes a pointer to non-const rows.
    long double m[3][3] = {{s[4], s[3], s[2]}, {s[3], s[2], s[1]}, {s[2], s[1], s[0]}};
    const long double rhs[3] = {t[2], t[1], t[0]};
    // Fewer than three distinct x leave the system without a single solution, so callers must pass
    // at least three. The first table gives 80.
    const long double d = det(m);
    double result[3];
    for (int col = 0; col < 3; ++col) {
        long double replaced[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) replaced[r][c] = c == col ? rhs[r] : m[r][c];
        // Putting the right-hand side in column 0 yields a, in column 1 b, in column 2 c. For the
        // first table a = 160 / 80 = 2.
        result[col] = static_cast<double>(det(replaced) / d);
    }
    return {result[0], result[1], result[2]};
}

TEST(QuadraticRegression, MatchesTheNormalEquations) {
    // The first two tables are reused below by index, so their places matter. The other two are
    // scattered and lie away from x = 0; in the third x⁴ passes 10⁸, which makes rounding count.
    const std::vector<std::vector<XY>> tables = {
        {{0, 1}, {1, 0}, {2, 3}, {3, 10}},                                  // on y = 2x² − 3x + 1
        {{1, 9}, {2, 13}, {3, 17}, {5, 25}},                                // on y = 4x + 5
        {{-96.1, 110}, {-90.3, 140}, {-85.0, 95}, {-80.2, 160}, {-100.7, 70}, {-118.4, 135}},
        {{25.1, 3.5}, {30.2, 4.1}, {33.3, 2.9}, {41.7, 5.2}, {44.0, 6.8}, {47.9, 4.4}, {35.5, 3.3}},
    };
    for (const auto& points : tables) {
        const QuadraticRegression fitted = QuadraticRegression::fit(points, statX, statY);
        const QuadraticRegression expected = normalEquationFit(points);
        // The tolerance follows the largest coefficient and does not fall below 1e-6. For the
        // first table the scale is 3, so 3e-6 is allowed.
        const double scale = std::max({1.0, std::abs(expected.a), std::abs(expected.b), std::abs(expected.c)});
        EXPECT_NEAR(fitted.a, expected.a, 1e-6 * scale);
        EXPECT_NEAR(fitted.b, expected.b, 1e-6 * scale);
        EXPECT_NEAR(fitted.c, expected.c, 1e-6 * scale);
    }
    const auto parabola = QuadraticRegression::fit(tables[0], statX, statY);
    EXPECT_NEAR(parabola.a, 2, 1e-9);
    EXPECT_NEAR(parabola.b, -3, 1e-9);
    EXPECT_NEAR(parabola.c, 1, 1e-9);
    // Collinear points still determine a parabola, one with a = 0, so they must not be treated as
    // degenerate.
    const auto line = QuadraticRegression::fit(tables[1], statX, statY);
    EXPECT_NEAR(line.a, 0, 1e-9);
    EXPECT_NEAR(line.b, 4, 1e-9);
    EXPECT_NEAR(line.c, 5, 1e-9);
    EXPECT_EQ(QuadraticRegression::coefficientCount, 3);
}

// Fewer than three distinct x fit endlessly many parabolas. The fit reports this through
// non-finite coefficients, which isFinite and drawable turn into a plain no.
TEST(QuadraticRegression, DegenerateDataGivesNoDrawableCurve) {
    const std::vector<XY> empty;
    const std::vector<XY> sameX = {{2, 1}, {2, 5}, {2, 9}};
    const std::vector<XY> twoPoints = {{1, 1}, {2, 5}};
    for (const auto* points : {&empty, &sameX, &twoPoints}) {
        const auto fitted = QuadraticRegression::fit(*points, statX, statY);
        EXPECT_FALSE(fitted.isFinite());
        EXPECT_FALSE(fitted.drawable(1.5));
    }
    // Non-finite records are left out, so the others still fit.
    const double inf = std::numeric_limits<double>::infinity();
    // Without the infinite y and the NaN x, the four points of y = 2x² − 3x + 1 remain.
    const std::vector<XY> withGaps = {{0, 1}, {1, inf}, {1, 0}, {std::nan(""), 4}, {2, 3}, {3, 10}};
    const auto fitted = QuadraticRegression::fit(withGaps, statX, statY);
    EXPECT_NEAR(fitted.a, 2, 1e-9);
    // The interval must skip the same records as the fit, hence a count of 4 out of 6.
    const auto band = ConfidenceInterval::make(withGaps, statX, statY, fitted);
    EXPECT_EQ(band.dataCount, 4);
}

TEST(ConfidenceInterval, StatisticsAndBandAgainstDirectSums) {
    const std::vector<XY> points = {{1, 2.1}, {2, 3.9}, {3, 9.2}, {4, 15.8}, {5, 26.1}, {6, 35.7}};
    const auto fitted = QuadraticRegression::fit(points, statX, statY);
    const auto band = ConfidenceInterval::make(points, statX, statY, fitted);
    double meanX = 0;
    for (const XY& p : points) meanX += p.x;
    meanX /= 6;
    double sxx = 0, rss = 0;
    for (const XY& p : points) {
        sxx += (p.x - meanX) * (p.x - meanX);
        // The residuals use the fitted coefficients, so an error in the fit would not show here;
        // this test covers the interval alone.
        const double predicted = fitted.a * p.x * p.x + fitted.b * p.x + fitted.c;
        rss += (p.y - predicted) * (p.y - predicted);
    }
    EXPECT_EQ(band.dataCount, 6);
    EXPECT_EQ(band.degreeOfFreedom, 3);
    EXPECT_DOUBLE_EQ(band.meanX, 3.5);
    EXPECT_NEAR(band.sumOfSquareDifferences, sxx, 1e-12);
    // Six points less three coefficients leave 3 degrees of freedom as the divisor.
    EXPECT_NEAR(band.squareOfStandardError, rss / 3, 1e-9);
    EXPECT_NEAR(band.criticalValue, 0.2125 * std::log(3.0) + 3.53, 1e-12);
    // The range of the data is 1 to 6, so 0 and 7.25 also check the band outside it.
    for (const double x : {0.0, 3.5, 7.25}) {
        const double predicted = fitted.a * x * x + fitted.b * x + fitted.c;
        // The term under the root grows with the distance from the mean: 1/6 at x = 3.5, but 12.25
        // / 17.5 + 1/6 ≈ 0.867 at x = 0.
        const double half = band.criticalValue * std::sqrt(rss / 3 * ((x - meanX) * (x - meanX) / sxx + 1.0 / 6));
        const auto at = band.drawableBand(x);
        ASSERT_TRUE(at);
        EXPECT_NEAR(at->yStart, predicted - half, 1e-9);
        EXPECT_NEAR(at->yEnd, predicted + half, 1e-9);
    }
    // Narrowest at the mean of x.
    const auto atMean = band(3.5), away = band(6);
    EXPECT_LT(atMean.yEnd - atMean.yStart, away.yEnd - away.yStart);
}

TEST(ConfidenceInterval, CriticalValueAndUnboundedBands) {
    struct Case {
        std::int64_t degrees;
        double expected;
    };
    // ln 1 = 0 leaves the constant 3.53 for one degree of freedom. The value stops growing at 100
    // degrees, so 5000 gives the same result.
    const Case cases[] = {{1, 3.53}, {10, 0.2125 * std::log(10.0) + 3.53}, {100, 0.2125 * std::log(100.0) + 3.53},
                          {5000, 0.2125 * std::log(100.0) + 3.53}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(regressionCriticalValue(c.degrees), c.expected) << c.degrees;
    EXPECT_NEAR(regressionCriticalValue(100), 4.5086, 1e-4);

    // Three points use up the three coefficients. With no degrees of freedom left, the call
    // operator returns an infinite band and drawableBand returns nothing.
    const std::vector<XY> three = {{1, 1}, {2, 4}, {3, 9}};
    const auto fitted = QuadraticRegression::fit(three, statX, statY);
    const auto band = ConfidenceInterval::make(three, statX, statY, fitted);
    EXPECT_EQ(band.degreeOfFreedom, 0);
    EXPECT_TRUE(std::isinf(band(2).yStart) && band(2).yStart < 0);
    EXPECT_TRUE(std::isinf(band(2).yEnd) && band(2).yEnd > 0);
    EXPECT_FALSE(band.drawableBand(2));
    const std::vector<XY> none;
    // A usable curve is not enough: an interval built from no points has no band to draw.
    EXPECT_FALSE(ConfidenceInterval::make(none, statX, statY, fitted).drawableBand(0));
    // Points on one parabola: the band is the curve itself.
    const std::vector<XY> exact = {{0, 1}, {1, 0}, {2, 3}, {3, 10}, {4, 21}};
    const auto exactFit = QuadraticRegression::fit(exact, statX, statY);
    const auto exactBand = ConfidenceInterval::make(exact, statX, statY, exactFit);
    // The residuals here are rounding noise, so the bounds are tiny rather than exact zeros.
    EXPECT_NEAR(exactBand.squareOfStandardError, 0, 1e-18);
    EXPECT_NEAR(exactBand(2.5).yEnd - exactBand(2.5).yStart, 0, 1e-6);
}

TEST(NormalDistribution, DensityValues) {
    EXPECT_DOUBLE_EQ(normalDistribution(0, 1, 0), 1 / 2.5066282746310002);
    EXPECT_NEAR(normalDistribution(0, 1, 0), 0.3989, 1e-4);
    // The second argument is the spread: 3 and 1 lie |3 − 1| / 2 = 1 deviation apart, which gives
    // exp(−0.5).
    EXPECT_NEAR(normalDistribution(3, 2, 1), std::exp(-0.5) / (2 * std::sqrt(2 * M_PI)), 1e-15);
}

} // namespace
} // namespace ChartComponents

namespace ChartComponents {
namespace {

TEST(SampledFit, KeepsOnlyFiniteCurveAndBand) {
    const std::vector<XY> points = {{1, 2.1}, {2, 3.9}, {3, 9.2}, {4, 15.8}, {5, 26.1}};
    const auto fitted = QuadraticRegression::fit(points, statX, statY);
    const auto interval = ConfidenceInterval::make(points, statX, statY, fitted);
    // Seven samples over 0 to 6 include both ends, so the step is 1 and index 3 stands at x = 3.
    const auto sampled = sampleFit(interval, 0, 6, 7);
    ASSERT_EQ(sampled.curveKeys.size(), 7u);
    EXPECT_DOUBLE_EQ(sampled.curveKeys[3], 3);
    EXPECT_DOUBLE_EQ(sampled.curveValues[3], fitted(3));
    ASSERT_EQ(sampled.bandKeys.size(), 7u);
    EXPECT_LT(sampled.bandLower[3], sampled.curveValues[3]);

    const std::vector<XY> three = {{1, 1}, {2, 4}, {3, 9}};
    const auto threeFit = QuadraticRegression::fit(three, statX, statY);
    const auto noBand = sampleFit(ConfidenceInterval::make(three, statX, statY, threeFit), 0, 4, 5);
    EXPECT_EQ(noBand.curveKeys.size(), 5u) << "three distinct x still give a curve";
    EXPECT_TRUE(noBand.bandKeys.empty()) << "but no band";
    const std::vector<XY> two = {{1, 1}, {2, 4}};
    const auto twoFit = QuadraticRegression::fit(two, statX, statY);
    const auto nothing = sampleFit(ConfidenceInterval::make(two, statX, statY, twoFit), 0, 4, 5);
    EXPECT_TRUE(nothing.curveKeys.empty());
    EXPECT_TRUE(nothing.bandKeys.empty());
    // A single sample cannot span a range, so the result is empty even for a good fit.
    EXPECT_TRUE(sampleFit(interval, 0, 1, 1).curveKeys.empty());
    EXPECT_EQ(sampleFit(interval, 0, 1, 1'000'000).curveKeys.size(), 10'000u) << "the sample count is bounded";
}

} // namespace
} // namespace ChartComponents
