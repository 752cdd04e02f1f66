// The result of a bar back-test: the closed trades, equity before and after,
// the metrics and the configuration used. (Not the stored back-test run record
// of the persistence layer.) Compared field by field.
#pragma once

#include "backtest/BacktestMetrics.h"
#include "backtest/BacktestTrade.h"
#include "platform/Clock/Instant.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/Timeframe.h"
#include "signals/signal/Uuid.h"

#include <string>
#include <vector>

namespace BacktestKit {

struct BacktestRun {
    SignalKit::Uuid id;
    std::string symbol;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    double startingEquity = 0;
    // Starting equity plus the P&L of every trade.
    double endingEquity = 0;
    // In closing order.
    std::vector<BacktestTrade> trades;
    BacktestMetrics metrics;
    SignalKit::StrategyConfig config;
    // Confirmed signals that opened nothing because their first target could
    // not pay for the slippage of the entry and the exit, or their stop was
    // already crossed at the fill.
    std::int64_t signalsWithoutRoom = 0;

    bool operator==(const BacktestRun&) const = default;
};

} // namespace BacktestKit
