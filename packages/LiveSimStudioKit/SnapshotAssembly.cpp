/*
 * Computes one market snapshot per candle in two stages. The indicator series are worked out first
 * over the whole input, index by index with the bars; one forward pass then picks entry i of each
 * and combines it with running state: the day's range, its opening range, the ranges of days gone
 * by and a volume sum. That state takes in a bar before the bar's snapshot is filled, so the bars
 * must come in ascending time order.
 */
#include "LiveSimStudioKit/SnapshotAssembly.h"

#include "LiveSimStudioKit/IndicatorSeries.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace LiveSimStudioKit {

namespace {

// The opening range runs from 9:30 to 10:00 New York.
constexpr int openingRangeMinutes = 30;

// Must start from a candle, as rangeOf does: from the zero defaults a low of 0 would stay, since
// no positive price is below it.
struct Range {
    double high = 0;
    double low = 0;

    void include(const SignalKit::Candle& candle) {
        high = std::max(high, candle.high);
        low = std::min(low, candle.low);
    }
};

Range rangeOf(const SignalKit::Candle& candle) {
    return Range{candle.high, candle.low};
}

// The day a bar belongs to and what is known of it at the current bar.
struct DayProgress {
    long day = 0;
    Range range;
    std::optional<Range> openingRange;
    Clock::Instant openingStart{};
    Clock::Instant openingEnd{};
    std::optional<Range> previousDay;
};

} // namespace

