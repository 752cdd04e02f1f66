// The strength and drift of the card gradient wash: two large, soft radial
// glows of the theme's card-gradient colours behind a card's content. The wash
// is off (intensity 0) unless a subtree asks for it through the environment
// value of CardGradientEnhancementKey, or a wash is given an override.
//
// The two presets read the card-gradient tokens of the theme manager's current
// theme on the UI thread (the built-in tokens elsewhere), clamped: intensity
// to 0...1, the period to at least one second.
#pragma once

#include "SharedInterfaces/Environment.h"

namespace CardGridViews {

struct CardGradientEnhancement {
    // Opacity of the primary glow at its centre; the secondary glow gets half.
    double intensity = 0;
    // Seconds of one drift from rest to the drifted position (and of the way back).
    double period = 14;
    // The wash stays at rest while reduce motion is on.
    bool respectsReduceMotion = true;

    static CardGradientEnhancement subtle();
    static CardGradientEnhancement vivid();

    // Whether the wash drifts: a positive intensity, and motion allowed.
    bool drifts(bool reduceMotion) const { return intensity > 0 && !(respectsReduceMotion && reduceMotion); }

    bool operator==(const CardGradientEnhancement&) const = default;
};

struct CardGradientEnhancementKey {
    using Value = CardGradientEnhancement;
    static Value defaultValue() { return {}; }
};

// Sets the enhancement for a subtree.
inline void setCardGradientEnhancement(QWidget* root, CardGradientEnhancement enhancement) {
    SharedInterfaces::setEnvironment<CardGradientEnhancementKey>(root, enhancement);
}

} // namespace CardGridViews
