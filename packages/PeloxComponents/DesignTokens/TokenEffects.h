// The effect blocks of a design-token file: "shadows" (four shadow styles,
// "subtle" optional), "animations" (three durations and three springs) and
// "states" (hover, pressed and disabled opacities, tap scale, focus ring).
// Times are seconds, lengths points, opacities and damping fractions 0 to 1.
// Reading checks kinds, never values.
#pragma once

#include "PeloxComponents/DesignTokens/TokenCoding.h"

#include <optional>

namespace PeloxComponents {

struct TokenShadowEntry {
    // Hex text of 3, 6 or 8 digits; an unreadable text draws black at 10 %.
    QString color;
    double radius = 0;
    double offsetX = 0;
    double offsetY = 0;

    static constexpr std::string_view codingTypeName = "TokenShadowEntry";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("color", &TokenShadowEntry::color), Coding::field("radius", &TokenShadowEntry::radius),
        Coding::field("offsetX", &TokenShadowEntry::offsetX), Coding::field("offsetY", &TokenShadowEntry::offsetY));
};

struct TokenShadows {
    std::optional<TokenShadowEntry> subtle;
    TokenShadowEntry small;
    TokenShadowEntry medium;
    TokenShadowEntry large;

    static TokenShadows builtInDefault();

    static constexpr std::string_view codingTypeName = "TokenShadows";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("subtle", &TokenShadows::subtle), Coding::field("small", &TokenShadows::small),
                       Coding::field("medium", &TokenShadows::medium), Coding::field("large", &TokenShadows::large));
};

struct TokenAnimations {
    double fastDuration = 0;
    double mediumDuration = 0;
    double slowDuration = 0;
    double springResponse = 0;
    double springDamping = 0;
    double springBouncyResponse = 0;
    double springBouncyDamping = 0;
    double springSnappyResponse = 0;
    double springSnappyDamping = 0;

    // 0.2, 0.3, 0.5; springs 0.5/0.825, 0.5/0.7, 0.35/0.9.
    static TokenAnimations builtInDefault() { return {0.2, 0.3, 0.5, 0.5, 0.825, 0.5, 0.7, 0.35, 0.9}; }

    static constexpr std::string_view codingTypeName = "TokenAnimations";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("fastDuration", &TokenAnimations::fastDuration),
        Coding::field("mediumDuration", &TokenAnimations::mediumDuration),
        Coding::field("slowDuration", &TokenAnimations::slowDuration),
        Coding::field("springResponse", &TokenAnimations::springResponse),
        Coding::field("springDamping", &TokenAnimations::springDamping),
        Coding::field("springBouncyResponse", &TokenAnimations::springBouncyResponse),
        Coding::field("springBouncyDamping", &TokenAnimations::springBouncyDamping),
        Coding::field("springSnappyResponse", &TokenAnimations::springSnappyResponse),
        Coding::field("springSnappyDamping", &TokenAnimations::springSnappyDamping));
};

struct TokenStates {
    std::optional<double> hoverOpacity;
    std::optional<double> pressedOpacity;
    std::optional<double> disabledOpacity;
    std::optional<double> tapScale;
    // The name of a colour slot: brandPrimary, brandSecondary, brandAccent,
    // buttonPrimary, link or info, compared without regard to case.
    std::optional<QString> focusRingColor;
    std::optional<double> focusRingWidth;

    // 0.08, 0.12, 0.5, 0.96, "brandPrimary", 2.
    static TokenStates builtInDefault();
    // Each field of `states` where it has one, else the default's; the
    // defaults unchanged when `states` is absent.
    static TokenStates merged(const std::optional<TokenStates>& states, const TokenStates& defaults);

    static constexpr std::string_view codingTypeName = "TokenStates";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("hoverOpacity", &TokenStates::hoverOpacity),
        Coding::field("pressedOpacity", &TokenStates::pressedOpacity),
        Coding::field("disabledOpacity", &TokenStates::disabledOpacity),
        Coding::field("tapScale", &TokenStates::tapScale), Coding::field("focusRingColor", &TokenStates::focusRingColor),
        Coding::field("focusRingWidth", &TokenStates::focusRingWidth));
};

} // namespace PeloxComponents
