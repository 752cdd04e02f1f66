// The 26 metrics on a hand-checked fixture of four trades and a five-point
// curve, then the special cases: no input, only winners, break-even losers,
// the total return against the curve, the year count, and the monthly
// returns.
#include "KitFixtures.h"

#include "MeanReversionCore/backtest/PerformanceMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace MeanReversionCore;
using KitFixtures::day;

Trade trade(Trade::Side side, double entry, double exit, double quantity, std::int64_t entryDay,
            std::int64_t exitDay) {
    Trade made;
    made.side = side;
    made.entryPrice = entry;
    made.exitPrice = exit;
    made.quantity = quantity;
    made.entryDate = day(entryDay);
    made.exitDate = day(exitDay);
    made.exitReason = Trade::ExitReason::timeStop;
    return made;
}

std::vector<EquityPoint> curve(const std::vector<double>& equities, std::int64_t stepDays = 1) {
    std::vector<EquityPoint> points;
    double peak = equities.empty() ? 0 : equities.front();
    for (std::size_t i = 0; i < equities.size(); ++i) {
        peak = std::max(peak, equities[i]);
        points.push_back(EquityPoint::make(day(static_cast<std::int64_t>(i) * stepDays), equities[i], peak));
    }
    return points;
}

PerformanceMetrics metrics(const std::vector<Trade>& trades, const std::vector<EquityPoint>& points,
                           double initialCapital = 1000, double periodsPerYear = 252) {
    return calculateMetrics(trades, points, initialCapital, 0.05, periodsPerYear, Calendar::utc());
}

TEST(PerformanceMetricsTests, HandCheckedFixture) {
    const std::vector<Trade> trades{
        trade(Trade::Side::long_, 100, 110, 10, 0, 3),  // +100, +10 %
        trade(Trade::Side::short_, 50, 55, 20, 3, 5),   // −100, −10 %
        trade(Trade::Side::long_, 20, 20, 5, 5, 6),     // break-even: a loser
        trade(Trade::Side::long_, 10, 12, 50, 6, 10),   // +100, +20 %
    };
    const auto result = metrics(trades, curve({1000, 1100, 1000, 1000, 1100}), 1000, 4);

    EXPECT_DOUBLE_EQ(result.totalReturn, 1100.0 / 1000.0 - 1); // the curve's, 1000 to 1100
    EXPECT_DOUBLE_EQ(result.annualizedReturn, 0.07923034529889095);
    EXPECT_DOUBLE_EQ(result.averageReturn, 0.05);
    EXPECT_DOUBLE_EQ(result.bestReturn, 0.2);
    EXPECT_DOUBLE_EQ(result.worstReturn, -0.1);
    EXPECT_DOUBLE_EQ(result.maxDrawdown, 0.09090909090909091);
    EXPECT_EQ(result.maxDrawdownDuration, 2);
    EXPECT_DOUBLE_EQ(result.annualizedVolatility, 0.18362736251567416);
    EXPECT_EQ(result.downsideDeviation, 0); // one negative period return only
    EXPECT_DOUBLE_EQ(result.sharpeRatio, 0.3217979514674192);
    EXPECT_TRUE(std::isnan(result.sortinoRatio)) << "no downside deviation: undefined, not 0";
    EXPECT_DOUBLE_EQ(result.calmarRatio, 0.8715337982878004);
    EXPECT_EQ(result.totalTrades, 4);
    EXPECT_EQ(result.winningTrades, 2);
    EXPECT_EQ(result.losingTrades, 2);
    EXPECT_DOUBLE_EQ(result.winRate, 0.5);
    EXPECT_DOUBLE_EQ(result.profitFactor, 2);
    EXPECT_DOUBLE_EQ(result.payoffRatio, 1); // average win 100 over the one loss of 100; break-even is no loss
    EXPECT_DOUBLE_EQ(result.recoveryFactor, 1);
    EXPECT_DOUBLE_EQ(result.averageHoldingDays, 2.5);
    EXPECT_DOUBLE_EQ(result.finalEquity, 1100);
    EXPECT_DOUBLE_EQ(result.peakEquity, 1100);
    EXPECT_DOUBLE_EQ(result.growthOf100, 110);
    EXPECT_EQ(result.largestMonthlyReturn, 0);
    EXPECT_EQ(result.largestMonthlyLoss, 0);
    EXPECT_EQ(result.averageMonthlyReturn, 0);
}

