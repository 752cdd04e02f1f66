/*
 * Maps layouts to and from their names, sizes the adaptive grid and bounds ratings. Parsing
 * compares against toString, so the two directions cannot disagree.
 */
#include "PeloxPatternKit/Data/OvalynCollectionLayout.h"

#include <algorithm>
#include <cmath>

namespace PeloxPatternKit {

std::string_view toString(OvalynCollectionLayout layout) {
    return layout == OvalynCollectionLayout::row ? "row" : "grid";
}

std::optional<OvalynCollectionLayout> ovalynCollectionLayoutFromString(std::string_view raw) {
    for (OvalynCollectionLayout layout : allOvalynCollectionLayouts) {
        if (toString(layout) == raw) {
            return layout;
        }
    }
    return std::nullopt;
}

double collectionSpacing(PeloxDesignSystem::DesignDensity density) {
    return density == PeloxDesignSystem::DesignDensity::compact ? 12 : 16;
}

CollectionGrid collectionGrid(double width, double minimumWidth, double spacing) {
    // An unusable width gives one column of width 0, so the division below never sees it.
    if (!std::isfinite(width) || width <= 0) {
        return {1, 0};
    }
    int columns = 1;
    // Width 500, minimum 150 and spacing 16 give 516 / 166, about 3.1, so 3 columns, each (500 -
    // 32) / 3 = 156 wide.
    if (minimumWidth > 0) {
        // n columns fit when n × minimum + (n − 1) × spacing ≤ width.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing) / (minimumWidth + spacing))));
    }
    return {columns, (width - (columns - 1) * spacing) / columns};
}

int clampRating(int value) {
    return std::clamp(value, 0, ratingStarCount);
}

} // namespace PeloxPatternKit
