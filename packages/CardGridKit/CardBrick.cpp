/*
 * Ties each brick to its name and canonical size, and sizes back to bricks. Width, height and span
 * are looked up through the canonical size, so a brick's measures follow any change to the
 * CardSize functions. The way back is not an exact inverse: fullWidth maps to the full brick,
 * whose canonical size is large.
 */
#include "CardGridKit/CardBrick.h"

namespace CardGridKit {

std::string_view displayName(CardBrick brick) {
    switch (brick) {
    case CardBrick::sixth: return "Sixth";
    case CardBrick::regular: return "Regular";
    case CardBrick::full: return "Full-row";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Regular";
}

CardSize canonicalSize(CardBrick brick) {
    switch (brick) {
    case CardBrick::sixth: return CardSize::pill;
    case CardBrick::regular: return CardSize::small;
    case CardBrick::full: return CardSize::large;
    }
    return CardSize::small;
}

double widthFraction(CardBrick brick) {
    return widthFraction(canonicalSize(brick));
}

int heightUnits(CardBrick brick) {
    return heightUnits(canonicalSize(brick));
}

std::int64_t span(CardBrick brick, std::int64_t columns) {
    return span(canonicalSize(brick), columns);
}

const std::set<std::int64_t>& recommendedColumnCounts() {
    static const std::set<std::int64_t> counts = {6, 12};
    return counts;
}

bool satisfiesPackingGuarantee(std::int64_t columns) {
    // The range test comes first, so span is not called for counts below 1.
    return columns >= 1 && 2 * span(CardBrick::sixth, columns) == span(CardBrick::regular, columns);
}

std::optional<CardBrick> brick(CardSize size) {
    switch (size) {
    case CardSize::pill: return CardBrick::sixth;
    case CardSize::small: return CardBrick::regular;
    case CardSize::large:
    case CardSize::fullWidth: return CardBrick::full;
    case CardSize::tile:
    case CardSize::medium: return std::nullopt;
    }
    return std::nullopt;
}

bool isCanonical(CardSize size) {
    return brick(size).has_value();
}

bool isSixthBrick(CardSize size) {
    return brick(size) == CardBrick::sixth;
}

} // namespace CardGridKit
