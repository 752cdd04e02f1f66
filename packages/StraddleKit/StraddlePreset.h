// The three named configurations the configuration screen offers. Applying a
// preset replaces every field, the modes and the ATR period included, so a
// preset always means the same run. The standard preset is the default
// configuration itself.
#pragma once

#include "StraddleKit/StraddleConfig.h"

#include <optional>

namespace StraddleKit {

enum class StraddlePreset { standard, conservative, aggressive };

constexpr auto codingEnumeration(StraddlePreset) {
    return Coding::stringEnumeration<StraddlePreset>("StraddlePreset",
                                                     {{StraddlePreset::standard, "standard"},
                                                      {StraddlePreset::conservative, "conservative"},
                                                      {StraddlePreset::aggressive, "aggressive"}});
}

StraddleConfig presetConfig(StraddlePreset preset);

// The preset whose configuration equals `config`, or none for custom settings.
std::optional<StraddlePreset> matchingPreset(const StraddleConfig& config);

} // namespace StraddleKit
