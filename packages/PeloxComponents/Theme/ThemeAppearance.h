// The user's appearance settings as a theme applies them: a font scale factor
// and the secondary-text contrast boost. No range check is made on the scale.
#pragma once

namespace PeloxComponents {

struct ThemeAppearance {
    double fontScale = 1.0;
    bool secondaryTextContrastBoost = false;

    // Font scale 1.0, boost off: the appearance of a theme that was not adjusted.
    static constexpr ThemeAppearance unchanged() { return {}; }
    static constexpr ThemeAppearance standard() { return {}; }

    bool operator==(const ThemeAppearance&) const = default;
};

} // namespace PeloxComponents
