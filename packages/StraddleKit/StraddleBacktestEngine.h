// The straddle and strangle back-test over daily candles, oldest first. At each
// bar that may open a trade it estimates both legs' premium from the average
// true range and buys the straddle when the cost fits the budget, then walks
// the following bars managing the call and the put separately (invalidation,
// trailing, mean-revert flatten, expiration, end of data) until both are
// closed. Exit premiums are intrinsic value plus a time value that shrinks with
// moneyness and with the bars left to expiry.
//
// Everything is a pure function of its arguments: nothing is kept between
// runs, so a run may execute on any thread. The run is linear in the number of
// candles: the outer loop resumes where each trade's walk ended.
#pragma once

#include "StraddleKit/StraddleBacktestResults.h"
#include "StraddleKit/StraddleConfig.h"

#include "MeanReversionCore/market/Candle.h"
#include "platform/Clock/Instant.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace StraddleKit {

class StraddleBacktestEngine {
public:
    // One complete run. `now` dates the empty result of a series too short to
    // trade (at most atrLookback + 1 candles).
    static StraddleBacktestResults run(std::span<const MeanReversionCore::Candle> candles, std::string symbol,
                                       const StraddleConfig& config, Clock::Instant now);

    // One value per candle: 0 at bar 0, the plain mean of the true ranges up to
    // `period`, Wilder smoothing after it.
    static std::vector<double> atrSeries(std::span<const MeanReversionCore::Candle> candles, std::int64_t period);

    static StraddleMetrics computeMetrics(const std::vector<StraddleTrade>& trades,
                                          const std::vector<StraddleEquityPoint>& equityCurve,
                                          const StraddleConfig& config);

    // Sharpe ratio of the point-to-point logarithmic returns (steps to or from
    // an equity of 0 or below are skipped), annualised by the number of steps
    // per calendar year between the first and the last point. Its sign is the
    // sign of the curve's total return.
    static double sharpeRatio(const std::vector<StraddleEquityPoint>& equityCurve);

    // Calendar years between the first and the last point of the curve (0 for
    // fewer than two points).
    static double calendarYears(const std::vector<StraddleEquityPoint>& equityCurve);

    // The nearest whole dollar, halves away from zero.
    static double wholeDollarStrike(double price);

    enum class Leg { call, put };

    // The estimated premium per share of a leg leaving at `exitClose` after
    // `exitBars` bars of an option that lived `dteAtEntry` bars.
    static double exitPremium(Leg leg, double premium, double strike, double exitClose, std::int64_t dteAtEntry,
                              std::int64_t exitBars);
};

} // namespace StraddleKit
