// The platform's named colours, as the theme contract's defaults and the
// platform design constants use them. Each follows the light and dark
// appearance with the desktop's standard values; Corvak draws them itself, so
// the values are fixed here rather than asked of a platform.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"

namespace PeloxComponents::SystemColors {

// Window and content surfaces.
ThemeColor windowBackground();
ThemeColor underPageBackground();
ThemeColor controlBackground();
ThemeColor textBackground();
ThemeColor systemBackground();
ThemeColor secondarySystemBackground();
ThemeColor tertiarySystemBackground();
ThemeColor systemGroupedBackground();
ThemeColor secondarySystemGroupedBackground();
ThemeColor tertiarySystemGroupedBackground();
ThemeColor selectedContentBackground();
ThemeColor unemphasizedSelectedContentBackground();
ThemeColor selectedTextBackground();
ThemeColor unemphasizedSelectedTextBackground();
ThemeColor alternatingContentBackground();

// Text and lines.
ThemeColor label();
ThemeColor secondaryLabel();
ThemeColor tertiaryLabel();
ThemeColor quaternaryLabel();
ThemeColor placeholderText();
ThemeColor separator();
ThemeColor opaqueSeparator();
ThemeColor grid();
ThemeColor link();
ThemeColor headerText();
ThemeColor windowFrameText();
ThemeColor unemphasizedSelectedText();

// Controls.
ThemeColor control();
ThemeColor controlText();
ThemeColor selectedControl();
ThemeColor selectedControlText();
ThemeColor disabledControlText();
ThemeColor alternateSelectedControlText();
ThemeColor selectedMenuItemText();
ThemeColor controlAccent();
ThemeColor findHighlight();
ThemeColor highlight();
ThemeColor keyboardFocusIndicator();
ThemeColor shadow();
ThemeColor systemFill();
ThemeColor secondarySystemFill();
ThemeColor tertiarySystemFill();
ThemeColor quaternarySystemFill();

// The system palette.
ThemeColor red();
ThemeColor orange();
ThemeColor yellow();
ThemeColor green();
ThemeColor mint();
ThemeColor teal();
ThemeColor cyan();
ThemeColor blue();
ThemeColor indigo();
ThemeColor purple();
ThemeColor pink();
ThemeColor brown();
ThemeColor gray();

// The application's accent colour.
ThemeColor accent();

} // namespace PeloxComponents::SystemColors
