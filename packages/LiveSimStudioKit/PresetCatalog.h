// The strategy presets the studio offers, in display order: the three
// presets of a readable tier-B bundle (combined, breakout, mean reversion),
// then the seven built into the program: "V12 RECLAIM", "V10.3 Quality",
// "V10.3 Volume", "Conservative", "Balanced", "Aggressive" and "Test Mode".
//
// Every call draws new ids from the given source, so a preset's name is its
// only handle that lasts across launches. The bundle comes from the first of
// the user's file and the application's default that decodes; the two are
// never merged, and a bundle that cannot be read only means no bundle
// presets.
#pragma once

#include "LiveSimKit/engine/StrategyPreset.h"
#include "LiveSimStudioKit/TierBOptimizationBundle.h"
#include "signals/signal/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

// The first candidate that decodes as a bundle; none when none does.
std::optional<TierBOptimizationBundle> firstReadableBundle(const std::vector<std::optional<std::string>>& candidates);

// The bundle's presets: its base configuration (the default one when it has
// none) with each chosen result's overrides, named as stored.
std::vector<LiveSimKit::StrategyPreset> bundlePresets(const TierBOptimizationBundle& bundle,
                                                      SignalKit::UuidSource& ids);

std::vector<LiveSimKit::StrategyPreset> builtInPresets(const std::optional<TierBOptimizationBundle>& bundle,
                                                       SignalKit::UuidSource& ids);

// The configuration of one of the four risk profiles ("Conservative",
// "Balanced", "Aggressive", "Test Mode"); none for any other name.
std::optional<SignalKit::StrategyConfig> riskProfileConfig(const std::string& name);

} // namespace LiveSimStudioKit
