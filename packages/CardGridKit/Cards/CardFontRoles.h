// The nine fixed-size fonts the dashboard cards write with, each the theme
// font role of the same size and weight (scaled with the theme like every
// role). Cards name these, never the roles behind them, so a change of mind
// is one line here.
//
//   card font     size  weight    theme role
//   largeAmount   22    bold      statDisplaySmall (rounded)
//   gaugeFigure   24    bold      statValueMedium
//   rowTitle      14    regular   bodyMedium
//   detailsText   12    regular   bodySmall
//   chipLabel     11    semibold  chipLabel
//   chipSymbol    11    regular   chipLabelRegular
//   metaText      10    regular   metadata
//   metaLabel     10    semibold  metadataEmphasized
//   microLabel     8    semibold  microChip (the theme's own microLabel is 9 points)
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

namespace CardGridCards::CardFont {

using PeloxComponents::FontRole;

inline constexpr FontRole largeAmount = FontRole::statDisplaySmall;
inline constexpr FontRole gaugeFigure = FontRole::statValueMedium;
inline constexpr FontRole rowTitle = FontRole::bodyMedium;
inline constexpr FontRole detailsText = FontRole::bodySmall;
inline constexpr FontRole chipLabel = FontRole::chipLabel;
inline constexpr FontRole chipSymbol = FontRole::chipLabelRegular;
inline constexpr FontRole metaText = FontRole::metadata;
inline constexpr FontRole metaLabel = FontRole::metadataEmphasized;
inline constexpr FontRole microLabel = FontRole::microChip;

} // namespace CardGridCards::CardFont