// Three equal period returns of 10 %: their mean does not round back to 0.1,
// yet the series has no deviation, so its Sharpe ratio is 0 (not about
// 1e16), and so are its volatility and downside. Two negative returns give
// the Sortino ratio a downside; fewer leave it undefined.
TEST(PerformanceMetricsTests, EqualReturnsHaveNoDeviationAndTheSortinoNeedsADownside) {
    struct Case {
        const char* name;
        std::vector<double> equities;
        bool equalReturns;
        bool sortinoDefined;
    };
    const Case cases[] = {
        {"three equal gains", {1000, 1100, 1210, 1331}, true, false},
        {"three equal losses", {1000, 900, 810, 729}, true, false},
        {"one loss", {1000, 1100, 1000, 1100}, false, false},
        {"two different losses", {1000, 900, 850, 1000}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = metrics({}, curve(c.equities), 1000, 4);
        if (c.equalReturns) {
            EXPECT_EQ(result.sharpeRatio, 0);
            EXPECT_EQ(result.annualizedVolatility, 0);
            EXPECT_EQ(result.downsideDeviation, 0);
        }
        EXPECT_EQ(std::isnan(result.sortinoRatio), !c.sortinoDefined);
        EXPECT_EQ(result.downsideDeviation > 0, c.sortinoDefined);
    }
}

TEST(PerformanceMetricsTests, EmptyInputKeepsTheCapital) {
    const auto result = metrics({}, {}, 5000);
    EXPECT_EQ(result.finalEquity, 5000);
    EXPECT_EQ(result.peakEquity, 5000);
    EXPECT_EQ(result.growthOf100, 100);
    EXPECT_EQ(result.totalTrades, 0);
    EXPECT_EQ(result.winRate, 0);
    EXPECT_EQ(result.profitFactor, 0);
    EXPECT_EQ(result.payoffRatio, 0);
    EXPECT_EQ(result.annualizedReturn, 0);
    EXPECT_EQ(result.sharpeRatio, 0);
    EXPECT_EQ(result.maxDrawdown, 0);
    EXPECT_EQ(result.averageHoldingDays, 0);
}

TEST(PerformanceMetricsTests, WinnersOnlyAndBreakEvenLosers) {
    const double infinity = std::numeric_limits<double>::infinity();
    const auto winners = metrics({trade(Trade::Side::long_, 10, 11, 10, 0, 1), trade(Trade::Side::long_, 10, 13, 10, 1, 2)},
                                 curve({1000, 1010, 1040}));
    EXPECT_EQ(winners.losingTrades, 0);
    EXPECT_EQ(winners.profitFactor, infinity);
    EXPECT_EQ(winners.payoffRatio, infinity); // no loss, as with the profit factor
    EXPECT_EQ(winners.maxDrawdown, 0);
    EXPECT_EQ(winners.maxDrawdownDuration, 0);
    EXPECT_EQ(winners.calmarRatio, 0);
    EXPECT_EQ(winners.recoveryFactor, 0);

    const auto breakEven = metrics({trade(Trade::Side::long_, 10, 11, 10, 0, 1), trade(Trade::Side::long_, 10, 10, 10, 1, 2)},
                                   curve({1000, 1010, 1010}));
    EXPECT_EQ(breakEven.losingTrades, 1);
    EXPECT_EQ(breakEven.payoffRatio, infinity);
    EXPECT_EQ(breakEven.profitFactor, infinity);
}

// A trade still open at the data's end is valued at the last close and has
// not closed: an unrealized gain is no win, no profit factor and no payoff.
TEST(PerformanceMetricsTests, ATradeOpenAtTheDataEndStaysOutOfTheTradeFigures) {
    auto open = trade(Trade::Side::long_, 100, 102.048, 10, 2, 5); // +20.48 at the last close
    open.exitReason = Trade::ExitReason::endOfData;
    const auto alone = metrics({open}, curve({1000, 1000, 1000}));
    EXPECT_EQ(alone.totalTrades, 0);
    EXPECT_EQ(alone.winningTrades, 0);
    EXPECT_EQ(alone.losingTrades, 0);
    EXPECT_EQ(alone.winRate, 0);
    EXPECT_EQ(alone.profitFactor, 0);
    EXPECT_EQ(alone.payoffRatio, 0);
    EXPECT_EQ(alone.bestReturn, 0);
    EXPECT_EQ(alone.averageHoldingDays, 0);
    EXPECT_EQ(alone.openTrades, 1);
    EXPECT_NEAR(alone.openPnL, 20.48, 1e-9);

    // Beside a closed loser: one trade, lost, whatever the open one shows.
    const auto loser = trade(Trade::Side::short_, 50, 55, 20, 0, 1); // −100, −10 %
    const auto mixed = metrics({loser, open}, curve({1000, 900, 900}));
    EXPECT_EQ(mixed.totalTrades, 1);
    EXPECT_EQ(mixed.winningTrades, 0);
    EXPECT_EQ(mixed.losingTrades, 1);
    EXPECT_EQ(mixed.winRate, 0);
    EXPECT_EQ(mixed.profitFactor, 0);
    EXPECT_EQ(mixed.payoffRatio, 0);
    EXPECT_DOUBLE_EQ(mixed.bestReturn, -0.1);
    EXPECT_DOUBLE_EQ(mixed.averageHoldingDays, 1);
    EXPECT_EQ(mixed.openTrades, 1);
    EXPECT_NEAR(mixed.openPnL, 20.48, 1e-9);
}

// The total return is the curve's, whatever the trades' own returns
// compound to: winning trades whose size and commission lose money beside a
// falling curve read as a loss.
TEST(PerformanceMetricsTests, TotalReturnIsTheReturnOfTheCurve) {
    struct Case {
        const char* name;
        std::vector<Trade> trades;
        std::vector<double> equities;
        double initialCapital;
        double totalReturn;
    };
    const auto winner = trade(Trade::Side::long_, 100, 110, 1, 0, 1);  // +10 %
    const auto loser = trade(Trade::Side::short_, 100, 104, 100, 1, 2); // −4 %
    const Case cases[] = {
        {"winning trades beside a falling curve", {winner, winner}, {100'000, 95'000, 88'695.58}, 100'000,
         -0.1130442},
        {"a losing trade beside a rising curve", {loser}, {1000, 1200}, 1000, 0.2},
        {"no trades over a risen curve", {}, {1000, 1000, 1050}, 1000, 0.05},
        {"a curve that ends where it starts", {winner, loser}, {1000, 900, 1000}, 1000, 0},
        {"no curve keeps the capital", {winner}, {}, 1000, 0},
        {"no capital to return on", {winner}, {0, 50}, 0, 0},
    };
    for (const auto& test : cases) {
        const auto result = metrics(test.trades, curve(test.equities), test.initialCapital);
        EXPECT_NEAR(result.totalReturn, test.totalReturn, 1e-12) << test.name;
        if (test.initialCapital > 0) {
            EXPECT_NEAR(result.totalReturn, result.growthOf100 / 100 - 1, 1e-12) << test.name;
        }
    }
}

TEST(PerformanceMetricsTests, YearsComeFromThePointCount) {
    std::vector<double> doubling(252, 1000);
    doubling.back() = 2000;
    EXPECT_NEAR(metrics({}, curve(doubling)).annualizedReturn, 1.0, 1e-12);
    std::vector<double> half(126, 1000);
    half.back() = 2000;
    EXPECT_NEAR(metrics({}, curve(half)).annualizedReturn, 3.0, 1e-12);

    const auto flat = metrics({}, curve(std::vector<double>(30, 1000)));
    EXPECT_EQ(flat.annualizedVolatility, 0);
    EXPECT_EQ(flat.downsideDeviation, 0);
    EXPECT_EQ(flat.sharpeRatio, 0);
}

TEST(PerformanceMetricsTests, MonthlyReturnsRunFromFirstPointToFirstPoint) {
    // A point every three days from 1 January 2024: point 11 (3 February)
    // opens February and point 20 (1 March) opens March, which stays open.
    std::vector<double> equities;
    for (int i = 0; i < 21; ++i) {
        equities.push_back(1000 + 10 * i);
    }
    equities[11] = 1200;
    equities[20] = 1100;
    const auto twenty = metrics({}, curve(std::vector<double>(equities.begin(), equities.begin() + 20), 3));
    EXPECT_EQ(twenty.largestMonthlyReturn, 0);
    EXPECT_EQ(twenty.largestMonthlyLoss, 0);
    EXPECT_EQ(twenty.averageMonthlyReturn, 0);

    const auto result = metrics({}, curve(equities, 3));
    const double january = (1200.0 - 1000.0) / 1000.0;
    const double february = (1100.0 - 1200.0) / 1200.0;
    EXPECT_DOUBLE_EQ(result.largestMonthlyReturn, january);
    EXPECT_DOUBLE_EQ(result.largestMonthlyLoss, february);
    EXPECT_DOUBLE_EQ(result.averageMonthlyReturn, (january + february) / 2);

    // A month that opens with no equity gives no return; the next one opens afresh.
    equities[0] = 0;
    const auto skipped = metrics({}, curve(equities, 3));
    EXPECT_DOUBLE_EQ(skipped.largestMonthlyReturn, february);
    EXPECT_DOUBLE_EQ(skipped.averageMonthlyReturn, february);
}

} // namespace
