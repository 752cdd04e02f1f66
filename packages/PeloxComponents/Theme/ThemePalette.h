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

// The fill of a selected row in an item view whose rows are widgets drawing
// their own text in the theme's text colours: brandPrimary at a fifth of its
// strength over the view's base (inputBackground), so that text stays
// readable on the selected row in light and dark themes alike.
QColor softSelectionColor(const ResolvedTheme& theme);

} // namespace PeloxComponents
