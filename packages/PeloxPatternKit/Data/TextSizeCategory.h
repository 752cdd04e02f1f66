// The user's text size as the named steps the pattern components switch their
// arrangement on. The application keeps the text size as a scale of the body
// text (1.0 is the standard size); the steps are the platform's dynamic type
// sizes, from extra small to the five accessibility sizes, each known by its
// body size at the standard scale of 17 points. A scale falls on the step
// whose body size is nearest to 17 × scale.
#pragma once

#include <array>

namespace PeloxPatternKit {

enum class TextSizeCategory {
    xSmall,
    small,
    medium,
    large,
    xLarge,
    xxLarge,
    xxxLarge,
    accessibility1,
    accessibility2,
    accessibility3,
    accessibility4,
    accessibility5,
};

TextSizeCategory textSizeCategory(double textScale);
// The five accessibility sizes, at which rows turn into columns.
bool isAccessibilitySize(TextSizeCategory size);
inline bool isAccessibilityTextScale(double textScale) { return isAccessibilitySize(textSizeCategory(textScale)); }

} // namespace PeloxPatternKit
