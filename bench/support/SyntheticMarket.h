// Synthetic one-minute sessions and their market snapshots, for the engine
// and back-test benchmarks: a random walk with daily drift, volume bursts and
// gaps, and a snapshot builder that computes the indicators bar by bar with
// the kit's incremental indicators. Every snapshot's candle series is a view
// of one shared storage (the day's bars up to its own), as the application's
// snapshot builders make them.
#pragma once

#include "signals/market/CandleSeries.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/math/Indicators.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <random>
#include <vector>

namespace BenchSupport {

using SignalKit::Candle;
using SignalKit::CandleSeries;
using SignalKit::MarketStateSnapshot;

// The two run in step: snapshots[i] describes candle i, and its series is a slice of candles.
struct SyntheticMarket {
    CandleSeries candles;
    std::vector<MarketStateSnapshot> snapshots;
};

// Wilder's RSI, one close at a time.
class WilderRsi {
public:
    explicit WilderRsi(int period) : period_(period) {}
    // Needs one close more than the period before it gives a value, since the first close only
    // sets the base for the next change. With a period of 14, closes 1 to 14 return nothing and
    // the 15th returns the first RSI.
    std::optional<double> update(double close) {
        if (count_ == 0) {
            previous_ = close;
            count_ = 1;
            return std::nullopt;
        }
        const double change = close - previous_;
        previous_ = close;
        const double gain = std::max(change, 0.0);
        const double loss = std::max(-change, 0.0);
        // The first period_ changes each add their share, which builds a plain mean. After that
        // the old average keeps 13/14 of its weight (for a period of 14) and the new change gets
        // 1/14.
        if (count_ <= period_) {
            gain_ += gain / period_;
            loss_ += loss / period_;
        } else {
            gain_ = (gain_ * (period_ - 1) + gain) / period_;
            loss_ = (loss_ * (period_ - 1) + loss) / period_;
        }
        ++count_;
        if (count_ <= period_) {
            return std::nullopt;
        }
        // Without losses the ratio would divide by zero, so the result is 100, even for a price
        // that never moved. Average gain 0.2 against loss 0.1 gives 100 - 100 / 3, about 66.7.
        return loss_ == 0 ? 100.0 : 100.0 - 100.0 / (1.0 + gain_ / loss_);
    }

private:
    int period_;
    int count_ = 0;
    double previous_ = 0;
    double gain_ = 0;
    double loss_ = 0;
};

// `days` sessions of `barsPerDay` one-minute bars starting `sessionStartMinuteUtc`
// after midnight UTC, on consecutive days from 2024-01-02.
inline SyntheticMarket makeSyntheticMarket(int days, int barsPerDay, int sessionStartMinuteUtc, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Clock::Instant firstDay = Clock::fromEpochMilliseconds(1'704'153'600'000);

    std::vector<Candle> bars;
    bars.reserve(static_cast<std::size_t>(days) * static_cast<std::size_t>(barsPerDay));
    // Price reverts toward an anchor that trends slowly within a day and gaps
    // between days, so levels are broken and retested as in real sessions.
    double price = 480;
    double anchor = price;
    for (int day = 0; day < days; ++day) {
        const double drift = (uniform(random) - 0.5) * 0.02;
        // Moves the anchor by up to 0.4 percent either way, about 1.92 at 480. The day's first
        // open still equals the last close; the bars then walk towards the new anchor.
        anchor *= 1 + (uniform(random) - 0.5) * 0.008;
        for (int bar = 0; bar < barsPerDay; ++bar) {
            const auto time = firstDay + std::chrono::days(day) + std::chrono::minutes(sessionStartMinuteUtc + bar);
            const double open = price;
            // About one bar in twenty is a burst, which triples both its price noise and its
            // volume.
            const double burst = uniform(random) < 0.05 ? 3.0 : 1.0;
            anchor += drift + noise(random) * 0.04;
            // Closes 15 percent of the distance to the anchor: open 480 and anchor 482 give 480.30
            // before noise. The floor of 1 keeps prices positive.
            const double close = std::max(1.0, open + 0.15 * (anchor - open) + noise(random) * 0.12 * burst);
            const double high = std::max(open, close) + std::fabs(noise(random)) * 0.05;
            const double low = std::min(open, close) - std::fabs(noise(random)) * 0.05;
            // An ordinary bar trades 10,000 to 30,000, and twice that in the first 30 minutes.
            const double volume = 20'000 * burst * (0.5 + uniform(random)) * (bar < 30 ? 2.0 : 1.0);
            bars.push_back(Candle{time, open, high, low, close, volume});
            price = close;
        }
    }

    SyntheticMarket market;
    market.candles = CandleSeries(std::move(bars));
    const auto all = market.candles.candles();
    market.snapshots.reserve(all.size());

    // These averages live outside the day loop and carry over from one session to the next, while
    // the VWAP and the volume average start afresh each day.
    SignalKit::ExponentialAverage ema9(9), ema20(20), ema50(50), ema200(200);
    SignalKit::AverageTrueRange atr(14);
    SignalKit::RollingMean atrAverage(20);
    WilderRsi rsi(14);
    std::deque<double> closes;
    std::deque<double> rsis;
    // The first day has no day before it, so its previous high and low are set 1 percent either
    // side of the first open.
    double previousHigh = all.front().open * 1.01;
    double previousLow = all.front().open * 0.99;
    for (int day = 0; day < days; ++day) {
        const std::size_t dayStart = static_cast<std::size_t>(day) * static_cast<std::size_t>(barsPerDay);
        SignalKit::SessionVwap vwap;
        SignalKit::RollingMean volumeAverage(20);
        std::deque<double> vwaps;
        double dayHigh = all[dayStart].high;
        double dayLow = all[dayStart].low;
        double rangeHigh = dayHigh;
        double rangeLow = dayLow;
        for (int bar = 0; bar < barsPerDay; ++bar) {
            const std::size_t i = dayStart + static_cast<std::size_t>(bar);
            const Candle& c = all[i];
            ema9.update(c.close);
            ema20.update(c.close);
            ema50.update(c.close);
            ema200.update(c.close);
            atr.update(c.high, c.low, c.close);
            atrAverage.update(*atr.value());
            vwap.update(c.high, c.low, c.close, c.volume);
            volumeAverage.update(c.volume);
            const auto rsiValue = rsi.update(c.close);
            closes.push_back(c.close);
            // Eleven closes put the front exactly ten bars back, as roc10 needs. They span
            // sessions, so early bars compare with the day before.
            if (closes.size() > 11) {
                closes.pop_front();
            }
            vwaps.push_back(*vwap.value());
            if (vwaps.size() > 6) {
                vwaps.pop_front();
            }
            if (rsiValue) {
                rsis.push_back(*rsiValue);
                if (rsis.size() > 4) {
                    rsis.pop_front();
                }
            }
            dayHigh = std::max(dayHigh, c.high);
            dayLow = std::min(dayLow, c.low);
            // The opening range widens through the first 30 bars and then stays fixed; earlier
            // snapshots hold the range so far, not the final one.
            if (bar < 30) {
                rangeHigh = std::max(rangeHigh, c.high);
                rangeLow = std::min(rangeLow, c.low);
            }

            MarketStateSnapshot s;
            s.symbol = "SPY";
            s.timestamp = c.timestamp;
            s.timeframe = SignalKit::Timeframe::m1;
            // The end is exclusive, so the slice stops at this bar and shows no later ones. With
            // 390 bars a day, the third bar of the second day has i = 392 and gets slice(390,
            // 393), three candles.
            s.candleSeries = market.candles.slice(dayStart, i + 1);
            s.vwap = *vwap.value();
            // Average change per bar over at most five steps; the lower bound of 1 avoids 0 / 0 on
            // a day's first bar.
            s.vwapSlope = (vwaps.back() - vwaps.front()) / std::max<double>(1.0, static_cast<double>(vwaps.size() - 1));
            s.pdh = previousHigh;
            s.pdl = previousLow;
            s.orh = rangeHigh;
            s.orl = rangeLow;
            s.volumeNow = c.volume;
            // Until the average has a value the bar's own volume stands in, which makes volRatio
            // 1.
            s.volumeAvg = volumeAverage.value().value_or(c.volume);
            s.atr14 = *atr.value();
            s.rsi14 = rsiValue;
            s.ema9 = ema9.value();
            s.ema20 = ema20.value();
            s.ema50 = ema50.value();
            s.ema200 = ema200.value();
            s.mri = (c.close - *ema200.value()) / s.atr14;
            if (closes.size() == 11) {
                s.roc10 = (c.close - closes.front()) / closes.front() * 100;
            }
            s.volRatio = s.volumeNow / s.volumeAvg;
            const double range = c.high - c.low;
            if (range > 0) {
                s.bodyRatio = std::fabs(c.close - c.open) / range;
            }
            if (const auto average = atrAverage.value()) {
                s.atrRatio = s.atr14 / *average;
            }
            // Each comparison adds 0 or 1, so a fully ordered stack scores 3. Equal averages count
            // for neither side.
            s.emaStackBull = (*s.ema9 > *s.ema20) + (*s.ema20 > *s.ema50) + (*s.ema50 > *s.ema200);
            s.emaStackBear = (*s.ema9 < *s.ema20) + (*s.ema20 < *s.ema50) + (*s.ema50 < *s.ema200);
            if (rsis.size() == 4) {
                // The total change over three bars, not divided by the steps as vwapSlope is.
                s.rsiSlope = rsis.back() - rsis.front();
            }
            market.snapshots.push_back(std::move(s));
        }
        // Updated only after the day's last bar, so a session never sees its own extremes as the
        // previous day's.
        previousHigh = dayHigh;
        previousLow = dayLow;
    }
    return market;
}

} // namespace BenchSupport
