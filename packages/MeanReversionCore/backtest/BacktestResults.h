// The result of one mean-reversion back-test: the closed trades in closing
// order, the realized-equity curve (one point per evaluated bar), the bar
// closes at the same dates (what a buy-and-hold comparison is drawn from), the
// metrics, both configurations, the date range and the symbol.
//
// Two results are equal when their dates, symbol and trade count agree;
// nothing else is compared.
#pragma once

#include "MeanReversionCore/backtest/BacktestConfiguration.h"
#include "MeanReversionCore/backtest/EquityPoint.h"
#include "MeanReversionCore/backtest/PerformanceMetrics.h"
#include "MeanReversionCore/backtest/Trade.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"

#include <string>
#include <vector>

namespace MeanReversionCore {

struct PricePoint {
    Clock::Instant date{};
    double close = 0;
};

struct BacktestResults {
    std::vector<Trade> trades;
    std::vector<EquityPoint> equityCurve;
    // One close per equity point, at the same date.
    std::vector<PricePoint> priceCurve;
    PerformanceMetrics metrics;
    BacktestConfiguration configuration;
    MeanReversionIndex::Configuration mriConfiguration;
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    std::string symbol;

    friend bool operator==(const BacktestResults& left, const BacktestResults& right) {
        return left.startDate == right.startDate && left.endDate == right.endDate && left.symbol == right.symbol &&
               left.trades.size() == right.trades.size();
    }
};

} // namespace MeanReversionCore
