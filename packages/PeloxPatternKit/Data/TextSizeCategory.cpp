/*
 * Maps a text scale to the nearest step by a linear search over body sizes, whose positions must
 * match the enumerators because the index is cast to one.
 */
#include "PeloxPatternKit/Data/TextSizeCategory.h"

#include <cmath>
#include <cstddef>

namespace PeloxPatternKit {

namespace {
// Body sizes of the steps, in points, in the order of the enumeration.
constexpr std::array<double, 12> bodySizes{14, 15, 16, 17, 19, 21, 23, 28, 33, 40, 47, 53};
constexpr double standardBody = 17;
} // namespace

TextSizeCategory textSizeCategory(double textScale) {
    if (!std::isfinite(textScale)) {
        return TextSizeCategory::large;
    }
    const double body = standardBody * textScale;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < bodySizes.size(); ++i) {
        // The strict comparison leaves a tie with the smaller step: a body of 18 stays at 17, not
        // 19.
        if (std::abs(bodySizes[i] - body) < std::abs(bodySizes[nearest] - body)) {
            nearest = i;
        }
    }
    return static_cast<TextSizeCategory>(nearest);
}

bool isAccessibilitySize(TextSizeCategory size) {
    // Relies on the accessibility steps being declared last.
    return size >= TextSizeCategory::accessibility1;
}

} // namespace PeloxPatternKit
