// The static default values of the settings types that have no presets of
// their own, and the decimal literal helper their initialisers use.
#include "signals/config/BacktestConfig.h"
#include "signals/config/ExecutionConfig.h"
#include "signals/config/MeanReversionConfig.h"
#include "signals/config/RegimeRoutingConfig.h"
#include "signals/config/RiskConfig.h"

#include <stdexcept>
#include <string>

namespace SignalKit {

Coding::Decimal decimalLiteral(std::string_view text) {
    const auto value = Coding::Decimal::parse(text);
    if (!value) {
        // Only reachable through a typo in a literal of this kit's source.
        throw std::invalid_argument("invalid decimal literal: " + std::string(text));
    }
    return *value;
}

const MeanReversionPathClearanceConfig& MeanReversionPathClearanceConfig::defaultMVP() {
    static const MeanReversionPathClearanceConfig value{};
    return value;
}

const MeanReversionConfig& MeanReversionConfig::defaultMVP() {
    static const MeanReversionConfig value{};
    return value;
}

const RegimeRoutingConfig& RegimeRoutingConfig::defaultMVP() {
    static const RegimeRoutingConfig value{};
    return value;
}

const RiskConfig& RiskConfig::defaultMVP() {
    static const RiskConfig value{};
    return value;
}

const ExecutionConfig& ExecutionConfig::defaultMVP() {
    static const ExecutionConfig value{};
    return value;
}

const BacktestConfig& BacktestConfig::defaultMVP() {
    static const BacktestConfig value{};
    return value;
}

} // namespace SignalKit
