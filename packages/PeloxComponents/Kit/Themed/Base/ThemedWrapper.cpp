/*
 * Turns the size and spacing choices of component themes into numbers, font roles and fonts. The
 * theme-dependent look-ups read the ResolvedTheme passed to each call and keep nothing, so a new
 * theme shows at the next call. The font functions first pick a role through one shared switch,
 * then ask the theme for that role's font.
 */
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

namespace PeloxComponents::Kit {

double spacingStepValue(SpacingStep step, const ResolvedTheme& theme) {
    switch (step) {
    case SpacingStep::none:
        return 0;
    case SpacingStep::small:
        return theme.layout().spacingSmall();
    case SpacingStep::medium:
        return theme.layout().spacingMedium();
    case SpacingStep::large:
        return theme.layout().spacingLarge();
    }
    // Reached only by a value outside the enumeration, which adds no spacing.
    return 0;
}

double controlCornerRadius(ControlSize size, const ResolvedTheme& theme) {
    switch (size) {
    case ControlSize::small:
        return theme.corners().small();
    case ControlSize::medium:
        return theme.corners().medium();
    case ControlSize::large:
        return theme.corners().large();
    }
    return theme.corners().medium();
}

namespace {

// The roles come in size order, so the callers differ only in the three they pass; a value outside
// the enumeration gets the medium one.
FontRole wrapperRoleFor(ControlSize size, FontRole small, FontRole medium, FontRole large) {
    switch (size) {
    case ControlSize::small:
        return small;
    case ControlSize::medium:
        return medium;
    case ControlSize::large:
        return large;
    }
    return medium;
}

} // namespace

FontRole controlTitleRole(ControlSize size) {
    return wrapperRoleFor(size, FontRole::footnote, FontRole::body, FontRole::headline);
}

FontRole sizeFontRole(ControlSize size) {
    return wrapperRoleFor(size, FontRole::caption, FontRole::body, FontRole::headline);
}

FontRole controlIconRole(ControlSize size) {
    return wrapperRoleFor(size, FontRole::caption, FontRole::footnote, FontRole::body);
}

QFont controlTitleFont(ControlSize size, const ResolvedTheme& theme) { return theme.font(controlTitleRole(size)); }

QFont sizeFont(ControlSize size, const ResolvedTheme& theme) { return theme.font(sizeFontRole(size)); }

QFont controlIconFont(ControlSize size, const ResolvedTheme& theme) { return theme.font(controlIconRole(size)); }

QMarginsF controlPadding(ControlSize size) {
    switch (size) {
    case ControlSize::small:
        // Left, top, right, bottom: 12 at the sides, 6 above and below.
        return {12, 6, 12, 6};
    case ControlSize::medium:
        return {16, 10, 16, 10};
    case ControlSize::large:
        return {24, 14, 24, 14};
    }
    return {16, 10, 16, 10};
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedWrapper.cpp"
