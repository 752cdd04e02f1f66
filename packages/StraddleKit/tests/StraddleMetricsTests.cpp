/*
 * Checks the engine's computeMetrics and sharpeRatio against figures that can be worked out by
 * hand. tradeWith builds trades from two leg results, and curve builds an equity curve whose point
 * count and time span can be set apart from each other; the tests hand these straight to the
 * engine, so no backtest has to run. Setting count and span apart is what shows that annual
 * figures follow calendar dates and not the number of points. The tests share nothing but the two
 * constants below, so they can run in any order.
 */
#include "StraddleKit/StraddleBacktestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace StraddleKit {
namespace {

const Clock::Instant start = Clock::fromEpochMilliseconds(1'577'923'200'000);
// 365.25 days are 31,557,600 seconds. The expected annual rates treat this span as exactly one
// year, so a different year length here would shift them.
const auto calendarYear = std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(365.25 * 86400));

// Keeps totalPnL equal to the sum of the legs, which the per-leg and total win rates both rely on.
StraddleTrade tradeWith(double callPnL, double putPnL, std::int64_t holdingBars = 5) {
    StraddleTrade trade;
    trade.callPnL = callPnL;
    trade.putPnL = putPnL;
    trade.totalPnL = callPnL + putPnL;
    trade.holdingBars = holdingBars;
    return trade;
}

// `count` points evenly spread over `span`, flat at 100000 except the last.
std::vector<StraddleEquityPoint> curve(std::size_t count, Clock::Duration span, double lastEquity) {
    std::vector<StraddleEquityPoint> points(count);
    for (std::size_t k = 0; k < count; ++k) {
        // With fewer than two points the divisor count - 1 would be zero or wrap around, so a lone
        // point simply sits at start. Three points fall at start, half the span and the full span.
        points[k].date = count < 2 ? start : start + span * static_cast<std::int64_t>(k) / static_cast<std::int64_t>(count - 1);
        points[k].equity = k + 1 == count ? lastEquity : 100000;
    }
    return points;
}

