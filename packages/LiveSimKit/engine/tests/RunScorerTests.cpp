// Condensing a run's events into its statistics, for the experiment runner
// and the optimizer.
#include "LiveSimKit/engine/RunScorer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace LiveSimKit {
namespace {

SimEvent closed(double pnl, std::int64_t contracts = 1) {
    SimEvent event;
    event.kind = SimEventKind::positionClosed;
    event.position = VirtualPosition{};
    event.position->realizedPnL = pnl;
    event.position->contracts = contracts;
    return event;
}

SimEvent metrics(double equity, double realized = 0, std::int64_t wins = 0, std::int64_t losses = 0,
                 double commissions = 0) {
    SimEvent event;
    event.kind = SimEventKind::metricsUpdated;
    SimMetrics m;
    m.equity = equity;
    m.realizedPnL = realized;
    m.totalCommissions = commissions;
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

// The optimizer's figures are what the account keeps: the P&L after every
// commission and a profit factor over each trade's P&L less its two fills'
// commissions, with the gross figure and the costs beside them.
TEST(RunScorer, OptimizerFiguresAreAfterCosts) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, std::int64_t>> trades; // realized P&L, contracts
        double expectedNet;
        double expectedFactor;
    };
    constexpr double perContract = 0.65;
    const Case cases[] = {
        // Wins gross (+79.19, PF 1.22 before costs) and loses after 95
        // contracts in and out.
        {"gross winner", {{440.0, 50}, {-360.81, 45}}, 79.19 - 2 * perContract * 95, 375.0 / 419.31},
        {"net winner", {{30.0, 2}, {-10.0, 2}}, 20.0 - 2 * perContract * 4, 27.4 / 12.6},
        {"break-even trade after costs", {{1.3, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunScorer scorer(100000, perContract);
        double realized = 0;
        double commissions = 0;
        std::int64_t wins = 0;
        for (const auto& [pnl, contracts] : c.trades) {
            scorer.add(closed(pnl, contracts));
            realized += pnl;
            commissions += 2 * perContract * static_cast<double>(contracts);
            wins += pnl > 0 ? 1 : 0;
        }
        scorer.add(metrics(100000 + realized - commissions, realized, wins,
                           static_cast<std::int64_t>(c.trades.size()) - wins, commissions));
        const auto result = scorer.optimizationResult();
        EXPECT_NEAR(result.totalPnL, c.expectedNet, 1e-9);
        EXPECT_NEAR(result.costs, commissions, 1e-9);
        EXPECT_NEAR(result.grossPnL, realized, 1e-9);
        EXPECT_NEAR(result.profitFactor, c.expectedFactor, 1e-9);
        EXPECT_EQ(result.totalTrades, static_cast<std::int64_t>(c.trades.size()));
    }
}

// A combination that wins before costs and loses after them ranks below one
// that keeps a profit, under the P&L and under the profit factor.
TEST(RunScorer, GrossWinnerThatLosesNetRanksBelowANetWinner) {
    constexpr double perContract = 0.65;
    const auto score = [](std::vector<std::pair<double, std::int64_t>> trades) {
        RunScorer scorer(100000, perContract);
        double realized = 0;
        double commissions = 0;
        for (const auto& [pnl, contracts] : trades) {
            scorer.add(closed(pnl, contracts));
            realized += pnl;
            commissions += 2 * perContract * static_cast<double>(contracts);
        }
        scorer.add(metrics(100000 + realized - commissions, realized, 1, 1, commissions));
        return scorer.optimizationResult();
    };
    OptimizationSummary summary;
    summary.results.push_back(score({{440.0, 50}, {-360.81, 45}})); // +79.19 gross, −44.31 net
    summary.results.push_back(score({{30.0, 2}, {-10.0, 2}}));      // +20 gross, +14.80 net
    for (const auto rule : {ExperimentScoringRule::totalPnL, ExperimentScoringRule::profitFactor}) {
        summary.scoringRule = rule;
        const auto top = summary.topResults(2);
        ASSERT_EQ(top.size(), 2u);
        EXPECT_GT(top[0].totalPnL, 0);
        EXPECT_LT(top[1].totalPnL, 0);
        EXPECT_GT(top[1].grossPnL, top[0].grossPnL);
    }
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
