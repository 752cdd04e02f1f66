// Light or dark: the appearance a window is drawn in. Adaptive theme colours
// carry one value for each and are resolved against the scheme in force.
#pragma once

namespace PeloxComponents {

enum class ColorScheme { light, dark };

} // namespace PeloxComponents
