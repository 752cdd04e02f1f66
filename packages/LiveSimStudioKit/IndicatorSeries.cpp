/*
 * Computes indicator series from closes or candles, and sorts instants into market-local days and
 * sessions. The series functions return one entry per input, so an index means the same candle
 * throughout; entries without enough history are empty in an OptionalSeries and hold a substitute
 * number in a plain vector. ATR and TSI work on differences between neighbours, which are one
 * fewer than the candles, and shift their results by one to line up again. No function keeps state
 * between calls.
 */
#include "LiveSimStudioKit/IndicatorSeries.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace LiveSimStudioKit {

namespace {

// Counts a gap from the previous close as part of the range: after a close of 10, a candle from 12
// to 13 has a range of max(1, 3, 2) = 3.
double trueRange(const SignalKit::Candle& candle, double previousClose) {
    return std::max({candle.high - candle.low, std::fabs(candle.high - previousClose),
                     std::fabs(candle.low - previousClose)});
}

} // namespace

OptionalSeries emaSeries(std::span<const double> values, int period) {
    OptionalSeries result(values.size());
    // The sign is tested before the cast, which would turn a negative period into a huge size. The
    // length test also guards the seeding loop's reads.
    if (period <= 0 || values.size() < static_cast<std::size_t>(period)) {
        return result;
    }
    const auto p = static_cast<std::size_t>(period);
    double sum = 0;
    for (std::size_t i = 0; i < p; ++i) {
        sum += values[i];
    }
    // The plain mean of the first period values is the seed. For 1, 2, 3, 5 and period 3 it is 2
    // at index 2; alpha is 0.5, so index 3 gets 2 + 0.5 * (5 - 2) = 3.5.
    double ema = sum / static_cast<double>(period);
    result[p - 1] = ema;
    const double alpha = 2.0 / (static_cast<double>(period) + 1.0);
    for (std::size_t i = p; i < values.size(); ++i) {
        ema += alpha * (values[i] - ema);
        result[i] = ema;
    }
    return result;
}

std::vector<double> emaOfValues(std::span<const double> values, int period) {
    // Starting from a copy leaves the warm-up entries at their raw values: 1, 2, 3, 5 with period
    // 3 gives 1, 2, 2, 3.5. Having no gaps lets tsiSeries feed one result into the next call;
    // input shorter than the period comes back unchanged.
    std::vector<double> result(values.begin(), values.end());
    if (period <= 0 || values.size() < static_cast<std::size_t>(period)) {
        return result;
    }
    const auto p = static_cast<std::size_t>(period);
    double sum = 0;
    for (std::size_t i = 0; i < p; ++i) {
        sum += values[i];
    }
    double ema = sum / static_cast<double>(period);
    result[p - 1] = ema;
    const double alpha = 2.0 / (static_cast<double>(period) + 1.0);
    for (std::size_t i = p; i < values.size(); ++i) {
        ema += alpha * (values[i] - ema);
        result[i] = ema;
    }
    return result;
}

OptionalSeries smaSeries(std::span<const double> values, int window) {
    OptionalSeries result(values.size());
    if (window <= 0) {
        return result;
    }
    const auto w = static_cast<std::size_t>(window);
    double sum = 0;
    for (std::size_t j = 0; j < values.size(); ++j) {
        sum += values[j];
        // The value leaving the window is subtracted, so each step costs the same for any window.
        // Window 2 over 1, 3, 5 has sums 1, 4, 8 and gives empty, 2, 4.
        if (j >= w) {
            sum -= values[j - w];
        }
        if (j + 1 >= w) {
            result[j] = sum / static_cast<double>(window);
        }
    }
    return result;
}

OptionalSeries rollingMeanSeries(const OptionalSeries& series, int window) {
    OptionalSeries result(series.size());
    if (window <= 0) {
        return result;
    }
    const auto w = static_cast<std::size_t>(window);
    // The run of present entries ending at j tells whether a whole window is present.
    std::size_t presentRun = 0;
    for (std::size_t j = 0; j < series.size(); ++j) {
        presentRun = series[j] ? presentRun + 1 : 0;
        // A full run makes every dereference below valid and keeps j + 1 - w from wrapping. Window
        // 2 over 1, empty, 3, 5 yields only a last entry, 4, because the gap restarts the count.
        if (presentRun >= w) {
            double sum = 0;
            for (std::size_t k = j + 1 - w; k <= j; ++k) {
                sum += *series[k];
            }
            result[j] = sum / static_cast<double>(window);
        }
    }
    return result;
}

