#include "StraddleKit/StraddlePreset.h"

namespace StraddleKit {

StraddleConfig presetConfig(StraddlePreset preset) {
    StraddleConfig config;
    switch (preset) {
    case StraddlePreset::standard:
        break;
    case StraddlePreset::conservative:
        config.confirmBars = 3;
        config.noExitFirstBars = 2;
        config.invalidationPct = 0.01;
        config.atrMultInvalidation = 1.2;
        config.trailFromPeakPct = 0.01;
        config.trailFromTroughPct = 0.01;
        config.meanRevertBandPct = 0.003;
        config.atrToIVMultiplier = 0.6;
        config.dteAtEntry = 45;
        config.thetaDecayRate = 0.02;
        config.contractsPerLeg = 5;
        config.maxPremiumPct = 0.3;
        break;
    case StraddlePreset::aggressive:
        config.confirmBars = 1;
        config.noExitFirstBars = 0;
        config.invalidationPct = 0.004;
        config.atrMultInvalidation = 0.5;
        config.trailFromPeakPct = 0.004;
        config.trailFromTroughPct = 0.004;
        config.meanRevertBandPct = 0.001;
        config.atrToIVMultiplier = 1.0;
        config.dteAtEntry = 21;
        config.thetaDecayRate = 0.04;
        config.contractsPerLeg = 20;
        config.maxPremiumPct = 0.6;
        break;
    }
    return config;
}

std::optional<StraddlePreset> matchingPreset(const StraddleConfig& config) {
    for (const auto preset : Coding::allCases<StraddlePreset>()) {
        if (presetConfig(preset) == config) {
            return preset;
        }
    }
    return std::nullopt;
}

} // namespace StraddleKit
