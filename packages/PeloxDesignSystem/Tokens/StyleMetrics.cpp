/*
 * Maps control state, density and size to plain numbers, glyph names and text roles. The functions
 * work from their arguments and constants alone, so they share no state and need no call order.
 * Two of them feed others: isCompactControlSize picks the chevron's side, and roleTracking
 * supplies the tracking of a text label.
 */
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

namespace PeloxDesignSystem {

bool isCompactControlSize(ControlSize size) {
    return size == ControlSize::mini || size == ControlSize::small;
}

double cardButtonOpacity(bool enabled, bool pressed) {
    if (!enabled) {
        return disabledButtonOpacity;
    }
    return pressed ? 0.78 : 1.0;
}

double listAccessoryOpacity(bool enabled, bool pressed) {
    if (!enabled) {
        return disabledButtonOpacity;
    }
    return pressed ? 0.7 : 1.0;
}

// Density touches only the vertical inset, content both. A comfortable icon gets 8 by 8 and
// comfortable text 12 by 10, while compact gives both kinds 6 vertically.
StyleInsets listAccessoryInsets(ListAccessoryContent content, DesignDensity density) {
    const bool icon = content == ListAccessoryContent::icon;
    const double vertical = density == DesignDensity::compact ? 6 : (icon ? 8 : 10);
    return {icon ? 8.0 : 12.0, vertical};
}

double selectionCheckmarkSide(DesignDensity density) {
    return density == DesignDensity::compact ? 16 : 24;
}

bool textFieldShowsTitle(bool focused, bool hasValue) {
    return focused || hasValue;
}

// Insets apply per edge, so a shown title frees twice the difference: 8 points in compact (10 to
// 6), 16 in comfortable (18 to 10).
StyleInsets textFieldInsets(DesignDensity density, bool titleShown) {
    if (density == DesignDensity::compact) {
        return {14, titleShown ? 6.0 : 10.0};
    }
    return {20, titleShown ? 10.0 : 18.0};
}

double textFieldCornerRadius(DesignDensity density, double controlRadius) {
    return density == DesignDensity::compact ? controlRadius : 30;
}

StyleInsets searchFieldInsets(DesignDensity density, bool hasClearButton) {
    if (density == DesignDensity::compact) {
        return {14, hasClearButton ? 4.0 : 8.0};
    }
    return {14, hasClearButton ? 10.0 : 14.0};
}

// The tint follows focus alone: contrast without focus gives width 1.5 with inputTint false.
FocusBorder focusBorder(bool focused, bool increasedContrast, bool previewContrast) {
    const bool shows = focused || increasedContrast || previewContrast;
    return {shows ? 1.5 : 0.0, focused};
}

std::string chevronGlyphName(bool expanded, bool compact) {
    std::string name = "OvalynChevron";
    name += expanded ? "Up" : "Down";
    if (compact) {
        name += "Small";
    }
    return name;
}

double disclosureChevronSide(ControlSize size) {
    return isCompactControlSize(size) ? 20 : 24;
}

double roleTracking(DesignTypographyRole role) {
    switch (role) {
    case DesignTypographyRole::caption: return -0.24;
    case DesignTypographyRole::body: return -0.28;
    case DesignTypographyRole::action: return -0.32;
    default: return 0;
    }
}

// The tracking is looked up from the chosen role, so the pair cannot drift apart; large gives
// action with -0.32.
TextTreatment textLabelTreatment(ControlSize size) {
    DesignTypographyRole role = DesignTypographyRole::body;
    switch (size) {
    case ControlSize::mini:
    case ControlSize::small: role = DesignTypographyRole::caption; break;
    case ControlSize::regular: role = DesignTypographyRole::body; break;
    case ControlSize::large:
    case ControlSize::extraLarge: role = DesignTypographyRole::action; break;
    }
    return {role, roleTracking(role)};
}

} // namespace PeloxDesignSystem
