/*
 * Assembles strategy presets from a decoded bundle, whose overrides are laid over a base
 * configuration, and from constants: three ready-made configurations and the table of risk
 * profiles below. builtInPresets puts the bundle's presets first and appends the rest;
 * riskProfileConfig reaches the same table by name, so a profile has the same settings by either
 * route. Nothing is kept between calls; only the caller's id source is drawn on.
 */
#include "LiveSimStudioKit/PresetCatalog.h"

namespace LiveSimStudioKit {

namespace {

// Holds just the settings in which the risk profiles may differ; what they share is written out in
// makeRiskProfile. The risk limit is text, which decimalLiteral takes as written; a double could
// not hold 0.002 exactly.
struct RiskProfile {
    const char* name;
    const char* maxRiskPctPerTrade;
    std::int32_t holdCandlesRequired;
    double volumeAccelMultiplier;
    double pullbackFibMin;
    double pullbackFibMax;
    std::int32_t breakoutTimeStopCandles;
    double extensionATRMultiplier;
    bool requiresRejectionCandle;
    double rejectionWickToBodyRatio;
    double stopATRMultiplier;
    std::int32_t meanReversionTimeStopCandles;
    double minBodyATRFraction;
};

// The rows are filled by position, so their values must follow the field order above: two
// exchanged doubles would still compile. The row order is also the display order.
constexpr RiskProfile riskProfiles[] = {
    {"Conservative", "0.002", 2, 1.0, 0.23, 0.62, 10, 1.5, true, 1.5, 1.5, 10, 0.1},
    {"Balanced", "0.005", 1, 0.8, 0.15, 0.75, 15, 1.0, false, 1.0, 1.5, 12, 0.08},
    {"Aggressive", "0.01", 1, 0.6, 0.05, 0.85, 20, 0.7, false, 0.5, 2.0, 15, 0.05},
    {"Test Mode", "0.01", 1, 0.3, 0.01, 0.99, 20, 0.3, false, 0.1, 1.5, 20, 0.05},
};

SignalKit::StrategyConfig makeRiskProfile(const RiskProfile& profile) {
    using SignalKit::KeyLevelType;
    // Settings not touched here keep the defaultMVP values. The two strategy sections below are
    // different: each is built from a fresh struct and assigned whole, so a field left out there
    // takes the struct's own default, not the one from defaultMVP.
    SignalKit::StrategyConfig config = SignalKit::StrategyConfig::defaultMVP();
    config.risk.maxRiskPctPerTrade = SignalKit::decimalLiteral(profile.maxRiskPctPerTrade);

    SignalKit::BreakoutAcceptanceConfig breakout;
    breakout.holdCandlesRequired = profile.holdCandlesRequired;
    breakout.volumeAccelMultiplier = profile.volumeAccelMultiplier;
    breakout.pullbackFibMin = profile.pullbackFibMin;
    breakout.pullbackFibMax = profile.pullbackFibMax;
    breakout.rejectReturnIntoValue = false;
    breakout.allowedLevels = {KeyLevelType::pdh, KeyLevelType::pdl, KeyLevelType::orh, KeyLevelType::orl};
    breakout.timeStopCandles = profile.breakoutTimeStopCandles;
    config.breakoutAcceptance = breakout;

    SignalKit::MeanReversionConfig meanReversion;
    meanReversion.extensionATRMultiplier = profile.extensionATRMultiplier;
    meanReversion.requiresRejectionCandle = profile.requiresRejectionCandle;
    meanReversion.rejectionWickToBodyRatio = profile.rejectionWickToBodyRatio;
    meanReversion.stopATRMultiplier = profile.stopATRMultiplier;
    meanReversion.timeStopCandles = profile.meanReversionTimeStopCandles;
    meanReversion.targets = SignalKit::MeanReversionTargets{SignalKit::MeanReversionTargets::TargetType::mean,
                                                            SignalKit::MeanReversionTargets::TargetType::mean};
    meanReversion.minBodyATRFraction = profile.minBodyATRFraction;
    meanReversion.requireOutsideValueArea = false;
    config.meanReversion = meanReversion;
    return config;
}

} // namespace

std::optional<TierBOptimizationBundle> firstReadableBundle(const std::vector<std::optional<std::string>>& candidates) {
    for (const auto& candidate : candidates) {
        if (!candidate) {
            continue;
        }
        if (auto bundle = decodeTierBBundle(*candidate)) {
            return std::move(*bundle);
        }
    }
    return std::nullopt;
}

std::vector<LiveSimKit::StrategyPreset> bundlePresets(const TierBOptimizationBundle& bundle,
                                                      SignalKit::UuidSource& ids) {
    const SignalKit::StrategyConfig base = bundle.baseConfig.value_or(SignalKit::StrategyConfig::defaultMVP());
    std::vector<LiveSimKit::StrategyPreset> presets;
    // Each result is applied to the same const base, so the overrides of one do not carry into the
    // next. The order of this list is the display order.
    for (const auto* chosen : {&bundle.combined, &bundle.breakout, &bundle.meanReversion}) {
        presets.push_back(LiveSimKit::StrategyPreset{ids.next(), chosen->name, chosen->overrides.applied(base)});
    }
    return presets;
}

std::vector<LiveSimKit::StrategyPreset> builtInPresets(const std::optional<TierBOptimizationBundle>& bundle,
                                                       SignalKit::UuidSource& ids) {
    std::vector<LiveSimKit::StrategyPreset> presets;
    if (bundle) {
        presets = bundlePresets(*bundle, ids);
    }
    presets.push_back({ids.next(), "V12 RECLAIM", SignalKit::StrategyConfig::v12ReclaimChampion()});
    presets.push_back({ids.next(), "V10.3 Quality", SignalKit::StrategyConfig::v10Quality()});
    presets.push_back({ids.next(), "V10.3 Volume", SignalKit::StrategyConfig::v10Volume()});
    for (const auto& profile : riskProfiles) {
        presets.push_back({ids.next(), profile.name, makeRiskProfile(profile)});
    }
    return presets;
}

std::optional<SignalKit::StrategyConfig> riskProfileConfig(const std::string& name) {
    for (const auto& profile : riskProfiles) {
        // Compares the text exactly, so "balanced" finds nothing.
        if (name == profile.name) {
            return makeRiskProfile(profile);
        }
    }
    return std::nullopt;
}

} // namespace LiveSimStudioKit
