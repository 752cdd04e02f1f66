// One side of the path-clearance A/B run counted from its events.
#include "LiveSimStudioKit/PathClearanceABSummary.h"
#include "LiveSimStudioKit/PathClearanceFunnel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace LiveSimStudioKit;
using LiveSimKit::SimEvent;
using LiveSimKit::SimEventKind;

namespace {

SignalKit::Uuid uuid(std::uint64_t n) {
    return SignalKit::SequentialUuidSource(n).next();
}

SimEvent signalEvent(std::uint64_t id, SignalKit::StrategyType type, SignalKit::SignalState state,
                     std::vector<std::string> reasons = {}) {
    SimEvent event;
    event.kind = SimEventKind::signal;
    event.signal = SignalKit::TradeSignal{};
    event.signal->id = uuid(id);
    event.signal->strategyType = type;
    event.signal->state = state;
    event.signal->reasons = std::move(reasons);
    return event;
}

SimEvent orderEvent(SimEventKind kind, std::optional<std::uint64_t> signal) {
    SimEvent event;
    event.kind = kind;
    event.order = LiveSimKit::VirtualOrder{};
    if (signal) {
        event.order->signalID = uuid(*signal);
    }
    return event;
}

SimEvent closeEvent(std::optional<std::uint64_t> signal, double pnl) {
    SimEvent event;
    event.kind = SimEventKind::positionClosed;
    event.position = LiveSimKit::VirtualPosition{};
    if (signal) {
        event.position->signalID = uuid(*signal);
    }
    event.position->realizedPnL = pnl;
    return event;
}

SimEvent annotation(std::string text) {
    SimEvent event;
    event.kind = SimEventKind::annotation;
    event.message = std::move(text);
    return event;
}

SimEvent metrics(std::int64_t trades, double pnl) {
    SimEvent event;
    event.kind = SimEventKind::metricsUpdated;
    event.metrics = LiveSimKit::SimMetrics{};
    event.metrics->totalTrades = trades;
    event.metrics->wins = 1;
    event.metrics->realizedPnL = pnl;
    event.metrics->winRate = 0.5;
    return event;
}

using SignalKit::SignalState;
using SignalKit::StrategyType;

} // namespace

TEST(PathClearanceFunnelTest, TheFunnelOfOneSide) {
    PathClearanceFunnel funnel;
    const std::vector<SimEvent> events = {
        // 1: marked mean reversion; 2: plain mean reversion; 3: candidate only;
        // 4: breakout; 5: marked but not confirmed.
        signalEvent(1, StrategyType::meanReversion, SignalState::confirmed, {"Touch", "PATH CLEARANCE: room 1.2R"}),
        signalEvent(2, StrategyType::meanReversion, SignalState::confirmed, {"Touch"}),
        signalEvent(3, StrategyType::meanReversion, SignalState::candidate),
        signalEvent(4, StrategyType::breakoutAcceptance, SignalState::confirmed, {"Path clearance: n/a"}),
        signalEvent(5, StrategyType::meanReversion, SignalState::invalidated, {"Path clearance: blocked"}),
        orderEvent(SimEventKind::orderPlaced, 1),
        orderEvent(SimEventKind::orderPlaced, 2),
        orderEvent(SimEventKind::orderPlaced, 4),
        orderEvent(SimEventKind::orderPlaced, std::nullopt),
        orderEvent(SimEventKind::fill, 1),
        orderEvent(SimEventKind::fill, 2),
        orderEvent(SimEventKind::fill, 3),
        annotation("Regime gate blocked Mean Reversion SHORT in trend-up."),
        annotation("regime gate blocked mean reversion LONG in trend-down."),
        annotation("Open-position gate blocked meanReversion long on SPY."),
        annotation("Open-position gate blocked breakoutAcceptance long on SPY."),
        closeEvent(1, 50),
        closeEvent(2, -20),
        // Opened from a candidate: still a mean-reversion close.
        closeEvent(3, 10),
        closeEvent(4, 5),
        closeEvent(std::nullopt, 1),
        metrics(1, 10),
        metrics(5, 46),
    };
    for (const auto& event : events) {
        funnel.apply(event);
    }
    ASSERT_TRUE(funnel.sawMetrics());
    const auto side = funnel.result("Treatment", "abc", true);
    EXPECT_EQ(side.label, "Treatment");
    EXPECT_TRUE(side.pathClearanceEnabled);
    EXPECT_EQ(side.totalSignals, 5);
    EXPECT_EQ(side.meanReversionSignals, 2);
    EXPECT_EQ(side.pathClearanceAdjustedSignals, 1);
    EXPECT_EQ(side.meanReversionOrdersPlaced, 2);
    EXPECT_EQ(side.pathClearanceAdjustedOrdersPlaced, 1);
    EXPECT_EQ(side.meanReversionFills, 2);
    EXPECT_EQ(side.pathClearanceAdjustedFills, 1);
    EXPECT_EQ(side.meanReversionRegimeBlockedSignals, 2);
    EXPECT_EQ(side.meanReversionOpenPositionBlockedSignals, 1);
    EXPECT_EQ(side.meanReversionClosedTrades, 3);
    EXPECT_EQ(side.pathClearanceAdjustedClosedTrades, 1);
    EXPECT_EQ(side.totalTrades, 5) << "the last metrics";
    EXPECT_EQ(side.totalPnL, 46);
    EXPECT_DOUBLE_EQ(side.profitFactor, 66.0 / 20.0);
}

