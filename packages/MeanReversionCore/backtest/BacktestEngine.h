// Replays a daily candle history through the Mean Reversion Index and trades
// its signals on paper: one position at a time, long or short, sized so that a
// fixed fraction of realized equity is at risk against an ATR stop, closed by
// the first of five exit rules, with slippage and commission.
//
// The run, bar by bar (results[0] only starts the curve):
//   1. an open position is tested against the exit rules, in order: stop,
//      target, reversion to the mean, time stop, signal reversal. Only closes
//      are compared; stops and targets fill at their levels, the other exits
//      at the close or the mean with slippage against the position;
//   2. with no position open (also right after an exit on this bar), the
//      entry rule may open one at this bar's close;
//   3. on the last bar a position still open is listed as "End of Data",
//      valued at the close: it never closed, so it is open, stays out of the
//      realized equity (no profit, no commission) and out of the
//      closed-trade figures, which count it apart;
//   4. the equity point of the bar is appended.
// Equity is realized: it moves when a trade closes, by its profit less a
// commission of 2 × commission × entry notional.
//
// The engine holds only its two configurations and the index built from them;
// a run keeps everything else locally, so runs are independent, pure and safe
// to make from several threads at once.
#pragma once

#include "MeanReversionCore/backtest/BacktestConfiguration.h"
#include "MeanReversionCore/backtest/BacktestResults.h"
#include "MeanReversionCore/backtest/PerformanceMetrics.h"
#include "MeanReversionCore/backtest/Trade.h"
#include "MeanReversionCore/calendar/TimeContext.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "MeanReversionCore/market/Candle.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace MeanReversionCore {

class BacktestEngine {
public:
    // The engine's record of its one open position.
    struct OpenPosition {
        Clock::Instant entryDate{};
        double entryPrice = 0;
        double quantity = 0;
        Trade::Side side = Trade::Side::long_;
        MeanReversionIndex::Signal signal = MeanReversionIndex::Signal::neutral;
        MeanReversionIndex::Zone entryZone = MeanReversionIndex::Zone::greenUpper;
        double stopLoss = 0;
        std::optional<double> takeProfit;
        double entryATR = 0;
    };

    struct Exit {
        double price = 0;
        Trade::ExitReason reason = Trade::ExitReason::endOfData;
    };

    // The ratios of a run take one convention: no risk-free rate, as its
    // CAGR, Sortino and Calmar ratios and the live simulation's Sharpe ratio
    // do, so a Sharpe ratio has the sign of the run's excess return over
    // nothing.
    static constexpr double riskFreeRate = 0;
    static constexpr double periodsPerYear = 252;

    BacktestEngine(MeanReversionIndex::Configuration mriConfig, BacktestConfiguration backtestConfig,
                   TimeContext context = {});

    const MeanReversionIndex::Configuration& mriConfig() const { return m_mriConfig; }
    const BacktestConfiguration& backtestConfig() const { return m_backtestConfig; }

    // `candles` in ascending time order; `symbol` is only copied into the result.
    BacktestResults run(std::span<const Candle> candles, const std::string& symbol) const;

    // The run over index results already computed from `candles` (which give
    // the date range when the results are too few).
    BacktestResults run(std::span<const MeanReversionIndex::MRIResult> results, std::span<const Candle> candles,
                        const std::string& symbol) const;

    // The entry rule for one bar at the given realized equity.
    std::optional<OpenPosition> evaluateEntry(const MeanReversionIndex::MRIResult& result, double equity) const;

    // The exit rules for the open position on the current bar; nothing keeps it open.
    std::optional<Exit> evaluateExit(const OpenPosition& position, const MeanReversionIndex::MRIResult& current,
                                     const MeanReversionIndex::MRIResult& previous) const;

    // The result of a run with fewer than two index results: no trades, no
    // curve, the dates of the first and last candle (now for no candles).
    BacktestResults emptyResults(std::span<const Candle> candles, const std::string& symbol) const;

    PerformanceMetrics calculateMetrics(std::span<const Trade> trades, std::span<const EquityPoint> equityCurve,
                                        double initialCapital, double riskFreeRate, double periodsPerYear) const;

private:
    Trade close(const OpenPosition& position, Clock::Instant date, const Exit& exit) const;

    MeanReversionIndex::Configuration m_mriConfig;
    BacktestConfiguration m_backtestConfig;
    MeanReversionIndex m_mri;
    TimeContext m_context;
};

} // namespace MeanReversionCore
