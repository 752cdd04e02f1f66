// The palette through which standard Qt widgets follow a resolved theme.
//
// Roles: Window primaryBackground; WindowText, Text and ButtonText
// primaryText; Base inputBackground; AlternateBase secondaryBackground;
// Button the button fill (below); PlaceholderText placeholderText; Highlight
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

// The face of a plain button or a combo box: buttonSecondary over the window
// background, moved towards the window as far as it takes for primaryText
// to read on it at 7 to 1 (the WCAG AAA contrast for text), so a theme's
// mid-grey fill never becomes a pale slab under white text in the dark
// scheme. A fill that already reads stays as it is.
QColor buttonFill(const ResolvedTheme& theme);
// The same rule for any fill, text and window, for callers and tests that
// hold the colours themselves.
QColor readableFill(const QColor& fill, const QColor& text, const QColor& window);
// WCAG 2 contrast ratio of two colours, each taken as opaque.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace PeloxComponents
