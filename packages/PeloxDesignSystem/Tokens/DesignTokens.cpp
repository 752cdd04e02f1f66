/*
 * Maps typography roles, text styles and densities to fixed sizes through switches and positional
 * tables. Callers pass the density in each time, so there is no state and the same arguments give
 * the same values.
 */
#include "PeloxDesignSystem/Tokens/DesignTokens.h"

namespace PeloxDesignSystem {

using Role = DesignTypographyRole;

// The roles named title and headline are not headings here.
bool isHeading(DesignTypographyRole role) {
    return role == Role::pageTitle || role == Role::sectionTitle;
}

double pointSize(DesignTypographyRole role, DesignDensity density) {
    const bool compact = density == DesignDensity::compact;
    switch (role) {
    case Role::display: return compact ? 28 : 40;
    case Role::title: return compact ? 20 : 24;
    case Role::headline: return compact ? 16 : 20;
    case Role::body: return compact ? 13 : 14;
    case Role::caption: return compact ? 11 : 12;
    case Role::action: return compact ? 13 : 16;
    case Role::pageTitle: return compact ? 26 : 32;
    case Role::sectionTitle: return compact ? 18 : 20;
    }
    // Reached only by a value outside the enumerators; leaving out a default label lets compilers
    // warn when a new role has no case.
    return 13;
}

DesignTextStyle textStyle(DesignTypographyRole role, DesignDensity density) {
    switch (role) {
    case Role::display:
    case Role::pageTitle: return DesignTextStyle::largeTitle;
    case Role::title: return DesignTextStyle::title2;
    case Role::headline: return DesignTextStyle::headline;
    case Role::body:
    case Role::action: return DesignTextStyle::body;
    case Role::caption: return DesignTextStyle::caption;
    // The two scales move in opposite directions: compact lowers the custom face from 20 to 18,
    // but raises the default text style size from 15 (title3) to 17 (title2).
    case Role::sectionTitle:
        return density == DesignDensity::compact ? DesignTextStyle::title2 : DesignTextStyle::title3;
    }
    return DesignTextStyle::body;
}

double defaultPointSize(DesignTextStyle style) {
    // The desktop's text styles at the standard text size.
    switch (style) {
    case DesignTextStyle::largeTitle: return 26;
    case DesignTextStyle::title: return 22;
    case DesignTextStyle::title2: return 17;
    case DesignTextStyle::title3: return 15;
    case DesignTextStyle::headline: return 13;
    case DesignTextStyle::body: return 13;
    case DesignTextStyle::callout: return 12;
    case DesignTextStyle::subheadline: return 11;
    case DesignTextStyle::footnote: return 10;
    case DesignTextStyle::caption: return 10;
    }
    return 13;
}

DesignLayout DesignLayout::forDensity(DesignDensity density) {
    if (density == DesignDensity::compact) {
        // Values follow the field order in DesignLayout, each column as min, ideal, max, so
        // reordering the fields would silently shift them. Compact isn't smaller throughout: its
        // page margin is 24 against 20.
        return {{240, 260, 300}, {240, 280, 340}, 1200, 240, 24, 28, 10};
    }
    return {{344, 344, 420}, {280, 320, 400}, 1200, 340, 20, 32, 12};
}

WidgetMetrics WidgetMetrics::forDensity(DesignDensity density) {
    if (density == DesignDensity::compact) {
        // Fifteen values in the declared order of WidgetMetrics. A new field needs a value at the
        // same position in both rows; one left off the end would stay 0.
        return {36, 32, 28, 22, 24, 8, 12, 4, 24, 36, 8, 22, 22, 18, 16};
    }
    return {48, 44, 36, 28, 32, 12, 16, 6, 36, 52, 12, 30, 26, 24, 20};
}

} // namespace PeloxDesignSystem
