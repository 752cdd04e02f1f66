// The Mean Reversion Index (MRI): how far each close stands from its
// exponential mean, in average true ranges, sorted into six zones (green,
// yellow, red; above or below the mean), with the bar's RSI and TSI to grade a
// trade signal.
//
// A value built from a Configuration; the indicators are derived from it once.
// Operations are pure apart from drawing fresh result identifiers, and may run
// on any thread. A new configuration means a new index.
//
// Zone of a bar with deviation d = close − mean and ATR a: greenUpper when a ≤ 0;
// otherwise m = |d| / a is green up to and including greenZoneATR, yellow up
// to and including yellowZoneATR, red beyond (also when m is not a number);
// the side is upper when d ≥ 0. redZoneATR only places the red bands.
#pragma once

#include "MeanReversionCore/indicators/ATR.h"
#include "MeanReversionCore/indicators/EMA.h"
#include "MeanReversionCore/indicators/RSI.h"
#include "MeanReversionCore/indicators/TSI.h"
#include "MeanReversionCore/market/Candle.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/ObjectStore/Uuid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

namespace MeanReversionCore {

class MeanReversionIndex {
public:
    // The nine settings of the index. JSON: an object with exactly these keys,
    // all required, written in this order.
    struct Configuration {
        std::int64_t meanPeriod = 20;
        std::int64_t atrPeriod = 14;
        double greenZoneATR = 1.5;
        double yellowZoneATR = 2.5;
        double redZoneATR = 3.5;
        std::int64_t rsiPeriod = 14;
        std::int64_t tsiLongPeriod = 25;
        std::int64_t tsiShortPeriod = 13;
        std::int64_t tsiSignalPeriod = 7;

        static Configuration defaultPreset() { return {}; }
        static Configuration sensitivePreset() { return {10, 10, 1.0, 2.0, 3.0, 7, 13, 7, 4}; }
        static Configuration conservativePreset() { return {50, 20, 2.0, 3.0, 4.0, 21, 40, 20, 10}; }

        bool operator==(const Configuration&) const = default;

        static constexpr std::string_view codingTypeName = "Configuration";
        static constexpr auto codingFields = Coding::fields(
            Coding::field("meanPeriod", &Configuration::meanPeriod),
            Coding::field("atrPeriod", &Configuration::atrPeriod),
            Coding::field("greenZoneATR", &Configuration::greenZoneATR),
            Coding::field("yellowZoneATR", &Configuration::yellowZoneATR),
            Coding::field("redZoneATR", &Configuration::redZoneATR),
            Coding::field("rsiPeriod", &Configuration::rsiPeriod),
            Coding::field("tsiLongPeriod", &Configuration::tsiLongPeriod),
            Coding::field("tsiShortPeriod", &Configuration::tsiShortPeriod),
            Coding::field("tsiSignalPeriod", &Configuration::tsiSignalPeriod));
    };

    enum class Zone { greenUpper, greenLower, yellowUpper, yellowLower, redUpper, redLower };
    static constexpr std::array<Zone, 6> allZones{Zone::greenUpper,  Zone::greenLower, Zone::yellowUpper,
                                                  Zone::yellowLower, Zone::redUpper,   Zone::redLower};

    // 0.2 green, 0.6 yellow, 1.0 red.
    static double strength(Zone zone);
    static bool isOversold(Zone zone) { return zone == Zone::yellowLower || zone == Zone::redLower; }
    static bool isOverbought(Zone zone) { return zone == Zone::yellowUpper || zone == Zone::redUpper; }
    static bool isExtreme(Zone zone) { return zone == Zone::redUpper || zone == Zone::redLower; }

    enum class Signal { strongBuy, buy, weakBuy, neutral, weakSell, sell, strongSell };

    static bool isSell(Signal signal) {
        return signal == Signal::weakSell || signal == Signal::sell || signal == Signal::strongSell;
    }
    static bool isBuy(Signal signal) {
        return signal == Signal::strongBuy || signal == Signal::buy || signal == Signal::weakBuy;
    }

