// The three sizes of the design kit's text label, each fixing a text role and
// the tracking that goes with it. The raw values are the stored strings;
// anything else is no size.
#pragma once

#include "PeloxDesignSystem/Tokens/DesignTokens.h"

#include <array>
#include <optional>
#include <string_view>

namespace PeloxDesignSystem {

enum class OvalynLabelSize { large, medium, small };

inline constexpr std::array<OvalynLabelSize, 3> allOvalynLabelSizes{OvalynLabelSize::large, OvalynLabelSize::medium,
                                                                    OvalynLabelSize::small};

std::string_view toString(OvalynLabelSize size);
std::optional<OvalynLabelSize> ovalynLabelSizeFromString(std::string_view raw);
DesignTypographyRole role(OvalynLabelSize size);
double tracking(OvalynLabelSize size);

} // namespace PeloxDesignSystem
