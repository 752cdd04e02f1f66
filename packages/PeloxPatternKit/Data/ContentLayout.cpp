/*
 * Works out card, row and chevron measures as pure functions of their arguments.
 */
#include "PeloxPatternKit/Data/ContentLayout.h"

#include "PeloxPatternKit/Data/TextSizeCategory.h"

#include <algorithm>

namespace PeloxPatternKit::ContentLayout {

// A card radius of 20 gives 4; a radius of 10 would give -6 and is raised to 0.
double cardMediaRadius(double cardRadius) {
    return std::max(cardRadius - 16, 0.0);
}

RowArrangement rowArrangement(double textScale) {
    if (isAccessibilityTextScale(textScale)) {
        return {true, 12, 0};
    }
    return {false, 0, 16};
}

double chevronSide(PeloxDesignSystem::DesignDensity density) {
    return density == PeloxDesignSystem::DesignDensity::compact ? 16 : 24;
}

} // namespace PeloxPatternKit::ContentLayout
