// The six sizes a card can take and how much of the grid each one claims: a
// share of the grid's width (widthFraction) and a height in row units. A size
// travels as its raw value text ("tile" … "fullWidth"), which is what saved
// layouts hold; construction from a text is exact and case-sensitive.
//
// span(columns) turns the width share into whole columns: the fraction times
// the column count, rounded half away from zero, kept between 1 and the count.
// The packing engine may widen that span for a card's minimum content width.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace CardGridKit {

enum class CardSize { tile, pill, small, medium, large, fullWidth };

constexpr auto codingEnumeration(CardSize) {
    return Coding::stringEnumeration<CardSize>("CardSize", {{CardSize::tile, "tile"},
                                                            {CardSize::pill, "pill"},
                                                            {CardSize::small, "small"},
                                                            {CardSize::medium, "medium"},
                                                            {CardSize::large, "large"},
                                                            {CardSize::fullWidth, "fullWidth"}});
}

inline constexpr std::array<CardSize, 6> allCardSizes = {CardSize::tile,   CardSize::pill,  CardSize::small,
                                                         CardSize::medium, CardSize::large, CardSize::fullWidth};

// Raw values go through Coding::toString and Coding::fromString (exact match).
// "Tile", "Pill", "Small", "Medium", "Large", "Full Width".
std::string_view displayName(CardSize size);
// 1/12, 1/6, 1/3, 2/3, 1, 1.
double widthFraction(CardSize size);
// 2 for large and fullWidth, 1 for the others.
int heightUnits(CardSize size);
// The columns the size covers at `columns` (below 1 counts as 1).
std::int64_t span(CardSize size, std::int64_t columns);
// The span of any width fraction, by the same rule; the conformance bricks use it too.
std::int64_t spanOfFraction(double fraction, std::int64_t columns);

} // namespace CardGridKit
