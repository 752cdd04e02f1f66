// The settings of a mean-reversion back-test. Saved as JSON with a back-test
// run: an object with exactly these eleven keys, every one required; extra keys
// are ignored.
//
// Fractions throughout: riskPerTrade 0.02 puts two percent of equity at risk,
// commission and slippage are fractions of a price. takeProfitATR of 0 or less
// means no profit target.
#pragma once

#include "platform/Coding/Field.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace MeanReversionCore {

struct BacktestConfiguration {
    double initialCapital = 100'000;
    double riskPerTrade = 0.02;
    double stopLossATR = 2.0;
    double takeProfitATR = 0;
    std::int64_t maxHoldingDays = 10;
    double commission = 0.001;
    double slippage = 0.0005;
    bool requireRSIConfirmation = true;
    bool requireTSIConfirmation = false;
    double minSignalStrength = 0.5;
    bool allowShorts = true;

    static BacktestConfiguration defaultPreset() { return {}; }
    static BacktestConfiguration conservativePreset() {
        return {100'000, 0.01, 2.5, 0, 15, 0.001, 0.0005, true, true, 0.8, false};
    }
    static BacktestConfiguration aggressivePreset() {
        return {100'000, 0.03, 1.5, 0, 5, 0.001, 0.0005, false, false, 0.3, true};
    }

    bool operator==(const BacktestConfiguration&) const = default;

    static constexpr std::string_view codingTypeName = "BacktestConfiguration";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("initialCapital", &BacktestConfiguration::initialCapital),
        Coding::field("riskPerTrade", &BacktestConfiguration::riskPerTrade),
        Coding::field("stopLossATR", &BacktestConfiguration::stopLossATR),
        Coding::field("takeProfitATR", &BacktestConfiguration::takeProfitATR),
        Coding::field("maxHoldingDays", &BacktestConfiguration::maxHoldingDays),
        Coding::field("commission", &BacktestConfiguration::commission),
        Coding::field("slippage", &BacktestConfiguration::slippage),
        Coding::field("requireRSIConfirmation", &BacktestConfiguration::requireRSIConfirmation),
        Coding::field("requireTSIConfirmation", &BacktestConfiguration::requireTSIConfirmation),
        Coding::field("minSignalStrength", &BacktestConfiguration::minSignalStrength),
        Coding::field("allowShorts", &BacktestConfiguration::allowShorts));
};

} // namespace MeanReversionCore