std::vector<SignalKit::MarketStateSnapshot> assembleSnapshots(const std::string& symbol, SignalKit::Timeframe timeframe,
                                                             std::vector<SignalKit::Candle> candles,
                                                             const SignalKit::StrategyConfig& config,
                                                             const MarketCalendar& calendar,
                                                             const SnapshotProfile& profile) {
    std::vector<SignalKit::MarketStateSnapshot> result;
    // Taken before the candles are moved into the series below.
    const std::size_t n = candles.size();
    if (n == 0) {
        return result;
    }
    const SignalKit::CandleSeries all(std::move(candles));
    const auto bars = all.candles();
    const auto& zone = calendar.timeZone();

    const int minutes = SignalKit::barMinutes(timeframe);
    // Minutes turned into bars, rounded down but at least one: a lookback of 20 minutes is 4 bars
    // of 5 minutes, and 1 bar of 60.
    const auto volumeWindow =
        static_cast<std::size_t>(std::max<std::int64_t>(config.breakoutAcceptance.volumeLookbackMinutes / minutes, 1));
    const std::size_t window = std::min(std::max(n, profile.minimumWindow), profile.maximumWindow);

    std::vector<double> closes;
    std::vector<double> volumes;
    closes.reserve(n);
    volumes.reserve(n);
    for (const auto& bar : bars) {
        closes.push_back(bar.close);
        volumes.push_back(bar.volume);
    }
    const auto ema20 = emaSeries(closes, 20);
    const auto ema50 = emaSeries(closes, 50);
    // The series only the full profile reads stay empty otherwise, so the
    // price-action build skips their cost.
    const auto ema9 = profile.fullIndicators ? emaSeries(closes, 9) : OptionalSeries(n);
    const auto ema200 = profile.fullIndicators ? emaSeries(closes, 200) : OptionalSeries(n);
    const auto atr = atrSeries(bars, 14);
    const auto atrMean = rollingMeanSeries(atr, 20);
    const auto rsi = rsiSeries(closes, 14);
    const auto [tsi, tsiSignal] =
        profile.fullIndicators ? tsiSeries(closes, 25, 13, 7) : std::pair{OptionalSeries(n), OptionalSeries(n)};
    const auto vwap = sessionVWAPSeries(bars, zone);
    const auto vwapSlope = averageChangeSeries(vwap, 5);
    const auto volumeSlope3 = changeSeries(smaSeries(volumes, 3), 1);
    const auto volumeSlope10 = changeSeries(smaSeries(volumes, 10), 1);
    const auto rsiSlope = changeSeries(rsi, 3);

    // The final range of every day already passed, by day number.
    std::map<long, Range> dayRanges;
    DayProgress today;
    bool started = false;
    double volumeSum = 0;

    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& c = bars[i];
        const long day = dayNumber(c.timestamp, zone);
        // The flag is needed because day 0 is a real day number, so today.day alone cannot tell
        // that no bar has been seen.
        if (!started || day != today.day) {
            if (started) {
                dayRanges[today.day] = today.range;
            }
            started = true;
            today = DayProgress{};
            today.day = day;
            today.range = rangeOf(c);
            const MarketCalendar::Day date{std::chrono::sys_days{std::chrono::days{day}}};
            today.openingStart = calendar.dateAt(date, MarketCalendar::openHour, MarketCalendar::openMinute);
            today.openingEnd = today.openingStart + std::chrono::minutes(openingRangeMinutes);
            // Looks up the previous trading day by date, not the last day filed. If the input
            // holds no bars of it, pdh and pdl stay unset rather than show an older day.
            const auto previous = MarketCalendar::previousTradingDay(date);
            const auto found = dayRanges.find(std::chrono::sys_days{previous}.time_since_epoch().count());
            if (found != dayRanges.end()) {
                today.previousDay = found->second;
            }
        } else {
            today.range.include(c);
        }
        if (c.timestamp >= today.openingStart && c.timestamp < today.openingEnd) {
            if (today.openingRange) {
                today.openingRange->include(c);
            } else {
                today.openingRange = rangeOf(c);
            }
        }

        // A running sum over the last volumeWindow bars: with a window of 4, bar 4 adds itself and
        // takes out bar 0. Early on the count is smaller, so the average covers just the bars
        // seen.
        volumeSum += c.volume;
        if (i >= volumeWindow) {
            volumeSum -= bars[i - volumeWindow].volume;
        }
        const std::size_t volumeCount = std::min(i + 1, volumeWindow);

        SignalKit::MarketStateSnapshot s;
        s.symbol = symbol;
        s.timestamp = c.timestamp;
        s.timeframe = timeframe;
        // With a window of 50, bar 59 gets slice(10, 60) and bar 9 gets slice(0, 10). The
        // comparison comes before the subtraction because the unsigned difference would wrap.
        s.candleSeries = all.slice(i + 1 > window ? i + 1 - window : 0, i + 1);
        s.vwap = vwap[i];
        s.vwapSlope = vwapSlope[i];
        if (today.previousDay) {
            s.pdh = today.previousDay->high;
            s.pdl = today.previousDay->low;
        }
        // Before the day's first bar in the opening range, the range of the day so far serves
        // instead, so orh and orl can still move until then and may narrow once that bar arrives.
        const Range opening = today.openingRange.value_or(today.range);
        s.orh = opening.high;
        s.orl = opening.low;
        s.volumeNow = c.volume;
        s.volumeAvg = volumeSum / static_cast<double>(volumeCount);
        s.atr14 = atr[i] ? *atr[i] : fallbackATR(bars, i);
        s.rsi14 = rsi[i];
        s.sessionState = sessionStateAt(c.timestamp, zone);
        // Until an average exists the close takes its place here, but not in the stack counts
        // below: those read the raw series, where an empty value scores 0.
        s.ema20 = ema20[i].value_or(c.close);
        s.ema50 = ema50[i].value_or(c.close);
        if (profile.fullIndicators) {
            s.ema9 = ema9[i];
            s.ema200 = ema200[i];
            if (ema200[i] && s.atr14 > 0) {
                s.mri = (c.close - *ema200[i]) / s.atr14;
            }
            s.tsi = tsi[i];
            s.tsiSignal = tsiSignal[i];
            if (i >= 10 && closes[i - 10] != 0) {
                s.roc10 = (c.close - closes[i - 10]) / closes[i - 10] * 100.0;
            }
            if (s.volumeAvg > 0) {
                s.volRatio = s.volumeNow / s.volumeAvg;
            }
        }
        const double range = c.high - c.low;
        const double body = std::fabs(c.close - c.open);
        if (profile.fullIndicators && range > 0) {
            s.bodyRatio = body / range;
        }
        // A bar that closes at its open has no body to divide by. Open 10, close 11, high 11.5 and
        // low 9 give an upper ratio of 0.5 and a lower one of 1.
        if (body != 0) {
            s.upperWickRatio = (c.high - std::max(c.open, c.close)) / body;
            s.lowerWickRatio = (std::min(c.open, c.close) - c.low) / body;
        }
        s.volumeSlope3 = volumeSlope3[i];
        s.volumeSlope10 = volumeSlope10[i];
        if (atrMean[i] && *atrMean[i] != 0) {
            s.atrRatio = s.atr14 / *atrMean[i];
        }
        auto countPair = [](const std::optional<double>& a, const std::optional<double>& b, bool bull) {
            if (!a || !b) {
                return 0;
            }
            // Strict both ways, so equal averages count for neither bull nor bear.
            return (bull ? *a > *b : *a < *b) ? 1 : 0;
        };
        // Without the full profile EMA 9 and 200 are empty, so the stack is
        // EMA 20 against EMA 50 alone: 0 or 1.
        for (const bool bull : {true, false}) {
            const int count = countPair(ema9[i], ema20[i], bull) + countPair(ema20[i], ema50[i], bull) +
                              countPair(ema50[i], ema200[i], bull);
            (bull ? s.emaStackBull : s.emaStackBear) = count;
        }
        s.rsiSlope = rsiSlope[i];
        result.push_back(std::move(s));
    }
    return result;
}

} // namespace LiveSimStudioKit