TEST(PathClearanceFunnelTest, ARepeatedSignalCountsAgainAndTheLaterOneIsKept) {
    PathClearanceFunnel funnel;
    funnel.apply(signalEvent(1, StrategyType::breakoutAcceptance, SignalState::confirmed));
    funnel.apply(signalEvent(1, StrategyType::meanReversion, SignalState::confirmed));
    funnel.apply(closeEvent(1, 3));
    EXPECT_FALSE(funnel.sawMetrics());
    const auto side = funnel.result("Baseline", "", false);
    EXPECT_EQ(side.totalSignals, 2);
    EXPECT_EQ(side.meanReversionClosedTrades, 1);
}

TEST(PathClearanceFunnelTest, ProfitFactorAndDollarDeltas) {
    auto closed = [](std::vector<double> pnls) {
        std::vector<LiveSimKit::VirtualPosition> positions;
        for (const double pnl : pnls) {
            positions.push_back(LiveSimKit::VirtualPosition{});
            positions.back().realizedPnL = pnl;
        }
        return positions;
    };
    EXPECT_TRUE(std::isinf(positionsProfitFactor(closed({10, 5}))));
    EXPECT_EQ(positionsProfitFactor(closed({})), 0);
    EXPECT_EQ(positionsProfitFactor(closed({0, -4})), 0);
    EXPECT_EQ(positionsProfitFactor(closed({12, -4})), 3);

    const std::vector<std::pair<double, std::string>> deltas = {
        {0, "+$0.00"}, {-12.5, "-$12.50"}, {1234.567, "+$1234.57"}, {1e6, "+$1000000.00"}};
    for (const auto& [value, text] : deltas) {
        EXPECT_EQ(formatSignedDollarDelta(value), text);
    }
}

