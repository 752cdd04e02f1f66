#include "Corvak/OptionsPicker/ScoringPreset.h"

namespace Corvak {

QString rawValue(ScoringPreset preset) {
    switch (preset) {
    case ScoringPreset::defaultMVP:
        return QStringLiteral("defaultMVP");
    case ScoringPreset::highLiquidity:
        return QStringLiteral("highLiquidity");
    case ScoringPreset::lowLiquidity:
        return QStringLiteral("lowLiquidity");
    }
    return {};
}

std::optional<ScoringPreset> scoringPresetFromRawValue(const QString& raw) {
    for (const auto preset : allScoringPresets)
        if (rawValue(preset) == raw)
            return preset;
    return std::nullopt;
}

QString title(ScoringPreset preset) {
    switch (preset) {
    case ScoringPreset::defaultMVP:
        return QStringLiteral("Default");
    case ScoringPreset::highLiquidity:
        return QStringLiteral("High liquidity");
    case ScoringPreset::lowLiquidity:
        return QStringLiteral("Low liquidity");
    }
    return {};
}

const SignalKit::ScoringWeights& weights(ScoringPreset preset) {
    switch (preset) {
    case ScoringPreset::highLiquidity:
        return SignalKit::ScoringWeights::highLiquidity();
    case ScoringPreset::lowLiquidity:
        return SignalKit::ScoringWeights::lowLiquidity();
    case ScoringPreset::defaultMVP:
        break;
    }
    return SignalKit::ScoringWeights::defaultMVP();
}

std::optional<ScoringPreset> matchingScoringPreset(const SignalKit::ScoringWeights& candidate) {
    for (const auto preset : allScoringPresets)
        if (weights(preset) == candidate)
            return preset;
    return std::nullopt;
}

} // namespace Corvak
