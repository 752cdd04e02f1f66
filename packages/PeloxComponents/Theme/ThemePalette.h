// The palette through which standard Qt widgets follow a resolved theme.
//
// Roles: Window primaryBackground; WindowText, Text and ButtonText
// primaryText; Base inputBackground; AlternateBase secondaryBackground;
// Button buttonSecondary; PlaceholderText placeholderText; Highlight
// brandPrimary; HighlightedText and BrightText onBrandPrimary; Link and
// LinkVisited link; ToolTipBase secondaryBackground; ToolTipText primaryText;
// Light tertiaryBackground; Midlight secondaryBackground; Mid separator; Dark
// inputBorder. The disabled group writes its texts in tertiaryText.
#pragma once

#include <QPalette>

namespace PeloxComponents {

class ResolvedTheme;

QPalette themePalette(const ResolvedTheme& theme);

} // namespace PeloxComponents