TEST(StraddleMetricsTests, WinRateAndProfitFactorCountWinsLossesAndFlatTrades) {
    struct Case {
        std::vector<double> totals;
        double winRate;
        double profitFactor;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // 500 against -250 is one win in two and 500 / 250 = 2. A flat trade still counts in the win
    // rate's divisor, hence 0.5 for {500, 0}, where profit without loss gives infinity. With no
    // profit at all the factor is 0, even when there is no loss to divide by.
    const Case cases[] = {
        {{500, -250}, 0.5, 2.0},
        {{500, 0}, 0.5, infinity},
        {{0}, 0, 0},
        {{-100, -300}, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<StraddleTrade> trades;
        for (const double total : c.totals) {
            trades.push_back(tradeWith(total, 0));
        }
        const auto metrics = StraddleBacktestEngine::computeMetrics(trades, curve(2, calendarYear, 100000), {});
        // Exact comparison works because 0.5 and 2.0 have exact binary forms, and infinity equals
        // itself while a difference of two infinities would be NaN.
        EXPECT_EQ(metrics.winRate, c.winRate) << c.totals.size();
        EXPECT_EQ(metrics.profitFactor, c.profitFactor) << c.totals.size();
        EXPECT_EQ(metrics.totalTrades, static_cast<std::int64_t>(c.totals.size()));
    }
}

TEST(StraddleMetricsTests, AnnualisedReturnCountsCalendarTimeNotPoints) {
    struct Case {
        std::size_t points;
        Clock::Duration span;
        double annualized;
    };
    // Growth of 1.1 is raised to 1 / years: half a year gives 1.1² - 1 = 0.21, two years give √1.1
    // - 1, about 0.0488. The first three rows change just the point count and must agree.
    const Case cases[] = {
        {252, calendarYear, 0.1},
        {2, calendarYear, 0.1},
        {5000, calendarYear, 0.1},
        {126, calendarYear / 2, 1.1 * 1.1 - 1},
        {3, calendarYear * 2, std::sqrt(1.1) - 1},
    };
    for (const auto& c : cases) {
        const auto metrics =
            StraddleBacktestEngine::computeMetrics({tradeWith(10000, 0)}, curve(c.points, c.span, 110000), {});
        EXPECT_NEAR(metrics.totalReturn, 0.1, 1e-12);
        EXPECT_NEAR(metrics.annualizedReturn, c.annualized, 1e-9) << c.points;
    }
    // A single point has no elapsed time and so no annual rate.
    const auto single = StraddleBacktestEngine::computeMetrics({tradeWith(10000, 0)}, curve(1, {}, 110000), {});
    EXPECT_EQ(single.annualizedReturn, 0);
}

TEST(StraddleMetricsTests, PerLegFiguresAndHoldingAverageOverAllTrades) {
    // The call legs 300, -50 and 10 hold two wins and sum to 260; the put legs -100, 200 and -10
    // hold one win and sum to 90. The totals are 200, 150 and 0, so the third trade is flat
    // overall although its call leg won.
    const std::vector<StraddleTrade> trades{tradeWith(300, -100, 4), tradeWith(-50, 200, 7), tradeWith(10, -10, 2)};
    std::vector<StraddleEquityPoint> points = curve(3, calendarYear, 100350);
    // The equities never fall, so 0.25 can reach maxDrawdown only from the point's own
    // drawdownPercent field.
    points[1].drawdownPercent = 0.25;
    const auto metrics = StraddleBacktestEngine::computeMetrics(trades, points, {});
    EXPECT_DOUBLE_EQ(metrics.callWinRate, 2.0 / 3);
    EXPECT_DOUBLE_EQ(metrics.putWinRate, 1.0 / 3);
    EXPECT_DOUBLE_EQ(metrics.avgCallPnL, 260.0 / 3);
    EXPECT_DOUBLE_EQ(metrics.avgPutPnL, 90.0 / 3);
    EXPECT_DOUBLE_EQ(metrics.avgHoldingBars, 13.0 / 3);
    EXPECT_EQ(metrics.maxDrawdown, 0.25);
    EXPECT_EQ(metrics.finalEquity, 100350);
    EXPECT_DOUBLE_EQ(metrics.winRate, 2.0 / 3);
}

TEST(StraddleMetricsTests, SharpeIsZeroWithoutSpreadOrElapsedTime) {
    EXPECT_EQ(StraddleBacktestEngine::sharpeRatio({}), 0);
    EXPECT_EQ(StraddleBacktestEngine::sharpeRatio(curve(1, {}, 100000)), 0);
    // Two points give one return, too few for a deviation.
    EXPECT_EQ(StraddleBacktestEngine::sharpeRatio(curve(2, calendarYear, 120000)), 0);
    // Equal returns (here all flat) have no deviation.
    EXPECT_EQ(StraddleBacktestEngine::sharpeRatio(curve(4, calendarYear, 100000)), 0);
    // Points all on the same date have no calendar time to annualise by.
    auto sameDay = curve(4, {}, 0);
    for (std::size_t k = 0; k < sameDay.size(); ++k) {
        // Gives 100000, 100500, 100000, 101500: the returns differ, so the zero elapsed time alone
        // must bring the ratio to 0.
        sameDay[k].equity = 100000 + (k % 2 == 0 ? 0 : 500.0 * static_cast<double>(k));
    }
    EXPECT_EQ(StraddleBacktestEngine::sharpeRatio(sameDay), 0);
}

TEST(StraddleMetricsTests, SharpeTakesTheSignOfTheCurvesOwnGrowth) {
    // Steps of +50 % and -40 % average +5 % as simple returns while each pair
    // loses 10 %: the curve falls, and so must its ratio.
    const struct {
        std::vector<double> equities;
        int sign;
    } cases[] = {
        {{100000, 150000, 90000, 135000, 81000}, -1},
        {{100000, 60000, 90000, 54000, 81000, 48600}, -1},
        {{100000, 101000, 100500, 102000, 101500}, 1},
        {{100000, 140000, 70000, 120000, 96000, 150000}, 1},
    };
    for (const auto& c : cases) {
        auto points = curve(c.equities.size(), calendarYear, 0);
        for (std::size_t k = 0; k < c.equities.size(); ++k)
            points[k].equity = c.equities[k];
        const double total = c.equities.back() / c.equities.front() - 1;
        // Checks the table row itself before the engine: 81000 / 100000 - 1 = -0.19 must carry the
        // sign written beside it.
        ASSERT_EQ(total > 0 ? 1 : -1, c.sign);
        const double ratio = StraddleBacktestEngine::sharpeRatio(points);
        EXPECT_EQ(ratio > 0 ? 1 : -1, c.sign) << "total " << total << ", Sharpe " << ratio;
    }
}

TEST(StraddleMetricsTests, SharpeAnnualisesByStepsPerCalendarYear) {
    const double equities[] = {100000, 101000, 100500, 102000, 101500};
    auto overOneYear = curve(5, calendarYear, 0);
    for (std::size_t k = 0; k < 5; ++k) {
        overOneYear[k].equity = equities[k];
    }
    // Stretching the dates leaves the equities and thus the returns untouched. Four steps in one
    // year scale by √4 = 2, four steps in four years by √1 = 1.
    auto overFourYears = overOneYear;
    for (std::size_t k = 0; k < 5; ++k) {
        overFourYears[k].date = start + (overOneYear[k].date - start) * 4;
    }
    const double one = StraddleBacktestEngine::sharpeRatio(overOneYear);
    EXPECT_GT(one, 0);
    // The same returns spread over four times the calendar time take half the
    // annualising factor (√ of a quarter of the steps per year).
    EXPECT_NEAR(StraddleBacktestEngine::sharpeRatio(overFourYears), one / 2, 1e-12);

    // Skipped: a step from a non-positive equity gives no return.
    auto withZero = overOneYear;
    // The zero lies inside the curve, so it ends one step (100500 to 0) and starts the next (0 to
    // 102000), where a plain ratio would divide by zero.
    withZero[2].equity = 0;
    EXPECT_TRUE(std::isfinite(StraddleBacktestEngine::sharpeRatio(withZero)));
}

} // namespace
} // namespace StraddleKit
