/*
 * Turns a card size into its label, its row height and its number of grid columns. span() looks up
 * the size's width fraction and leaves rounding and limits to spanOfFraction(), so named sizes and
 * free fractions follow one rule.
 */
#include "CardGridKit/CardSize.h"

#include <algorithm>
#include <cmath>

namespace CardGridKit {

std::string_view displayName(CardSize size) {
    switch (size) {
    case CardSize::tile: return "Tile";
    case CardSize::pill: return "Pill";
    case CardSize::small: return "Small";
    case CardSize::medium: return "Medium";
    case CardSize::large: return "Large";
    case CardSize::fullWidth: return "Full Width";
    }
    return "Small";
}

double widthFraction(CardSize size) {
    switch (size) {
    case CardSize::tile: return 1.0 / 12.0;
    case CardSize::pill: return 1.0 / 6.0;
    case CardSize::small: return 1.0 / 3.0;
    case CardSize::medium: return 2.0 / 3.0;
    case CardSize::large:
    case CardSize::fullWidth: return 1.0;
    }
    return 1.0 / 3.0;
}

int heightUnits(CardSize size) {
    return size == CardSize::large || size == CardSize::fullWidth ? 2 : 1;
}

// Column counts below 1 are raised to 1 first, so the upper limit can never fall under the lower
// one. A medium card on 4 columns gives 2.67 and takes 3.
std::int64_t spanOfFraction(double fraction, std::int64_t columns) {
    const std::int64_t c = std::max<std::int64_t>(columns, 1);
    // std::round rounds halves away from zero, as the grid's rule asks.
    const double rounded = std::round(fraction * static_cast<double>(c));
    // The negated test also catches NaN, which must not reach the integer cast. A tile on 4
    // columns gives 0.33, rounds to 0 and still takes 1.
    if (!(rounded > 0)) {
        return 1;
    }
    if (rounded >= static_cast<double>(c)) {
        return c;
    }
    return static_cast<std::int64_t>(rounded);
}

std::int64_t span(CardSize size, std::int64_t columns) {
    return spanOfFraction(widthFraction(size), columns);
}

} // namespace CardGridKit
