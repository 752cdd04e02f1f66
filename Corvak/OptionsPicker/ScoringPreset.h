// The three ready-made sets of scoring weights the config tab offers. A preset
// is never stored: the one shown as chosen is found again from the current
// weights each time (matching), by exact equality of all five weights, so
// moving one weight off a preset's value clears the choice and moving it back
// exactly selects it again.
#pragma once

#include "signals/config/OptionExpressionConfig.h"

#include <QString>

#include <array>
#include <optional>

namespace Corvak {

enum class ScoringPreset { defaultMVP, highLiquidity, lowLiquidity };

inline constexpr std::array<ScoringPreset, 3> allScoringPresets = {
    ScoringPreset::defaultMVP, ScoringPreset::highLiquidity, ScoringPreset::lowLiquidity};

// "defaultMVP", "highLiquidity", "lowLiquidity".
QString rawValue(ScoringPreset preset);
std::optional<ScoringPreset> scoringPresetFromRawValue(const QString& raw);
// "Default", "High liquidity", "Low liquidity" (shown as they are).
QString title(ScoringPreset preset);
const SignalKit::ScoringWeights& weights(ScoringPreset preset);
// The first preset, in case order, whose five weights equal these exactly.
std::optional<ScoringPreset> matchingScoringPreset(const SignalKit::ScoringWeights& weights);

} // namespace Corvak