namespace {

LiveSimStudioKit::PathClearanceABResult abResult() {
    PathClearanceABVariantResult baseline;
    baseline.label = "Baseline";
    baseline.configHash = "0123456789abcdef";
    baseline.totalSignals = 14;
    baseline.meanReversionSignals = 13;
    baseline.meanReversionRegimeBlockedSignals = 2;
    baseline.meanReversionOpenPositionBlockedSignals = 1;
    baseline.meanReversionOrdersPlaced = 10;
    baseline.meanReversionFills = 10;
    baseline.meanReversionClosedTrades = 10;
    baseline.totalTrades = 10;
    baseline.winRate = 0.125;
    baseline.totalPnL = -12.5;
    baseline.profitFactor = 0.8;
    auto treatment = baseline;
    treatment.label = "Treatment";
    treatment.configHash = "fedcba9876543210";
    treatment.pathClearanceEnabled = true;
    treatment.pathClearanceAdjustedSignals = 6;
    treatment.pathClearanceAdjustedOrdersPlaced = 6;
    treatment.pathClearanceAdjustedFills = 6;
    treatment.pathClearanceAdjustedClosedTrades = 6;
    treatment.totalTrades = 8;
    treatment.winRate = 0.15;
    treatment.totalPnL = 1234.567;
    treatment.profitFactor = std::numeric_limits<double>::infinity();
    PathClearanceABResult result;
    result.presetName = "V12 RECLAIM";
    result.symbol = "SPY";
    result.timeframe = SignalKit::Timeframe::m5;
    result.baseline = baseline;
    result.treatment = treatment;
    return result;
}

} // namespace

TEST(PathClearanceSummaryTest, TheCopiedSummary) {
    const auto text = abSummaryText(abResult(), "3/10/25, 4:05:09 PM", "Mar 10, 2025 9:30 AM ET -> Mar 10, 2025 4:00 PM ET");
    EXPECT_EQ(text, "A/B Summary\n"
                    "Symbol: SPY\n"
                    "Timeframe: m5\n"
                    "Executed: 3/10/25, 4:05:09 PM\n"
                    "EffectiveRange: Mar 10, 2025 9:30 AM ET -> Mar 10, 2025 4:00 PM ET\n"
                    "\n"
                    "Baseline\n"
                    "PnL: -$12.50\n"
                    "WinRate: 13%\n"
                    "Trades: 10\n"
                    "PF: 0.80\n"
                    "PathClearance: OFF\n"
                    "Signals: total=14, MR=13, PC-adjusted=0\n"
                    "MR Funnel: blocked(regime=2, open=1), orders=10, fills=10, closes=10\n"
                    "PC-Adjusted Funnel: orders=0, fills=0, closes=0\n"
                    "Cfg: 0123456789abcdef\n"
                    "\n"
                    "Treatment\n"
                    "PnL: +$1234.57\n"
                    "WinRate: 15%\n"
                    "Trades: 8\n"
                    "PF: ∞\n"
                    "PathClearance: ON\n"
                    "Signals: total=14, MR=13, PC-adjusted=6\n"
                    "MR Funnel: blocked(regime=2, open=1), orders=10, fills=10, closes=10\n"
                    "PC-Adjusted Funnel: orders=6, fills=6, closes=6\n"
                    "Cfg: fedcba9876543210\n"
                    "\n"
                    "Deltas\n"
                    "ΔPnL: +$1247.07\n"
                    "ΔWinRate: +2.5%\n"
                    "ΔTrades: -2");

    auto idle = abResult();
    idle.baseline.meanReversionOrdersPlaced = 0;
    idle.treatment.meanReversionOrdersPlaced = 0;
    const auto warned = abSummaryText(idle, "", "");
    EXPECT_TRUE(warned.ends_with("\n\nWarning\nNo measurable treatment impact: Mean Reversion placed 0 orders in both "
                                 "baseline and treatment."));
}

TEST(PathClearanceSummaryTest, SmallTexts) {
    const std::vector<std::pair<double, std::string>> deltas = {{2.5, "+2.5%"}, {0, "+0.0%"}, {-3, "-3.0%"}};
    for (const auto& [points, text] : deltas) {
        EXPECT_EQ(formatWinRateDelta(points), text);
    }
    EXPECT_EQ(tradesDeltaText(3), "+3");
    EXPECT_EQ(tradesDeltaText(0), "0");
    EXPECT_EQ(tradesDeltaText(-2), "-2");
    EXPECT_EQ(roundedWinRateText(0.125), "13%");
    EXPECT_EQ(roundedWinRateText(0.5), "50%");
    EXPECT_EQ(profitFactorText(std::numeric_limits<double>::infinity()), "∞");
    EXPECT_EQ(profitFactorText(1.005), "1.00");
}
