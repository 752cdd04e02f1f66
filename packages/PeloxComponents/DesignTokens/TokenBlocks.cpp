/*
 * Supplies the built-in layout, button-size, shadow and state records, and fills gaps in a file's
 * states from a default record. The records are returned by value, so changing one does not affect
 * later calls.
 */
#include "PeloxComponents/DesignTokens/TokenEffects.h"
#include "PeloxComponents/DesignTokens/TokenLayout.h"

namespace PeloxComponents {

TokenLayout TokenLayout::builtInDefault() {
    TokenLayout layout;
    layout.spacingXS = 4;
    layout.spacingSmall = 8;
    layout.spacingMedium = 12;
    layout.spacingLarge = 16;
    layout.spacingXL = 20;
    layout.spacingXXL = 24;
    layout.spacingNone = 0;
    layout.spacingHairline = 1;
    layout.spacingTight = 2;
    layout.spacing3XL = 32;
    layout.spacingHuge = 40;
    layout.spacingJumbo = 48;
    layout.containerPadding = {16, 16, 16, 16};
    layout.cardPadding = {12, 16, 12, 16};
    layout.buttonPadding = {12, 20, 12, 20};
    return layout;
}

// The values are positional, so they must stay in step with the member order of the record.
TokenButtonSizes TokenButtonSizes::builtInDefault() {
    return {{342, 50}, {163, 48}, 32, 12};
}

TokenShadows TokenShadows::builtInDefault() {
    TokenShadows shadows;
    shadows.subtle = TokenShadowEntry{QStringLiteral("#0000001A"), 1, 0, 1};
    shadows.small = {QStringLiteral("#00000026"), 2, 0, 1};
    shadows.medium = {QStringLiteral("#00000033"), 8, 0, 4};
    shadows.large = {QStringLiteral("#0000004D"), 16, 0, 8};
    return shadows;
}

TokenStates TokenStates::builtInDefault() {
    return {0.08, 0.12, 0.5, 0.96, QStringLiteral("brandPrimary"), 2};
}

// Presence decides, not the value: a file with hoverOpacity 0 keeps 0, while a missing
// pressedOpacity becomes 0.12 from the built-in record.
TokenStates TokenStates::merged(const std::optional<TokenStates>& states, const TokenStates& defaults) {
    if (!states) {
        return defaults;
    }
    // Starts empty and copies member by member, so a new state needs its own line here or it is
    // lost whenever the file has a states block.
    TokenStates result;
    result.hoverOpacity = states->hoverOpacity ? states->hoverOpacity : defaults.hoverOpacity;
    result.pressedOpacity = states->pressedOpacity ? states->pressedOpacity : defaults.pressedOpacity;
    result.disabledOpacity = states->disabledOpacity ? states->disabledOpacity : defaults.disabledOpacity;
    result.tapScale = states->tapScale ? states->tapScale : defaults.tapScale;
    result.focusRingColor = states->focusRingColor ? states->focusRingColor : defaults.focusRingColor;
    result.focusRingWidth = states->focusRingWidth ? states->focusRingWidth : defaults.focusRingWidth;
    return result;
}

} // namespace PeloxComponents
