// Condensing a run's events into its statistics, for the experiment runner
// and the optimizer.
#include "LiveSimKit/engine/RunScorer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace LiveSimKit {
namespace {

SimEvent closed(double pnl) {
    SimEvent event;
    event.kind = SimEventKind::positionClosed;
    event.position = VirtualPosition{};
    event.position->realizedPnL = pnl;
    return event;
}

SimEvent metrics(double equity, double realized = 0, std::int64_t wins = 0, std::int64_t losses = 0) {
    SimEvent event;
    event.kind = SimEventKind::metricsUpdated;
    SimMetrics m;
    m.equity = equity;
    m.realizedPnL = realized;
    m.wins = wins;
    m.losses = losses;
    m.totalTrades = wins + losses;
    m.winRate = wins + losses > 0 ? double(wins) / double(wins + losses) : 0;
    event.metrics = m;
    return event;
}

TEST(RunScorer, NoMetricsScoresZeroThroughout) {
    RunScorer scorer(100000);
    scorer.add(closed(50));
    EXPECT_EQ(scorer.runResult(), RunResult{});
    EXPECT_EQ(scorer.optimizationResult(), OptimizationResult{});
}

TEST(RunScorer, GrossFiguresComeFromTheClosedTrades) {
    RunScorer scorer(100000);
    for (const double pnl : {50.0, 30.0, -40.0, 0.0}) {
        scorer.add(closed(pnl));
    }
    scorer.add(metrics(100040, 40, 2, 2));
    const auto optimizer = scorer.optimizationResult();
    EXPECT_EQ(optimizer.profitFactor, 2.0);
    EXPECT_NEAR(optimizer.returnPercent, 0.04, 1e-12);
    const auto run = scorer.runResult();
    EXPECT_EQ(run.grossProfit, 80);
    EXPECT_EQ(run.grossLoss, 40);
    EXPECT_EQ(run.profitFactor, 2.0);
    EXPECT_EQ(run.avgWin, 40);
    EXPECT_EQ(run.avgLoss, 20);
    EXPECT_EQ(run.largestWin, 50);
    EXPECT_EQ(run.largestLoss, 40);
    EXPECT_EQ(run.totalPnL, 40);
    EXPECT_EQ(run.winRate, 0.5);
}

TEST(RunScorer, OnlyWinnersOrNoTrades) {
    RunScorer winners(1000);
    winners.add(closed(10));
    winners.add(metrics(1010, 10, 1));
    // Unbounded for the optimizer as for the runner: a cap would rank a run
    // that never lost level with one whose gains were 99 times its losses.
    EXPECT_EQ(winners.optimizationResult().profitFactor, std::numeric_limits<double>::infinity());
    EXPECT_EQ(winners.runResult().profitFactor, std::numeric_limits<double>::infinity());

    RunScorer none(1000);
    none.add(metrics(0));
    EXPECT_EQ(none.optimizationResult().profitFactor, 0);
    EXPECT_EQ(none.optimizationResult().returnPercent, 0); // equity at or below 0
}

TEST(RunScorer, DrawdownAndSharpeFollowTheEquityCurve) {
    RunScorer scorer(100000);
    for (const double equity : {101000.0, 99000.0, 102000.0}) {
        scorer.add(metrics(equity));
    }
    EXPECT_EQ(scorer.equityCurve(), (std::vector<double>{100000, 101000, 99000, 102000}));
    EXPECT_NEAR(scorer.optimizationResult().maxDrawdown, 2000.0 / 101000.0, 1e-12);
    EXPECT_NEAR(scorer.runResult().maxDrawdown, 2000.0 / 101000.0, 1e-12);
    EXPECT_GT(scorer.optimizationResult().sharpeRatio, 0);

    RunScorer single(100000);
    single.add(metrics(101000));
    EXPECT_EQ(single.optimizationResult().sharpeRatio, 0); // one return only
}

} // namespace
} // namespace LiveSimKit
