#include "LiveSimStudioKit/StudioInputs.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace LiveSimStudioKit {

namespace {

std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<SignalKit::Uuid> inDisplayOrder(const std::vector<SignalKit::Uuid>& ids,
                                            const std::vector<LiveSimKit::StrategyPreset>& presets) {
    std::vector<SignalKit::Uuid> ordered;
    for (const auto& preset : presets) {
        if (std::find(ids.begin(), ids.end(), preset.id) != ids.end() &&
            std::find(ordered.begin(), ordered.end(), preset.id) == ordered.end()) {
            ordered.push_back(preset.id);
        }
    }
    return ordered;
}

std::vector<SignalKit::Uuid> presetIDsMatchingNames(const std::vector<std::string>& names,
                                                    const std::vector<LiveSimKit::StrategyPreset>& presets) {
    std::map<std::string, SignalKit::Uuid> byName;
    for (const auto& preset : presets) {
        byName.emplace(lowerCased(preset.name), preset.id);
    }
    std::vector<SignalKit::Uuid> ids;
    for (const auto& name : names) {
        const auto found = byName.find(lowerCased(name));
        if (found != byName.end()) {
            ids.push_back(found->second);
        }
    }
    return ids;
}

SignalKit::RiskConfig makeRiskSettings(const SignalKit::RiskConfig& templateRisk, const StudioInputs& inputs) {
    SignalKit::RiskConfig risk;
    risk.accountEquity = Coding::Decimal::fromDouble(inputs.startingCapital).value_or(Coding::Decimal::fromInt64(0));
    risk.maxRiskPctPerTrade =
        Coding::Decimal::fromDouble(inputs.riskPerTrade / 100.0).value_or(Coding::Decimal::fromInt64(0));
    risk.minContracts = static_cast<std::int32_t>(inputs.minContracts);
    risk.maxContracts = static_cast<std::int32_t>(inputs.maxContracts);
    risk.target1RR = templateRisk.target1RR;
    risk.target2RR = templateRisk.target2RR;
    return risk;
}

StudioInputs withPresetDefaults(StudioInputs inputs, const LiveSimKit::StrategyPreset& preset) {
    const auto& risk = preset.config.risk;
    inputs.startingCapital = risk.accountEquity.toDouble();
    inputs.riskPerTrade = risk.maxRiskPctPerTrade.toDouble() * 100.0;
    if (risk.minContracts) {
        inputs.minContracts = *risk.minContracts;
    }
    if (risk.maxContracts) {
        inputs.maxContracts = *risk.maxContracts;
    }
    inputs.timeframe = preset.config.execution.timeframe;
    return inputs;
}

SignalKit::StrategyConfig withPathClearanceSwitch(SignalKit::StrategyConfig config, bool enabled) {
    if (enabled) {
        config.meanReversion.pathClearance.enabled = true;
    }
    return config;
}

} // namespace LiveSimStudioKit