OptionalSeries changeSeries(const OptionalSeries& series, int lag) {
    OptionalSeries result(series.size());
    if (lag < 0) {
        return result;
    }
    const auto k = static_cast<std::size_t>(lag);
    // Starting at k keeps i - k from going below zero. A lag longer than the series leaves the
    // result empty throughout, and a lag of 0 gives 0 for present entries.
    for (std::size_t i = k; i < series.size(); ++i) {
        if (series[i] && series[i - k]) {
            result[i] = *series[i] - *series[i - k];
        }
    }
    return result;
}

std::vector<double> averageChangeSeries(std::span<const double> values, int lookback) {
    std::vector<double> result(values.size(), 0.0);
    const auto n = static_cast<std::size_t>(std::max(lookback, 0));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Near the start the lookback shrinks to what exists, and the divisor shrinks with it:
        // lookback 3 over 2, 4, 9 gives (9 - 2) / 2 = 3.5 at index 2. The minimum divisor of 1
        // avoids 0 / 0 where both ends are the same entry.
        const std::size_t j = i > n ? i - n : 0;
        const double span = static_cast<double>(std::max<std::size_t>(1, i - j));
        result[i] = (values[i] - values[j]) / span;
    }
    return result;
}

OptionalSeries atrSeries(std::span<const SignalKit::Candle> candles, int period) {
    OptionalSeries result(candles.size());
    if (candles.size() < 2) {
        return result;
    }
    std::vector<double> ranges;
    ranges.reserve(candles.size() - 1);
    // Begins at the second candle, since the first has no previous close.
    for (std::size_t i = 1; i < candles.size(); ++i) {
        ranges.push_back(trueRange(candles[i], candles[i - 1].close));
    }
    const auto smoothed = emaSeries(ranges, period);
    for (std::size_t i = 0; i < smoothed.size(); ++i) {
        // Range i belongs to candle i + 1. With period 14 the first smoothed value is at index 13
        // and so lands on candle 14.
        result[i + 1] = smoothed[i];
    }
    return result;
}

double fallbackATR(std::span<const SignalKit::Candle> candles, std::size_t index) {
    if (candles.empty() || index >= candles.size()) {
        return 0.01;
    }
    if (index == 0) {
        return std::max(candles[0].high - candles[0].low, 0.01);
    }
    // The start never drops below 1, so the previous candle exists. Index 20 averages candles 6 to
    // 20, fifteen ranges, while index 3 averages candles 1 to 3. The floor of 0.01 keeps flat
    // candles from giving 0.
    const std::size_t first = index > 14 ? index - 14 : 1;
    double sum = 0;
    for (std::size_t i = first; i <= index; ++i) {
        sum += trueRange(candles[i], candles[i - 1].close);
    }
    return std::max(sum / static_cast<double>(index - first + 1), 0.01);
}

OptionalSeries rsiSeries(std::span<const double> closes, int period) {
    OptionalSeries result(closes.size());
    // A period of changes needs one more close than that, hence the <=; the first result sits at
    // index period.
    if (period <= 0 || closes.size() <= static_cast<std::size_t>(period)) {
        return result;
    }
    const auto p = static_cast<std::size_t>(period);
    // With no losses the result is 100 - 100 / 101, about 99.01, and not 100; fully flat closes
    // read the same. With losses and no gains it is 0.
    auto rsi = [](double gain, double loss) {
        // An average loss of 0 reads as a ratio of 100.
        const double ratio = loss == 0 ? 100.0 : gain / loss;
        return 100.0 - 100.0 / (ratio + 1.0);
    };
    double avgGain = 0;
    double avgLoss = 0;
    for (std::size_t k = 1; k <= p; ++k) {
        const double d = closes[k] - closes[k - 1];
        avgGain += d >= 0 ? d : 0;
        avgLoss += d <= 0 ? -d : 0;
    }
    avgGain /= static_cast<double>(period);
    avgLoss /= static_cast<double>(period);
    result[p] = rsi(avgGain, avgLoss);
    for (std::size_t k = p + 1; k < closes.size(); ++k) {
        const double d = closes[k] - closes[k - 1];
        // The old average keeps a weight of period - 1: with period 14 and an average of 1, a gain
        // of 15 gives (13 + 15) / 14 = 2.
        avgGain = (avgGain * static_cast<double>(period - 1) + (d >= 0 ? d : 0)) / static_cast<double>(period);
        avgLoss = (avgLoss * static_cast<double>(period - 1) + (d <= 0 ? -d : 0)) / static_cast<double>(period);
        result[k] = rsi(avgGain, avgLoss);
    }
    return result;
}

