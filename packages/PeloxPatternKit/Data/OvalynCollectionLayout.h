// The design kit's collection and rating rules. A collection lays cells out in
// one horizontally scrolling row of fixed-width cells or in an adaptive grid
// that fits as many columns of at least the minimum width as the width allows
// and shares what is left among them; the gaps follow the density. A rating is
// a whole score from 0 to 5, shown as five stars filled up to the score.
#pragma once

#include "PeloxDesignSystem/Tokens/DesignTokens.h"

#include <array>
#include <optional>
#include <string_view>

namespace PeloxPatternKit {

enum class OvalynCollectionLayout { row, grid };
inline constexpr std::array<OvalynCollectionLayout, 2> allOvalynCollectionLayouts{OvalynCollectionLayout::row,
                                                                                  OvalynCollectionLayout::grid};

std::string_view toString(OvalynCollectionLayout layout);
std::optional<OvalynCollectionLayout> ovalynCollectionLayoutFromString(std::string_view raw);

// 12 points compact, 16 comfortable: between cells and between grid rows.
double collectionSpacing(PeloxDesignSystem::DesignDensity density);

struct CollectionGrid {
    int columns = 1;
    double columnWidth = 0;
    bool operator==(const CollectionGrid&) const = default;
};

// The columns of an adaptive grid `width` wide: at least one, each at least
// `minimumWidth` unless the width itself is narrower, sharing the leftover.
CollectionGrid collectionGrid(double width, double minimumWidth, double spacing);

inline constexpr int ratingStarCount = 5;
// Negative scores become 0, scores above 5 become 5.
int clampRating(int value);
// Whether the star at `index` (0 to 4) counts toward the score.
inline bool isRatingStarFilled(int value, int index) { return index < clampRating(value); }

} // namespace PeloxPatternKit
