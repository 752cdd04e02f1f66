// The measures of the content card, list row and navigation accessory that
// depend on the theme or the text size rather than on the content.
#pragma once

#include "PeloxDesignSystem/Tokens/DesignTokens.h"

namespace PeloxPatternKit::ContentLayout {

// The card's media sits inside the card's 16-point inset, so its corners
// follow the card's radius less that inset, never below square.
double cardMediaRadius(double cardRadius);

// A list row: side by side with no gap and 16 points either side of the texts,
// or, at the accessibility text sizes, stacked 12 points apart with no inset.
struct RowArrangement {
    bool stacked = false;
    double spacing = 0;
    double textInset = 16;
    bool operator==(const RowArrangement&) const = default;
};
RowArrangement rowArrangement(double textScale);

// The chevron of the navigation accessory: 16 points compact, 24 comfortable,
// in a disc 8 points wider on every side.
double chevronSide(PeloxDesignSystem::DesignDensity density);
inline double chevronDiscSide(PeloxDesignSystem::DesignDensity density) { return chevronSide(density) + 16; }

} // namespace PeloxPatternKit::ContentLayout