std::pair<OptionalSeries, OptionalSeries> tsiSeries(std::span<const double> closes, int longPeriod, int shortPeriod,
                                                    int signalPeriod) {
    OptionalSeries tsi(closes.size());
    OptionalSeries signal(closes.size());
    if (closes.size() < 2) {
        return {tsi, signal};
    }
    std::vector<double> momentum;
    std::vector<double> magnitude;
    momentum.reserve(closes.size() - 1);
    magnitude.reserve(closes.size() - 1);
    for (std::size_t k = 0; k + 1 < closes.size(); ++k) {
        momentum.push_back(closes[k + 1] - closes[k]);
        magnitude.push_back(std::fabs(closes[k + 1] - closes[k]));
    }
    // Both sides get the same two smoothings in the same order, so their entries pair up by index
    // and a steady rise gives 100.
    const auto numerator = emaOfValues(emaOfValues(momentum, longPeriod), shortPeriod);
    const auto denominator = emaOfValues(emaOfValues(magnitude, longPeriod), shortPeriod);
    std::vector<double> present;
    std::vector<std::size_t> positions;
    for (std::size_t k = 0; k < numerator.size(); ++k) {
        // The smoothed magnitude is 0 while closes have not moved; the entry then stays empty
        // instead of dividing by zero.
        if (denominator[k] != 0) {
            const double value = 100.0 * numerator[k] / denominator[k];
            tsi[k + 1] = value;
            present.push_back(value);
            positions.push_back(k + 1);
        }
    }
    // The signal is smoothed over the present values alone, so gaps do not count towards its
    // period; positions puts each result back on its candle.
    const auto smoothed = emaOfValues(present, signalPeriod);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        signal[positions[k]] = smoothed[k];
    }
    return {tsi, signal};
}

long dayNumber(Clock::Instant instant, const SignalKit::MarketTimeZone& zone) {
    // Rounds down rather than towards zero, so local times before the epoch also fall on the right
    // day.
    return static_cast<long>(std::chrono::floor<std::chrono::days>(zone.toLocal(instant)).time_since_epoch().count());
}

std::string dayKeyString(Clock::Instant instant, const SignalKit::MarketTimeZone& zone) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(zone.toLocal(instant))};
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::vector<double> sessionVWAPSeries(std::span<const SignalKit::Candle> candles,
                                      const SignalKit::MarketTimeZone& zone) {
    std::vector<double> result;
    result.reserve(candles.size());
    if (candles.empty()) {
        return result;
    }
    long currentDay = dayNumber(candles.front().timestamp, zone);
    double volume = 0;
    double priceVolume = 0;
    for (const auto& candle : candles) {
        const long day = dayNumber(candle.timestamp, zone);
        // The sums are cleared before the candle is added, so a day's first candle counts towards
        // its own day. Any change of day restarts them, which makes time-ordered candles a
        // precondition.
        if (day != currentDay) {
            volume = 0;
            priceVolume = 0;
            currentDay = day;
        }
        volume += candle.volume;
        priceVolume += candle.volume * (candle.high + candle.low + candle.close) / 3.0;
        // Typical prices of 10 and 13 with volumes 100 and 200 give 3600 / 300 = 12. Until the day
        // has volume, the close stands in.
        result.push_back(volume > 0 ? priceVolume / volume : candle.close);
    }
    return result;
}

std::vector<Clock::Instant> sessionStarts(std::span<const SignalKit::Candle> candles,
                                          const SignalKit::MarketTimeZone& zone) {
    std::vector<Clock::Instant> starts;
    // The first candle never counts as a start, so candles from a single day give an empty list.
    for (std::size_t index = 1; index < candles.size(); ++index) {
        if (dayNumber(candles[index].timestamp, zone) != dayNumber(candles[index - 1].timestamp, zone)) {
            starts.push_back(candles[index].timestamp);
        }
    }
    return starts;
}

SignalKit::SessionState sessionStateAt(Clock::Instant instant, const SignalKit::MarketTimeZone& zone) {
    const auto local = zone.toLocal(instant);
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    // Seconds are cut off, so the inclusive bounds leave no gaps: 09:29:59 is minute 569 and still
    // premarket, 09:30 is minute 570 and open.
    const auto t = std::chrono::duration_cast<std::chrono::minutes>(sinceMidnight).count();
    if (t >= 240 && t <= 569) {
        return SignalKit::SessionState::premarket;
    }
    if (t >= 570 && t <= 599) {
        return SignalKit::SessionState::open;
    }
    if (t >= 600 && t <= 959) {
        return SignalKit::SessionState::regular;
    }
    // Takes every remaining minute, from 16:00 on and also from midnight to 03:59. The day of the
    // week plays no part.
    return SignalKit::SessionState::afterhours;
}

} // namespace LiveSimStudioKit
