/*
 * Joins the mean, ATR, RSI and TSI into one reading per bar and grades it. The batch and live
 * paths end alike: the price's distance from the mean and the ATR go through classify(), and
 * MRIResult::make() stores that zone beside the figures it derives from the same inputs. signal()
 * needs only a finished result, while the two detectors compare readings from different bars. No
 * method changes the index after construction.
 */
#include "MeanReversionCore/index/MeanReversionIndex.h"

#include "MeanReversionCore/indicators/Closes.h"

#include <algorithm>
#include <cmath>

namespace MeanReversionCore {

double MeanReversionIndex::strength(Zone zone) {
    switch (zone) {
    case Zone::greenUpper:
    case Zone::greenLower:
        return 0.2;
    case Zone::yellowUpper:
    case Zone::yellowLower:
        return 0.6;
    case Zone::redUpper:
    case Zone::redLower:
        return 1.0;
    }
    return 0.2;
}

MeanReversionIndex::MRIResult MeanReversionIndex::MRIResult::make(Clock::Instant timestamp, double close, double mean,
                                                                  double atr, Zone zone,
                                                                  const Configuration& configuration, double rsi,
                                                                  std::optional<TSI::TSIResult> tsi) {
    MRIResult result;
    // Drawn anew on each call, so results made from equal inputs still differ in id.
    result.id = ObjectStore::Uuid::random();
    result.timestamp = timestamp;
    result.close = close;
    result.mean = mean;
    result.atr = atr;
    result.deviation = close - mean;
    // Close 106, mean 100 and ATR 4 give deviation 6 and multiple 1.5; the default preset then
    // puts the upper bands at 106, 110 and 114. A zero ATR cannot divide, so the multiple becomes
    // 0 and all six bands fall on the mean.
    result.atrMultiple = atr == 0 ? 0.0 : std::fabs(result.deviation) / atr;
    result.zone = zone;
    result.greenUpperBand = mean + configuration.greenZoneATR * atr;
    result.greenLowerBand = mean - configuration.greenZoneATR * atr;
    result.yellowUpperBand = mean + configuration.yellowZoneATR * atr;
    result.yellowLowerBand = mean - configuration.yellowZoneATR * atr;
    result.redUpperBand = mean + configuration.redZoneATR * atr;
    result.redLowerBand = mean - configuration.redZoneATR * atr;
    result.rsi = rsi;
    result.tsi = tsi;
    return result;
}

double MeanReversionIndex::MRIResult::normalizedScore() const {
    // The gauge is full at 4 ATRs; 2.5 ATRs below the mean give −62.5.
    const double magnitude = std::min(atrMultiple * 25.0, 100.0);
    return deviation >= 0 ? magnitude : -magnitude;
}

MeanReversionIndex::MeanReversionIndex() : MeanReversionIndex(Configuration::defaultPreset()) {}

// Each indicator takes its periods here, while the zone limits are read from m_config at each
// call. Changing m_config later would leave the indicators on the old periods.
MeanReversionIndex::MeanReversionIndex(Configuration configuration)
    : m_config(configuration), m_ema{configuration.meanPeriod}, m_atr{configuration.atrPeriod},
      m_rsi{configuration.rsiPeriod},
      m_tsi{configuration.tsiLongPeriod, configuration.tsiShortPeriod, configuration.tsiSignalPeriod} {}

MeanReversionIndex::Zone MeanReversionIndex::classify(double deviation, double atr,
                                                      const Configuration& configuration) {
    // Must precede the division. calculateRealtime() relies on it when it has no ATR and passes 0.
    if (atr <= 0) {
        return Zone::greenUpper;
    }
    const bool upper = deviation >= 0;
    const double multiple = std::fabs(deviation) / atr;
    // With the default limits and ATR 2, deviation −3 gives 1.5 and is still greenLower, −4 gives
    // 2 and yellowLower, −6 gives 3 and redLower.
    if (multiple <= configuration.greenZoneATR) {
        return upper ? Zone::greenUpper : Zone::greenLower;
    }
    if (multiple <= configuration.yellowZoneATR) {
        return upper ? Zone::yellowUpper : Zone::yellowLower;
    }
    return upper ? Zone::redUpper : Zone::redLower;
}

std::vector<MeanReversionIndex::MRIResult> MeanReversionIndex::calculate(std::span<const Candle> candles) const {
    std::vector<MRIResult> results;
    const auto n = static_cast<std::int64_t>(candles.size());
    const auto longest = std::max({m_config.meanPeriod, m_config.atrPeriod,
                                   m_config.tsiLongPeriod + m_config.tsiShortPeriod});
    // A quick exit that ignores the RSI and TSI signal periods, so the series still need their own
    // check: 39 candles pass here with the default preset, yet yield no TSI.
    if (longest >= n) {
        return results;
    }
    const auto closeValues = closes(candles);
    const std::span<const double> closeSpan(closeValues);
    const auto means = m_ema.calculate(closeSpan);
    const auto atrs = m_atr.calculate(candles);
    const auto rsis = m_rsi.calculate(closeSpan);
    const auto tsis = m_tsi.calculate(closeSpan);
    if (means.empty() || atrs.empty() || rsis.empty() || tsis.empty()) {
        return results;
    }
    // Each series ends with the last bar; bar i reads element i − (n − count).
    const auto meanOffset = n - static_cast<std::int64_t>(means.size());
    const auto atrOffset = n - static_cast<std::int64_t>(atrs.size());
    const auto rsiOffset = n - static_cast<std::int64_t>(rsis.size());
    const auto tsiOffset = n - static_cast<std::int64_t>(tsis.size());
    // The latest start wins, so no index below goes negative. With 100 candles and the default
    // preset the offsets are 19, 14, 14 and 43; bar 43 comes first and reads means[24], atrs[29],
    // rsis[29] and tsis[0].
    const auto first = std::max({meanOffset, atrOffset, rsiOffset, tsiOffset});
    results.reserve(static_cast<std::size_t>(n - first));
    for (auto i = first; i < n; ++i) {
        const auto& candle = candles[static_cast<std::size_t>(i)];
        const double mean = means[static_cast<std::size_t>(i - meanOffset)];
        const double atr = atrs[static_cast<std::size_t>(i - atrOffset)];
        const auto zone = classify(candle.close - mean, atr, m_config);
        results.push_back(MRIResult::make(candle.date(), candle.close, mean, atr, zone, m_config,
                                          rsis[static_cast<std::size_t>(i - rsiOffset)],
                                          tsis[static_cast<std::size_t>(i - tsiOffset)]));
    }
    return results;
}

std::optional<MeanReversionIndex::MRIResult>
MeanReversionIndex::calculateRealtime(std::span<const Candle> candles, std::optional<double> previousEMA,
                                      std::optional<double> previousATR, double currentPrice,
                                      Clock::Instant now) const {
    if (candles.size() < 2) {
        return std::nullopt;
    }
    auto extended = closes(candles);
    extended.push_back(currentPrice);
    const std::span<const double> extendedSpan(extended);

    double mean = 0;
    // A given previousEMA has to cover the candles up to the last one, since the price is applied
    // as the very next step. Without it, closes and price together must number at least
    // meanPeriod.
    if (previousEMA) {
        mean = m_ema.next(currentPrice, *previousEMA);
    } else {
        const auto means = m_ema.calculate(extendedSpan);
        if (means.empty()) {
            return std::nullopt;
        }
        mean = means.back();
    }
    // The live price has no high or low of its own, so the ATR comes from the candles alone. If it
    // stays 0, the result is greenUpper with multiple 0.
    double atr = 0;
    if (previousATR) {
        atr = *previousATR;
    } else if (const auto atrs = m_atr.calculate(candles); !atrs.empty()) {
        atr = atrs.back();
    }
    const auto rsis = m_rsi.calculate(extendedSpan);
    const double rsi = rsis.empty() ? 50.0 : rsis.back();
    const auto tsis = m_tsi.calculate(extendedSpan);
    std::optional<TSI::TSIResult> tsi;
    if (!tsis.empty()) {
        tsi = tsis.back();
    }
    const auto zone = classify(currentPrice - mean, atr, m_config);
    return MRIResult::make(now, currentPrice, mean, atr, zone, m_config, rsi, tsi);
}

MeanReversionIndex::Signal MeanReversionIndex::signal(const MRIResult& result, double rsiOversold,
                                                      double rsiOverbought, double tsiOversold,
                                                      double tsiOverbought) {
    const double rsi = result.rsi;
    const double tsi = result.tsi ? result.tsi->tsi : 0.0;
    // Yellow needs one indicator past its limit, red needs both. Limits are strict: at redUpper
    // with the defaults, RSI 75 and TSI 30 give strongSell, but RSI 70 and TSI 30 only sell.
    switch (result.zone) {
    case Zone::greenUpper:
        return Signal::weakSell;
    case Zone::greenLower:
        return Signal::weakBuy;
    case Zone::yellowUpper:
        return tsi > tsiOverbought || rsi > rsiOverbought ? Signal::sell : Signal::weakSell;
    case Zone::yellowLower:
        return rsi < rsiOversold || tsi < tsiOversold ? Signal::buy : Signal::weakBuy;
    case Zone::redUpper:
        return tsi > tsiOverbought && rsi > rsiOverbought ? Signal::strongSell : Signal::sell;
    case Zone::redLower:
        return rsi < rsiOversold && tsi < tsiOversold ? Signal::strongBuy : Signal::buy;
    }
    return Signal::neutral;
}

MeanReversionIndex::Crossover MeanReversionIndex::detectTSICrossover(const std::optional<TSI::TSIResult>& current,
                                                                     const std::optional<TSI::TSIResult>& previous) {
    if (!current || !previous) {
        return {};
    }
    // The earlier bar may touch its signal line, but the current one must be strictly past it: TSI
    // 5 against 5, then 6 against 5.5, is bullish.
    return Crossover{previous->tsi <= previous->signal && current->tsi > current->signal,
                     previous->tsi >= previous->signal && current->tsi < current->signal};
}

MeanReversionIndex::Crossover MeanReversionIndex::detectDivergence(std::span<const MRIResult> results,
                                                                   std::int64_t lookback) {
    // A lookback of at least 1 keeps the window non-empty, which window.back() requires.
    if (lookback < 1 || results.size() < static_cast<std::size_t>(lookback)) {
        return {};
    }
    const auto window = results.last(static_cast<std::size_t>(lookback));
    const auto& last = window.back();
    bool lowestClose = true;
    bool highestClose = true;
    double lowestRsi = last.rsi;
    double highestRsi = last.rsi;
    for (const auto& result : window) {
        lowestClose = lowestClose && last.close <= result.close;
        highestClose = highestClose && last.close >= result.close;
        lowestRsi = std::min(lowestRsi, result.rsi);
        highestRsi = std::max(highestRsi, result.rsi);
    }
    // Closes 100, 95, 94 with RSI 25, 28, 32 are bullish: the last close is the lowest, but RSI
    // has been below 32. Tied closes count; tied RSI does not, so a lookback of 1 gives neither
    // flag.
    return Crossover{lowestClose && lowestRsi < last.rsi, highestClose && last.rsi < highestRsi};
}

} // namespace MeanReversionCore