    // One bar of the index.
    struct MRIResult {
        ObjectStore::Uuid id;
        Clock::Instant timestamp{};
        double close = 0;
        double mean = 0;
        double atr = 0;
        double deviation = 0;
        double atrMultiple = 0;
        Zone zone = Zone::greenUpper;
        double greenUpperBand = 0;
        double greenLowerBand = 0;
        double yellowUpperBand = 0;
        double yellowLowerBand = 0;
        double redUpperBand = 0;
        double redLowerBand = 0;
        double rsi = 0;
        std::optional<TSI::TSIResult> tsi;

        // Draws the identifier and derives the deviation, the ATR multiple and
        // the six bands; the zone is given, not derived.
        static MRIResult make(Clock::Instant timestamp, double close, double mean, double atr, Zone zone,
                              const Configuration& configuration, double rsi, std::optional<TSI::TSIResult> tsi);

        // A gauge from −100 to 100: min(atrMultiple × 25, 100), negative below the mean.
        double normalizedScore() const;
    };

    struct Crossover {
        bool bullish = false;
        bool bearish = false;
    };

    // The index with the default preset.
    MeanReversionIndex();
    explicit MeanReversionIndex(Configuration configuration);

    const Configuration& config() const { return m_config; }

    static Zone classify(double deviation, double atr, const Configuration& configuration);

    // One result per bar from the first bar at which the mean, ATR, RSI and
    // TSI all have a value to the last; empty when the candles are too few.
    // With the default preset n candles give n − 43 results.
    std::vector<MRIResult> calculate(std::span<const Candle> candles) const;

    // The index for a live price after the candles: the mean takes one EMA step
    // from previousEMA when given (else the EMA of the closes and the price);
    // the ATR is previousATR when given (else the candles' last ATR, or 0); RSI
    // (50 when too few) and TSI read the closes followed by the price. Nothing
    // for fewer than 2 candles.
    std::optional<MRIResult> calculateRealtime(std::span<const Candle> candles, std::optional<double> previousEMA,
                                               std::optional<double> previousATR, double currentPrice,
                                               Clock::Instant now) const;

    // The grade of a result by its zone, confirmed by RSI and TSI (a result
    // without TSI counts as TSI 0). Never neutral.
    static Signal signal(const MRIResult& result, double rsiOversold = 30, double rsiOverbought = 70,
                         double tsiOversold = -25, double tsiOverbought = 25);

    static Crossover detectTSICrossover(const std::optional<TSI::TSIResult>& current,
                                        const std::optional<TSI::TSIResult>& previous);

    // Price–RSI divergence over the last `lookback` results.
    static Crossover detectDivergence(std::span<const MRIResult> results, std::int64_t lookback);

private:
    Configuration m_config;
    EMA m_ema;
    ATR m_atr;
    RSI m_rsi;
    TSI m_tsi;
};

constexpr auto codingEnumeration(MeanReversionIndex::Zone) {
    using Zone = MeanReversionIndex::Zone;
    return Coding::stringEnumeration<Zone>("Zone", {{Zone::greenUpper, "Green Upper"},
                                                    {Zone::greenLower, "Green Lower"},
                                                    {Zone::yellowUpper, "Yellow Upper"},
                                                    {Zone::yellowLower, "Yellow Lower"},
                                                    {Zone::redUpper, "Red Upper"},
                                                    {Zone::redLower, "Red Lower"}});
}

constexpr auto codingEnumeration(MeanReversionIndex::Signal) {
    using Signal = MeanReversionIndex::Signal;
    return Coding::stringEnumeration<Signal>("Signal", {{Signal::strongBuy, "Strong Buy"},
                                                        {Signal::buy, "Buy"},
                                                        {Signal::weakBuy, "Weak Buy"},
                                                        {Signal::neutral, "Neutral"},
                                                        {Signal::weakSell, "Weak Sell"},
                                                        {Signal::sell, "Sell"},
                                                        {Signal::strongSell, "Strong Sell"}});
}

} // namespace MeanReversionCore
