// Indicator series over whole arrays, one entry per input element, for the
// application's snapshot builders. An optional series leaves an entry absent
// until the indicator is defined there; a plain series has a value for every
// element. All of them are pure functions of their input.
//
// - emaSeries: absent for the first period − 1 entries, then seeded with the
//   simple mean of the first `period` values and smoothed by 2 / (period + 1).
// - emaOfValues: the same smoothing, but the warm-up entries copy the raw
//   inputs (used inside the TSI only); shorter input comes back unchanged.
// - smaSeries: a running-sum simple mean, absent until a full window.
// - rollingMeanSeries: the mean of the last `window` entries when all of them
//   are present.
// - changeSeries: entry i − entry i − lag when both are present.
// - averageChangeSeries: (v[i] − v[j]) / max(1, i − j) with j = max(0, i − n).
// - atrSeries: the true range smoothed by emaSeries and shifted one bar later,
//   so the first value sits at index `period` (an exponential average, not
//   Wilder's).
// - fallbackATR: the plain mean of the last (up to 15) true ranges, at least
//   0.01, for bars the ATR does not reach yet.
// - rsiSeries: Wilder's RSI; an average loss of 0 gives 100 − 100 / 101.
// - tsiSeries: the true strength index 25/13 with a signal of 7, present from
//   the second bar on.
// - sessionVWAPSeries: the running volume-weighted typical price, restarting
//   at the first candle of each New York day; a day without volume so far
//   shows the close.
#pragma once

#include "signals/market/Candle.h"
#include "signals/market/SessionState.h"
#include "signals/time/MarketTimeZone.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace LiveSimStudioKit {

using OptionalSeries = std::vector<std::optional<double>>;

OptionalSeries emaSeries(std::span<const double> values, int period);
std::vector<double> emaOfValues(std::span<const double> values, int period);
OptionalSeries smaSeries(std::span<const double> values, int window);
OptionalSeries rollingMeanSeries(const OptionalSeries& series, int window);
OptionalSeries changeSeries(const OptionalSeries& series, int lag);
std::vector<double> averageChangeSeries(std::span<const double> values, int lookback);
OptionalSeries atrSeries(std::span<const SignalKit::Candle> candles, int period);
double fallbackATR(std::span<const SignalKit::Candle> candles, std::size_t index);
OptionalSeries rsiSeries(std::span<const double> closes, int period);
std::pair<OptionalSeries, OptionalSeries> tsiSeries(std::span<const double> closes, int longPeriod, int shortPeriod,
                                                    int signalPeriod);
std::vector<double> sessionVWAPSeries(std::span<const SignalKit::Candle> candles,
                                      const SignalKit::MarketTimeZone& zone);
// The times of the candles where the session VWAP restarts: each candle whose
// New York day differs from the candle before it (the first candle is not one).
std::vector<Clock::Instant> sessionStarts(std::span<const SignalKit::Candle> candles,
                                          const SignalKit::MarketTimeZone& zone);

// The calendar day of an instant in a zone, as a number of days since 1970,
// and its "yyyy-MM-dd" key.
long dayNumber(Clock::Instant instant, const SignalKit::MarketTimeZone& zone);
std::string dayKeyString(Clock::Instant instant, const SignalKit::MarketTimeZone& zone);

// The session of a bar by its New York time of day: 04:00–09:29 premarket,
// 09:30–09:59 open, 10:00–15:59 regular, any other minute afterhours.
SignalKit::SessionState sessionStateAt(Clock::Instant instant, const SignalKit::MarketTimeZone& zone);

} // namespace LiveSimStudioKit
