// The three canonical bricks of the grid's layout vocabulary: a Sixth (one
// sixth of a row), a Regular (one third) and a Full row. At a well-chosen
// column count two Sixths take exactly the room of one Regular, so rows built
// from bricks close without holes. Each brick has a canonical card size (pill,
// small, large); tile and medium are no brick at all.
#pragma once

#include "CardGridKit/CardSize.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

namespace CardGridKit {

enum class CardBrick { sixth, regular, full };

constexpr auto codingEnumeration(CardBrick) {
    return Coding::stringEnumeration<CardBrick>(
        "CardBrick", {{CardBrick::sixth, "sixth"}, {CardBrick::regular, "regular"}, {CardBrick::full, "full"}});
}

inline constexpr std::array<CardBrick, 3> allCardBricks = {CardBrick::sixth, CardBrick::regular, CardBrick::full};

// "Sixth", "Regular", "Full-row".
std::string_view displayName(CardBrick brick);
// pill, small, large.
CardSize canonicalSize(CardBrick brick);
double widthFraction(CardBrick brick);
int heightUnits(CardBrick brick);
std::int64_t span(CardBrick brick, std::int64_t columns);
// {6, 12}.
const std::set<std::int64_t>& recommendedColumnCounts();
// False below 1 column; otherwise true exactly when two Sixth spans make one Regular span.
bool satisfiesPackingGuarantee(std::int64_t columns);

// The brick of a size: pill Sixth, small Regular, large and fullWidth Full.
std::optional<CardBrick> brick(CardSize size);
bool isCanonical(CardSize size);
bool isSixthBrick(CardSize size);

} // namespace CardGridKit
